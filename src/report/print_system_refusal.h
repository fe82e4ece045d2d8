#pragma once

// Whether the print system took the job that the last end of a painter on the printer handed
// to it. Qt's CUPS printing sends the job when the painter ends but does not report a refusal
// (a queue that rejects jobs, or one removed since the dialog), so the job would be lost without
// a word; this reads CUPS's own answer instead.

#include <QString>

class QPrinter;

namespace obrix::report {

// The print system's description of why it refused the job just sent to the printer, or an
// empty text when it took it (or when the printer writes a file, or the platform reports
// refusals itself).
QString printSystemRefusal(const QPrinter& printer);

} // namespace obrix::report
