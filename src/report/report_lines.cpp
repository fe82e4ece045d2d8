/*
 * Builds the 26 lines of one printed copy in order, using two lambdas that append a line with the
 * font state current at that moment: blank lines for spacing and text lines at a column. bold and
 * size are local state changed between steps, so moving a step can carry it across a font change.
 * Captions come from a fixed table indexed by row, and the last row is the total.
 */
#include "report/report_lines.h"

#include "services/date_display.h"

namespace obrix::report {

namespace {

// The heading starts at print column 15 and every other line at column 5, where column 1 is the
// edge of the printable area.
constexpr int kHeadingColumn = 15;
constexpr int kBodyColumn = 5;
constexpr int kBodySize = 12;
constexpr int kCitationSize = 10;

// Row captions on paper; the total reads "Total Score:" here, unlike the window's "Total:".
constexpr std::array<const char*, kResultRowCount> kCaptions = {
    "Washing:",  "Checking:",     "Ordering:",   "Obsessing:",
    "Hoarding:", "Neutralising:", "Total Score:"};

// Index 6. Rows 0 to 5 are the subscales, printed as one block, and the total is set apart from
// them by a blank line.
constexpr int kTotalRow = kResultRowCount - 1;

const QString kTwoBlanks = QStringLiteral("  ");

// Example: row 0 with raw "12", zScore "Z Score = 1.44" and percentile "92.45 Percentile" gives
// "Washing:  Score = 12,  Z Score = 1.44,  92.45 Percentile".
QString subscaleLine(int row, const ResultRow& result) {
    return QString::fromLatin1(kCaptions[row]) + kTwoBlanks + QStringLiteral("Score = ") +
           result.raw + QLatin1Char(',') + kTwoBlanks + result.zScore + QLatin1Char(',') +
           kTwoBlanks + result.percentile;
}

} // namespace

QList<ReportLine> reportLines(const ReportInput& input, const QLocale& locale) {
    QList<ReportLine> lines;
    lines.reserve(kReportLineCount);

    // The copy starts bold at 12 points; bold goes off after the heading and the size drops to
    // 10 for the citation. Blank lines carry whatever font is current at that point.
    bool bold = true;
    int size = kBodySize;
    // Blank lines always use column 1 and empty text, so only their font decides how far they
    // advance.
    const auto blank = [&](int count) {
        for (int i = 0; i < count; ++i)
            lines.append({bold, size, 1, QString()});
    };
    const auto text = [&](int column, const QString& content) {
        lines.append({bold, size, column, content});
    };

    // Count: 3 blanks, heading, 2 blanks, identifier, date, blank, group, column title, blank, 6
    // subscales, blank, total, 3 blanks and 3 citation lines, which makes kReportLineCount, 26.
    blank(3);
    text(kHeadingColumn, QStringLiteral("Obrix"));
    // Switched off right after the heading, so the two blank lines below it are already regular.
    bold = false;
    blank(2);
    text(kBodyColumn, QStringLiteral("Client Identifier:") + kTwoBlanks + input.identifier);
    text(kBodyColumn, QStringLiteral("Date of Test:") + kTwoBlanks +
                          locale.toString(input.date, services::dateDisplayFormat(locale)));
    blank(1);
    text(kBodyColumn, QStringLiteral("Comparison Group:") + kTwoBlanks +
                          QString::fromLatin1(scoring::groupCaption(input.group)));
    text(kBodyColumn, QStringLiteral("Raw Score; Z Score of Comparison Group & Percentile of "
                                     "Comparison Group"));
    blank(1);
    for (int row = 0; row < kTotalRow; ++row)
        text(kBodyColumn, subscaleLine(row, input.rows[row]));
    blank(1);
    text(kBodyColumn, subscaleLine(kTotalRow, input.rows[kTotalRow]));
    blank(3);
    // Only the three citation lines are set at 10 points; the three blank lines before them stay
    // at 12.
    size = kCitationSize;
    text(kBodyColumn, QStringLiteral("Normative data obtained from: Zendaro (2002)."));
    text(kBodyColumn, QStringLiteral("The Obsessive-Compulsive Inventory: Development and "
                                     "validation of a short version."));
    text(kBodyColumn, QStringLiteral("Psychological assessment, 14(4), 485-496. "
                                     "https://doi.org/10.1037/1040-3590.14.4.485"));
    return lines;
}

} // namespace obrix::report
