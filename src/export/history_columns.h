#pragma once

// The history columns of obrix-score --history and the history window's CSV export: one table
// that the csv, json and table forms and the command line's help all read.

#include "history/client_history.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace obrix::exporting {

// A column's value for one administration: none (the first administration has no change), a
// number, a yes/no, or a keyword.
using HistoryValue = std::variant<std::monostate, int, bool, std::string_view>;

struct HistoryColumn {
    std::string_view key;   // csv header and json key: "total_change_from_first"
    std::string tableLabel; // the table form's line: "Total change from first:"
    std::string note;       // what the help adds in parentheses, or empty: "Total of 21 or more"
    HistoryValue (*value)(const history::Administration&);
};

inline constexpr std::size_t kHistoryColumnCount = 10;

// In csv and json order.
const std::array<HistoryColumn, kHistoryColumnCount>& historyColumns();

// The table form's order: each split scale's score next to its cut-off.
inline constexpr std::array<std::size_t, kHistoryColumnCount> kHistoryTableOrder{0, 1, 2, 3, 4,
                                                                                 6, 5, 7, 8, 9};

// std::visit with one lambda per alternative.
template <typename... Lambdas> struct Overloaded : Lambdas... { using Lambdas::operator()...; };

} // namespace obrix::exporting
