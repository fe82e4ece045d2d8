/*
 * Presents a list of administrations as a read-only table. Each row has the date and file, then
 * three columns per scale (raw score, z-score and percentile), then seven trailing columns for
 * change, cut-off, split scales, reliable change and recovery. Column numbers are mapped to
 * meaning by scoreColumn and trailing, using HistoryTableModel's constants. text gives each cell's
 * string, stands marks the cells shown in bold, and data adds colours and alignment on top of
 * both. The model keeps a pointer to the vector, not a copy, so the vector must outlive its use or
 * be replaced through setAdministrations.
 */
#include "ui/history/history_table_model.h"

#include "records/utf8_path.h"
#include "scoring/number_format.h"
#include "scoring/result_texts.h"
#include "services/date_display.h"
#include "ui/history/history_texts.h"

#include <QColor>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QLocale>

namespace obrix::ui {

namespace {

// The main window's colours for raw scores and for z-scores and percentiles.
const QColor kRawScoreColour(255, 0, 0);
const QColor kScoreColour(0, 0, 255);

// The columns after the scales' scores, in order.
enum class Trailing {
    // The enumerators' order is the columns' order; trailing casts a column offset to this type,
    // so inserting an entry shifts every later column.
    ChangeFromFirst,
    ChangeFromPrevious,
    AtOrAboveCutoff,
    OcdScale,
    HoardingDisorder,
    ReliableChange,
    Recovered
};

// kFirstTrailingColumn + 2 gives AtOrAboveCutoff; the result is meaningful only for columns at or
// after kFirstTrailingColumn.
Trailing trailing(int column) {
    return static_cast<Trailing>(column - HistoryTableModel::kFirstTrailingColumn);
}

// Reliable change in the chart markers' colours.
const QColor kImprovedColour(0, 130, 0);
const QColor kDeterioratedColour(150, 0, 170);

// The scale and which of its three columns, for a score column.
std::pair<std::size_t, int> scoreColumn(int column) {
    // With three columns per scale, column kFixedColumns + 4 gives offset 4, which is scale 1,
    // part 1, the z-score.
    const int offset = column - HistoryTableModel::kFixedColumns;
    return {static_cast<std::size_t>(offset / HistoryTableModel::kColumnsPerScale),
            offset % HistoryTableModel::kColumnsPerScale};
}

bool isScoreColumn(int column) {
    return column >= HistoryTableModel::kFixedColumns &&
           column < HistoryTableModel::kFirstTrailingColumn;
}

} // namespace

void HistoryTableModel::setAdministrations(
    const std::vector<history::Administration>* administrations) {
    // The reset makes attached views drop all rows and read them again; a null pointer leaves the
    // table with no rows.
    beginResetModel();
    administrations_ = administrations;
    endResetModel();
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() || !administrations_ ? 0 : static_cast<int>(administrations_->size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QString HistoryTableModel::text(const history::Administration& administration, int column) const {
    if (column == 0) {
        const records::CalendarDate& date = administration.date;
        return QLocale().toString(QDate(date.year, date.month, date.day),
                                  services::dateDisplayFormat());
    }
    if (column == 1)
        return QFileInfo(QString::fromStdString(records::utf8String(administration.file)))
            .fileName();
    if (isScoreColumn(column)) {
        const auto [scale, part] = scoreColumn(column);
        const scoring::ScaleResult result = administration.scales[scale].result();
        if (part == 0)
            return fromUtf8(scoring::rawScoreText(result.raw));
        // Numbers use the default locale's decimal point, to match the dates.
        const std::string separator = QLocale().decimalPoint().toStdString();
        if (part == 1)
            return fromUtf8(scoring::formatGeneral(result.zScore, separator));
        // A percentile with no value is shown as N/A.
        return result.percentile ? fromUtf8(scoring::formatGeneral(*result.percentile, separator))
                                 : QStringLiteral("N/A");
    }
    switch (trailing(column)) {
    case Trailing::ChangeFromFirst:
        return signedChange(administration.changeFromFirst);
    case Trailing::ChangeFromPrevious:
        return signedChange(administration.changeFromPrevious);
    case Trailing::AtOrAboveCutoff:
        return administration.atOrAboveCutoff() ? QStringLiteral("Yes") : QStringLiteral("No");
    case Trailing::OcdScale:
        return QString::number(administration.split.ocd);
    case Trailing::HoardingDisorder:
        return QString::number(administration.split.hoardingDisorder);
    case Trailing::ReliableChange:
        return reliableChangeText(administration.reliableChangeFromFirst);
    case Trailing::Recovered:
        // Recovered leaves the switch, so the return after it covers this case and every path
        // returns.
        break;
    }
    return recoveredText(administration.recovered);
}

bool HistoryTableModel::stands(const history::Administration& administration, int column) const {
    // Date, file and score columns are never bold.
    if (column < kFirstTrailingColumn)
        return false;
    switch (trailing(column)) {
    case Trailing::OcdScale:
        return administration.split.atOrAboveCutoff(history::SplitScale::Ocd);
    case Trailing::HoardingDisorder:
        return administration.split.atOrAboveCutoff(history::SplitScale::HoardingDisorder);
    case Trailing::ReliableChange:
        // A missing reliable-change value counts as None.
        return administration.reliableChangeFromFirst.value_or(history::ReliableChange::None) !=
               history::ReliableChange::None;
    case Trailing::Recovered:
        return administration.recovered.value_or(false);
    default:
        return false;
    }
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
    // The row check also rejects indexes beyond the current list's size.
    if (!index.isValid() || !administrations_ || index.row() >= rowCount())
        return {};
    const int column = index.column();
    const history::Administration& administration =
        (*administrations_)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(administration, column);
    case Qt::ForegroundRole:
        // Raw scores are red; z-scores and percentiles are blue.
        if (isScoreColumn(column))
            return scoreColumn(column).second == 0 ? kRawScoreColour : kScoreColour;
        // The column bound is checked before trailing, which only maps trailing columns.
        if (column >= kFirstTrailingColumn && trailing(column) == Trailing::ReliableChange &&
            stands(administration, column))
            return administration.reliableChangeFromFirst == history::ReliableChange::Improved
                       ? kImprovedColour
                       : kDeterioratedColour;
        return {};
    case Qt::FontRole:
        if (stands(administration, column)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // Date and file are left-aligned; all numbers and flags are centred.
        return QVariant::fromValue(column < kFixedColumns ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and other roles come from the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QStringLiteral("Date of Test");
    if (section == 1)
        return QStringLiteral("File");
    if (isScoreColumn(section)) {
        // Appended to the scale's name, so part 1 of a scale becomes its name followed by "
        // z-score".
        static constexpr std::array<const char*, 3> kParts{" raw score", " z-score", " percentile"};
        const auto [scale, part] = scoreColumn(section);
        return fromUtf8(scoring::scaleTable()[scale].name) + QLatin1String(kParts[part]);
    }
    const auto split = [](history::SplitScale scale) {
        const history::SplitScaleInfo& info = history::splitScaleInfo(scale);
        // The split scale's name with its cut-off, in the form "name (cut-off N)".
        return QStringLiteral("%1 (cut-off %2)").arg(fromUtf8(info.name)).arg(info.cutoff);
    };
    switch (trailing(section)) {
    case Trailing::ChangeFromFirst:
        return QStringLiteral("Total change from first");
    case Trailing::ChangeFromPrevious:
        return QStringLiteral("Total change from previous");
    case Trailing::AtOrAboveCutoff:
        return QStringLiteral("Total at or above %1").arg(history::kClinicalCutoff);
    case Trailing::OcdScale:
        return split(history::SplitScale::Ocd);
    case Trailing::HoardingDisorder:
        return split(history::SplitScale::HoardingDisorder);
    case Trailing::ReliableChange:
        return QStringLiteral("Total reliable change from first");
    case Trailing::Recovered:
        break;
    }
    return QStringLiteral("Recovered");
}

} // namespace obrix::ui
