/*
 * Writes scored records as CSV. begin emits one header row, and each write call emits one data row
 * whose fields follow the header's order: file, identifier, date, group, then raw, z and
 * percentile per scale, then the history columns when the writer was built with history.
 * separator_ affects only the z-score and percentile fields.
 */
#include "export/history_columns.h"
#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "scoring/number_format.h"

#include <string>

namespace obrix::exporting {

namespace {
// RFC 4180 ends every row, the last included, with CR LF.
constexpr std::string_view kRowEnd = "\r\n";
} // namespace

void CsvWriter::begin(std::string& out) {
    out += "file,identifier,date,group";
    for (std::size_t s = 0; s < scoring::kScaleCount; ++s) {
        // Three columns per scale, for example washing_raw, washing_z and washing_percentile for
        // scale 0. write emits the values in this same order.
        for (const std::string_view column : {"_raw", "_z", "_percentile"}) {
            out += ',';
            out += scaleKey(s);
            out += column;
        }
    }
    if (history_) {
        // The keys come from the same table that write walks, so the header and the values stay
        // aligned.
        for (const HistoryColumn& column : historyColumns()) {
            out += ',';
            out += column.key;
        }
    }
    out += kRowEnd;
}

void CsvWriter::write(std::string& out, const ScoredRecord& record) {
    appendCsvTextField(out, record.file);
    out += ',';
    appendCsvTextField(out, record.identifier);
    out += ',';
    // The date (yyyy-mm-dd) and the group keyword go in unescaped; only the free-text file and
    // identifier pass through appendCsvTextField.
    out += record.date;
    out += ',';
    out += groupKeyword(record.group);
    for (const scoring::ScaleResult& scale : record.scales) {
        out += ',';
        // The raw score is an int and needs no quoting, whatever the decimal separator.
        out += std::to_string(scale.raw);
        out += ',';
        // A comma as decimal separator puts the number in quotes.
        appendCsvField(out, scoring::formatGeneral(scale.zScore, separator_));
        out += ',';
        if (scale.percentile)
            appendCsvField(out, scoring::formatGeneral(*scale.percentile, separator_));
    }
    if (history_ && record.history) {
        for (const HistoryColumn& column : historyColumns()) {
            out += ',';
            // None is an empty cell.
            std::visit(Overloaded{[](std::monostate) {},
                                  [&out](int number) { out += std::to_string(number); },
                                  [&out](bool yes) { out += yes ? "true" : "false"; },
                                  [&out](std::string_view keyword) {
                                      out += keyword;
                                  }},
                       column.value(*record.history));
        }
    }
    out += kRowEnd;
}

} // namespace obrix::exporting
