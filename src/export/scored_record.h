#pragma once

// One record with its results, as the output forms receive it.

#include "history/client_history.h"
#include "scoring/calculation.h"
#include "scoring/raw_scores.h"

#include <array>
#include <string>

namespace obrix::exporting {

struct ScoredRecord {
    std::string file;       // as named on the command line or found in a folder, UTF-8
    std::string identifier; // UTF-8
    std::string date;       // yyyy-mm-dd
    scoring::ComparisonGroup group = scoring::ComparisonGroup::GeneralPopulation;
    std::array<scoring::ScaleResult, scoring::kScaleCount> scales; // in scale order

    // With --history: the administration whose history columns (history_columns.h) follow the
    // scores. It outlives the writing of the record.
    const history::Administration* history = nullptr;

    scoring::ItemValues items{}; // the 18 answers as numbers, item n at index n - 1
};

// An administration of a client's history with its history columns; file is its name as shown.
ScoredRecord scoredRecord(const history::Administration& administration,
                          scoring::ComparisonGroup group, std::string file);

} // namespace obrix::exporting
