#include "report/print_system_refusal.h"

#include <QPrinter>

#ifdef OBRIX_WITH_CUPS
#include <cups/cups.h>
#endif

namespace obrix::report {

QString printSystemRefusal(const QPrinter& printer) {
#ifdef OBRIX_WITH_CUPS
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return {};
    // Qt hands the job to CUPS on this thread as the painter ends, so CUPS's last status on it
    // is the answer to that job.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return {};
    return QString::fromUtf8(cupsLastErrorString());
#else
    Q_UNUSED(printer);
    return {};
#endif
}

} // namespace obrix::report
