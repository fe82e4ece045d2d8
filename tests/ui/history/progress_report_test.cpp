// The progress report printed to PDF through the printer dialog's seam and read back with
// pdftotext: the identifier and page number on every page, the table's header repeated on the
// pages it continues on, the change markers in the table, and the figures with their sources.

#include "full_disk.h"
#include "message_box_script.h"
#include "pdf_print_dialog.h"
#include "ui/history/progress_report_printing.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace obrix;

class ProgressReportTest : public QObject {
    Q_OBJECT

private slots:
    void pagesCarryTheClientTheTableAndTheFigures() {
        // Reading the pages back needs pdftotext; without it the test is skipped rather than
        // failed.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; cannot read the PDF back");
        // A fixed English (United Kingdom) locale makes the dates read day first, as in
        // 05/01/2020.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

        // Totals 40, then 24 (a reliable improvement, above c), then 22 (recovered), then 70
        // more administrations, so that the table runs over several pages.
        std::vector<history::Administration> client;
        // Seventy-three months from January 2020, each on the 5th: i = 72 gives 2026-01-05, the
        // last date the summary names.
        for (int i = 0; i < 73; ++i) {
            records::ClientRecord record{"Client 42", {2020 + i / 12, 1 + i % 12, 5}, {}};
            const int total = i == 0 ? 40 : i == 1 ? 24 : 22;
            // Spreads the total over the items in steps of at most 4. Item k gets min(4, max(0,
            // total − 4k)), so a total of 22 becomes 4, 4, 4, 4, 4, 2 and then zeros.
            for (int item = 0; item < scoring::kItemCount; ++item)
                record.items[static_cast<std::size_t>(item)] =
                    std::to_string(std::min(4, std::max(0, total - 4 * item)));
            client.push_back(*history::scoreRecord("r.oci", record, scoring::ComparisonGroup::Ocd)
                                  .administration);
        }
        history::orderAdministrations(client);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("progress.pdf"));
        testing::PdfDialog dialog(file);
        testing::MessageBoxScript messages;
        QPrinter printer(QPrinter::HighResolution);
        // A successful print must return Printed and show no message box.
        QCOMPARE(ui::printProgressReport(dialog, printer, messages, {"Client 42", client}),
                 report::PrintOutcome::Printed);
        QVERIFY(messages.shown().isEmpty());
        // Kept for a look at the pages when asked for.
        if (const QString keep = qEnvironmentVariable("OBRIX_KEEP_PROGRESS_PDF"); !keep.isEmpty())
            QFile::copy(file, keep);

        QProcess process;
        // -layout keeps the table's columns on their lines, and "-" sends the text to standard
        // output.
        process.start(pdftotext, {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        // pdftotext ends each page with a form feed. Splitting on it gives one string per page,
        // and SkipEmptyParts drops the empty piece after the last one.
        const QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (int n = 0; n < pages.size(); ++n) {
            const QString& page = pages[n];
            QVERIFY(page.contains(QStringLiteral("Obrix client progress report: Client 42")));
            // The page total is the number of pages actually read back, so a wrong "of N" fails
            // here.
            QVERIFY(page.contains(QStringLiteral("Page %1 of %2").arg(n + 1).arg(pages.size())));
        }
        QVERIFY(pages[0].contains(
            QStringLiteral("73 administration(s) from 05/01/2020 to 05/01/2026.")));
        // "Date of Test" on page two shows that the table's header is repeated where the table
        // continues.
        QVERIFY(pages[1].contains(QStringLiteral("Date of Test")));
        // simplified() collapses the runs of spaces that -layout puts between columns, so a row
        // can be matched as single-spaced text.
        const QString all = pages.join(QString()).simplified();
        // The two change columns count from the first total and from the previous one. Here 24 −
        // 40 = −16 both times; in the next row 22 − 40 = −18 and 22 − 24 = −2.
        QVERIFY(all.contains(QStringLiteral("05/02/2020 24 20 4 -16 -16 Improved No")));
        QVERIFY(all.contains(QStringLiteral("05/03/2020 22 18 4 -18 -2 Improved Yes")));
        for (const char* figure :
             {"SEdiff = SD(OCD) x sqrt(2 x (1 - r)): 8.118 (Jacobson and Truax (1991))",
              "(SD(OCD) + SD(general)): 22.96 (Jacobson and Truax (1991))",
              "reliability r in the OCD group (n = 41): 0.82 (Zendaro et al. (2002))",
              "Hoarding Disorder subscale, clinical mean: 9.29 (Quillane et al. (2015))"})
            QVERIFY2(all.contains(QLatin1String(figure)), figure);
    }

#ifdef Q_OS_UNIX
    // A write that fails is a failed print: one message with the system's reason, and no part
    // of a report left where the user asked for it.
    void failedWritesLeaveNoPartialReport_data() {
        // Each row gives the target file and text that the one failure message must contain.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "progress.pdf"
                                   << "File too large";
        // The /dev/full row is added only where that device exists.
        if (QFile::exists(QStringLiteral("/dev/full")))
            QTest::newRow("/dev/full") << "/dev/full"
                                       << "No space left on device";
    }

    void failedWritesLeaveNoPartialReport() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        records::ClientRecord record{"Client 7", {2024, 2, 1}, {}};
        record.items.fill("2");
        const std::vector<history::Administration> client{
            *history::scoreRecord("r.oci", record, scoring::ComparisonGroup::Ocd).administration};
        QTemporaryDir dir;
        // Absolute targets are used as given; a plain name is placed inside the temporary
        // directory.
        const QString file = target.startsWith(QLatin1Char('/')) ? target : dir.filePath(target);
        testing::PdfDialog dialog(file);
        testing::MessageBoxScript messages;
        // Message boxes are answered with their first button, so the failure message does not
        // block the print call.
        messages.answerAllWithFirstButton();
        QPrinter printer(QPrinter::HighResolution);
        report::PrintOutcome outcome;
        {
            // The limit lives only inside this block, so it covers the print and not the checks
            // that follow.
            testing::FileSizeLimit fullDisk(4096);
            outcome = ui::printProgressReport(dialog, printer, messages, {"Client 7", client});
        }
        QCOMPARE(outcome, report::PrintOutcome::Failed);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown()[0].text.contains(reason), qPrintable(messages.shown()[0].text));
        // The temporary directory must hold no file, hidden ones included, so neither the report
        // nor any partial file is left behind.
        QVERIFY(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden));
    }
#endif
};

QTEST_MAIN(ProgressReportTest)
#include "progress_report_test.moc"
