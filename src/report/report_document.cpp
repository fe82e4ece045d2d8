#include "report/report_document.h"

#include "report/print_job.h"

namespace obrix::report {

PrinterDocument::PrinterDocument() = default;
PrinterDocument::~PrinterDocument() = default;

QPainter* PrinterDocument::begin(QPrinter& printer, QString& error) {
    // A job left open by an interrupted run is dropped before the next one starts.
    job_ = std::make_unique<PrintJob>(printer);
    return job_->begin(error);
}

void PrinterDocument::newPage() {
    if (job_)
        job_->newPage();
}

bool PrinterDocument::end(QString& error) {
    const bool ended = job_ && job_->end(error);
    job_.reset();
    return ended;
}

} // namespace obrix::report
