#pragma once

// The caseload's columns and its table, csv and json forms. The columns are listed once, with
// their csv and json name and their readable heading, so that obrix-score --caseload, the
// caseload window and its CSV export show the same columns in the same order.

#include "history/caseload.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace obrix::exporting {

// One cell: nothing (an empty csv cell, json null), a whole number, true or false, or text.
using CaseloadCell = std::variant<std::monostate, int, bool, std::string>;

struct CaseloadColumn {
    std::string_view key; // "last_total": the csv header and the json key
    std::string heading;  // "Last Total"
    CaseloadCell (*cell)(const history::CaseloadRow& row);
};

inline constexpr std::size_t kCaseloadColumnCount = 19;
const std::array<CaseloadColumn, kCaseloadColumnCount>& caseloadColumns();

// "mild", "moderate" or "severe".
std::string severityKeyword(const history::SeverityBand& band);

// The reasons, ";"-separated: "deteriorated;overdue", "overdue", or empty.
std::string attentionText(const history::CaseloadRow& row);

class CaseloadWriter {
public:
    virtual ~CaseloadWriter() = default;
    virtual void begin(std::string& /*out*/) {}
    virtual void write(std::string& out, const history::CaseloadRow& row) = 0;
    // Called once after the last row, also when there was none.
    virtual void end(std::string& /*out*/) {}
};

// A header row of the column names, then one row per client; CR LF line ends (RFC 4180).
class CaseloadCsvWriter final : public CaseloadWriter {
public:
    void begin(std::string& out) override;
    void write(std::string& out, const history::CaseloadRow& row) override;
};

// One array, one object per client and line, the keys in column order.
class CaseloadJsonWriter final : public CaseloadWriter {
public:
    void begin(std::string& out) override;
    void write(std::string& out, const history::CaseloadRow& row) override;
    void end(std::string& out) override;

private:
    bool first_ = true;
};

// Per client one line per column, "Heading: value" with the values lined up ("-" for nothing,
// "yes" and "no"); a blank line between clients.
class CaseloadTableWriter final : public CaseloadWriter {
public:
    void write(std::string& out, const history::CaseloadRow& row) override;

private:
    bool first_ = true;
};

} // namespace obrix::exporting
