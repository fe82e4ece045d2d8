#pragma once

// Exporting a history: the charts side by side as one PNG image or one PDF page, the table as CSV
// with the columns of obrix-score --history --format csv, the administrations as a FHIR Bundle.
// Each writer returns the system's description of a failure, empty on success; a failed export
// leaves no partial file behind.

#include "history/client_history.h"

#include <QList>
#include <QString>

#include <string>
#include <vector>

class QChartView;

namespace obrix::ui {

// charts in the order they stand from left to right.
QString exportChartsPng(const QString& path, const QList<QChartView*>& charts);
QString exportChartsPdf(const QString& path, const QString& title,
                        const QList<QChartView*>& charts);

// RFC 4180 text: a header row and one row per administration, CR LF line ends; decimalSeparator
// goes into the numbers.
std::string historyCsv(const std::vector<history::Administration>& administrations,
                       scoring::ComparisonGroup group, const std::string& decimalSeparator);
// One FHIR R4 Bundle (JSON) with the administrations, as obrix-score --format fhir writes it.
std::string historyFhir(const std::vector<history::Administration>& administrations,
                        scoring::ComparisonGroup group);
QString exportBytes(const QString& path, const std::string& bytes);

} // namespace obrix::ui
