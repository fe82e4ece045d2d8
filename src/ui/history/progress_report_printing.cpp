/*
 * Names the print job after the trimmed client identifier, so " A12 " becomes "A12 progress
 * report", then hands the dialog, printing and messages to printDocument with paintProgressReport
 * as the painting step. The lambda holds the input by reference.
 */
#include "ui/history/progress_report_printing.h"

#include "report/print_document.h"

#include <QPrinter>

namespace obrix::ui {

report::PrintOutcome printProgressReport(report::PrintDialog& dialog, QPrinter& printer,
                                         services::MessageBoxes& messages,
                                         const ProgressReportInput& input) {
    printer.setDocName(QStringLiteral("%1 progress report").arg(input.identifier.trimmed()));
    return report::printDocument(dialog, printer, messages,
                                 [&input](QPainter& painter, QPagedPaintDevice& device) {
                                     paintProgressReport(painter, device, input);
                                 });
}

} // namespace obrix::ui
