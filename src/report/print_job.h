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

// Copy counts beyond a 16-bit count are refused as a failure rather than printed.
inline constexpr int kMaxCopies = 32767;

// How every document prints its copies: on a printer each copy is a print job of its own;
// printed to a file, the copies follow each other in that one file, the file the user picked.
struct CopyJobs {
    int jobs;
    int copiesPerJob;
};
CopyJobs copyJobs(const QPrinter& printer, int copies);

// Tells the printer one copy while the jobs run, so that the print system repeats no job, and
// puts the user's count back afterwards, so that the dialog offers it again next time.
class SingleCopyJobs {
public:
    explicit SingleCopyJobs(QPrinter& printer);
    ~SingleCopyJobs();
    SingleCopyJobs(const SingleCopyJobs&) = delete;
    SingleCopyJobs& operator=(const SingleCopyJobs&) = delete;

private:
    QPrinter& printer_;
    int copyCount_;
};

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
