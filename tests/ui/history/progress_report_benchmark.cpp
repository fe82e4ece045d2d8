// The progress report of 20,000 administrations of one client, painted into a PDF file as the
// printer dialog's "Print to File" does: the time, and the pages as a counter.
#include "ui/history/progress_report.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The number of administrations scored and painted; it sets how many rows the report has to lay
// out.
constexpr int kAdministrations = 20000;

// Builds one client's administrations. The generator has a fixed seed, so every run scores the
// same answers. Dates cycle as year 2000 + i % 26, month 1 + i % 12 and day 1 + i % 28, so i = 30
// gives 2004-07-03. Each item gets a random rating from 0 to 4.
std::vector<obrix::history::Administration> client() {
    std::mt19937 random(7);
    std::vector<obrix::history::Administration> all;
    for (int i = 0; i < kAdministrations; ++i) {
        obrix::records::ClientRecord record{
            "Client 0427", {2000 + i % 26, 1 + i % 12, 1 + i % 28}, {}};
        for (auto& item : record.items)
            item = std::to_string(random() % 5);
        all.push_back(
            *obrix::history::scoreRecord("r.oci", record, obrix::scoring::ComparisonGroup::Ocd)
                 .administration);
    }
    // The list is ordered once here, so the timed loop paints it in report order.
    obrix::history::orderAdministrations(all);
    return all;
}

void paintTwentyThousand(benchmark::State& state) {
    // Static, so the data is scored once for all iterations and only the painting is timed.
    static const std::vector<obrix::history::Administration> administrations = client();
    const QString file = QDir::temp().filePath(QStringLiteral("obrix-progress-benchmark.pdf"));
    int pages = 0;
    for (auto _ : state) {
        // Each iteration gets a new printer and painter, so every run writes a whole PDF from the
        // first page.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
        pages = obrix::ui::paintProgressReport(painter, printer,
                                               {QStringLiteral("Client 0427"), administrations});
    }
    // Reports the page count from the last iteration; each iteration paints the same data.
    state.counters["pages"] = pages;
}
BENCHMARK(paintTwentyThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Set before the QApplication exists, because the platform plugin is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
