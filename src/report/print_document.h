#pragma once

// Prints a document of many pages, or saves it as PDF, through the printer dialog: asks the
// dialog, then paints the pages in one print job (the copies the dialog asks for are the print
// system's to make). Cancelling prints nothing and says nothing; a failure is told in one
// message, the print command's sentence followed by the failure's description.

#include "report/print_dialog.h"
#include "report/report_printer.h"
#include "services/message_boxes.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace obrix::report {

// Paints every page with the painter active on the device, starting new pages on the device.
using PaintPages = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

PrintOutcome printDocument(PrintDialog& dialog, QPrinter& printer, services::MessageBoxes& messages,
                           const PaintPages& paint);

} // namespace obrix::report
