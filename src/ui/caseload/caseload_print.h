#pragma once

// The printed caseload: the client rows as a table under its column headings, continued on as
// many pages as they need, with the folder, the date the days are counted to and the page number
// on every page. Rows needing attention are bold, tinted and marked "!".

#include "history/caseload.h"

#include <QDate>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace obrix::ui {

struct CaseloadPrintInput {
    QString folder;
    QDate asOf;
    int overdueDays = history::kDefaultOverdueDays;
    std::vector<const history::CaseloadRow*> rows; // in the order to print
};

// Paints the caseload with a painter active on device, starting new pages on the device as it
// goes. Returns the number of pages.
int paintCaseload(QPainter& painter, QPagedPaintDevice& device, const CaseloadPrintInput& input);

} // namespace obrix::ui
