#pragma once

// File > Caseload...: opens the one caseload window over the folder of the record on show, or
// over the folder chosen earlier, or one the user picks now when the record has no file yet.
// Choosing the command again reads the folder again.

#include "services/services.h"
#include "ui/caseload/frmCaseload.h"

#include <QPointer>

namespace obrix::records {
class RecordCommands;
}

namespace obrix::ui {

class CaseloadCommand {
public:
    CaseloadCommand(QWidget& parent, const records::RecordCommands& records,
                    const services::Services& services, frmCaseload::OpenHistory openHistory);
    CaseloadCommand(const CaseloadCommand&) = delete;
    CaseloadCommand& operator=(const CaseloadCommand&) = delete;

    void open();

private:
    QWidget& parent_;
    const records::RecordCommands& records_;
    services::Services services_;
    frmCaseload::OpenHistory openHistory_;
    QPointer<frmCaseload> caseload_;
};

} // namespace obrix::ui
