// The history window against a real folder: the Total chart's points are the table's dates and
// Totals, and the CSV and FHIR exports hold the table's administrations in its order.
#include "records/client_record.h"
#include "records/save/record_save.h"
#include "test_services.h"
#include "ui/history/frmHistory.h"
#include "ui/history/history_charts.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace obrix;

// Every test reads the same folder, built afresh by init(), into a new history window for "Client
// 7" and checks the table, charts or an export.
class HistoryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void chartPointsAreTheTablesDatesAndTotals();
    void csvExportHoldsTheTableInOrder();
    void pngExportHoldsEveryChart();
    void fhirExportHoldsTheAdministrationsInOrder();

private:
    // Writes one record file whose items all hold the same answer.
    void write(const QString& name, const char* identifier, records::CalendarDate date,
               const char* item);
    void readFolder(ui::frmHistory& window);

    // Replaced in each init(), so the previous test's folder and files are removed with the old
    // QTemporaryDir.
    std::unique_ptr<QTemporaryDir> folder_;
};

void HistoryWindowTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    // Client 7's records are b.oci, a.oci (its identifier has a leading space) and c.oci, with
    // a.oci and c.oci on the same day. d.oci belongs to another client, and e.oci is cut off
    // mid-date.
    write(QStringLiteral("b.oci"), "Client 7", {2026, 1, 10}, "2");
    write(QStringLiteral("a.oci"), " Client 7", {2026, 3, 2}, "1");
    write(QStringLiteral("c.oci"), "Client 7", {2026, 3, 2}, "0");
    write(QStringLiteral("d.oci"), "Client 8", {2026, 2, 2}, "3");
    QFile bad(folder_->filePath(QStringLiteral("e.oci")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("\"Client 7\",#2026-");
}

void HistoryWindowTest::write(const QString& name, const char* identifier,
                              records::CalendarDate date, const char* item) {
    // The record starts with an empty third part; fill() then sets every item to the one answer
    // given.
    records::ClientRecord record{identifier, date, {}};
    record.items.fill(item);
    // The test expects writeRecordFile() to return an empty string; any other text fails the
    // comparison and is shown in the failure message.
    QCOMPARE(records::writeRecordFile(folder_->filePath(name).toStdString(), record), "");
}

void HistoryWindowTest::readFolder(ui::frmHistory& window) {
    // The spy is attached before showClient() so a readFinished emitted early is still counted by
    // wait().
    QSignalSpy finished(&window, &ui::frmHistory::readFinished);
    window.showClient(QStringLiteral("Client 7"), folder_->path());
    // The folder is read in the background; this waits up to 10 seconds for it to finish.
    QVERIFY(finished.wait(10000));
}

void HistoryWindowTest::chartPointsAreTheTablesDatesAndTotals() {
    testing::TestServices doubles;
    ui::frmHistory window(doubles.services(),
                          [] { return scoring::ComparisonGroup::GeneralPopulation; });
    readFolder(window);
    QLineSeries* total = ui::seriesNamed(*window.chartTotal->chart(), QStringLiteral("Total"));
    QVERIFY(total);
    const QAbstractItemModel* table = window.tblHistory->model();
    const auto cell = [table](int row, int column) {
        return table->index(row, column).data().toString();
    };
    // Three rows: b.oci, a.oci and c.oci. d.oci and the broken e.oci are not shown.
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(total->count(), table->rowCount());
    // Resolves to column 20; the header check below confirms it is the Total raw score column.
    const int totalColumn = 2 + 3 * 6;
    QCOMPARE(table->headerData(totalColumn, Qt::Horizontal).toString(),
             QStringLiteral("Total raw score"));
    for (int row = 0; row < table->rowCount(); ++row) {
        // The window's administrations are in the same order as the table rows, so row i of the
        // table and point i of the chart must both describe administration i.
        const auto& administration = window.administrations()[static_cast<std::size_t>(row)];
        QCOMPARE(cell(row, 1), QString::fromStdString(administration.file.filename().string()));
        QCOMPARE(total->at(row).x(), static_cast<double>(ui::chartTime(administration.date)));
        // The y value is formatted with QString::number and compared as text, so a Total of 30
        // must appear as "30" in the cell.
        QCOMPARE(QString::number(total->at(row).y()), cell(row, totalColumn));
    }
    // Same-day records in file-name order; the bad file is named with its reason.
    QCOMPARE(cell(1, 1), QStringLiteral("a.oci"));
    QCOMPARE(cell(2, 1), QStringLiteral("c.oci"));
    QVERIFY(window.txtLeftOut->toPlainText().contains(QStringLiteral("e.oci: ")));
}

void HistoryWindowTest::csvExportHoldsTheTableInOrder() {
    testing::TestServices doubles;
    ui::frmHistory window(doubles.services(), [] { return scoring::ComparisonGroup::Ocd; });
    readFolder(window);
    const QString path = folder_->filePath(QStringLiteral("out.csv"));
    // The dialog double answers the next save prompt with this path.
    doubles.dialogs.answerNext(path);
    window.cmdExportCsv_Click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = file.readAll().split('\n');
    QCOMPARE(rows.size(), 5); // header, three rows, nothing after the last CR LF
    QVERIFY(rows[0].startsWith("file,identifier,date,group,washing_raw"));
    QVERIFY(rows[0].endsWith(",total_reliable_change_from_first,recovered\r"));
    // b.oci comes first because its date is earliest.
    QVERIFY(rows[1].contains("b.oci,Client 7,2026-01-10,ocd,6,"));
    QVERIFY(rows[1].endsWith(",1,,,true,30,6,true,true,,\r"));
    // The leading space in a.oci's identifier is written to the CSV unchanged.
    QVERIFY(rows[2].contains("a.oci, Client 7,2026-03-02,ocd,3,"));
    QVERIFY(rows[2].endsWith(",2,-18,-18,false,15,3,true,false,improved,true\r"));
    QVERIFY(rows[3].endsWith(",3,-36,-18,false,0,0,false,false,improved,true\r"));
    QVERIFY(rows[4].isEmpty());
}

void HistoryWindowTest::pngExportHoldsEveryChart() {
    testing::TestServices doubles;
    ui::frmHistory window(doubles.services(), [] { return scoring::ComparisonGroup::Ocd; });
    // The window is sized and shown so the chart views get their real widths before the export.
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    readFolder(window);
    const QString path = folder_->filePath(QStringLiteral("charts.png"));
    doubles.dialogs.answerNext(path);
    window.cmdExportPng_Click();
    const QImage image(path);
    // The Total, the OCD and Hoarding, and the subscale chart side by side, drawn at twice size
    // (a layout pass may move a pixel).
    int width = 0;
    for (const QChartView* chart : {window.chartTotal, window.chartSplit, window.chartSubscales})
        width += chart->width();
    // The image must be about twice the summed width of the three charts, within 4 pixels either
    // way.
    QVERIFY2(std::abs(image.width() - 2 * width) <= 4, qPrintable(QString::number(image.width())));
}

void HistoryWindowTest::fhirExportHoldsTheAdministrationsInOrder() {
    testing::TestServices doubles;
    ui::frmHistory window(doubles.services(), [] { return scoring::ComparisonGroup::Ocd; });
    readFolder(window);
    const QString path = folder_->filePath(QStringLiteral("out.json"));
    doubles.dialogs.answerNext(path);
    window.cmdExportFhir_Click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument bundle = QJsonDocument::fromJson(file.readAll(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList authored;
    int observations = 0;
    // Walks the bundle's entries, collecting each QuestionnaireResponse's authored date and
    // counting the Observations.
    for (const QJsonValue entry : bundle[QStringLiteral("entry")].toArray()) {
        const QJsonObject resource = entry[QStringLiteral("resource")].toObject();
        if (resource[QStringLiteral("resourceType")] == QStringLiteral("QuestionnaireResponse"))
            authored.append(resource[QStringLiteral("authored")].toString());
        // The comparison gives a bool, which is added as 0 or 1.
        observations += resource[QStringLiteral("resourceType")] == QStringLiteral("Observation");
    }
    QCOMPARE(authored, QStringList({QStringLiteral("2026-01-10"), QStringLiteral("2026-03-02"),
                                    QStringLiteral("2026-03-02")}));
    // Nine Observations per administration, three administrations: 27 in all.
    QCOMPARE(observations, 3 * 9);
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
