// The report painted for real: column placement on a printer device, and the print command
// writing PDF files through QPrinter, read back with pdftotext.

#include "full_disk.h"
#include "message_box_script.h"
#include "pdf_print_dialog.h"
#include "report/report_printing.h"
#include "report/report_renderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace obrix::report;
using obrix::testing::PdfDialog;

namespace {

ReportInput computedRecord() {
    ReportInput input;
    input.identifier = QStringLiteral("Client 042");
    input.date = QDate(2024, 3, 9);
    input.group = obrix::scoring::ComparisonGroup::Ocd;
    const char* z[] = {"0.38", "0.3", "0.31", "-0.32", "0.6", "0.74", "0.59"};
    const char* pct[] = {"64.91", "61.91", "62.17", "37.44", "72.64", "77.04", "72.26"};
    for (int row = 0; row < 7; ++row) {
        input.rows[row].raw = row == 6 ? QStringLiteral("36") : QStringLiteral("6");
        input.rows[row].zScore = QStringLiteral("Z Score = ") + QLatin1String(z[row]);
        input.rows[row].percentile = QLatin1String(pct[row]) + QStringLiteral(" Percentile");
    }
    return input;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Blanks collapsed: pdftotext does not keep runs of blanks exactly.
QString collapsed(const QString& text) {
    return text.simplified();
}

} // namespace

class ReportPdfTest : public QObject {
    Q_OBJECT

private slots:
    // A column is measured in the line's own font on the device: column 5 at 10 pt lies left of
    // column 5 at 12 pt, column 1 is the origin, and lines run down the page.
    void columnsFollowTheFontOnTheDevice() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QList<ReportLine> lines = reportLines(computedRecord(), QLocale::c());
        const QList<PlacedLine> placed = layoutReport(lines, &printer);
        QCOMPARE(placed.size(), kReportLineCount);

        const PlacedLine& heading = placed[3];
        const PlacedLine& body = placed[12];
        const PlacedLine& citation = placed[23];
        QVERIFY(body.x > 0);
        QVERIFY2(citation.x < body.x,
                 qPrintable(QStringLiteral("10 pt %1, 12 pt %2").arg(citation.x).arg(body.x)));
        QVERIFY(heading.x > 2 * body.x);
        QCOMPARE(layoutReport({{false, 12, 1, QStringLiteral("x")}}, &printer)[0].x, 0.0);

        for (int i = 1; i < placed.size(); ++i)
            QVERIFY(placed[i].top > placed[i - 1].top);
        // 10 pt lines are closer together than 12 pt ones, and all 26 fit on the page.
        QVERIFY(placed[25].top - placed[24].top < placed[14].top - placed[13].top);
        QVERIFY(placed[25].baseline < printer.height());
    }

