#pragma once

// One print job: begin() opens it on the printer, end() closes it and sends it off. A copy sent
// to a printer is a job of its own; copies printed to a file are pages of one job. A seam, so
// that tests can count the jobs or make them fail.

#include <QPainter>
#include <QString>

#include <memory>

class QPrinter;

namespace obrix::report {

class PrintJob;

class ReportDocument {
public:
    virtual ~ReportDocument() = default;
    // Starts a new document on the printer. Returns the painter to draw the copy with, or null
    // with a description in `error` when the printer cannot be started.
    virtual QPainter* begin(QPrinter& printer, QString& error) = 0;
    // Starts the next page of the document; a printer that failed says so at end().
    virtual void newPage() = 0;
    // Ends the document begun last. False with a description when the printer failed.
    virtual bool end(QString& error) = 0;
};

// The real thing: a PrintJob on the printer.
class PrinterDocument : public ReportDocument {
public:
    PrinterDocument();
    ~PrinterDocument() override;
    QPainter* begin(QPrinter& printer, QString& error) override;
    void newPage() override;
    bool end(QString& error) override;

private:
    std::unique_ptr<PrintJob> job_;
};

} // namespace obrix::report
