/*
 * Defines the caseload export's columns once, each as a key, a heading and a function that turns a
 * CaseloadRow into an empty, int, bool or text cell. Three writers render the same columns: CSV
 * with a header row of keys, a JSON array of objects, and a table of "heading: value" lines for
 * each client. Each writer walks the shared column array in order, so a column added to
 * makeColumns appears in all three formats. The JSON and table writers use first_ to place their
 * separators, and the JSON writer's end closes the array.
 */
#include "export/caseload_writer.h"

#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "records/calendar_date.h"

#include <algorithm>
#include <cctype>

namespace obrix::exporting {

namespace {

using history::CaseloadRow;
using history::SplitScale;

// RFC 4180 ends every row, the last included, with CR LF.
constexpr std::string_view kRowEnd = "\r\n";

// An empty optional becomes monostate, which JSON writes as null, CSV as an empty field and the
// table as "-".
template <typename T> CaseloadCell optionalCell(const std::optional<T>& value) {
    if (!value)
        return std::monostate{};
    return *value;
}

// The reliable change goes out as the keyword text given by reliableChangeKeyword.
CaseloadCell reliableChangeCell(const std::optional<history::ReliableChange>& change) {
    if (!change)
        return std::monostate{};
    return std::string(reliableChangeKeyword(*change));
}

std::string atOrAbove(std::string_view what, int cutoff) {
    return std::string(what) + " at or above " + std::to_string(cutoff);
}

std::array<CaseloadColumn, kCaseloadColumnCount> makeColumns() {
    // The headings come from the split-scale table: the full name for OCD and the short name for
    // hoarding disorder. Each cutoff heading reads, for example, "Total at or above " followed by
    // the cutoff.
    const std::string ocd(history::splitScaleInfo(SplitScale::Ocd).name);
    const std::string hoarding(history::splitScaleInfo(SplitScale::HoardingDisorder).shortName);
    return {{
        {"identifier", "Client",
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.identifier;
         }},
        {"administrations", "Administrations",
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.administrations;
         }},
        {"first_date", "First test",
         [](const CaseloadRow& r) -> CaseloadCell {
             return records::formatIsoDate(r.firstDate);
         }},
        {"last_date", "Last test",
         [](const CaseloadRow& r) -> CaseloadCell {
             return records::formatIsoDate(r.lastDate);
         }},
        {"last_total", "Last Total",
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastTotal;
         }},
        {"last_severity", "Severity",
         [](const CaseloadRow& r) -> CaseloadCell {
             return severityKeyword(*r.lastSeverity);
         }},
        {"last_total_at_or_above_cutoff", atOrAbove("Total", history::kClinicalCutoff),
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastTotalAtOrAboveCutoff();
         }},
        {"last_ocd_scale_raw", ocd,
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastSplit.ocd;
         }},
        {"last_hoarding_disorder_raw", hoarding,
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastSplit.hoardingDisorder;
         }},
        {"last_ocd_scale_at_or_above_cutoff",
         atOrAbove(ocd, history::splitScaleInfo(SplitScale::Ocd).cutoff),
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastSplit.atOrAboveCutoff(SplitScale::Ocd);
         }},
        {"last_hoarding_disorder_at_or_above_cutoff",
         atOrAbove(hoarding, history::splitScaleInfo(SplitScale::HoardingDisorder).cutoff),
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.lastSplit.atOrAboveCutoff(SplitScale::HoardingDisorder);
         }},
        {"total_change_from_first", "Total change from first",
         [](const CaseloadRow& r) {
             return optionalCell(r.totalChangeFromFirst);
         }},
        {"total_change_from_previous", "Total change from previous",
         [](const CaseloadRow& r) {
             return optionalCell(r.totalChangeFromPrevious);
         }},
        {"total_reliable_change_from_first", "Reliable change from first",
         [](const CaseloadRow& r) {
             return reliableChangeCell(r.totalReliableChangeFromFirst);
         }},
        {"total_reliable_change_from_previous", "Reliable change from previous",
         [](const CaseloadRow& r) {
             return reliableChangeCell(r.totalReliableChangeFromPrevious);
         }},
        {"recovered", "Recovered",
         [](const CaseloadRow& r) {
             return optionalCell(r.recovered);
         }},
        {"days_since_last", "Days since last",
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.daysSinceLast;
         }},
        {"overdue", "Overdue",
         [](const CaseloadRow& r) -> CaseloadCell {
             return r.overdue;
         }},
        {"attention", "Attention",
         [](const CaseloadRow& r) -> CaseloadCell {
             return attentionText(r);
         }},
    }};
}

