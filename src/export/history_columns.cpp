/*
 * Builds the one table of history columns that the csv, json and table forms read. Each entry
 * pairs a csv/json key, a table label and a help note with a function that reads that column's
 * value from an Administration. The writers walk the array in order for csv and json, and through
 * kHistoryTableOrder for the table.
 */
#include "export/history_columns.h"

#include "export/record_writer.h"

namespace obrix::exporting {

namespace {

using history::Administration;
using history::SplitScale;

// An empty optional becomes monostate, which the csv form writes as an empty cell, the json form
// as null and the table form as "-".
template <typename T> HistoryValue optional(const std::optional<T>& value) {
    return value ? HistoryValue(*value) : HistoryValue();
}

std::string atOrAbove(int cutoff) {
    // For example, atOrAbove(5) gives "5 or more".
    return std::to_string(cutoff) + " or more";
}

std::string splitName(SplitScale scale) {
    return std::string(history::splitScaleInfo(scale).name);
}

std::string splitCutoffLabel(SplitScale scale) {
    // For a split scale named X with cut-off c this gives "X at or above cut-off (c):".
    return splitName(scale) + " at or above cut-off (" +
           std::to_string(history::splitScaleInfo(scale).cutoff) + "):";
}

} // namespace

const std::array<HistoryColumn, kHistoryColumnCount>& historyColumns() {
    // A function-local static, built once on the first call. The labels and notes that depend on
    // the cut-offs are concatenated then. The lambdas capture nothing, so they convert to the
    // plain function pointers that HistoryColumn holds.
    static const std::array<HistoryColumn, kHistoryColumnCount> columns{{
        {"administration", "Administration:", "1, 2, ...",
         [](const Administration& a) {
             return HistoryValue(a.number);
         }},
        {"total_change_from_first", "Total change from first:", "",
         [](const Administration& a) {
             return optional(a.changeFromFirst);
         }},
        {"total_change_from_previous", "Total change from previous:", "",
         [](const Administration& a) {
             return optional(a.changeFromPrevious);
         }},
        {"total_at_or_above_cutoff",
         "Total at or above cut-off (" + std::to_string(history::kClinicalCutoff) + "):",
         "Total of " + atOrAbove(history::kClinicalCutoff),
         [](const Administration& a) {
             return HistoryValue(a.atOrAboveCutoff());
         }},
        {"ocd_scale_raw", splitName(SplitScale::Ocd) + ":", "",
         [](const Administration& a) {
             return HistoryValue(a.split.ocd);
         }},
        {"hoarding_disorder_raw", splitName(SplitScale::HoardingDisorder) + ":", "",
         [](const Administration& a) {
             return HistoryValue(a.split.hoardingDisorder);
         }},
        {"ocd_scale_at_or_above_cutoff", splitCutoffLabel(SplitScale::Ocd),
         atOrAbove(history::splitScaleInfo(SplitScale::Ocd).cutoff),
         [](const Administration& a) {
             return HistoryValue(a.split.atOrAboveCutoff(SplitScale::Ocd));
         }},
        {"hoarding_disorder_at_or_above_cutoff", splitCutoffLabel(SplitScale::HoardingDisorder),
         atOrAbove(history::splitScaleInfo(SplitScale::HoardingDisorder).cutoff),
         [](const Administration& a) {
             return HistoryValue(a.split.atOrAboveCutoff(SplitScale::HoardingDisorder));
         }},
        {"total_reliable_change_from_first",
         "Total reliable change from first:", "improved, deteriorated or none",
         [](const Administration& a) {
             // Converts the enum into its keyword here so that the value stays a string_view. With
             // no reliable change computed, the column stays empty.
             return a.reliableChangeFromFirst
                        ? HistoryValue(reliableChangeKeyword(*a.reliableChangeFromFirst))
                        : HistoryValue();
         }},
        {"recovered", "Recovered:", "",
         [](const Administration& a) {
             return optional(a.recovered);
         }},
    }};
    return columns;
}

} // namespace obrix::exporting
