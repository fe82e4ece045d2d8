#include "ui/history/progress_report_printing.h"

#include "report/print_job.h"

#include <QPrinter>

namespace obrix::ui {

namespace {

report::PrintOutcome fail(services::MessageBoxes& messages, const QString& description) {
    messages.show(report::printFailureMessage(description));
    return report::PrintOutcome::Failed;
}

} // namespace

report::PrintOutcome printProgressReport(report::PrintDialog& dialog, QPrinter& printer,
                                         services::MessageBoxes& messages,
                                         const ProgressReportInput& input) {
    printer.setDocName(QStringLiteral("%1 progress report").arg(input.identifier.trimmed()));
    const report::PrintDialogResult choice = dialog.exec(printer);
    switch (choice.outcome) {
    case report::PrintDialogResult::Outcome::Cancelled:
        return report::PrintOutcome::Cancelled;
    case report::PrintDialogResult::Outcome::Failed:
        return fail(messages, choice.error);
    case report::PrintDialogResult::Outcome::Accepted:
        break;
    }
    if (choice.copies < 1)
        return report::PrintOutcome::Nothing;
    report::PrintJob job(printer);
    QString error;
    QPainter* painter = job.begin(error);
    if (!painter)
        return fail(messages, error);
    paintProgressReport(*painter, job.device(), input);
    if (!job.end(error))
        return fail(messages, error);
    return report::PrintOutcome::Printed;
}

} // namespace obrix::ui
