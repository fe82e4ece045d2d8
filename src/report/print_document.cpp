/*
 * Drives the printing of a document of many pages. The dialog's choice leads to one of three
 * paths: a quiet return, a single failure message, or a run of PrintJobs laid out by copyJobs.
 * fail is the only place a message is shown, and every caller returns straight after it, so a
 * failure is told once.
 */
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

QString printFailureMessage(const QString& description) {
    return QStringLiteral("Are you sure you've got the correct printer set as the default? "
                          "Something went very wrong and resulted in the following error\r\n") +
           description;
}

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
    // A count above kMaxCopies fails with a message, while 0 or fewer returns Nothing and shows
    // nothing.
    if (choice.copies > kMaxCopies)
        return fail(messages, QStringLiteral("The number of copies is out of range."));
    if (choice.copies < 1)
        return PrintOutcome::Nothing;
    // Lives until printDocument returns on any path, early failures included, so the printer's
    // copy count goes back to the user's choice afterwards.
    SingleCopyJobs oneCopy(printer);
    // Example: 3 copies to a printer give 3 jobs of 1 copy each; the same 3 printed to a file give
    // 1 job holding the 3 copies one after another.
    const auto [jobs, copiesPerJob] = copyJobs(printer, choice.copies);
    for (int each = 0; each < jobs; ++each) {
        PrintJob job(printer);
        QString error;
        QPainter* painter = job.begin(error);
        if (!painter)
            return fail(messages, error);
        for (int copy = 0; copy < copiesPerJob; ++copy) {
            // Each copy after the first starts on a fresh page of the same job; within one copy,
            // the paint callback starts its own new pages.
            if (copy > 0)
                job.newPage();
            paint(*painter, job.device());
        }
        if (!job.end(error))
            return fail(messages, error);
    }
    return PrintOutcome::Printed;
}

} // namespace obrix::report
