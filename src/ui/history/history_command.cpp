/*
 * Opens the one history window for the client shown in the main window, or brings it up to date.
 * The window is created on first use with the services and a callback that reads the main window's
 * comparison group each time it is called.
 */
#include "ui/history/history_command.h"

#include "record_commands/record_commands.h"
#include "ui/main_window.h"

#include <QFileInfo>

namespace obrix::ui {

HistoryCommand::HistoryCommand(frmMain& window, const records::RecordCommands& records,
                               const services::Services& services)
    : main_(window)
    , records_(records)
    , services_(services) {}

void HistoryCommand::open() {
    frmHistory& history = window();
    const QString& file = records_.recordFile();
    const QString identifier = QString::fromStdString(main_.record().identifier);
    if (file.isEmpty()) {
        // No file of its own yet: the folder chosen earlier, or one the user picks now.
        history.showClient(identifier, history.folder());
        // If still no folder is known, the window's own folder command asks the user for one.
        if (history.folder().isEmpty())
            history.cmdFolder_Click();
        return;
    }
    history.showClient(identifier, QFileInfo(file).absolutePath());
}

void HistoryCommand::showClient(const QString& identifier, const QString& folder) {
    window().showClient(identifier, folder);
}

frmHistory& HistoryCommand::window() {
    // QPointer becomes null when the window is deleted, so a destroyed window is made again here.
    if (!history_) {
        // The main window is the parent, so Qt deletes the history window along with it.
        history_ = new frmHistory(
            services_, [this] { return main_.comparisonGroup(); }, &main_);
    }
    QWidget* window = history_;
    window->show();
    window->raise();
    window->activateWindow();
    return *history_;
}

} // namespace obrix::ui
