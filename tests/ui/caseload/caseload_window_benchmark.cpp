// The caseload window over a large folder: how long from asking for the folder until the whole
// table is shown, and the longest the window's event loop went without turning meanwhile (how
// long the window would not answer). Run by hand, not by CTest; bench_caseload.sh runs it:
//   QT_QPA_PLATFORM=offscreen build/bin/caseload_window_benchmark FOLDER
// prints "seconds longest-pause-ms".
#include "test_services.h"
#include "ui/caseload/frmCaseload.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: caseload_window_benchmark FOLDER\n");
        return 2;
    }
    obrix::testing::TestServices doubles(QDate::currentDate());
    obrix::ui::frmCaseload window(doubles.services(), {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    // A timer that should tick every 10 ms: the longest gap between ticks is the longest the
    // window could not answer.
    QElapsedTimer sinceTick;
    qint64 longestPause = 0;
    QTimer ticks;
    ticks.setInterval(10);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceTick.restart()); });

    QEventLoop loop;
    QObject::connect(&window, &obrix::ui::frmCaseload::readFinished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticks.start();
    window.showFolder(QString::fromLocal8Bit(argv[1]));
    loop.exec();
    // Shown: the table painted with its rows.
    window.tblCaseload->viewport()->repaint();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    longestPause = std::max(longestPause, sinceTick.elapsed());
    std::printf("%.3f %lld\n", seconds, static_cast<long long>(longestPause));
    return window.tblCaseload->model()->rowCount() > 0 ? 0 : 1;
}
