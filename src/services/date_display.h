#pragma once

// How the program shows a date of the test, in the date picker and on the printed report: the
// locale's short date form, widened to a four-digit year where the locale uses two, so that no
// date of the test reads ambiguously.

#include <QLocale>
#include <QString>

namespace obrix::services {

QString dateDisplayFormat(const QLocale& locale = QLocale());

} // namespace obrix::services
