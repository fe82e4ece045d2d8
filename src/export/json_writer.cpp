/*
 * Writes scored records as a json array, one object per record on its own line. begin opens the
 * array, each write call appends an object, and end closes it; first_ decides the separators, so
 * the three calls must come in that order.
 */
#include "export/history_columns.h"
#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "scoring/number_format.h"

#include <string>

namespace obrix::exporting {

namespace {
// The window's general number format with the period json requires: it never has an exponent,
// a "+" or a leading zero.
std::string jsonNumber(double value) {
    return scoring::formatGeneral(value, ".");
}
} // namespace

void JsonWriter::begin(std::string& out) {
    out += '[';
}

void JsonWriter::write(std::string& out, const ScoredRecord& record) {
    // The first object follows "[" with a newline only; every later one is preceded by a comma,
    // which keeps the output free of a trailing comma.
    out += first_ ? "\n" : ",\n";
    first_ = false;
    out += "{\"file\":";
    appendJsonString(out, record.file);
    out += ",\"identifier\":";
    appendJsonString(out, record.identifier);
    out += ",\"date\":";
    appendJsonString(out, record.date);
    out += ",\"group\":";
    appendJsonString(out, groupKeyword(record.group));
    out += ",\"scales\":{";
    for (std::size_t s = 0; s < scoring::kScaleCount; ++s) {
        const scoring::ScaleResult& scale = record.scales[s];
        if (s > 0)
            out += ',';
        appendJsonString(out, scaleKey(s));
        out += ":{\"raw\":";
        out += std::to_string(scale.raw);
        out += ",\"z\":";
        out += jsonNumber(scale.zScore);
        out += ",\"percentile\":";
        // A missing percentile is written as the json literal null rather than an empty number.
        out += scale.percentile ? jsonNumber(*scale.percentile) : "null";
        out += '}';
    }
    out += '}';
    // History keys are added whenever the record has an administration; unlike CsvWriter, no
    // writer flag gates them.
    if (record.history) {
        for (const HistoryColumn& column : historyColumns()) {
            out += ',';
            appendJsonString(out, column.key);
            out += ':';
            std::visit(Overloaded{[&out](std::monostate) { out += "null"; },
                                  [&out](int number) { out += std::to_string(number); },
                                  [&out](bool yes) { out += yes ? "true" : "false"; },
                                  [&out](std::string_view keyword) {
                                      appendJsonString(out, keyword);
                                  }},
                       column.value(*record.history));
        }
    }
    out += '}';
}

void JsonWriter::end(std::string& out) {
    // With no records this gives "[]"; otherwise the closing bracket goes on its own line.
    out += first_ ? "]\n" : "\n]\n";
}

} // namespace obrix::exporting
