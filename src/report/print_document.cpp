#include "report/print_document.h"

#include "report/print_job.h"

#include <QPrinter>

namespace obrix::report {

namespace {

PrintOutcome fail(services::MessageBoxes& messages, const QString& description) {
    messages.show(printFailureMessage(description));
    return PrintOutcome::Failed;
}

} // namespace

PrintOutcome printDocument(PrintDialog& dialog, QPrinter& printer, services::MessageBoxes& messages,
                           const PaintPages& paint) {
    const PrintDialogResult choice = dialog.exec(printer);
    switch (choice.outcome) {
    case PrintDialogResult::Outcome::Cancelled:
        return PrintOutcome::Cancelled;
    case PrintDialogResult::Outcome::Failed:
        return fail(messages, choice.error);
    case PrintDialogResult::Outcome::Accepted:
        break;
    }
    if (choice.copies < 1)
        return PrintOutcome::Nothing;
    PrintJob job(printer);
    QString error;
    QPainter* painter = job.begin(error);
    if (!painter)
        return fail(messages, error);
    paint(*painter, job.device());
    if (!job.end(error))
        return fail(messages, error);
    return PrintOutcome::Printed;
}

} // namespace obrix::report
