/*
 * Lays out the caseload table and paints it onto a paged device. CaseloadPages measures every row
 * once in its constructor to fix the column edges, the heading depth and the row height. paint()
 * then splits the rows into page-sized slices and, for each page, draws the header lines, the
 * shaded heading row and that slice. Because the widths come from all rows, the columns line up
 * the same on every page.
 */
#include "ui/caseload/caseload_print.h"

#include "export/caseload_writer.h"
#include "services/date_display.h"
#include "ui/caseload/caseload_table_model.h"
#include "ui/page_header.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace obrix::ui {

namespace {

using exporting::kCaseloadColumnCount;

const QColor kHeadShade(225, 225, 225);
// The same tint the on-screen table model uses for rows needing attention.
const QColor kAttentionTint(255, 236, 210);

class CaseloadPages {
public:
    // All layout is fixed here, before any painting, so every page shares the same geometry.
    CaseloadPages(QPainter& painter, QPagedPaintDevice& device, const CaseloadPrintInput& input)
        : painter_(painter)
        , device_(device)
        , input_(input)
        , point_(device.logicalDpiY() / 72.0)
        , page_(0, 0, device.width(), device.height()) {
        const double headerLine = lineHeight(paperFont(9, true));
        // The top margin is two header lines of paperFont(9, true) plus 6 points, and the bottom
        // margin is one line of paperFont(8). At 600 dpi a point is 600 / 72 ≈ 8.33 device units.
        body_ = page_.adjusted(0, headerLine * 2 + 6 * point_, 0, -lineHeight(paperFont(8)));
        rowHeight_ = lineHeight(paperFont(8)) * 1.3;
        layoutColumns();
    }

