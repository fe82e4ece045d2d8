/*
 * Turns history records into the strings the progress report prints: dates in the locale's format,
 * signed changes, reliable-change and recovery words, and the lines of sourced figures, rules and
 * references. Each function that takes an optional returns an empty string when the value is
 * absent, so the table cell stays blank. The figure and rule lines are built with the locale's
 * decimal point, so their numbers read as the rest of the window does.
 */
#include "ui/history/history_texts.h"

#include "services/date_display.h"

#include <QDate>
#include <QLocale>

namespace obrix::ui {

QString fromUtf8(std::string_view text) {
    // The size is passed along because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString historyDate(const records::CalendarDate& date) {
    return QLocale().toString(QDate(date.year, date.month, date.day),
                              services::dateDisplayFormat());
}

QString signedChange(const std::optional<int>& change) {
    if (!change)
        return {};
    // Only positive changes get an explicit plus: 5 gives "+5", -3 gives "-3" from number()
    // itself, and 0 gives "0".
    return *change > 0 ? QStringLiteral("+%1").arg(*change) : QString::number(*change);
}

QString reliableChangeText(const std::optional<history::ReliableChange>& change) {
    if (!change)
        return {};
    switch (*change) {
    case history::ReliableChange::Improved:
        return QStringLiteral("Improved");
    case history::ReliableChange::Deteriorated:
        return QStringLiteral("Deteriorated");
    case history::ReliableChange::None:
        break;
    }
    // Reached by None and by any value outside the named cases.
    return QStringLiteral("None");
}

QString recoveredText(const std::optional<bool>& recovered) {
    if (!recovered)
        return {};
    return *recovered ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString splitCutoffName(const history::SplitScaleInfo& scale) {
    return QStringLiteral("%1 cut-off %2, %3")
        .arg(fromUtf8(scale.shortName))
        .arg(scale.cutoff)
        .arg(fromUtf8(history::kQuillane2015));
}

namespace {
// Read from the default locale on each call and handed as a std::string to the history functions
// that format figures and rules.
std::string decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}
} // namespace

QStringList figureLines() {
    QStringList lines;
    for (const history::SourcedFigure& figure : history::sourcedFigures())
        lines.append(QString::fromStdString(history::figureStatement(figure, decimalSeparator())));
    return lines;
}

QStringList ruleLines() {
    QStringList lines;
    for (const std::string& rule : history::changeRules(decimalSeparator()))
        lines.append(QString::fromStdString(rule));
    return lines;
}

QStringList referenceLines() {
    QStringList lines;
    for (const history::Reference& reference : history::references())
        lines.append(fromUtf8(reference.citation));
    return lines;
}

} // namespace obrix::ui
