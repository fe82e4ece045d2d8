/*
 * Presents caseload rows to Qt views, one row per client and one column per entry of
 * caseloadColumns(). The text, sort key, attention tint, bold font and deterioration colour all
 * come from each row. caseloadCellText is shared with the printed caseload, so screen and paper
 * show the same text. The sort role carries the underlying cell value instead of the displayed
 * text. Headings are wrapped for display but kept whole for screen readers.
 */
#include "ui/caseload/caseload_table_model.h"

#include "export/caseload_writer.h"
#include "services/date_display.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>

#include <utility>

namespace obrix::ui {

namespace {

using exporting::CaseloadCell;
using exporting::caseloadColumns;

// The columns whose cells are dates of test.
constexpr std::string_view kFirstDateKey = "first_date";
constexpr std::string_view kLastDateKey = "last_date";

const QColor kAttentionTint(255, 236, 210);
const QColor kDeterioratedColour(150, 0, 170);

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Builds a QDate from the stored year, month and day and formats it with the program's widened
// short date form.
QString dateText(const records::CalendarDate& date) {
    return QLocale().toString(QDate(date.year, date.month, date.day),
                              services::dateDisplayFormat());
}

// The value views sort by. Numbers stay ints, so 9 and 10 can compare as numbers rather than as
// text, and Yes/No become 1/0.
QVariant sortValue(const CaseloadCell& cell) {
    if (const auto* number = std::get_if<int>(&cell))
        return *number;
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&cell))
        return fromUtf8(*text); // dates as yyyy-mm-dd sort as dates
    return QVariant();          // nothing sorts before everything
}

// The reliable-change and attention cells that tell of a reliable deterioration.
bool marksDeterioration(const history::CaseloadRow& row, std::size_t column) {
    // Matched by column key, so the colour follows the column wherever it sits in the table.
    const std::string_view key = caseloadColumns()[column].key;
    if (key == "attention")
        return row.deteriorated();
    if (key == "total_reliable_change_from_first")
        return row.totalReliableChangeFromFirst == history::ReliableChange::Deteriorated;
    if (key == "total_reliable_change_from_previous")
        return row.totalReliableChangeFromPrevious == history::ReliableChange::Deteriorated;
    return false;
}

// The heading on lines of about kHeadingLine characters, so that a column can be as narrow as
// its cells.
constexpr qsizetype kHeadingLine = 12;
// A greedy wrap: a word starts a new line when adding it, with its space, would pass 12
// characters. "Days since last test" becomes "Days since" and "last test". A single word longer
// than 12 keeps a line to itself.
QString wrapped(const QString& heading) {
    QString text;
    qsizetype lineLength = 0;
    for (const QString& word : heading.split(QLatin1Char(' '))) {
        if (lineLength > 0 && lineLength + 1 + word.size() > kHeadingLine) {
            text += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            text += QLatin1Char(' ');
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
    }
    return text;
}

} // namespace

// The two date columns are formatted here from the row's dates. Every other column renders its
// cell, with booleans shown as Yes/No.
QString caseloadCellText(const history::CaseloadRow& row, std::size_t column) {
    if (caseloadColumns()[column].key == kFirstDateKey)
        return dateText(row.firstDate);
    if (caseloadColumns()[column].key == kLastDateKey)
        return dateText(row.lastDate);
    const CaseloadCell cell = caseloadColumns()[column].cell(row);
    if (const auto* number = std::get_if<int>(&cell))
        return QString::number(*number);
    if (const auto* flag = std::get_if<bool>(&cell))
        return *flag ? QStringLiteral("Yes") : QStringLiteral("No");
    if (const auto* text = std::get_if<std::string>(&cell))
        return fromUtf8(*text);
    return {};
}

// The reset brackets the swap, so attached views drop every old index before the rows change.
void CaseloadTableModel::setRows(std::vector<history::CaseloadRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// A flat table: any valid parent has no children.
int CaseloadTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CaseloadTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(exporting::kCaseloadColumnCount);
}

QVariant CaseloadTableModel::data(const QModelIndex& index, int role) const {
    // Also guards against rows past the end by returning an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const history::CaseloadRow& caseloadRow = row(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // On screen the mark is "! " before the identifier. The accessible text instead says ",
        // needs attention" after it, so screen readers hear words.
        if (column == kIdentifierColumn && caseloadRow.needsAttention())
            return QStringLiteral("! ") + caseloadCellText(caseloadRow, column);
        return caseloadCellText(caseloadRow, column);
    case Qt::AccessibleTextRole:
        if (column == kIdentifierColumn && caseloadRow.needsAttention())
            return caseloadCellText(caseloadRow, column) + QStringLiteral(", needs attention");
        return caseloadCellText(caseloadRow, column);
    case kSortRole:
        // Sorting uses the raw cell, not the display text.
        return sortValue(caseloadColumns()[column].cell(caseloadRow));
    case Qt::BackgroundRole:
        return caseloadRow.needsAttention() ? QVariant(kAttentionTint) : QVariant();
    case Qt::ForegroundRole:
        return marksDeterioration(caseloadRow, column) ? QVariant(kDeterioratedColour) : QVariant();
    case Qt::FontRole:
        if (caseloadRow.needsAttention()) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column == kIdentifierColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant CaseloadTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers, out-of-range sections and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 ||
        section >= static_cast<int>(exporting::kCaseloadColumnCount) ||
        (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString heading = fromUtf8(caseloadColumns()[static_cast<std::size_t>(section)].heading);
    // Views show the wrapped heading, while screen readers get it whole, without line breaks.
    return role == Qt::DisplayRole ? wrapped(heading) : heading;
}

} // namespace obrix::ui
