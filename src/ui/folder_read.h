#pragma once

// What the windows that read a records folder in a worker thread (the client history and the
// caseload) share: the count the worker keeps and the window shows, stopping the read, and the
// list of the files it left out.

#include "history/client_history.h"

#include <QFutureWatcherBase>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace obrix::ui {

// Shared by the window and its worker: how far the read is, and whether it should stop.
struct ReadProgress {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> stop{false};
};

// The progress callback of a folder read: counts into progress and goes on until it is stopped.
std::function<bool(std::size_t done, std::size_t total)>
countInto(std::shared_ptr<ReadProgress> progress);

// Asks a running read to stop; it ends soon after, at the next file.
void askToStop(const QFutureWatcherBase& watcher, ReadProgress* progress);
// Stops a running read and waits until it has ended.
void stopAndWait(QFutureWatcherBase& watcher, ReadProgress* progress);

// Brings a progress bar or dialog up to date with the worker's count.
template <typename Bar> void showCount(Bar& bar, const ReadProgress& progress) {
    bar.setMaximum(static_cast<int>(progress.total.load()));
    bar.setValue(static_cast<int>(progress.done.load()));
}

// One "file: reason" line per file left out, or "None.".
QString leftOutText(const std::vector<history::LeftOut>& leftOut);

// The window's heading, centred in the title font.
QLabel* headingLabel(QWidget* parent, const QString& text);
// The selectable line under the heading that says which folder was read and what it held.
QLabel* summaryLabel(QWidget* parent);
// A command button named after its caption (without the & and the ...), never a default button.
QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption);

} // namespace obrix::ui
