#pragma once

// The whole OCI-R computation behind the Compute button: validation of the 18 item texts,
// raw scores, z-scores and percentiles against the chosen norm sample. The texts the window
// shows are made from these numbers by result_texts.h.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace obrix::scoring {

inline constexpr int kItemCount = 18;
inline constexpr int kScaleCount = 7;

// Item n's text is at index n - 1, UTF-8, exactly as the item box holds it.
using ItemTexts = std::array<std::string, kItemCount>;

// Always handled in this order: it is the order of computing, writing and the result rows.
enum class Scale { Washing, Checking, Ordering, Obsessing, Hoarding, Neutralising, Total };

enum class ComparisonGroup { GeneralPopulation, Ocd };

// "General Population Sample" or "OCD Population Sample", as the window, the report and the
// outputs name the group.
constexpr std::string_view groupCaption(ComparisonGroup group) {
    return group == ComparisonGroup::GeneralPopulation ? "General Population Sample"
                                                       : "OCD Population Sample";
}

struct ScaleInfo {
    Scale scale;
    std::string_view name;      // "Washing"
    std::string_view caption;   // "Washing:" as the results panel shows it
    std::string_view boxSuffix; // "Wash": the boxes txtWash, txtZScoreWash, txtPercentWash
    std::array<int, 3> items;   // item numbers (1-based); all zero for the Total (every item)
};

// The seven scales in order.
const std::array<ScaleInfo, kScaleCount>& scaleTable();

enum class ValidationError { None, EmptyItem, OutOfRange };

// "All boxes must contain data." or "Only scores between 0 and 4 are possible for any
// individual item."; empty for None.
std::string_view validationMessage(ValidationError error);

struct ScaleResult {
    int raw = 0;       // 0..12 for a subscale, 0..72 for the Total
    double zScore = 0; // rounded to two decimals, halves to even
    // Rounded like the z-score; none when the raw score is 0.
    std::optional<double> percentile;
};

// Outcome of one computation: when validation != None nothing was computed (the window shows
// validationMessage() and changes nothing); otherwise all seven scales are set.
struct Calculation {
    ValidationError validation = ValidationError::None;
    std::array<ScaleResult, kScaleCount> scales{};
};

// Numbers in the item texts are always read with a period.
Calculation calculate(const ItemTexts& items, ComparisonGroup group);

} // namespace obrix::scoring
