// The print command through scripted dialog and document seams: copies, cancel, failures and
// the printer kept for the run.

#include "message_box_script.h"
#include "report/print_job.h"
#include "report/report_printing.h"

#include <QImage>
#include <QPrinter>
#include <QTest>

#include <stdexcept>

using namespace obrix::report;
using Outcome = PrintDialogResult::Outcome;

namespace {

// Stands in for the print dialog. Each exec counts one showing, can throw, writes the scripted
// file name and copy count onto the printer, and returns the same scripted result on every call.
class ScriptedDialog : public PrintDialog {
public:
    explicit ScriptedDialog(PrintDialogResult result)
        : result_(std::move(result)) {}
    // The count goes up before the throw, so a dialog that throws still counts as shown. Only a
    // positive copy count is written, so zero or negative rows leave the printer's own count as it
    // was.
    PrintDialogResult exec(QPrinter& printer) override {
        ++shown;
        if (throwOnExec)
            throw std::runtime_error("dialog component missing");
        if (!fileName.isEmpty())
            printer.setOutputFileName(fileName);
        // Like QPrintDialog, the chosen count is also stored on the printer.
        if (result_.copies > 0)
            printer.setCopyCount(result_.copies);
        return result_;
    }
    // Number of exec calls; the tests expect 1 per print command.
    int shown = 0;
    // When set, exec throws std::runtime_error before the printer is touched.
    bool throwOnExec = false;
    // Empty leaves the printer's output file name unchanged.
    QString fileName;

private:
    // Returned unchanged on each exec, so a second print gets the same outcome and copies.
    PrintDialogResult result_;
};

// Paints into an image and records what each document saw of the printer.
class RecordingDocument : public ReportDocument {
public:
    // Counters are 1-based and compared after the increment, so failBeginAt = 2 fails the second
    // begin and 0 never matches. A failed begin records nothing and returns null; otherwise the
    // printer's copy count and file name are noted before painting starts on a white image.
    QPainter* begin(QPrinter& printer, QString& error) override {
        ++begins;
        if (begins == failBeginAt) {
            error = QStringLiteral("begin failed");
            return nullptr;
        }
        copyCounts << printer.copyCount();
        fileNames << printer.outputFileName();
        image.fill(Qt::white);
        painter.begin(&image);
        return &painter;
    }
    // Saves the finished page and starts a fresh white one, so copies sent as pages of one
    // document appear as separate entries in pages.
    void newPage() override {
        painter.end();
        pages << image;
        image.fill(Qt::white);
        painter.begin(&image);
    }
    // The end is counted and its page saved before the failure check, so a failing end still adds
    // a page. failEndAt counts from 1 like failBeginAt.
    bool end(QString& error) override {
        ++ends;
        painter.end();
        pages << image;
        if (ends == failEndAt) {
            error = QStringLiteral("end failed");
            return false;
        }
        return true;
    }
    int begins = 0;
    int ends = 0;
    int failBeginAt = 0;
    int failEndAt = 0;
    // One entry per successful begin, giving the copy count the document saw.
    QList<int> copyCounts;
    // One entry per successful begin, giving the output file name the document saw.
    QStringList fileNames;
    // Snapshots of every finished page, in order, across all begin/end cycles.
    QList<QImage> pages;

private:
    // One 200 by 300 image is reused for every page and refilled white each time.
    QImage image{200, 300, QImage::Format_RGB32};
    QPainter painter;
};

// The raw dialog and document pointers stay usable after ownership passes to ReportPrinting
// through unique_ptr. boxes is declared first, so it exists before printing takes it by reference.
struct Harness {
    explicit Harness(PrintDialogResult result)
        : dialog(new ScriptedDialog(std::move(result)))
        , document(new RecordingDocument)
        , printing(std::unique_ptr<PrintDialog>(dialog), std::unique_ptr<ReportDocument>(document),
                   boxes) {
        // Every message box is answered with its first button, so no failure path waits on input.
        boxes.answerAllWithFirstButton();
    }
    // Texts of all message boxes shown so far, in order.
    QStringList messages() const { return boxes.shownTexts(); }

