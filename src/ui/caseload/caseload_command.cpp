/*
 * Opens the single caseload window, or brings it forward, and points it at a folder each time the
 * command runs.
 */
#include "ui/caseload/caseload_command.h"

#include "record_commands/record_commands.h"

#include <QFileInfo>

#include <utility>

namespace obrix::ui {

CaseloadCommand::CaseloadCommand(QWidget& parent, const records::RecordCommands& records,
                                 const services::Services& services,
                                 frmCaseload::OpenHistory openHistory)
    : parent_(parent)
    , records_(records)
    , services_(services)
    , openHistory_(std::move(openHistory)) {}

void CaseloadCommand::open() {
    // caseload_ is a QPointer, so once the window is destroyed it reads null and a new window is
    // made here.
    if (!caseload_)
        caseload_ = new frmCaseload(services_, openHistory_, &parent_);
    frmCaseload& window = *caseload_;
    window.show();
    window.raise();
    window.activateWindow();
    // Folder order: the record file's folder first, else window.folder() when it is non-empty,
    // else cmdFolder_Click to have the user choose one.
    const QString& file = records_.recordFile();
    if (!file.isEmpty())
        window.showFolder(QFileInfo(file).absolutePath());
    else if (!window.folder().isEmpty())
        window.showFolder(window.folder());
    else
        window.cmdFolder_Click();
}

} // namespace obrix::ui
