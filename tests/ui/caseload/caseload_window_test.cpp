// The caseload window from the keyboard over a real folder: subfolders on request, the identifier
// filter, the overdue interval, Enter on a row, the CSV export of the rows shown, and printing.
#include "pdf_print_dialog.h"
#include "records/client_record.h"
#include "records/save/record_save.h"
#include "test_services.h"
#include "ui/caseload/caseload_print.h"
#include "ui/caseload/frmCaseload.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace obrix;

// Both tests share folder_, a temporary directory that is removed when the test object is
// destroyed.
class CaseloadWindowTest : public QObject {
    Q_OBJECT

private slots:
    void drivenFromTheKeyboard();
    void printedRowsContinueOnFurtherPages();

private:
    // Writes one record file under folder_ with every item set to the same text. It creates
    // subfolders first, so "sub/c.oci" works. writeRecordFile must return an empty string, which
    // the test treats as success.
    void write(const QString& name, const char* identifier, records::CalendarDate date,
               const char* item);
    // Keys go to whichever widget has focus, so each step relies on the focus left by the step
    // before.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QTemporaryDir folder_;
};

void CaseloadWindowTest::write(const QString& name, const char* identifier,
                               records::CalendarDate date, const char* item) {
    records::ClientRecord record{identifier, date, {}};
    record.items.fill(item);
    QDir().mkpath(QFileInfo(folder_.filePath(name)).absolutePath());
    QCOMPARE(records::writeRecordFile(folder_.filePath(name).toStdString(), record), "");
}

// Builds four valid records, three at the top level and one in a subfolder, plus a truncated file.
// It then drives the window only by keys: reading, subfolders, the overdue interval, the filter,
// opening a row, CSV export and printing.
void CaseloadWindowTest::drivenFromTheKeyboard() {
    write(QStringLiteral("a1.oci"), "Ann", {2026, 1, 10}, "0");
    // Ann's first record totals 0 (all items 0) and this one 18 × 1 = 18, giving the 18-point
    // rise.
    write(QStringLiteral("a2.oci"), "Ann", {2026, 3, 1}, "1"); // 18 points up: deteriorated
    write(QStringLiteral("b.oci"), "Bob", {2026, 2, 20}, "2");
    write(QStringLiteral("sub/c.oci"), "Cy", {2026, 3, 10}, "1");
    QFile broken(folder_.filePath(QStringLiteral("broken.oci")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\"Dan\",#2026-");
    broken.close();

    testing::TestServices doubles(QDate(2026, 3, 20));
    QStringList opened;
    ui::frmCaseload window(doubles.services(),
                           [&opened](const QString& identifier, const QString& folder) {
                               opened << identifier + QLatin1Char('|') + folder;
                           });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy finished(&window, &ui::frmCaseload::readFinished);
    window.showFolder(folder_.path());
    // Reading the folder finishes asynchronously, signalled by readFinished; the test allows ten
    // seconds.
    QVERIFY(finished.wait(10000));

    const auto identifiers = [&window] {
        QStringList list;
        for (const history::CaseloadRow* row : window.shownRows())
            list << QString::fromStdString(row->identifier);
        return list;
    };
    // Ann deteriorated, Bob (28 days) is not overdue yet.
    QCOMPARE(identifiers(), (QStringList{"Ann", "Bob"}));
    // The unreadable file is named in the left-out box rather than stopping the read.
    QVERIFY(window.txtLeftOut->toPlainText().contains(QStringLiteral("broken.oci")));

    window.cmdFolder->setFocus();
    press(Qt::Key_U, Qt::AltModifier); // Include subfolders
    QVERIFY(finished.wait(10000));
    QCOMPARE(identifiers(), (QStringList{"Ann", "Bob", "Cy"}));

    press(Qt::Key_O, Qt::AltModifier); // Overdue after: 27 days makes Bob overdue
    QCOMPARE(QApplication::focusWidget(), window.spnOverdue);
    press(Qt::Key_Down);
    // Lowering the interval one step makes Bob's 28 days count as overdue, and the overdue row
    // moves to the top.
    QCOMPARE(identifiers(), (QStringList{"Bob", "Ann", "Cy"}));

    press(Qt::Key_I, Qt::AltModifier); // Identifier filter
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("an"));
    // "an" matches "Ann", so the identifier filter ignores case.
    QCOMPARE(identifiers(), (QStringList{"Ann"}));

    press(Qt::Key_E, Qt::AltModifier); // the table of clients
    QCOMPARE(QApplication::focusWidget(), window.tblCaseload);
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    // Enter on the first row calls the open callback with the row's identifier and the folder that
    // was read.
    QCOMPARE(opened, (QStringList{QStringLiteral("Ann|") + folder_.path()}));

    const QString csv = folder_.filePath(QStringLiteral("export.csv"));
    // The scripted save dialog returns this path for the next file request made by Alt+S.
    doubles.dialogs.answerNext(csv);
    press(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QFile::exists(csv));
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = exported.readAll().split('\n');
    QCOMPARE(lines.size(), 3); // the header, Ann's row, and nothing after the last CR LF
    QVERIFY(lines[0].startsWith("identifier,administrations,first_date,last_date,"));
    // The exported row carries Ann's two administrations and her 18-point change.
    QCOMPARE(lines[1], QByteArray("Ann,2,2026-01-10,2026-03-01,18,moderate,false,15,3,true,false,"
                                  "18,18,deteriorated,deteriorated,false,19,false,deteriorated\r"));

    const QString pdf = folder_.filePath(QStringLiteral("caseload.pdf"));
    // Printing goes through a dialog double that writes a PDF at the given path, so Alt+P needs no
    // real printer.
    window.setPrintDialog(std::make_unique<testing::PdfDialog>(pdf));
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
}

// Paints 120 single-administration clients straight through paintCaseload, without a window. The
// row pointers in input point into rows, which must outlive the painting.
void CaseloadWindowTest::printedRowsContinueOnFurtherPages() {
    history::Caseload caseload;
    for (int client = 0; client < 120; ++client) {
        history::Administration administration;
        administration.identifier = "Client " + std::to_string(client);
        administration.date = {2026, 1, 1 + client % 28};
        caseload.add(std::move(administration));
    }
    const std::vector<history::CaseloadRow> rows = caseload.rows({2026, 3, 1}, 28);
    ui::CaseloadPrintInput input{QStringLiteral("/clinic"), QDate(2026, 3, 1), 28, {}};
    for (const history::CaseloadRow& row : rows)
        input.rows.push_back(&row);
    QPdfWriter pdf(folder_.filePath(QStringLiteral("pages.pdf")));
    QPainter painter(&pdf);
    const int pages = ui::paintCaseload(painter, pdf, input);
    // Portrait A4 holds about fifty rows under the headings.
    QVERIFY2(pages >= 2 && pages <= 4, qPrintable(QString::number(pages)));
}

// Creates the application and runs both tests.
QTEST_MAIN(CaseloadWindowTest)
#include "caseload_window_test.moc"
