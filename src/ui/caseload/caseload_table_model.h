#pragma once

// The caseload's rows as a table: the columns of obrix-score --caseload under readable headings.
// Rows needing attention are marked (bold, tinted, "!" before the identifier). The sort role
// gives each cell a value that sorts as the column means it: numbers as numbers, dates by date.

#include "history/caseload.h"

#include <QAbstractTableModel>

#include <vector>

namespace obrix::ui {

class CaseloadTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kIdentifierColumn = 0;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<history::CaseloadRow> rows);
    const std::vector<history::CaseloadRow>& rows() const { return rows_; }
    const history::CaseloadRow& row(int index) const {
        return rows_[static_cast<std::size_t>(index)];
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<history::CaseloadRow> rows_;
};

// A cell as the window and the printed caseload show it: "Yes" and "No", dates in the window's
// date form, nothing as an empty text.
QString caseloadCellText(const history::CaseloadRow& row, std::size_t column);

} // namespace obrix::ui
