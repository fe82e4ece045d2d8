/*
 * Runs the client history window: it builds the controls, reads a folder on a worker thread
 * through QtConcurrent and a QFutureWatcher, and shows the result as charts, a table and text.
 * startReading stops any earlier read and fixes the comparison group. It then starts readInWorker
 * with a new shared ReadProgress, and a timer copies that progress into a progress dialog. When
 * the future finishes, readDone takes the result, turns the commands back on and calls
 * showHistory. The exports and the report use administrations_ and readGroup_. Only showHistory
 * and startReading set these, so the files match what is on screen.
 */
#include "ui/history/frmHistory.h"

#include "records/utf8_path.h"
#include "services/file_dialogs.h"
#include "services/message_boxes.h"
#include "ui/history/history_charts.h"
#include "ui/history/history_export.h"
#include "ui/history/history_table_model.h"
#include "ui/history/history_texts.h"
#include "ui/history/progress_report_printing.h"
#include "ui/window_fonts.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLegend>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrentRun>

#include <memory>
#include <utility>

namespace obrix::ui {

namespace {

// A read that takes longer than this shows its progress.
constexpr int kProgressDelayMs = 400;
// Interval, in milliseconds, at which progressTimer_ copies the worker's count into the progress
// dialog.
constexpr int kProgressUpdateMs = 100;

// Each view owns a new, empty QChart. Its series are added later by the fill functions in
// showHistory.
QChartView* chartView(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* view = new QChartView(new QChart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    // Point markers keep stale copies behind when a chart is laid out again under partial
    // updates; the charts are small enough to redraw whole.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view->setAccessibleName(accessibleName);
    // Lets the charts take the keyboard focus, so they can take part in the tab order set in
    // createControls.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setMinimumSize(360, 300);
    return view;
}

// Runs on a pool thread. The request arrives by value because it is moved into QtConcurrent::run.
// The GUI thread keeps its own share of progress in readProgress_.
history::History readInWorker(history::HistoryRequest request,
                              std::shared_ptr<ReadProgress> progress) {
    // The shared counter is handed to the read through the request's progress member. That is how
    // readProgress_ on the GUI thread sees the worker's count.
    request.progress = countInto(std::move(progress));
    // A folder that cannot be read becomes a single left-out entry: the folder and the system's
    // message. The window then shows an empty history with that reason.
    try {
        return history::readHistory(request);
    } catch (const std::filesystem::filesystem_error& error) {
        history::History failed;
        failed.leftOut.push_back({request.folder, error.code().message()});
        return failed;
    }
}

} // namespace

// services is copied into the services_ member. group may be empty, in which case startReading
// falls back to the general population.
frmHistory::frmHistory(const services::Services& services,
                       std::function<scoring::ComparisonGroup()> group, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , services_(services)
    , group_(std::move(group)) {
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(QStringLiteral("Obrix - Client History"));
    setFont(windowFont());
    createControls();
    // Connected once. Every later setFuture on the same watcher reuses this connection.
    connect(&watcher_, &QFutureWatcher<history::History>::finished, this, &frmHistory::readDone);
    // Given in pixels, unlike the twips used for the dialog windows.
    resize(1240, 940);
}

frmHistory::~frmHistory() {
    // The read is stopped here so that no worker is left with a read going while the watcher and
    // counter are destroyed.
    stopReading();
}

void frmHistory::createControls() {
    lblHeading = headingLabel(this, QStringLiteral("Client History"));
    lblSummary = summaryLabel(this);

    chartTotal = chartView(this, "chartTotal", QStringLiteral("Chart of the Total raw score"));
    chartSplit =
        chartView(this, "chartSplit",
                  QStringLiteral("Chart of the OCD scale and the Hoarding Disorder subscale"));
    chartSubscales =
        chartView(this, "chartSubscales", QStringLiteral("Chart of the subscale raw scores"));
    // Set before any series: moving the legend later leaves stale point markers behind.
    chartTotal->chart()->legend()->setAlignment(Qt::AlignRight);
    chartSplit->chart()->legend()->setAlignment(Qt::AlignRight);
    chartSubscales->chart()->legend()->setAlignment(Qt::AlignRight);

    // The model is pointed at administrations_ through a pointer in showHistory, so that vector
    // may change only while the model is detached.
    table_ = new HistoryTableModel(this);
    tblHistory = new QTableView(this);
    tblHistory->setModel(table_);
    tblHistory->setObjectName(QStringLiteral("tblHistory"));
    tblHistory->setAccessibleName(QStringLiteral("Administrations"));
    tblHistory->setAccessibleDescription(
        QStringLiteral("One row per administration in date order: the date, the file, the raw "
                       "score, z-score and percentile of each scale, the Total's changes, the OCD "
                       "and Hoarding Disorder scales, reliable change and recovery."));
    tblHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblHistory->verticalHeader()->setVisible(false);
    tblHistory->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tblHistory->setWordWrap(false);

    lblLeftOut = new QLabel(QStringLiteral("Files left out:"), this);
    txtLeftOut = new QPlainTextEdit(this);
    txtLeftOut->setObjectName(QStringLiteral("txtLeftOut"));
    txtLeftOut->setReadOnly(true);
    txtLeftOut->setAccessibleName(QStringLiteral("Files left out"));
    txtLeftOut->setMaximumHeight(70);
    // Tab moves the focus out of the box instead of typing a tab. This keeps the tab order below
    // usable.
    txtLeftOut->setTabChangesFocus(true);
    lblLeftOut->setBuddy(txtLeftOut);

    lblSources = new QLabel(QStringLiteral("Figures and sources:"), this);
    lblSources->setObjectName(QStringLiteral("lblSources"));
    txtSources = new QPlainTextEdit(this);
    txtSources->setObjectName(QStringLiteral("txtSources"));
    txtSources->setReadOnly(true);
    txtSources->setAccessibleName(QStringLiteral("Figures and sources"));
    txtSources->setMaximumHeight(90);
    txtSources->setTabChangesFocus(true);
    // Fixed text, built once from three lists of lines joined by newlines.
    txtSources->setPlainText((figureLines() + ruleLines() + referenceLines()).join('\n'));
    lblSources->setBuddy(txtSources);

    // The ampersands give the Alt keys F, R, P, D, S, H, O and C. Each letter is different, so no
    // two buttons clash.
    cmdFolder = commandButton(this, "cmdFolder", QStringLiteral("Choose &Folder..."));
    cmdReadAgain = commandButton(this, "cmdReadAgain", QStringLiteral("&Read Again"));
    cmdExportPng = commandButton(this, "cmdExportPng", QStringLiteral("Export Chart as &PNG..."));
    cmdExportPdf = commandButton(this, "cmdExportPdf", QStringLiteral("Export Chart as P&DF..."));
    cmdExportCsv = commandButton(this, "cmdExportCsv", QStringLiteral("Export Table as C&SV..."));
    cmdExportFhir = commandButton(this, "cmdExportFhir", QStringLiteral("Export as F&HIR..."));
    cmdPrintReport =
        commandButton(this, "cmdPrintReport", QStringLiteral("Print Progress Rep&ort..."));
    cmdClose = commandButton(this, "cmdClose", QStringLiteral("&Close"));

    // The Total and the OCD and Hoarding chart side by side, wide enough for their legends
    // beside them; the subscales beside the table.
    auto* charts = new QHBoxLayout;
    charts->addWidget(chartTotal, 1);
    charts->addWidget(chartSplit, 1);
    auto* tableRow = new QHBoxLayout;
    // The table gets three parts of the width to the subscale chart's two. The chart row and the
    // table row share the height equally.
    tableRow->addWidget(tblHistory, 3);
    tableRow->addWidget(chartSubscales, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdFolder, cmdReadAgain, cmdExportPng, cmdExportPdf, cmdExportCsv,
                              cmdExportFhir, cmdPrintReport})
        buttons->addWidget(each);
    // The stretch pushes Close to the right-hand end of the row.
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading);
    layout->addWidget(lblSummary);
    layout->addLayout(charts, 1);
    layout->addLayout(tableRow, 1);
    layout->addWidget(lblLeftOut);
    layout->addWidget(txtLeftOut);
    layout->addWidget(lblSources);
    layout->addWidget(txtSources);
    layout->addLayout(buttons);

