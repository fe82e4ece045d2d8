#pragma once

// Prints a document of many pages, or saves it as PDF, through the printer dialog: asks the
// dialog, then paints the pages, with the copies as copyJobs (print_job.h) prints them. Cancelling
// prints nothing and says nothing; a failure is told in one message, the print command's sentence
// followed by the failure's description.

#include "report/print_dialog.h"
#include "services/message_boxes.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace obrix::report {

enum class PrintOutcome {
    Printed,   // every copy went to the printer
    Nothing,   // zero (or fewer) copies were asked for
    Cancelled, // the dialog was cancelled; nothing is shown
    Failed,    // the printer or the dialog failed; the message was shown once
};

// The message shown when printing fails: the fixed sentence, CR LF and the failure's description.
QString printFailureMessage(const QString& description);

// Paints every page with the painter active on the device, starting new pages on the device.
using PaintPages = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

PrintOutcome printDocument(PrintDialog& dialog, QPrinter& printer, services::MessageBoxes& messages,
                           const PaintPages& paint);

} // namespace obrix::report