// The cell as csv and table text: nothing is empty, booleans are "true" and "false".
std::string plainText(const CaseloadCell& cell) {
    // monostate falls through to empty text; an int is written in decimal.
    if (const auto* number = std::get_if<int>(&cell))
        return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? "true" : "false";
    if (const auto* text = std::get_if<std::string>(&cell))
        return *text;
    return {};
}

} // namespace

const std::array<CaseloadColumn, kCaseloadColumnCount>& caseloadColumns() {
    // The array is built on the first call and shared by every writer; C++ initialises a static
    // local only once.
    static const std::array<CaseloadColumn, kCaseloadColumnCount> columns = makeColumns();
    return columns;
}

std::string severityKeyword(const history::SeverityBand& band) {
    std::string keyword(band.name);
    // Passing unsigned char to std::tolower keeps bytes above 127 within its defined range.
    std::transform(keyword.begin(), keyword.end(), keyword.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return keyword;
}

std::string attentionText(const history::CaseloadRow& row) {
    std::string text;
    // The reasons are joined by ';' with no space, for example "deteriorated;overdue".
    for (const history::AttentionReason reason : row.attention()) {
        if (!text.empty())
            text += ';';
        // Any reason other than Deteriorated is written as "overdue".
        text += reason == history::AttentionReason::Deteriorated ? "deteriorated" : "overdue";
    }
    return text;
}

void CaseloadCsvWriter::begin(std::string& out) {
    for (const CaseloadColumn& column : caseloadColumns()) {
        // Comparing addresses skips the comma before the first column; this works because
        // caseloadColumns returns the same static array each time.
        if (&column != &caseloadColumns().front())
            out += ',';
        out += column.key;
    }
    out += kRowEnd;
}

void CaseloadCsvWriter::write(std::string& out, const history::CaseloadRow& row) {
    for (const CaseloadColumn& column : caseloadColumns()) {
        if (&column != &caseloadColumns().front())
            out += ',';
        // Text cells (the identifier) may hold what a spreadsheet would run as a formula.
        const CaseloadCell cell = column.cell(row);
        // Numbers and booleans go through appendCsvField unchanged; only text cells go through
        // appendCsvTextField.
        if (const auto* text = std::get_if<std::string>(&cell))
            appendCsvTextField(out, *text);
        else
            appendCsvField(out, plainText(cell));
    }
    out += kRowEnd;
}

void CaseloadJsonWriter::begin(std::string& out) {
    out += '[';
}

void CaseloadJsonWriter::write(std::string& out, const history::CaseloadRow& row) {
    // The first object opens with "\n{" and later ones with ",\n{", so no comma ever trails.
    out += first_ ? "\n{" : ",\n{";
    first_ = false;
    for (const CaseloadColumn& column : caseloadColumns()) {
        if (&column != &caseloadColumns().front())
            out += ',';
        appendJsonString(out, column.key);
        out += ':';
        const CaseloadCell cell = column.cell(row);
        // Empty cells become null, text is escaped as a JSON string, and ints and booleans are
        // written bare as JSON numbers and literals.
        if (std::holds_alternative<std::monostate>(cell))
            out += "null";
        else if (const auto* text = std::get_if<std::string>(&cell))
            appendJsonString(out, *text);
        else
            out += plainText(cell);
    }
    out += '}';
}

void CaseloadJsonWriter::end(std::string& out) {
    // With no rows the output is "[]\n"; otherwise the closing bracket goes on a line of its own.
    out += first_ ? "]\n" : "\n]\n";
}

void CaseloadTableWriter::write(std::string& out, const history::CaseloadRow& row) {
    // A blank line separates one client's block from the next.
    if (!first_)
        out += '\n';
    first_ = false;
    std::size_t width = 0;
    // The width is the longest heading plus one, so that the values line up. If the longest
    // heading had 29 characters, width would be 30, and "Client:" would be followed by 24 spaces.
    for (const CaseloadColumn& column : caseloadColumns())
        width = std::max(width, column.heading.size() + 1);
    for (const CaseloadColumn& column : caseloadColumns()) {
        out += column.heading;
        out += ':';
        out.append(width - column.heading.size(), ' ');
        const CaseloadCell cell = column.cell(row);
        // In the table, booleans read "yes" and "no", empty cells read "-", and text is passed
        // through visibleText.
        if (const auto* flag = std::get_if<bool>(&cell))
            out += *flag ? "yes" : "no";
        else if (const std::string text = plainText(cell); text.empty())
            out += '-';
        else
            out += visibleText(text);
        out += '\n';
    }
}

} // namespace obrix::exporting