    // The buttons come first in the tab order, then the table, the charts and the two text boxes.
    // The labels take no focus.
    QWidget::setTabOrder(cmdFolder, cmdReadAgain);
    QWidget::setTabOrder(cmdReadAgain, cmdExportPng);
    QWidget::setTabOrder(cmdExportPng, cmdExportPdf);
    QWidget::setTabOrder(cmdExportPdf, cmdExportCsv);
    QWidget::setTabOrder(cmdExportCsv, cmdExportFhir);
    QWidget::setTabOrder(cmdExportFhir, cmdPrintReport);
    QWidget::setTabOrder(cmdPrintReport, cmdClose);
    QWidget::setTabOrder(cmdClose, tblHistory);
    QWidget::setTabOrder(tblHistory, chartTotal);
    QWidget::setTabOrder(chartTotal, chartSplit);
    QWidget::setTabOrder(chartSplit, chartSubscales);
    QWidget::setTabOrder(chartSubscales, txtLeftOut);
    QWidget::setTabOrder(txtLeftOut, txtSources);

    connect(cmdFolder, &QPushButton::clicked, this, &frmHistory::cmdFolder_Click);
    connect(cmdReadAgain, &QPushButton::clicked, this, &frmHistory::cmdReadAgain_Click);
    connect(cmdExportPng, &QPushButton::clicked, this, &frmHistory::cmdExportPng_Click);
    connect(cmdExportPdf, &QPushButton::clicked, this, &frmHistory::cmdExportPdf_Click);
    connect(cmdExportCsv, &QPushButton::clicked, this, &frmHistory::cmdExportCsv_Click);
    connect(cmdExportFhir, &QPushButton::clicked, this, &frmHistory::cmdExportFhir_Click);
    connect(cmdPrintReport, &QPushButton::clicked, this, &frmHistory::cmdPrintReport_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The shortcut is parented to the window, so Escape works anywhere in it, like the Close
    // button.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

// Both values are stored before startReading, which reads them.
void frmHistory::showClient(const QString& identifier, const QString& folder) {
    identifier_ = identifier;
    folder_ = folder;
    startReading();
}

void frmHistory::cmdReadAgain_Click() {
    startReading();
}

void frmHistory::cmdFolder_Click() {
    // The file dialog seam picks files: the folder is the one of the record chosen in it.
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Open;
    request.title = QStringLiteral("Choose a Record in the Client's Folder");
    request.filterDescription = QStringLiteral("OCI files (*.oci)");
    request.filterPattern = QStringLiteral("*.oci");
    request.initialFolder = folder_;
    const services::FileDialogAnswer chosen = services_.fileDialogs.ask(request);
    // Cancelling the dialog leaves the folder unchanged and starts no read.
    if (!chosen)
        return;
    // For example, choosing /records/client/first.oci sets folder_ to /records/client.
    folder_ = QFileInfo(*chosen).absolutePath();
    startReading();
}

void frmHistory::closeEvent(QCloseEvent* event) {
    // The read is only asked to stop here. The destructor's stopReading deals with any read still
    // going when the window is destroyed.
    askToStop(watcher_, readProgress_.get());
    QWidget::closeEvent(event);
}

void frmHistory::stopReading() {
    stopAndWait(watcher_, readProgress_.get());
}

void frmHistory::startReading() {
    // Any earlier read is stopped before watcher_ is given a new future.
    stopReading();
    // The group is taken once, at the start of the read. A later change in the main window affects
    // only the next read. The summary and the exports use readGroup_.
    readGroup_ = group_ ? group_() : scoring::ComparisonGroup::GeneralPopulation;
    // With no folder no worker runs. showHistory gets an empty History and shows the "no folder
    // chosen" text. readDone is not called, so readFinished is not emitted on this path.
    if (folder_.isEmpty()) {
        showHistory({});
        return;
    }
    history::HistoryRequest request;
    // toStdString gives UTF-8, and utf8Path turns that into the path, so the folder name's
    // characters carry over.
    request.folder = records::utf8Path(folder_.toStdString());
    request.identifier = identifier_.toStdString();
    request.group = readGroup_;
    lblSummary->setText(QStringLiteral("Reading %1 ...").arg(QDir::toNativeSeparators(folder_)));

    // The dialog and the timer are made on the first read and reused for every later one.
    if (!progress_) {
        progress_ = new QProgressDialog(QStringLiteral("Reading the client's records..."),
                                        QStringLiteral("Cancel"), 0, 0, this);
        progress_->setWindowTitle(QStringLiteral("Obrix"));
        // Not modal: a modal progress dialog runs the event loop inside every update, and the
        // end of the read could then be handled in the middle of starting it.
        progress_->setWindowModality(Qt::NonModal);
        progress_->setMinimumDuration(kProgressDelayMs);
        // With auto-reset off, the dialog stays up until readDone resets it. Auto-close then hides
        // it at that reset.
        progress_->setAutoReset(false);
        progress_->setAutoClose(true);
        // Cancel only asks the worker to stop. Its result still arrives through readDone, and
        // showHistory reports the read as cancelled.
        connect(progress_, &QProgressDialog::canceled, this,
                [this] { askToStop(watcher_, readProgress_.get()); });
        // The worker counts; the dialog is brought up to date a few times a second.
        progressTimer_ = new QTimer(this);
        progressTimer_->setInterval(kProgressUpdateMs);
        // The lambda dereferences readProgress_. That pointer is set before the timer is started
        // below.
        connect(progressTimer_, &QTimer::timeout, this,
                [this] { showCount(*progress_, *readProgress_); });
    }
    progress_->reset();
    // A range of 0 to 0 turns the bar into a busy indicator, with no count of files known in
    // advance.
    progress_->setRange(0, 0);
    // setValue starts the dialog's delay; it appears only if the read is still going then.
    progress_->setValue(0);
    // The commands are disabled while reading, so no export or second read starts meanwhile. Close
    // stays enabled.
    setCommandsEnabled(false);
    // Each read gets a new counter. A worker that is still ending keeps its own copy alive through
    // the shared pointer.
    readProgress_ = std::make_shared<ReadProgress>();
    progressTimer_->start();
    // The request is moved into the task, together with a share of this read's counter.
    watcher_.setFuture(QtConcurrent::run(readInWorker, std::move(request), readProgress_));
}

void frmHistory::setCommandsEnabled(bool enabled) {
    for (QPushButton* command : {cmdFolder, cmdReadAgain, cmdExportPng, cmdExportPdf, cmdExportCsv,
                                 cmdExportFhir, cmdPrintReport})
        command->setEnabled(enabled);
}

void frmHistory::readDone() {
    // The timer is stopped first so that no update reaches the dialog after its reset.
    progressTimer_->stop();
    // takeResult moves the single result out of the future.
    history::History read = watcher_.future().takeResult();
    if (progress_)
        progress_->reset();
    setCommandsEnabled(true);
    showHistory(std::move(read));
    // Emitted only after a worker read, not on the no-folder path of startReading.
    emit readFinished();
}

void frmHistory::showHistory(history::History read) {
    // The model is detached before administrations_ is replaced, so it never sees the vector
    // mid-change. It is attached again once the charts are filled.
    table_->setAdministrations(nullptr);
    administrations_ = std::move(read.administrations);
    // The identifier is trimmed, and a blank one shows as "(no name)".
    const QString client =
        identifier_.trimmed().isEmpty() ? QStringLiteral("(no name)") : identifier_.trimmed();
    if (folder_.isEmpty()) {
        lblSummary->setText(QStringLiteral("Client \u201c%1\u201d: no folder chosen. Choose the "
                                           "folder that holds the client's records.")
                                .arg(client));
    } else if (read.cancelled) {
        lblSummary->setText(QStringLiteral("Client \u201c%1\u201d, folder %2: reading was "
                                           "cancelled. Read Again to read the folder.")
                                .arg(client, QDir::toNativeSeparators(folder_)));
    } else {
        // The first arg fills %1 and %2, and each later call fills the next number. For example, 5
        // administrations from 7 files with 2 left out reads "5 administration(s) of 7 record
        // file(s); 2 left out."
        lblSummary->setText(
            QStringLiteral("Client \u201c%1\u201d, folder %2: %3 administration(s) of %4 record "
                           "file(s); %5 left out. Scored against the %6.")
                .arg(client, QDir::toNativeSeparators(folder_))
                .arg(administrations_.size())
                .arg(read.filesRead)
                .arg(read.leftOut.size())
                .arg(QString::fromLatin1(scoring::groupCaption(readGroup_))));
    }
    txtLeftOut->setPlainText(leftOutText(read.leftOut));

    fillTotalChart(*chartTotal->chart(), administrations_);
    fillSplitScaleChart(*chartSplit->chart(), administrations_);
    fillSubscaleChart(*chartSubscales->chart(), administrations_);
    chartTotal->setAccessibleDescription(
        chartDescription(administrations_, scoring::kScaleCount - 1));
    chartSplit->setAccessibleDescription(
        QStringLiteral("The OCD scale and the Hoarding Disorder subscale by date, with their "
                       "cut-offs; the table holds every figure."));
    chartSubscales->setAccessibleDescription(
        QStringLiteral("The six subscales by date; the table holds every figure."));
    table_->setAdministrations(&administrations_);
    // The columns are sized again because every read can change the widths of the figures.
    tblHistory->resizeColumnsToContents();
    // The exports and the report need at least one administration. This overrides the
    // setCommandsEnabled(true) from readDone for those five buttons.
    const bool any = !administrations_.empty();
    cmdExportPng->setEnabled(any);
    cmdExportPdf->setEnabled(any);
    cmdExportCsv->setEnabled(any);
    cmdExportFhir->setEnabled(any);
    cmdPrintReport->setEnabled(any);
}

namespace {

// Asks for the file to export to; empty when cancelled.
QString exportName(const services::Services& services, const QString& title,
                   const QString& description, const QString& suffix, const QString& folder,
                   const QString& identifier) {
    services::FileDialogRequest request;
    request.kind = services::FileDialogKind::Save;
    request.title = title;
    request.filterDescription = description;
    request.filterPattern = QStringLiteral("*.") + suffix;
    request.initialFolder = folder;
    // The suggested name is the trimmed identifier plus " history." and the suffix; for example,
    // "A12" with csv gives "A12 history.csv".
    request.fileName = identifier.trimmed() + QStringLiteral(" history.") + suffix;
    request.defaultSuffix = suffix;
    request.confirmOverwrite = true;
    // A cancelled dialog gives an empty string, which the callers treat as "do nothing".
    return services::chooseFileName(services.fileDialogs, services.messages, request)
        .value_or(QString());
}

void reportFailure(services::MessageBoxes& messages, const QString& sentence,
                   const QString& reason) {
    // The exporters return a reason text. An empty reason means the export succeeded, so no
    // message is shown.
    if (!reason.isEmpty())
        messages.show(sentence + QStringLiteral("\r\n") + reason);
}

} // namespace

void frmHistory::cmdExportPng_Click() {
    const QString path = exportName(services_, QStringLiteral("Export Chart as PNG"),
                                    QStringLiteral("PNG images (*.png)"), QStringLiteral("png"),
                                    folder_, identifier_);
    // All three chart views are passed to the export.
    if (!path.isEmpty())
        reportFailure(services_.messages, QStringLiteral("The chart could not be exported."),
                      exportChartsPng(path, {chartTotal, chartSplit, chartSubscales}));
}

void frmHistory::cmdExportPdf_Click() {
    const QString path = exportName(services_, QStringLiteral("Export Chart as PDF"),
                                    QStringLiteral("PDF documents (*.pdf)"), QStringLiteral("pdf"),
                                    folder_, identifier_);
    if (!path.isEmpty())
        reportFailure(services_.messages, QStringLiteral("The chart could not be exported."),
                      exportChartsPdf(path, QStringLiteral("Client History: %1").arg(identifier_),
                                      {chartTotal, chartSplit, chartSubscales}));
}

void frmHistory::cmdExportCsv_Click() {
    const QString path = exportName(services_, QStringLiteral("Export Table as CSV"),
                                    QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv"),
                                    folder_, identifier_);
    if (!path.isEmpty())
        reportFailure(services_.messages, QStringLiteral("The table could not be exported."),
                      exportBytes(path, historyCsv(administrations_, readGroup_,
                                                   QLocale().decimalPoint().toStdString())));
}

void frmHistory::cmdExportFhir_Click() {
    const QString path = exportName(services_, QStringLiteral("Export as FHIR"),
                                    QStringLiteral("FHIR JSON files (*.json)"),
                                    QStringLiteral("json"), folder_, identifier_);
    if (!path.isEmpty())
        reportFailure(services_.messages,
                      QStringLiteral("The administrations could not be exported."),
                      exportBytes(path, historyFhir(administrations_, readGroup_)));
}

void frmHistory::cmdPrintReport_Click() {
    // The printer is created at high resolution on the first print and kept for the window's
    // lifetime.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    report::SystemPrintDialog dialog(this);
    // The report gets the trimmed identifier and the administrations currently shown.
    printProgressReport(dialog, *printer_, services_.messages,
                        {identifier_.trimmed(), administrations_});
}

} // namespace obrix::ui
