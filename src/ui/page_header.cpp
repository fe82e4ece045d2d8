/*
 * Draws a printed page's head: a title and the page count share one line box, and a rule goes
 * under it; drawRuleUnder leaves its pen set on the painter.
 */
#include "ui/page_header.h"

#include "report/report_renderer.h"

#include <QPainter>
#include <QPen>

namespace obrix::ui {

QFont paperFont(int points, bool bold) {
    return report::reportFont({bold, points, 1, {}});
}

void drawPageTitle(QPainter& painter, const QRectF& line, const QString& title, int number,
                   int count) {
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1 of %2").arg(number).arg(count));
}

// With point at 4 device units, the pen is 2 units wide and the rule lies 8 units below line.
void drawRuleUnder(QPainter& painter, const QRectF& line, double point) {
    painter.setPen(QPen(Qt::black, 0.5 * point));
    painter.drawLine(QPointF(line.left(), line.bottom() + 2 * point),
                     QPointF(line.right(), line.bottom() + 2 * point));
}

} // namespace obrix::ui
