#pragma once

// The print command behind File > Print Report: asks for printer and copies, then prints the
// report once per copy, each copy as a print job of its own (printed to a file: a page of it).
// Keeps the printer for the whole run, so the printer picked last time is offered (and used) again.

#include "report/print_dialog.h"
#include "report/print_document.h"
#include "report/report_document.h"
#include "report/report_lines.h"
#include "services/message_boxes.h"

#include <QLocale>
#include <QString>

#include <memory>

class QPrinter;

namespace obrix::report {

class ReportPrinting {
public:
    // The system's printer dialog over dialogParent and real print jobs; failures go to messages.
    explicit ReportPrinting(services::MessageBoxes& messages, QWidget* dialogParent = nullptr);
    ReportPrinting(std::unique_ptr<PrintDialog> dialog, std::unique_ptr<ReportDocument> document,
                   services::MessageBoxes& messages);
    ~ReportPrinting();

    ReportPrinting(const ReportPrinting&) = delete;
    ReportPrinting& operator=(const ReportPrinting&) = delete;

    // Prints the report of `input`, which the caller reads from the window before anything else
    // happens (the group shown on paper is the one selected when the command started).
    PrintOutcome print(const ReportInput& input, const QLocale& locale = QLocale());

    // The program's printer, created on first use.
    QPrinter& printer();

private:
    PrintOutcome printCopies(const QList<ReportLine>& lines, int copies);
    PrintOutcome fail(const QString& description);

    std::unique_ptr<PrintDialog> dialog_;
    std::unique_ptr<ReportDocument> document_;
    services::MessageBoxes& messages_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace obrix::report