    obrix::testing::MessageBoxScript boxes;
    ScriptedDialog* dialog;
    RecordingDocument* document;
    ReportPrinting printing;
};

// Minimal input; none of these tests check what the report contains.
ReportInput someRecord() {
    ReportInput input;
    input.identifier = QStringLiteral("R-1");
    input.date = QDate(2024, 1, 2);
    return input;
}

// Every failure message is this sentence followed directly by the error text, for example
// kSentence + "begin failed".
const QString kSentence =
    QStringLiteral("Are you sure you've got the correct printer set as the default? Something "
                   "went very wrong and resulted in the following error\r\n");

} // namespace

// Needed so PrintOutcome can be a QTest column type.
Q_DECLARE_METATYPE(PrintOutcome)

class ReportPrintingTest : public QObject {
    Q_OBJECT

private slots:
    // failBeginAt and failEndAt of 0 mean no failure. documents is how many begin/end pairs
    // finished, which for a successful print equals the copy count.
    void dialogOutcomes_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("failBeginAt");
        QTest::addColumn<int>("failEndAt");
        QTest::addColumn<PrintOutcome>("expected");
        QTest::addColumn<int>("documents"); // begin/end cycles completed
        QTest::addColumn<QString>("message");

        // The dialog outcome travels as an int column, so only PrintOutcome needs a metatype
        // declaration.
        const int accepted = int(Outcome::Accepted);
        QTest::newRow("one copy") << accepted << 1 << 0 << 0 << PrintOutcome::Printed << 1 << "";
        QTest::newRow("two copies") << accepted << 2 << 0 << 0 << PrintOutcome::Printed << 2 << "";
        QTest::newRow("five copies") << accepted << 5 << 0 << 0 << PrintOutcome::Printed << 5 << "";
        // Zero and negative copies print nothing and show no message.
        QTest::newRow("zero copies") << accepted << 0 << 0 << 0 << PrintOutcome::Nothing << 0 << "";
        QTest::newRow("negative copies")
            << accepted << -3 << 0 << 0 << PrintOutcome::Nothing << 0 << "";
        // 32768 is one past the largest signed 16-bit count. It is refused before any document
        // begins.
        QTest::newRow("more copies than a 16-bit count")
            << accepted << 32768 << 0 << 0 << PrintOutcome::Failed << 0
            << "The number of copies is out of range.";
        // kMaxCopies is not refused. Failing the second begin shows this, because one copy
        // finishes instead of the range message appearing, and the full count never has to be
        // printed.
        QTest::newRow("largest 16-bit count is accepted")
            << accepted << kMaxCopies << 2 << 0 << PrintOutcome::Failed << 1 << "begin failed";
        QTest::newRow("cancel is silent")
            << int(Outcome::Cancelled) << 3 << 0 << 0 << PrintOutcome::Cancelled << 0 << "";
        // The dialog's own error text is what follows kSentence.
        QTest::newRow("dialog failure") << int(Outcome::Failed) << 3 << 0 << 0
                                        << PrintOutcome::Failed << 0 << "No printer is installed.";
        // A failing copy ends the command: the copies after it are not attempted.
        QTest::newRow("printer fails to start on the second copy")
            << accepted << 3 << 2 << 0 << PrintOutcome::Failed << 1 << "begin failed";
        // The first end fails after its page was drawn, so begins and ends are both 1.
        QTest::newRow("printer fails ending the first copy")
            << accepted << 3 << 0 << 1 << PrintOutcome::Failed << 1 << "end failed";
    }

    // Each row runs one print command against a fresh harness.
    void dialogOutcomes() {
        QFETCH(int, outcome);
        QFETCH(int, copies);
        QFETCH(int, failBeginAt);
        QFETCH(int, failEndAt);
        QFETCH(PrintOutcome, expected);
        QFETCH(int, documents);
        QFETCH(QString, message);

        // The error is filled only for a failed dialog, so in every other row the message must
        // come from the printing itself.
        PrintDialogResult result{Outcome(outcome), copies, {}};
        if (result.outcome == Outcome::Failed)
            result.error = message;
        Harness h(result);
        h.document->failBeginAt = failBeginAt;
        h.document->failEndAt = failEndAt;

        QCOMPARE(h.printing.print(someRecord()), expected);
        QCOMPARE(h.dialog->shown, 1);
        QCOMPARE(h.document->ends, documents);
        // A failed begin has no matching end. With failBeginAt = 2 there are 2 begins and 1 end.
        QCOMPARE(h.document->begins, documents + (failBeginAt ? 1 : 0));
        // An empty message means no box at all; otherwise exactly one box is expected.
        if (message.isEmpty())
            QVERIFY(h.messages().isEmpty());
        else
            QCOMPARE(h.messages(), QStringList{kSentence + message});
    }

    // The print system must not repeat each job: N copies are N jobs of one copy each, and the
    // count the user chose is offered again next time.
    void eachCopyIsAJobOfOneCopy() {
        // Three copies mean three begins, each seeing a copy count of 1. Afterwards the printer
        // holds 3 again.
        Harness h({Outcome::Accepted, 3, {}});
        QCOMPARE(h.printing.print(someRecord()), PrintOutcome::Printed);
        QCOMPARE(h.document->copyCounts, (QList<int>{1, 1, 1}));
        QCOMPARE(h.printing.printer().copyCount(), 3);
        // Every copy carries the same picture.
        QCOMPARE(h.document->pages.size(), 3);
        QCOMPARE(h.document->pages[1], h.document->pages[0]);
        QCOMPARE(h.document->pages[2], h.document->pages[0]);
        // The first page must differ from a freshly constructed image of the same size and format,
        // so matching pages are not just undrawn ones.
        QVERIFY(h.document->pages[0] !=
                QImage(h.document->pages[0].size(), h.document->pages[0].format()));
    }

    // Printing to a file: the copies are pages of the one file the user chose.
    void copiesToAFileArePagesOfIt() {
        // fileNames has one entry, so begin ran only once, yet there are three pages: the copies
        // were made with newPage inside one document.
        Harness h({Outcome::Accepted, 3, {}});
        h.dialog->fileName = QStringLiteral("/home/u/report.pdf");
        QCOMPARE(h.printing.print(someRecord()), PrintOutcome::Printed);
        QCOMPARE(h.document->fileNames, QStringList{"/home/u/report.pdf"});
        QCOMPARE(h.document->pages.size(), 3);
        QCOMPARE(h.document->pages[2], h.document->pages[0]);
    }

    // Even when the first copy fails at end, the printer keeps the file name and the count of 4
    // that the dialog chose.
    void settingsAreRestoredAfterAFailure() {
        Harness h({Outcome::Accepted, 4, {}});
        h.dialog->fileName = QStringLiteral("/home/u/report.pdf");
        h.document->failEndAt = 1;
        QCOMPARE(h.printing.print(someRecord()), PrintOutcome::Failed);
        QCOMPARE(h.printing.printer().outputFileName(), QStringLiteral("/home/u/report.pdf"));
        QCOMPARE(h.printing.printer().copyCount(), 4);
    }

    void failureInsideTheCommandIsShownOnce() {
        Harness h({Outcome::Accepted, 2, {}});
        // An exception from the dialog is caught inside print and becomes Failed with a single
        // message carrying the exception text; no document is begun.
        h.dialog->throwOnExec = true;
        QCOMPARE(h.printing.print(someRecord()), PrintOutcome::Failed);
        QCOMPARE(h.messages(), QStringList{kSentence + "dialog component missing"});
        QCOMPARE(h.document->begins, 0);
    }

    // The printer chosen once stays the program's printer for the next report.
    void printerIsKeptForTheRun() {
        // The printer reference points to the same object across both prints, and a name set
        // before the first print survives. The dialog is shown again each time.
        Harness h({Outcome::Accepted, 1, {}});
        QPrinter* first = &h.printing.printer();
        first->setPrinterName(QStringLiteral("Ward printer"));
        h.printing.print(someRecord());
        h.printing.print(someRecord());
        QCOMPARE(&h.printing.printer(), first);
        QCOMPARE(h.printing.printer().printerName(), first->printerName());
        QCOMPARE(h.dialog->shown, 2);
        QCOMPARE(h.document->ends, 2);
    }
};

QTEST_MAIN(ReportPrintingTest)
#include "report_printing_test.moc"
