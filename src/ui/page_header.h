#pragma once

// The head of every printed page of the caseload and the progress report: a title at the left,
// the page number at the right, and a thin rule under them.

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace obrix::ui {

// The report's font at this size.
QFont paperFont(int points, bool bold = false);

// Draws the title at the left of line and "Page n of m" at its right, in the painter's font.
void drawPageTitle(QPainter& painter, const QRectF& line, const QString& title, int number,
                   int count);

// Draws a half-point rule two points under line; point is the device units of a point.
void drawRuleUnder(QPainter& painter, const QRectF& line, double point);

} // namespace obrix::ui
