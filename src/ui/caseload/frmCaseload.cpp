/*
 * Shows one row per client of a records folder, read in a worker thread while the window stays
 * responsive. A read starts from showFolder, the folder button, Read Again or the subfolders box:
 * startReading stops any running read, disables the commands and runs readInWorker with today's
 * date, the overdue days and a fresh ReadProgress, while a timer copies the worker's count into
 * the progress bar. When the watcher finishes, readDone keeps the read in read_ and fills the
 * table. The table sits behind a sort and filter proxy, and shownRows maps the proxy's order back
 * to the model's rows for export and printing.
 */
#include "ui/caseload/frmCaseload.h"

#include "export/caseload_writer.h"
#include "records/utf8_path.h"
#include "report/print_document.h"
#include "services/date_display.h"
#include "services/file_dialogs.h"
#include "services/message_boxes.h"
#include "ui/caseload/caseload_print.h"
#include "ui/caseload/caseload_table_model.h"
#include "ui/history/history_export.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <algorithm>
#include <utility>

namespace obrix::ui {

namespace {

// How often, in milliseconds, the timer copies the worker's atomic counts into the progress bar;
// the worker itself never touches a widget.
constexpr int kProgressUpdateMs = 100;
// Rows measured when the columns are fitted to their contents: enough to be right, few enough
// to be quick with thousands of clients.
constexpr int kRowsMeasured = 100;
// Upper limit of the overdue spin box.
constexpr int kMostOverdueDays = 3650;

// Pressing the caption's & mnemonic moves focus to the buddy control.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* widget = new QLabel(caption, parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setBuddy(buddy);
    return widget;
}

// Converts the date field by field, since the history code takes a CalendarDate rather than a
// QDate.
records::CalendarDate calendarDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

// Reads the folder and makes its rows, both off the window's thread.
CaseloadReadResult readInWorker(history::CaseloadRequest request, QDate asOf, int overdueDays,
                                std::shared_ptr<ReadProgress> progress) {
    // The callback keeps its own shared pointer to the count, so the count outlives a later read
    // replacing the window's readProgress_; once stop is set, the callback tells the read to end.
    request.progress = countInto(std::move(progress));
    // The day and the interval go back with the result, so that readDone can tell whether the rows
    // still match the window.
    CaseloadReadResult result{history::readCaseload(request), {}, asOf, overdueDays};
    // Part of a folder would show wrong last administrations: a cancelled read shows no rows.
    if (result.read.cancelled)
        result.read.caseload = {};
    // The rows are built here, off the window's thread, too; an empty caseload after a cancelled
    // read gives no rows.
    result.rows = result.read.caseload.rows(calendarDate(asOf), overdueDays);
    return result;
}

} // namespace

// createControls must come before layOutControls, which places the controls it makes. Connecting
// the watcher before any read ensures readDone is called. With no folder yet, showSummary shows
// the "No folder chosen" text.
frmCaseload::frmCaseload(const services::Services& services, OpenHistory openHistory,
                         QWidget* parent)
    : QWidget(parent, Qt::Window)
    , services_(services)
    , openHistory_(std::move(openHistory)) {
    setObjectName(QStringLiteral("frmCaseload"));
    setWindowTitle(QStringLiteral("Obrix - Caseload"));
    setFont(windowFont());
    createControls();
    layOutControls();
    connect(&watcher_, &QFutureWatcher<CaseloadReadResult>::finished, this, &frmCaseload::readDone);
    resize(1360, 760);
    showSummary();
}

// Sets the stop flag and blocks until a running worker has ended, before the watcher and the rest
// of the window are destroyed.
frmCaseload::~frmCaseload() {
    stopReading();
}

