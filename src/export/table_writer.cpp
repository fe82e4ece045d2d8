/*
 * Writes each scored record as a plain-text block: four header lines, then one aligned line per
 * scale, then the history lines when the record has an administration. Widths are worked out per
 * record from that record's texts, and first_ puts a blank line before every record but the first.
 */
#include "export/history_columns.h"
#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "history/client_history.h"
#include "scoring/result_texts.h"

#include <algorithm>
#include <array>
#include <string>

namespace obrix::exporting {

namespace {

using scoring::kScaleCount;

void appendPadded(std::string& out, std::string_view text, std::size_t width, bool right) {
    const std::size_t length = characterCount(text);
    // Text already at or over the width gets no padding. For example, "72" at width 4 becomes "
    // 72" when right-aligned and "72  " otherwise.
    const std::size_t padding = length < width ? width - length : 0;
    if (right)
        out.append(padding, ' ');
    out += text;
    if (!right)
        out.append(padding, ' ');
}

void appendLine(std::string& out, std::string_view label, std::string_view value) {
    out += label;
    out += ' ';
    out += value;
    out += '\n';
}

} // namespace

void TableWriter::write(std::string& out, const ScoredRecord& record) {
    if (!first_)
        out += '\n';
    first_ = false;

    appendLine(out, "File:", visibleText(record.file));
    appendLine(out, "Client Name:", visibleText(record.identifier));
    appendLine(out, "Date of Test:", record.date);
    appendLine(out, "Reference Sample:", scoring::groupCaption(record.group));

    // Columns as wide as their widest text, and at least as wide as usual figures ("72",
    // "Z Score = -1.01") need, so that the numbers line up within and across records.
    struct Texts {
        std::string raw, zScore, percentile;
    };
    std::array<Texts, kScaleCount> texts;
    std::size_t captionWidth = 0;
    // The floor of 2 fits two-digit raw scores. The floor of 15 is the length of "Z Score =
    // -1.01", so typical records all get the same widths.
    std::size_t rawWidth = 2;
    std::size_t zWidth = 15;
    for (std::size_t s = 0; s < kScaleCount; ++s) {
        const scoring::ScaleResult& scale = record.scales[s];
        texts[s] = {scoring::rawScoreText(scale.raw), scoring::zScoreText(scale.zScore, separator_),
                    scoring::percentileText(scale.percentile, separator_)};
        // The caption width is measured with size(), in bytes, while the other widths use
        // characterCount.
        captionWidth = std::max(captionWidth, scoring::scaleTable()[s].caption.size());
        rawWidth = std::max(rawWidth, characterCount(texts[s].raw));
        zWidth = std::max(zWidth, characterCount(texts[s].zScore));
    }
    for (std::size_t s = 0; s < kScaleCount; ++s) {
        // The +1 keeps at least one space between the longest caption and the right-aligned raw
        // score.
        appendPadded(out, scoring::scaleTable()[s].caption, captionWidth + 1, false);
        appendPadded(out, texts[s].raw, rawWidth, true);
        out += "   ";
        appendPadded(out, texts[s].zScore, zWidth, false);
        out += "   ";
        // The percentile is the last column, so it needs no padding.
        out += texts[s].percentile;
        out += '\n';
    }
    if (record.history) {
        // kHistoryTableOrder swaps indexes 5 and 6, so each split scale's raw score is followed by
        // its own cut-off line.
        for (const std::size_t index : kHistoryTableOrder) {
            const HistoryColumn& column = historyColumns()[index];
            const std::string value =
                std::visit(Overloaded{[](std::monostate) { return std::string("-"); },
                                      [](int number) { return std::to_string(number); },
                                      [](bool yes) { return std::string(yes ? "yes" : "no"); },
                                      [](std::string_view keyword) {
                                          return std::string(keyword);
                                      }},
                           column.value(*record.history));
            appendLine(out, column.tableLabel, value);
        }
    }
}

} // namespace obrix::exporting
