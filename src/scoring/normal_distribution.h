#pragma once

// The normal distribution that supplies the percentiles.

namespace obrix::scoring {

// Probability of a value at or below x under the normal distribution N(mean, sd), sd > 0:
// 0.5 * erfc(-(x - mean) / (sd * sqrt(2))), accurate in both tails.
double normalCdf(double x, double mean, double sd);

} // namespace obrix::scoring
