// File > Print Report from the main window: what the window holds reaches paper, read back from
// a PDF with pdftotext; a failing printer is reported through the program's message box.

#include "app/main_window_parts.h"
#include "pdf_print_dialog.h"
#include "report/report_printing.h"
#include "test_services.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#ifdef _WIN32
#include <QPrinterInfo>
#endif
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace obrix;
using namespace obrix::report;
using obrix::testing::PdfDialog;

namespace {

// A printer that cannot be started.
class BrokenDocument : public ReportDocument {
public:
    // Reports failure by filling error and returning no painter; the print path shows that text to
    // the user after its fixed prefix.
    QPainter* begin(QPrinter&, QString& error) override {
        error = QStringLiteral("The printer could not be started.");
        return nullptr;
    }
    void newPage() override {}
    bool end(QString&) override { return true; }
};

// The main window as start-up puts it together, printing through the given dialog and document.
struct PrintingWindow {
    // Members initialize in declaration order, so doubles exists before parts uses its services()
    // and messages, and window is set last from the finished parts.
    PrintingWindow(std::unique_ptr<PrintDialog> dialog, std::unique_ptr<ReportDocument> document)
        : parts(doubles.services(), std::make_unique<ReportPrinting>(
                                        std::move(dialog), std::move(document), doubles.messages))
        , window(&parts.window()) {}

    obrix::testing::TestServices doubles;
    app::MainWindowParts parts;
    ui::frmMain* window;
};

} // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT

private slots:
    // reportInput reads the boxes as they stand and recomputes nothing. The OCD choice made after
    // computing still shows in group, row 0 keeps the general-population figures, and row 4's
    // typed percentile comes through as typed.
    void readsTheWindowAsItStands() {
        obrix::testing::TestServices doubles;
        auto window = std::make_unique<ui::frmMain>(doubles.services());
        window->txtName->setText(QStringLiteral("Client 0427"));
        window->DTPicker->setDate(QDate(2026, 3, 14));
        for (QComboBox* box : window->itemBoxes())
            box->setEditText(QStringLiteral("2"));
        // With every item at 2, each subscale sums to 6 and the total to 36, which rows 0 and 6
        // check.
        window->cmdCompute->click();
        window->OpOCD->setChecked(true); // selected without recomputing: paper names it anyway
        window->txtPercentHoard->setText(QStringLiteral("edited"));

        const ReportInput input = window->reportInput();
        QCOMPARE(input.identifier, QStringLiteral("Client 0427"));
        QCOMPARE(input.date, QDate(2026, 3, 14));
        QCOMPARE(input.group, obrix::scoring::ComparisonGroup::Ocd);
        QCOMPARE(input.rows[0].raw, QStringLiteral("6"));
        QCOMPARE(input.rows[0].zScore, QStringLiteral("Z Score = 1.44"));
        QCOMPARE(input.rows[0].percentile, QStringLiteral("92.45 Percentile"));
        QCOMPARE(input.rows[4].percentile, QStringLiteral("edited"));
        QCOMPARE(input.rows[6].raw, QStringLiteral("36"));
    }

    void printMenuPutsTheResultsOnPaper() {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        PrintingWindow rig(std::make_unique<PdfDialog>(pdf), std::make_unique<PrinterDocument>());
        ui::frmMain* window = rig.window;
        window->txtName->setText(QStringLiteral("Client 0427"));
        for (QComboBox* box : window->itemBoxes())
            box->setEditText(QStringLiteral("2"));
        window->cmdCompute->click();

        // Printing is finished when trigger returns, since pdftotext reads the PDF immediately
        // afterwards.
        window->mnuPrint->trigger();

        QProcess process;
        // The text goes to standard output ("-"). simplified() collapses runs of blanks, so the
        // report's double spaces after colons and commas match the single spaces in the expected
        // strings.
        process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(20000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
        for (const char* expected :
             {"Client Identifier: Client 0427", "Comparison Group: General Population Sample",
              "Washing: Score = 6, Z Score = 1.44, 92.45 Percentile",
              "Total Score: Score = 36, Z Score = 1.55, 93.92 Percentile"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
    }

    void aPrinterFailureIsShownOnce() {
        PrintingWindow rig(std::make_unique<PdfDialog>(QString()),
                           std::make_unique<BrokenDocument>());
        ui::frmMain* window = rig.window;
        obrix::testing::MessageBoxScript& messages = rig.doubles.messages;
        // One Ok answer is queued for the one message box expected; the size check then shows no
        // second box was raised.
        messages.answerNext(services::MessageAnswer::Ok);

        window->mnuPrint->trigger();

        QCOMPARE(messages.shown().size(), 1);
        // The shown text is the program's fixed prefix, then \r\n, then the document's error text
        // unchanged.
        QCOMPARE(messages.shown()[0].text,
                 QStringLiteral("Are you sure you've got the correct printer set as the default? "
                                "Something went very wrong and resulted in the following "
                                "error\r\nThe printer could not be started."));
    }

    // As the program prints: the system's printer dialog opens over the main window; cancelling
    // it prints nothing and shows nothing.
    void theProgramsPrinterDialogOpensOverTheWindow() {
        obrix::testing::TestServices doubles;
        app::MainWindowParts parts(doubles.services());
#ifdef _WIN32
        // Windows' printer dialog is the system's own window, which no test can answer; what can
        // be checked is that with no printer at all the user is told so instead of seeing nothing.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("the Windows printer dialog cannot be answered by a test");
        // Queues the answer for the no-printers message, so print can return without a person at
        // the screen.
        doubles.messages.answerNext(services::MessageAnswer::Ok);
        QCOMPARE(parts.printing().print(parts.window().reportInput()), PrintOutcome::Failed);
        QCOMPARE(doubles.messages.shownTexts(),
                 QStringList{printFailureMessage(QStringLiteral("No printers are installed."))});
        return;
#endif
        // print blocks while the dialog runs, so a 10 ms timer does the answering. It finds the
        // modal QPrintDialog, records whether the main window is its parent, and rejects it, which
        // makes print return Cancelled.
        bool dialogOverWindow = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                dialogOverWindow = dialog->parentWidget() == &parts.window();
                dialog->reject();
            }
        });
        closer.start(10);

        QCOMPARE(parts.printing().print(parts.window().reportInput()), PrintOutcome::Cancelled);
        QVERIFY(dialogOverWindow);
        // A cancelled dialog must not raise a message box either.
        QVERIFY(doubles.messages.shown().isEmpty());
    }
};

// QTEST_MAIN creates the application object that widgets need, and the moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(PrintCommandTest)
#include "print_command_test.moc"