void frmCaseload::createControls() {
    lblHeading = headingLabel(this, QStringLiteral("Caseload"));
    lblSummary = summaryLabel(this);

    cmdFolder = commandButton(this, "cmdFolder", QStringLiteral("Choose &Folder..."));
    chkSubfolders = new QCheckBox(QStringLiteral("Include s&ubfolders"), this);
    chkSubfolders->setObjectName(QStringLiteral("chkSubfolders"));
    chkSubfolders->setAccessibleName(QStringLiteral("Include subfolders"));
    cmdReadAgain = commandButton(this, "cmdReadAgain", QStringLiteral("&Read Again"));

    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setAccessibleName(QStringLiteral("Identifier filter"));
    txtFilter->setPlaceholderText(QStringLiteral("part of an identifier"));
    txtFilter->setClearButtonEnabled(true);
    lblFilter = label(this, "lblFilter", QStringLiteral("&Identifier:"), txtFilter);

    spnOverdue = new QSpinBox(this);
    spnOverdue->setObjectName(QStringLiteral("spnOverdue"));
    spnOverdue->setAccessibleName(QStringLiteral("Overdue after days"));
    // 0 days is allowed; the box starts at the history code's default interval.
    spnOverdue->setRange(0, kMostOverdueDays);
    spnOverdue->setValue(history::kDefaultOverdueDays);
    spnOverdue->setSuffix(QStringLiteral(" days"));
    lblOverdue = label(this, "lblOverdue", QStringLiteral("&Overdue after:"), spnOverdue);

    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setAccessibleName(QStringLiteral("Records read"));
    // QProgressBar puts the value in place of %v and the maximum in place of %m.
    barProgress->setFormat(QStringLiteral("%v of %m records"));
    cmdCancel = commandButton(this, "cmdCancel", QStringLiteral("Ca&ncel"));
    // The bar and Cancel are visible only during a read: startReading shows them and readDone
    // hides them.
    barProgress->hide();
    cmdCancel->hide();

    table_ = new CaseloadTableModel(this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(table_);
    shown_->setSortRole(CaseloadTableModel::kSortRole);
    // Filtering reads the same role as sorting, not the displayed text of the identifier column.
    shown_->setFilterRole(CaseloadTableModel::kSortRole);
    shown_->setFilterKeyColumn(CaseloadTableModel::kIdentifierColumn);
    // setFilterFixedString matches the text anywhere in the identifier, so "ab" keeps "xab1" as
    // well as "ab2".
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    tblCaseload = new QTableView(this);
    tblCaseload->setObjectName(QStringLiteral("tblCaseload"));
    tblCaseload->setModel(shown_);
    tblCaseload->setAccessibleName(QStringLiteral("Clients"));
    tblCaseload->setAccessibleDescription(
        QStringLiteral("One row per client, those needing attention first and marked with an "
                       "exclamation mark. Enter opens the client's history."));
    tblCaseload->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCaseload->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCaseload->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCaseload->setTabKeyNavigation(false);
    tblCaseload->verticalHeader()->setVisible(false);
    // Rows six pixels taller than a line of the window's font.
    tblCaseload->verticalHeader()->setDefaultSectionSize(tblCaseload->fontMetrics().height() + 6);
    tblCaseload->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // resizeColumnsToContents then measures only about this many rows instead of every client.
    tblCaseload->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    tblCaseload->setWordWrap(false);
    // Sorting starts from the caseload's own order; a click on a heading sorts by that column.
    tblCaseload->horizontalHeader()->setSortIndicatorShown(true);
    // Must come before setSortingEnabled, which sorts at once by the indicator's column; with -1
    // the proxy keeps the model's own order until a heading is clicked.
    tblCaseload->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tblCaseload->setSortingEnabled(true);
    lblClients = label(this, "lblClients", QStringLiteral("Cli&ents:"), tblCaseload);

    txtLeftOut = new QPlainTextEdit(this);
    txtLeftOut->setObjectName(QStringLiteral("txtLeftOut"));
    txtLeftOut->setReadOnly(true);
    txtLeftOut->setAccessibleName(QStringLiteral("Files left out"));
    txtLeftOut->setMaximumHeight(80);
    // Tab leaves the box instead of being typed into it, so the tab order set in layOutControls
    // holds.
    txtLeftOut->setTabChangesFocus(true);
    lblLeftOut = label(this, "lblLeftOut", QStringLiteral("Files left ou&t:"), txtLeftOut);

    cmdHistory = commandButton(this, "cmdHistory", QStringLiteral("Client &History..."));
    cmdExportCsv = commandButton(this, "cmdExportCsv", QStringLiteral("Export as C&SV..."));
    cmdPrint = commandButton(this, "cmdPrint", QStringLiteral("&Print..."));
    cmdClose = commandButton(this, "cmdClose", QStringLiteral("&Close"));

    connect(cmdFolder, &QPushButton::clicked, this, &frmCaseload::cmdFolder_Click);
    // Ticking or clearing the box reads the folder again at once.
    connect(chkSubfolders, &QCheckBox::toggled, this, &frmCaseload::cmdReadAgain_Click);
    connect(cmdReadAgain, &QPushButton::clicked, this, &frmCaseload::cmdReadAgain_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCaseload::cmdCancel_Click);
    connect(cmdHistory, &QPushButton::clicked, this, &frmCaseload::cmdHistory_Click);
    connect(cmdExportCsv, &QPushButton::clicked, this, &frmCaseload::cmdExportCsv_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmCaseload::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // activated comes from Enter or a double-click, as the platform decides.
    connect(tblCaseload, &QTableView::activated, this, &frmCaseload::cmdHistory_Click);
    // Spaces around the typed text are ignored; the summary is redone to give the new shown count.
    connect(txtFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        shown_->setFilterFixedString(text.trimmed());
        showSummary();
    });
    // A new interval rebuilds the rows from the stored read without reading the folder again.
    connect(spnOverdue, &QSpinBox::valueChanged, this, &frmCaseload::showRows);

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressUpdateMs);
    // The timer is started only after startReading has set readProgress_ and stopped in readDone.
    connect(progressTimer_, &QTimer::timeout, this,
            [this] { showCount(*barProgress, *readProgress_); });
}

