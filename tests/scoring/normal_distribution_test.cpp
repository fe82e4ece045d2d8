// The normal distribution behind the percentiles.
#include "scoring/normal_distribution.h"

#include <gtest/gtest.h>

using namespace obrix::scoring;

namespace {

// Each case has its own tolerance. The centre is exact. At -10 the absolute tolerance of 1e-36 is
// tiny next to the value of about 7.6e-24.
TEST(NormalCdf, KnownValues) {
    const struct {
        double x, mean, sd, expected, tolerance;
    } cases[] = {
        {0, 0, 1, 0.5, 0},
        {1.96, 0, 1, 0.97500210485177952, 1e-15},
        {-1, 0, 1, 0.15865525393145705, 1e-15},
        {1, 0, 1, 0.84134474606854293, 1e-15},
        {-10, 0, 1, 7.6198530241605261e-24, 1e-36}, // the far tail keeps its relative accuracy
        {6, 2.41, 2.5, 0.92450, 5e-6},              // Washing raw 6: "92.45 Percentile"
        {12, 1.82, 2.2, 0.999998, 5e-7},            // Neutralising raw 12: "100 Percentile"
    };
    // The streamed arguments identify which case failed.
    for (const auto& c : cases)
        EXPECT_NEAR(normalCdf(c.x, c.mean, c.sd), c.expected, c.tolerance)
            << c.x << " " << c.mean << " " << c.sd;
}

// The CDF must never decrease and must stay within [0, 1], even far out in both tails.
TEST(NormalCdf, IsMonotonicAndBounded) {
    double previous = 0;
    // A step of 0.25 is exact in binary, so the loop lands on 40 itself and checks 321 points.
    for (double x = -40; x <= 40; x += 0.25) {
        const double p = normalCdf(x, 4.41, 3.03);
        EXPECT_GE(p, previous);
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 1.0);
        previous = p;
    }
}

} // namespace