    int paint() {
        // Rows per page fill the body below the heading row, with at least one. For example, a
        // body 900 deep with a heading of 60 and rows of 20 gives floor(840 / 20) = 42 rows, so
        // 100 rows take (100 + 41) / 42 = 3 pages.
        const int perPage =
            std::max(1, static_cast<int>(std::floor((body_.height() - headHeight_) / rowHeight_)));
        const int rows = static_cast<int>(input_.rows.size());
        // With no rows, one page is still printed, carrying the header and an empty heading row.
        const int pages = std::max(1, (rows + perPage - 1) / perPage);
        for (int page = 0; page < pages; ++page) {
            // The painter starts on the first page, so only later pages call newPage.
            if (page > 0)
                device_.newPage();
            paintHeader(page + 1, pages);
            paintTable(page * perPage, std::min(rows, (page + 1) * perPage));
        }
        return pages;
    }

private:
    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, &device_).lineSpacing();
    }

    // The identifier gets its "! " mark here, so measuring and painting both count the mark in the
    // width.
    QString cellText(const history::CaseloadRow& row, std::size_t column) const {
        const QString text = caseloadCellText(row, column);
        return column == CaseloadTableModel::kIdentifierColumn && row.needsAttention()
                   ? QStringLiteral("! ") + text
                   : text;
    }

    // Each column as wide as its widest cell or the longest word of its heading, shrunk
    // together to the page's width; headings wrap onto as many lines as they need.
    void layoutColumns() {
        const QFontMetricsF cell(paperFont(8, true), &device_);
        const QFontMetricsF head(paperFont(7, true), &device_);
        std::array<double, kCaseloadColumnCount> wanted{};
        for (std::size_t c = 0; c < kCaseloadColumnCount; ++c) {
            const QString heading = QString::fromStdString(exporting::caseloadColumns()[c].heading);
            for (const QString& word : heading.split(QLatin1Char(' ')))
                wanted[c] = std::max(wanted[c], head.horizontalAdvance(word));
            for (const history::CaseloadRow* row : input_.rows)
                wanted[c] = std::max(wanted[c], cell.horizontalAdvance(cellText(*row, c)));
            // Two points of padding per column, matching cellBox's one-point inset on each side.
            wanted[c] += 4 * point_;
        }
        // A long identifier is cut short rather than squeezing every other column.
        wanted[CaseloadTableModel::kIdentifierColumn] =
            std::min(wanted[CaseloadTableModel::kIdentifierColumn], body_.width() / 5);
        double total = 0;
        for (const double width : wanted)
            total += width;
        // One factor scales every column. The columns shrink when the wanted total exceeds the
        // body and widen when it falls short: 1200 wanted in a body 1000 wide gives 0.833 each.
        const double scale = body_.width() / total;
        // x_ holds the column edges, one more than the columns; the last edge lands on the body's
        // right.
        x_[0] = body_.left();
        for (std::size_t c = 0; c < kCaseloadColumnCount; ++c)
            x_[c + 1] = x_[c] + wanted[c] * scale;
        // The heading row as deep as the deepest wrapped heading.
        for (std::size_t c = 0; c < kCaseloadColumnCount; ++c) {
            // A huge height, so boundingRect reports the heading's full wrapped depth without
            // clipping it.
            const QRectF box = cellBox(c, 0, 1e6);
            const QString heading = QString::fromStdString(exporting::caseloadColumns()[c].heading);
            headHeight_ = std::max(
                headHeight_,
                head.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, heading).height());
        }
        headHeight_ += 2 * point_;
    }

    QRectF cellBox(std::size_t column, double top, double height) const {
        return QRectF(x_[column] + point_, top, x_[column + 1] - x_[column] - 2 * point_, height);
    }

    void paintHeader(int number, int count) {
        const QFont bold = paperFont(9, true);
        const QFont plain = paperFont(9);
        const double line = lineHeight(bold);
        painter_.setPen(Qt::black);
        painter_.setFont(bold);
        const QRectF first(page_.left(), page_.top(), page_.width(), line);
        drawPageTitle(painter_, first, QStringLiteral("Obrix caseload: %1").arg(input_.folder),
                      number, count);
        painter_.setFont(plain);
        const QRectF second = first.translated(0, line);
        // Counted over all rows, so every page's header shows the same totals.
        const int attention =
            static_cast<int>(std::count_if(input_.rows.begin(), input_.rows.end(),
                                           [](const auto* row) { return row->needsAttention(); }));
        painter_.drawText(
            second, Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("As of %1; overdue after %2 days. %3 client(s), %4 needing attention "
                           "(marked !).")
                .arg(QLocale().toString(input_.asOf, services::dateDisplayFormat()))
                .arg(input_.overdueDays)
                .arg(input_.rows.size())
                .arg(attention));
        drawRuleUnder(painter_, second, point_);
    }

    // Each page repeats the shaded heading row, then draws rows from firstRow up to, but not
    // including, endRow.
    void paintTable(int firstRow, int endRow) {
        double top = body_.top();
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kHeadShade);
        painter_.drawRect(QRectF(body_.left(), top, body_.width(), headHeight_));
        painter_.setPen(Qt::black);
        painter_.setFont(paperFont(7, true));
        for (std::size_t c = 0; c < kCaseloadColumnCount; ++c)
            painter_.drawText(cellBox(c, top, headHeight_), Qt::AlignCenter | Qt::TextWordWrap,
                              QString::fromStdString(exporting::caseloadColumns()[c].heading));
        top += headHeight_;
        for (int index = firstRow; index < endRow; ++index) {
            const history::CaseloadRow& row = *input_.rows[static_cast<std::size_t>(index)];
            // The tint is drawn with no pen before the text, so it sits behind the cells.
            if (row.needsAttention()) {
                painter_.setPen(Qt::NoPen);
                painter_.setBrush(kAttentionTint);
                painter_.drawRect(QRectF(body_.left(), top, body_.width(), rowHeight_));
            }
            painter_.setPen(Qt::black);
            // Attention rows are set in bold, and the metrics use that same font for eliding.
            const QFont font = paperFont(8, row.needsAttention());
            const QFontMetricsF metrics(font, &device_);
            painter_.setFont(font);
            for (std::size_t c = 0; c < kCaseloadColumnCount; ++c) {
                const QRectF box = cellBox(c, top, rowHeight_);
                const Qt::Alignment along =
                    c == CaseloadTableModel::kIdentifierColumn ? Qt::AlignLeft : Qt::AlignHCenter;
                // Each cell stays on one line and is cut with an ellipsis to fit its box. This
                // also shortens identifiers whose column was capped at a fifth of the width.
                painter_.drawText(
                    box, along | Qt::AlignVCenter | Qt::TextSingleLine,
                    metrics.elidedText(cellText(row, c), Qt::ElideRight, box.width()));
            }
            top += rowHeight_;
        }
        // A half-point rule closes the table under its last row on each page.
        painter_.setPen(QPen(Qt::black, 0.5 * point_));
        painter_.drawLine(QPointF(body_.left(), top), QPointF(body_.right(), top));
    }

    QPainter& painter_;
    QPagedPaintDevice& device_;
    const CaseloadPrintInput& input_;
    double point_; // device units per typographic point
    QRectF page_;
    QRectF body_;
    double rowHeight_ = 0;
    double headHeight_ = 0;
    std::array<double, kCaseloadColumnCount + 1> x_{};
};

} // namespace

int paintCaseload(QPainter& painter, QPagedPaintDevice& device, const CaseloadPrintInput& input) {
    return CaseloadPages(painter, device, input).paint();
}

} // namespace obrix::ui