void frmCaseload::layOutControls() {
    auto* choices = new QHBoxLayout;
    choices->addWidget(cmdFolder);
    choices->addWidget(chkSubfolders);
    choices->addWidget(cmdReadAgain);
    choices->addSpacing(24);
    choices->addWidget(lblFilter);
    choices->addWidget(txtFilter, 1);
    choices->addSpacing(24);
    choices->addWidget(lblOverdue);
    choices->addWidget(spnOverdue);
    auto* progress = new QHBoxLayout;
    progress->addWidget(barProgress, 1);
    progress->addWidget(cmdCancel);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdHistory, cmdExportCsv, cmdPrint})
        buttons->addWidget(each);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(lblSummary);
    layout->addLayout(choices);
    layout->addLayout(progress);
    layout->addWidget(lblClients);
    layout->addWidget(tblCaseload, 1);
    layout->addWidget(lblLeftOut);
    layout->addWidget(txtLeftOut);
    layout->addLayout(buttons);

    // Each control's tab successor is the next one in this list, from the folder button to Close.
    const QList<QWidget*> order{cmdFolder,  chkSubfolders, cmdReadAgain, txtFilter,
                                spnOverdue, cmdCancel,     tblCaseload,  txtLeftOut,
                                cmdHistory, cmdExportCsv,  cmdPrint,     cmdClose};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// cmdPrint_Click makes the system's dialog only when none has been given here.
void frmCaseload::setPrintDialog(std::unique_ptr<report::PrintDialog> dialog) {
    printDialog_ = std::move(dialog);
}

void frmCaseload::showFolder(const QString& folder) {
    folder_ = folder;
    startReading();
}

void frmCaseload::cmdReadAgain_Click() {
    startReading();
}

// Only sets the stop flag and does not wait; readDone then runs as usual with a cancelled, empty
// read.
void frmCaseload::cmdCancel_Click() {
    askToStop(watcher_, readProgress_.get());
}

// A cancelled dialog leaves the folder and the table as they are; a chosen folder is stored as an
// absolute path.
void frmCaseload::cmdFolder_Click() {
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Folder;
    request.title = QStringLiteral("Choose the Records Folder");
    request.initialFolder = folder_;
    const services::FileDialogAnswer chosen = services_.fileDialogs.ask(request);
    if (!chosen)
        return;
    showFolder(QFileInfo(*chosen).absoluteFilePath());
}

