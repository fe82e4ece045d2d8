#pragma once

// One print job on the program's printer. When the printer prints to a file, the pages go to a
// PDF writer set up as the printer is (page layout, resolution, title) on a PrivateOutputFile:
// the file is replaced only once the whole document is written, and a write that fails (a full
// disk) fails the job with the system's reason instead of leaving part of a document.

#include "report/private_output_file.h"

#include <QPainter>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace obrix::report {

// Whether the printer writes its document to a file rather than sending it to a printer.
bool printsToFile(const QPrinter& printer);

class PrintJob {
public:
    explicit PrintJob(QPrinter& printer);
    ~PrintJob();

    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the job. Returns the painter to draw with, or null with a description in `error`.
    QPainter* begin(QString& error);
    // Where the pages go: the printer, or the PDF writer of a print to a file.
    QPagedPaintDevice& device();
    bool newPage();
    // Ends the job and sends it off (or puts the file in place). False with a description.
    bool end(QString& error);

private:
    QPrinter& printer_;
    std::unique_ptr<PrivateOutputFile> file_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
};

} // namespace obrix::report
