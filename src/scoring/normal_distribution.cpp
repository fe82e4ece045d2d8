/*
 * Evaluates the normal CDF through erfc, which keeps precision where 1 - erf would lose it.
 */
#include "scoring/normal_distribution.h"

#include <cmath>
#include <numbers>

namespace obrix::scoring {

double normalCdf(double x, double mean, double sd) {
    return 0.5 * std::erfc(-(x - mean) / (sd * std::numbers::sqrt2));
}

} // namespace obrix::scoring