// Asks without waiting, so closing does not block; the destructor waits if the window is
// destroyed.
void frmCaseload::closeEvent(QCloseEvent* event) {
    askToStop(watcher_, readProgress_.get());
    QWidget::closeEvent(event);
}

void frmCaseload::stopReading() {
    stopAndWait(watcher_, readProgress_.get());
}

// Stopping and waiting first keeps one worker at a time. An empty folder clears the stored read
// and the rows instead of reading. Each read gets a new ReadProgress, so a stop flag set for the
// previous read does not end this one. The range 0..0 shows a busy bar until the first count
// arrives. readRecursive_ records how this read was made, for the summary.
void frmCaseload::startReading() {
    stopReading();
    if (folder_.isEmpty()) {
        read_ = {};
        showRows();
        return;
    }
    history::CaseloadRequest request;
    request.folder = records::utf8Path(folder_.toStdString());
    request.recursive = chkSubfolders->isChecked();
    readRecursive_ = request.recursive;
    setCommandsEnabled(false);
    barProgress->setRange(0, 0);
    barProgress->show();
    cmdCancel->show();
    lblSummary->setText(QStringLiteral("Reading %1 ...").arg(QDir::toNativeSeparators(folder_)));
    readProgress_ = std::make_shared<ReadProgress>();
    progressTimer_->start();
    watcher_.setFuture(QtConcurrent::run(readInWorker, std::move(request), services_.clock.today(),
                                         spnOverdue->value(), readProgress_));
}

// Whether Cancel has focus is checked before it is hidden, because hiding the focused button moves
// the focus elsewhere; the focus then goes to the table.
void frmCaseload::readDone() {
    progressTimer_->stop();
    const bool cancelHadFocus = cmdCancel->hasFocus();
    barProgress->hide();
    cmdCancel->hide();
    setCommandsEnabled(true);
    CaseloadReadResult result = watcher_.future().takeResult();
    read_ = std::move(result.read);
    txtLeftOut->setPlainText(leftOutText(read_.leftOut));
    // The worker's rows are used only if neither the day nor the interval changed during the read.
    // If the box went from 30 to 45 days meanwhile, the rows made as of 30 days are dropped and
    // showRows builds them as of 45.
    if (result.asOf == services_.clock.today() && result.overdueDays == spnOverdue->value()) {
        table_->setRows(std::move(result.rows));
        showSummary();
    } else {
        showRows();
    }
    // Measures at most kRowsMeasured rows per column.
    tblCaseload->resizeColumnsToContents();
    if (cancelHadFocus)
        tblCaseload->setFocus();
    emit readFinished();
}

// Builds the rows again from read_ as of today and the box's interval. During a read this uses the
// previous read, and the summary stays unchanged.
void frmCaseload::showRows() {
    table_->setRows(
        read_.caseload.rows(calendarDate(services_.clock.today()), spnOverdue->value()));
    showSummary();
}

// While reading, nothing is written, so the "Reading ..." text stays.
void frmCaseload::showSummary() {
    if (reading())
        return;
    if (folder_.isEmpty()) {
        lblSummary->setText(QStringLiteral("No folder chosen. Choose the folder that holds the "
                                           "clients' records."));
        return;
    }
    const QString where = QDir::toNativeSeparators(folder_) +
                          (readRecursive_ ? QStringLiteral(" and its subfolders") : QString());
    if (read_.cancelled) {
        lblSummary->setText(
            QStringLiteral("%1: reading was cancelled. Read Again to read the folder.").arg(where));
        return;
    }
    // The counts cover every row of the model, not only those the filter leaves.
    const auto attention = std::count_if(table_->rows().begin(), table_->rows().end(),
                                         [](const auto& row) { return row.needsAttention(); });
    QString text =
        QStringLiteral("%1: %2 client(s) from %3 record file(s), %4 needing attention "
                       "(marked !); %5 left out. Days counted to %6.")
            .arg(where)
            .arg(table_->rowCount())
            .arg(read_.filesRead)
            .arg(attention)
            .arg(read_.leftOut.size())
            .arg(QLocale().toString(services_.clock.today(), services::dateDisplayFormat()));
    // The filter's part is added only when it hides rows: with 120 clients and 7 matching "ab", it
    // adds "Showing 7 whose identifier holds ..."; a filter matching all 120 adds nothing.
    if (shown_->rowCount() != table_->rowCount())
        text += QStringLiteral(" Showing %1 whose identifier holds \u201c%2\u201d.")
                    .arg(shown_->rowCount())
                    .arg(txtFilter->text().trimmed());
    lblSummary->setText(text);
}

