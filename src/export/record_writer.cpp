/*
 * Holds the keyword helpers shared by the output forms, and builds a ScoredRecord from a history
 * administration.
 */
#include "export/record_writer.h"

#include "records/calendar_date.h"

#include <array>
#include <string>
#include <utility>

namespace obrix::exporting {

std::string_view groupKeyword(scoring::ComparisonGroup group) {
    return group == scoring::ComparisonGroup::GeneralPopulation ? "general" : "ocd";
}

ScoredRecord scoredRecord(const history::Administration& administration,
                          scoring::ComparisonGroup group, std::string file) {
    // The history pointer refers to the caller's administration, so that administration must stay
    // alive while the record is written.
    return ScoredRecord{std::move(file),
                        administration.identifier,
                        records::formatIsoDate(administration.date),
                        group,
                        administration.scaleResults(),
                        &administration,
                        administration.items};
}

std::string_view reliableChangeKeyword(history::ReliableChange change) {
    switch (change) {
    case history::ReliableChange::Improved:
        return "improved";
    case history::ReliableChange::Deteriorated:
        return "deteriorated";
    case history::ReliableChange::None:
        break;
    }
    // None, and any value outside the three enumerators, ends up here.
    return "none";
}

std::string_view scaleKey(std::size_t scaleIndex) {
    static constexpr std::array<std::string_view, scoring::kScaleCount> kKeys = {
        "washing", "checking", "ordering", "obsessing", "hoarding", "neutralising", "total"};
    // at throws std::out_of_range for an index of kScaleCount or more, instead of reading past the
    // seven keys.
    return kKeys.at(scaleIndex);
}

} // namespace obrix::exporting
