#pragma once

// Which columns of a survey export's header hold the 18 items, the client identifier and the
// date of the test.

#include "scoring/calculation.h"

#include <array>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace obrix::cli {

// What the command line says about the columns; empty texts leave the choice to the header.
struct SurveyColumnNames {
    std::string itemPrefix; // --item-columns
    std::string identifier; // --id-column; else the first column
    std::string date; // --date-column; else a column named "date" or Qualtrics' "RecordedDate"
};

// How a survey export is laid out, as far as the command line says.
struct SurveyFormat {
    char separator = ',';
    SurveyColumnNames columns;
};

struct SurveyColumns {
    std::array<std::size_t, scoring::kItemCount> items{}; // item n's column at index n - 1
    std::size_t identifier = 0;
    std::size_t date = 0;
};

// The columns of header (UTF-8 names), or a message saying what the header gives instead.
// Item columns are named by a common prefix and the item number: OCIR_1 ... OCIR_18, ocir1,
// oci_r_01, Q1_1 (a prefix "Q1_"). Letter case, and everything in the prefix but letters and
// digits, do not count, so "OCI-R " and "ocir" are one prefix.
std::variant<SurveyColumns, std::string> findSurveyColumns(const std::vector<std::string>& header,
                                                           const SurveyColumnNames& names);

} // namespace obrix::cli
