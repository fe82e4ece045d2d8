/*
 * Writes the history window's charts to a PNG image or a one-page PDF, and writes the
 * administrations as CSV or FHIR text. Each export goes through QSaveFile, so the target is
 * replaced only when writing completes. The chart exports share rowSize and paintCharts, which lay
 * the views out left to right and scale them uniformly into a target. The text exports share
 * writeAdministrations, which runs a RecordWriter's begin, write and end over the list.
 */
#include "ui/history/history_export.h"

#include "export/fhir_writer.h"
#include "export/record_writer.h"
#include "export/text_escaping.h"
#include "records/utf8_path.h"
#include "records/utf8_sequence.h"

#include <QChartView>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace obrix::ui {

namespace {

// Images are drawn at twice the screen's size so that they stay sharp when printed.
constexpr int kImageScale = 2;

// The charts side by side at their sizes in the window.
QSize rowSize(const QList<QChartView*>& charts) {
    QSize size;
    for (const QChartView* chart : charts)
        size = QSize(size.width() + chart->width(), std::max(size.height(), chart->height()));
    return size;
}

// The charts side by side, as the window shows them, scaled into target.
void paintCharts(QPainter& painter, const QRectF& target, const QList<QChartView*>& charts) {
    // Charts lay out their axes and legend in posted events: a chart filled just now would
    // otherwise be drawn without them.
    QCoreApplication::sendPostedEvents();
    const QSize row = rowSize(charts);
    // The smaller ratio, so the row fits both ways and keeps its proportions: a 1200 by 400 row in
    // a 3000 by 800 target gives min(2.5, 2) = 2.
    const double scale = std::min(target.width() / row.width(), target.height() / row.height());
    QPointF left = target.topLeft();
    for (QChartView* chart : charts) {
        const QRectF place(left, QSizeF(chart->width() * scale, chart->height() * scale));
        chart->render(&painter, place);
        // The next chart starts at the right edge of this one.
        left = place.topRight();
    }
}

// Replaces the target with the written data; on failure it returns the error text, and on success
// an empty string.
QString commit(QSaveFile& file) {
    if (!file.commit())
        return file.errorString();
    return {};
}

// Writes every administration, scored against the group, as one document of the writer's format.
std::string writeAdministrations(exporting::RecordWriter& writer,
                                 const std::vector<history::Administration>& administrations,
                                 scoring::ComparisonGroup group) {
    std::string out;
    writer.begin(out);
    for (const history::Administration& administration : administrations)
        writer.write(out, exporting::scoredRecord(
                              administration, group,
                              records::wellFormedUtf8(records::utf8String(administration.file))));
    writer.end(out);
    return out;
}

} // namespace

QString exportChartsPng(const QString& path, const QList<QChartView*>& charts) {
    QCoreApplication::sendPostedEvents(); // the charts' pending layout, as paintCharts says
    const QSize size = rowSize(charts) * kImageScale;
    // Filled white, so the image has no transparent background.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The painter is scoped so that painting ends before the image is written.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintCharts(painter, QRectF(QPointF(0, 0), QSizeF(size)), charts);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        // Discards the temporary data, so the path is left as it was.
        file.cancelWriting();
        return writer.errorString();
    }
    return commit(file);
}

QString exportChartsPdf(const QString& path, const QString& title,
                        const QList<QChartView*>& charts) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The writer and painter are scoped so the page is finished before commit.
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Obrix"));
        pdf.setResolution(300);
        // An A4 landscape page with 15 mm margins, at 300 dots per inch as set above.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter(&pdf);
        if (!painter.isActive()) {
            file.cancelWriting();
            return QStringLiteral("The PDF could not be started.");
        }
        // The viewport is the page's drawable area in device pixels.
        const QRect page = painter.viewport();
        QFont font = painter.font();
        font.setPointSize(14);
        font.setBold(true);
        painter.setFont(font);
        // The title takes the top twelfth of the page, and the charts are scaled into the rest.
        const QRect heading(page.left(), page.top(), page.width(), page.height() / 12);
        painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, title);
        paintCharts(painter, QRectF(page.adjusted(0, heading.height(), 0, 0)), charts);
    }
    return commit(file);
}

std::string historyCsv(const std::vector<history::Administration>& administrations,
                       scoring::ComparisonGroup group, const std::string& decimalSeparator) {
    exporting::CsvWriter writer(true, decimalSeparator);
    return writeAdministrations(writer, administrations, group);
}

std::string historyFhir(const std::vector<history::Administration>& administrations,
                        scoring::ComparisonGroup group) {
    exporting::FhirWriter writer;
    return writeAdministrations(writer, administrations, group);
}

QString exportBytes(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as a failure.
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return commit(file);
}

} // namespace obrix::ui
