/*
 * Turns the item texts into a Calculation: validation, item values, raw scale scores, then
 * z-scores and percentiles against the chosen group's norms. It also holds the fixed scale table
 * and the validation messages the window shows.
 */
#include "scoring/calculation.h"

#include "scoring/normal_distribution.h"
#include "scoring/norms.h"
#include "scoring/raw_scores.h"
#include "scoring/rounding.h"
#include "scoring/validation.h"

namespace obrix::scoring {

const std::array<ScaleInfo, kScaleCount>& scaleTable() {
    // A function-local static, built once on the first call and shared by every later caller.
    static const std::array<ScaleInfo, kScaleCount> table{{
        {Scale::Washing, "Washing", "Washing:", "Wash", {5, 11, 17}},
        {Scale::Checking, "Checking", "Checking:", "Check", {2, 8, 14}},
        {Scale::Ordering, "Ordering", "Ordering:", "Order", {3, 9, 15}},
        {Scale::Obsessing, "Obsessing", "Obsessing:", "Obsess", {6, 12, 18}},
        {Scale::Hoarding, "Hoarding", "Hoarding:", "Hoard", {1, 7, 13}},
        {Scale::Neutralising, "Neutralising", "Neutralising:", "Neutral", {4, 10, 16}},
        {Scale::Total, "Total", "Total:", "Total", {0, 0, 0}},
    }};
    return table;
}

std::string_view validationMessage(ValidationError error) {
    switch (error) {
    case ValidationError::EmptyItem:
        return "All boxes must contain data.";
    case ValidationError::OutOfRange:
        return "Only scores between 0 and 4 are possible for any individual item.";
    case ValidationError::None:
        break;
    }
    return {};
}

Calculation calculate(const ItemTexts& items, ComparisonGroup group) {
    Calculation result;

    // Validation walk, item values, raw scores.
    result.validation = validateItems(items);
    // Returning here leaves every ScaleResult at its defaults, so no partial result reaches the
    // window.
    if (result.validation != ValidationError::None)
        return result;
    const std::optional<ItemValues> values = itemValues(items);
    if (!values) {
        // Cannot happen: validated values are 0..4.
        result.validation = ValidationError::OutOfRange;
        return result;
    }
    const std::array<double, kScaleCount> raw = rawScores(*values);

    // Against the norms: z-score and percentile of each scale.
    const auto& norms = normTable(group);
    for (std::size_t s = 0; s < kScaleCount; ++s) {
        result.scales[s].raw = static_cast<int>(raw[s]);
        // Standardised against the group's z-score norm. With a mean of 10 and an sd of 5, for
        // example, a raw 16 gives (16 - 10) / 5 = 1.20.
        result.scales[s].zScore =
            roundToHundredths((raw[s] - norms[s].zScore.mean) / norms[s].zScore.sd);
        // A raw 0 leaves the percentile empty. Otherwise it is the normal CDF in percent, so a raw
        // equal to the percentile norm's mean gives 50.00.
        if (raw[s] >= 1) {
            const Norm& norm = norms[s].percentile;
            result.scales[s].percentile =
                roundToHundredths(normalCdf(raw[s], norm.mean, norm.sd) * 100);
        }
    }
    return result;
}

} // namespace obrix::scoring