    // Two copies printed to a PDF file go into the file the user picked, one page each, in place
    // of what it held; a file beside it that the user did not pick stays as it was.
    void twoCopiesToAFileAreTwoPagesOfIt() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("report.pdf"));
        const QString other = dir.filePath(QStringLiteral("report-2.pdf"));
        writeFile(other, "not this one");
        writeFile(first, "last week's report"); // replaced whole
        obrix::testing::MessageBoxScript messages;
        ReportPrinting printing(std::make_unique<PdfDialog>(first, 2),
                                std::make_unique<PrinterDocument>(), messages);

        QCOMPARE(
            printing.print(computedRecord(), QLocale(QLocale::English, QLocale::UnitedKingdom)),
            PrintOutcome::Printed);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(readFile(other), QByteArray("not this one"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        QVERIFY(readFile(first).startsWith("%PDF-"));
#ifdef Q_OS_UNIX
        // A report names a client: others get no access. (Windows files take the folder's ACL.)
        QCOMPARE(QFile::permissions(first) & (QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
#endif
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; cannot read the PDF back");
        QProcess process;
        process.start(pdftotext, {first, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList texts =
            QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
        QCOMPARE(texts.size(), 3); // two pages and what follows the last page break
        QCOMPARE(texts[1], texts[0]);

        const QString text = collapsed(texts[0]);
        qsizetype from = 0;
        for (const ReportLine& line :
             reportLines(computedRecord(), QLocale(QLocale::English, QLocale::UnitedKingdom))) {
            if (line.text.isEmpty())
                continue;
            const qsizetype at = text.indexOf(collapsed(line.text), from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line.text +
                                         QStringLiteral("\nin: ") + text));
            from = at + 1;
        }
        QVERIFY(text.contains(QStringLiteral("Date of Test: 09/03/2024")));
        QVERIFY(text.contains(QStringLiteral("OCD Population Sample")));

        // Kept for a look at the page when asked for.
        const QString keep = qEnvironmentVariable("OBRIX_KEEP_REPORT_PDF");
        if (!keep.isEmpty()) {
            QFile::remove(keep);
            QVERIFY(QFile::copy(first, keep));
        }
    }

    // A file that cannot be written fails the print with the system's reason: one message, no
    // file left behind, a file that was there kept whole.
    void failedWritesLeaveNoPartialReport_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("reason");
        // The system words its reason in its own language; the file is named on every system.
        QTest::newRow("missing folder") << "missing/report.pdf" << false << "report.pdf: ";
#ifdef Q_OS_UNIX
        QTest::newRow("full disk, new file") << "report.pdf" << false << "File too large";
        QTest::newRow("full disk, existing file") << "report.pdf" << true << "File too large";
        if (QFile::exists(QStringLiteral("/dev/full")))
            QTest::newRow("/dev/full") << "/dev/full" << false << "No space left on device";
#endif
    }

    void failedWritesLeaveNoPartialReport() {
        QFETCH(QString, name);
        QFETCH(bool, existing);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
        if (existing)
            writeFile(target, "last week's report");
        obrix::testing::MessageBoxScript messages;
        messages.answerAllWithFirstButton();
        ReportPrinting printing(std::make_unique<PdfDialog>(target, 2),
                                std::make_unique<PrinterDocument>(), messages);
        PrintOutcome outcome;
        {
#ifdef Q_OS_UNIX
            obrix::testing::FileSizeLimit fullDisk(4096);
#endif
            outcome = printing.print(computedRecord());
        }
        QCOMPARE(outcome, PrintOutcome::Failed);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown()[0].text.contains(reason), qPrintable(messages.shown()[0].text));
        if (!name.startsWith(QLatin1Char('/'))) {
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), int(existing));
            if (existing)
                QCOMPARE(readFile(target), QByteArray("last week's report"));
        }
    }

    // The system dialog, its options opened, offers no page range, page set, reverse order or
    // tab of further options: the report is one whole page.
    void systemDialogOffersNoPageChoices() {
#ifdef Q_OS_WIN
        QSKIP("Windows shows its own printer dialog, whose parts a test cannot inspect");
#endif
        QPrinter printer;
        SystemPrintDialog dialog;
        QStringList offered;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            for (auto* button : shown->findChildren<QAbstractButton*>())
                if (button->text().startsWith(QStringLiteral("&Options")))
                    button->click();
            for (auto* button : shown->findChildren<QAbstractButton*>())
                if (button->isVisible())
                    offered << button->text();
            for (auto* tabs : shown->findChildren<QTabWidget*>())
                for (int tab = 0; tab < tabs->count(); ++tab)
                    offered << tabs->tabText(tab);
            QMetaObject::invokeMethod(shown, "reject", Qt::QueuedConnection);
        });
        QCOMPARE(dialog.exec(printer).outcome, PrintDialogResult::Outcome::Cancelled);
        for (const char* part : {"Print all", "Pages from", "Pages", "Reverse", "Options"})
            QVERIFY2(!offered.contains(QLatin1String(part)), part);
    }
};

QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
