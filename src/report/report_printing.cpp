/*
 * Prints the report through a PrintDialog and a ReportDocument that tests can replace; the public
 * constructor supplies the system dialog and a PrinterDocument. The QPrinter is created on first
 * use and kept, so the dialog reopens with the last choice. print builds the lines, asks the
 * dialog, checks the copy count and hands over to printCopies. Every failure, including an
 * exception thrown by the dialog or by painting, passes through fail, which shows one message.
 */
#include "report/report_printing.h"

#include "report/print_job.h"
#include "report/report_renderer.h"

#include <QPrinter>

#include <exception>

namespace obrix::report {

ReportPrinting::ReportPrinting(services::MessageBoxes& messages, QWidget* dialogParent)
    : ReportPrinting(std::make_unique<SystemPrintDialog>(dialogParent),
                     std::make_unique<PrinterDocument>(), messages) {}

ReportPrinting::ReportPrinting(std::unique_ptr<PrintDialog> dialog,
                               std::unique_ptr<ReportDocument> document,
                               services::MessageBoxes& messages)
    : dialog_(std::move(dialog))
    , document_(std::move(document))
    , messages_(messages) {}

ReportPrinting::~ReportPrinting() = default;

// Created at high resolution on the first call and reused by every later print.
QPrinter& ReportPrinting::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

PrintOutcome ReportPrinting::print(const ReportInput& input, const QLocale& locale) {
    // The lines, and with them the group name, are fixed before the dialog opens.
    const QList<ReportLine> lines = reportLines(input, locale);
    try {
        const PrintDialogResult choice = dialog_->exec(printer());
        switch (choice.outcome) {
        case PrintDialogResult::Outcome::Cancelled:
            return PrintOutcome::Cancelled;
        case PrintDialogResult::Outcome::Failed:
            return fail(choice.error);
        case PrintDialogResult::Outcome::Accepted:
            break;
        }
        if (choice.copies > kMaxCopies)
            return fail(QStringLiteral("The number of copies is out of range."));
        if (choice.copies < 1)
            return PrintOutcome::Nothing;
        return printCopies(lines, choice.copies);
    } catch (const std::exception& error) {
        // The exception's text is decoded with the local 8-bit encoding and shown as the failure's
        // description.
        return fail(QString::fromLocal8Bit(error.what()));
    }
}

PrintOutcome ReportPrinting::printCopies(const QList<ReportLine>& lines, int copies) {
    QPrinter& target = printer();
    // Puts the user's copy count back when printCopies returns, whether the jobs finished or
    // failed.
    SingleCopyJobs oneCopy(target);
    const auto [jobs, pagesPerJob] = copyJobs(target, copies);
    for (int job = 0; job < jobs; ++job) {
        QString error;
        // A failed begin leaves no job to end; PrinterDocument drops any job still open from an
        // earlier failed run the next time begin is called.
        QPainter* painter = document_->begin(target, error);
        if (!painter)
            return fail(error);
        for (int page = 0; page < pagesPerJob; ++page) {
            // In a job holding several copies (a print to a file), each copy after the first
            // starts on a new page, and each paintReport call draws one whole copy.
            if (page > 0)
                document_->newPage();
            paintReport(*painter, lines);
        }
        if (!document_->end(error))
            return fail(error);
    }
    return PrintOutcome::Printed;
}

PrintOutcome ReportPrinting::fail(const QString& description) {
    messages_.show(printFailureMessage(description));
    return PrintOutcome::Failed;
}

} // namespace obrix::report