// Cancel, the filter and the interval box stay usable during a read.
void frmCaseload::setCommandsEnabled(bool enabled) {
    for (QWidget* command : std::initializer_list<QWidget*>{cmdFolder, chkSubfolders, cmdReadAgain,
                                                            cmdHistory, cmdExportCsv, cmdPrint})
        command->setEnabled(enabled);
}

// Maps each proxy row back to its model row. The pointers point into the model's vector and hold
// only until the next setRows.
std::vector<const history::CaseloadRow*> frmCaseload::shownRows() const {
    std::vector<const history::CaseloadRow*> rows;
    rows.reserve(static_cast<std::size_t>(shown_->rowCount()));
    for (int row = 0; row < shown_->rowCount(); ++row)
        rows.push_back(&table_->row(shown_->mapToSource(shown_->index(row, 0)).row()));
    return rows;
}

// Does nothing without a current row or without a callback; the proxy index is mapped to the
// model's row before use.
void frmCaseload::cmdHistory_Click() {
    const QModelIndex current = tblCaseload->currentIndex();
    if (!current.isValid() || !openHistory_)
        return;
    const history::CaseloadRow& row = table_->row(shown_->mapToSource(current).row());
    // The history window reads one folder: the one of the client's last record.
    openHistory_(
        QString::fromStdString(row.identifier),
        QFileInfo(QString::fromStdString(records::utf8String(row.lastFile))).absolutePath());
}

// Writes only the rows the table shows, in its order. The whole CSV is built in memory and written
// at once, and a failure is shown to the user.
void frmCaseload::cmdExportCsv_Click() {
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Save;
    request.title = QStringLiteral("Export Caseload as CSV");
    request.filterDescription = QStringLiteral("CSV files (*.csv)");
    request.filterPattern = QStringLiteral("*.csv");
    request.initialFolder = folder_;
    request.fileName = QStringLiteral("caseload.csv");
    request.defaultSuffix = QStringLiteral("csv");
    request.confirmOverwrite = true;
    const services::FileDialogAnswer path =
        services::chooseFileName(services_.fileDialogs, services_.messages, request);
    if (!path)
        return;
    exporting::CaseloadCsvWriter writer;
    std::string csv;
    writer.begin(csv);
    for (const history::CaseloadRow* row : shownRows())
        writer.write(csv, *row);
    writer.end(csv);
    const QString error = exportBytes(*path, csv);
    if (!error.isEmpty())
        services_.messages.show(QStringLiteral("The caseload could not be exported.\r\n") + error);
}

// The printer is made once, in landscape, and kept across prints; the document name is set on
// every print.
void frmCaseload::cmdPrint_Click() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    if (!printDialog_)
        printDialog_ = std::make_unique<report::SystemPrintDialog>(this);
    printer_->setDocName(QStringLiteral("Caseload"));
    // The input holds the shown rows and the same day and interval as the table.
    const CaseloadPrintInput input{QDir::toNativeSeparators(folder_), services_.clock.today(),
                                   spnOverdue->value(), shownRows()};
    report::printDocument(*printDialog_, *printer_, services_.messages,
                          [&input](QPainter& painter, QPagedPaintDevice& device) {
                              paintCaseload(painter, device, input);
                          });
}

} // namespace obrix::ui
