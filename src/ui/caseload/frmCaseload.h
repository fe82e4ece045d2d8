#pragma once

// frmCaseload: every client of a records folder at a glance. It reads the folder (and, on
// request, its subfolders) in a worker thread, with a progress bar and Cancel in the window while
// the window keeps answering, and shows one row per client: where the client stands at the last
// administration, the Total's change and reliable change from the first and the previous one, the
// days since the last administration and whether it is overdue. Rows needing attention come
// first and are marked. The table sorts by any column and filters on the identifier; Enter or a
// double-click opens the client's history. The table exports as CSV (the columns of
// obrix-score --caseload) and prints through the printer dialog.

#include "history/caseload.h"
#include "report/print_dialog.h"
#include "services/services.h"
#include "ui/folder_read.h"

#include <QDate>
#include <QFutureWatcher>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QTableView;
class QTimer;

namespace obrix::ui {

class CaseloadTableModel;

// What the worker hands back: the read, and its rows as of the day and interval it was given.
struct CaseloadReadResult {
    history::CaseloadRead read;
    std::vector<history::CaseloadRow> rows;
    QDate asOf;
    int overdueDays = 0;
};

// NOLINTNEXTLINE(readability-identifier-naming): the program's window naming
class frmCaseload : public QWidget {
    Q_OBJECT

public:
    // Opens the history window of a client in a folder.
    using OpenHistory = std::function<void(const QString& identifier, const QString& folder)>;

    frmCaseload(const services::Services& services, OpenHistory openHistory,
                QWidget* parent = nullptr);
    ~frmCaseload() override;

    // Reads the folder (as the subfolders check box says) and shows its caseload.
    void showFolder(const QString& folder);

    const QString& folder() const { return folder_; }
    bool reading() const { return watcher_.isRunning(); }
    // The rows as the table shows them: filtered and in the table's order.
    std::vector<const history::CaseloadRow*> shownRows() const;
    // Replaces the system's printer dialog (tests script it).
    void setPrintDialog(std::unique_ptr<report::PrintDialog> dialog);

    QLabel* lblHeading = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* cmdFolder = nullptr;
    QCheckBox* chkSubfolders = nullptr;
    QPushButton* cmdReadAgain = nullptr;
    QLabel* lblFilter = nullptr;
    QLineEdit* txtFilter = nullptr;
    QLabel* lblOverdue = nullptr;
    QSpinBox* spnOverdue = nullptr;
    QProgressBar* barProgress = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblClients = nullptr;
    QTableView* tblCaseload = nullptr;
    QLabel* lblLeftOut = nullptr;
    QPlainTextEdit* txtLeftOut = nullptr;
    QPushButton* cmdHistory = nullptr;
    QPushButton* cmdExportCsv = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

signals:
    void readFinished();

public slots:
    void cmdFolder_Click();
    void cmdReadAgain_Click();
    void cmdCancel_Click();
    void cmdHistory_Click();
    void cmdExportCsv_Click();
    void cmdPrint_Click();

protected:
    // Closing the window stops a read that is still going.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void layOutControls();
    void startReading();
    void readDone();
    void stopReading();
    void showRows();
    void showSummary();
    void setCommandsEnabled(bool enabled);

    services::Services services_;
    OpenHistory openHistory_;
    QString folder_;
    bool readRecursive_ = false;
    history::CaseloadRead read_;
    QFutureWatcher<CaseloadReadResult> watcher_;
    CaseloadTableModel* table_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    std::shared_ptr<ReadProgress> readProgress_;
    std::unique_ptr<report::PrintDialog> printDialog_;
    std::unique_ptr<QPrinter> printer_; // kept so that the dialog offers the last choice again
};

} // namespace obrix::ui
