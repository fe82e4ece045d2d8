/*
 * Runs one print job either on a QPrinter or, when printing to a file, on a QPdfWriter over a
 * PrivateOutputFile that takes the printer's layout, resolution, title and creator. begin must
 * come first; device() then returns the writer whenever one was made, so painting and newPage
 * share one target. end stops the painter, then either commits the file or asks the print system
 * whether it accepted the job.
 */
#include "report/print_job.h"

#include "report/print_system_refusal.h"

#include <QPdfWriter>
#include <QPrinter>

namespace obrix::report {

CopyJobs copyJobs(const QPrinter& printer, int copies) {
    // Example: 4 copies give {1, 4} when printing to a file (one file, four copies) and {4, 1} on
    // a printer.
    return printsToFile(printer) ? CopyJobs{1, copies} : CopyJobs{copies, 1};
}

SingleCopyJobs::SingleCopyJobs(QPrinter& printer)
    : printer_(printer)
    , copyCount_(printer.copyCount()) {
    printer_.setCopyCount(1);
}

SingleCopyJobs::~SingleCopyJobs() {
    printer_.setCopyCount(copyCount_);
}

bool printsToFile(const QPrinter& printer) {
    // With no output file name the document goes to a print queue, on every platform.
    if (printer.outputFileName().isEmpty())
        return false;
#ifdef Q_OS_WIN
    // A Windows printer driver may print to a file in its own format.
    return printer.outputFormat() == QPrinter::PdfFormat;
#else
    // Qt's print system on Unix writes a PDF whenever it prints to a file.
    return true;
#endif
}

PrintJob::PrintJob(QPrinter& printer)
    : printer_(printer) {}

PrintJob::~PrintJob() {
    // A job dropped between begin and end, such as after an early return, has its painter ended
    // here.
    if (painter_.isActive())
        painter_.end();
}

QPainter* PrintJob::begin(QString& error) {
    if (printsToFile(printer_)) {
        file_ = std::make_unique<PrivateOutputFile>(printer_.outputFileName());
        if (!file_->open(error))
            return nullptr;
        pdf_ = std::make_unique<QPdfWriter>(&file_->device());
        pdf_->setPdfVersion(printer_.pdfVersion());
        pdf_->setResolution(printer_.resolution());
        pdf_->setPageLayout(printer_.pageLayout());
        pdf_->setTitle(printer_.docName());
        pdf_->setCreator(printer_.creator());
    }
    // A printer that is in its error state counts as a failure even when the painter started, and
    // the painter is then ended so the destructor finds nothing active.
    if (!painter_.begin(&device()) || printer_.printerState() == QPrinter::Error) {
        if (painter_.isActive())
            painter_.end();
        error = QStringLiteral("The printer could not be started.");
        return nullptr;
    }
    return &painter_;
}

QPagedPaintDevice& PrintJob::device() {
    if (pdf_)
        return *pdf_;
    return printer_;
}

bool PrintJob::newPage() {
    return device().newPage();
}

bool PrintJob::end(QString& error) {
    if (!painter_.end() || printer_.printerState() == QPrinter::Error) {
        error = QStringLiteral("The printer reported an error while printing.");
        return false;
    }
    if (file_) {
        // The writer, which paints onto the file's device, is released before the commit makes the
        // file final.
        pdf_.reset();
        return file_->commit(error);
    }
    // Reached only on the path to a real printer, where a refusal from the print system becomes
    // the job's failure.
    if (const QString refusal = printSystemRefusal(printer_); !refusal.isEmpty()) {
        error = refusal;
        return false;
    }
    return true;
}

} // namespace obrix::report
