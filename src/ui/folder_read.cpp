/*
 * Helpers shared by the windows that read a records folder in a worker. countInto makes the read's
 * progress callback, which stores counts in a shared ReadProgress and returns false once its stop
 * flag is set. askToStop only sets the flag, while stopAndWait also blocks until the worker has
 * ended. The remaining functions build the left-out list and the common controls.
 */
#include "ui/folder_read.h"

#include "records/utf8_path.h"
#include "ui/window_fonts.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace obrix::ui {

std::function<bool(std::size_t, std::size_t)> countInto(std::shared_ptr<ReadProgress> progress) {
    // The lambda holds its own shared pointer, so the count lives as long as the read.
    return [progress = std::move(progress)](std::size_t done, std::size_t total) {
        progress->total = total;
        progress->done = done;
        return !progress->stop;
    };
}

// The progress is dereferenced only while a read runs; a window that never started a read may pass
// null.
void askToStop(const QFutureWatcherBase& watcher, ReadProgress* progress) {
    if (watcher.isRunning())
        progress->stop = true;
}

void stopAndWait(QFutureWatcherBase& watcher, ReadProgress* progress) {
    if (watcher.isRunning()) {
        progress->stop = true;
        watcher.waitForFinished();
    }
}

QString leftOutText(const std::vector<history::LeftOut>& leftOut) {
    QStringList lines;
    for (const history::LeftOut& each : leftOut)
        lines.append(QStringLiteral("%1: %2").arg(
            QDir::toNativeSeparators(QString::fromStdString(records::utf8String(each.file))),
            QString::fromStdString(each.reason)));
    return lines.isEmpty() ? QStringLiteral("None.") : lines.join('\n');
}

QLabel* headingLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblHeading"));
    label->setFont(titleFont());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* summaryLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblSummary"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(QStringLiteral("Folder and count"));
    return label;
}

QPushButton* commandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // "Choose &Folder..." gives the accessible name "Choose Folder".
    button->setAccessibleName(
        QString(caption).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    button->setAutoDefault(false);
    return button;
}

} // namespace obrix::ui
