/*
 * Lays a report sheet out on a paged device and paints it there. Flow walks the title, its lines
 * and every block top to bottom, moving a y position down the page and starting a new page when
 * the next piece would cross the line above the foot. ReportPainter::paint first walks the sheet
 * without a painter, only to count pages. It then walks it again with a painter and passes that
 * count, so each foot can read "Page n of m". Both walks break pages in the same places because
 * they measure with the same device, fonts and margins.
 */
#include "reports/ReportPainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

const QColor inkColour(0x1f, 0x2a, 0x30);
const QColor titleColour(0x2e, 0x6b, 0x3f);
const QColor headerColour(0xc9, 0xdd, 0xd0);
const QColor dayColour(0xe3, 0xef, 0xe6);
const QColor totalColour(0xf1, 0xf5, 0xf2);
const QColor ruleColour(0xc4, 0xd0, 0xc8);
const QColor footColour(0x5a, 0x6b, 0x70);

// The fonts and sizes of one paint device, in its own pixels.
struct Metrics {
    // Every length is in the device's pixels: point is one printer's point in pixels, taken from
    // the logical vertical DPI, and bottom keeps the foot's height plus 6 points free at the foot
    // of the page.
    Metrics(QPagedPaintDevice& device)
        : title(font(device, 16, true)), heading(font(device, 11, true)),
          body(font(device, 8.5, false)), bold(font(device, 8.5, true)),
          header(font(device, 7.5, true)), foot(font(device, 7.5, false)),
          bodyMetrics(body, &device), boldMetrics(bold, &device), headerMetrics(header, &device),
          titleMetrics(title, &device), headingMetrics(heading, &device),
          footMetrics(foot, &device), point(device.logicalDpiY() / 72.0), width(device.width()),
          bottom(device.height() - footMetrics.height() - 6 * point)
    {}

    // Binding the font to the device makes its metrics follow the device's resolution, so text
    // measured here wraps as it will be painted.
    static QFont font(QPagedPaintDevice& device, qreal points, bool isBold)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setBold(isBold);
        return QFont(f, &device);
    }

    QFont title, heading, body, bold, header, foot;
    QFontMetricsF bodyMetrics, boldMetrics, headerMetrics, titleMetrics, headingMetrics,
        footMetrics;
    qreal point;
    qreal width;
    qreal bottom; // where the page's content ends; the foot lies below
};

// Gives one line's height when the text has no line break and fits the width, which skips the
// slower wrapped measurement. Otherwise it gives the height of the word-wrapped text in a box too
// tall to clip it. Empty text still takes one line.
qreal wrappedHeight(const QFontMetricsF& metrics, qreal width, const QString& text)
{
    if (text.isEmpty() || (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width))
        return metrics.height();
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

// Walks the sheet once: measures, breaks pages and, with a painter, paints.
class Flow {
public:
    // With no painter the walk only measures and counts. pages is the total printed in each foot,
    // and it is read only when painting.
    Flow(const ReportSheet& sheet, QPagedPaintDevice& device, QPainter* painter, int pages)
        : m_sheet(sheet), m_device(device), m_painter(painter), m_pages(pages), m(device)
    {}

    // Returns the number of pages: the walk starts on page 1 and each break adds one.
    int run()
    {
        text(m_sheet.title, m.title, m.titleMetrics, titleColour);
        m_y += 2 * m.point;
        for (const QString& line : m_sheet.lines)
            text(line, m.body, m.bodyMetrics, inkColour);
        m_y += 8 * m.point;
        for (const SheetBlock& block : m_sheet.blocks) {
            switch (block.kind) {
            case SheetBlock::Kind::Heading:
                m_y += 6 * m.point;
                // A heading keeps at least a line of what follows on its page.
                ensureRoom(m.headingMetrics.height() + 3 * m.bodyMetrics.height());
                text(block.text, m.heading, m.headingMetrics, titleColour);
                m_y += 2 * m.point;
                break;
            case SheetBlock::Kind::Paragraph:
                text(block.text, m.body, m.bodyMetrics, inkColour);
                m_y += 4 * m.point;
                break;
            case SheetBlock::Kind::Table:
                table(block.table);
                m_y += 6 * m.point;
                break;
            }
        }
        // Paints the foot of the last page, which no break has painted.
        finishPage();
        return m_page;
    }

private:
    qreal pad() const { return 2 * m.point; }

    void text(const QString& value, const QFont& font, const QFontMetricsF& metrics,
              const QColor& colour)
    {
        const qreal height = wrappedHeight(metrics, m.width, value);
        ensureRoom(height);
        if (m_painter) {
            m_painter->setFont(font);
            m_painter->setPen(colour);
            m_painter->drawText(QRectF(0, m_y, m.width, height), Qt::TextWordWrap, value);
        }
        m_y += height;
    }

    // Breaks only when something is already on the page, so a piece taller than a page runs past
    // the bottom instead of leaving an empty page before it.
    void ensureRoom(qreal height)
    {
        if (m_y + height > m.bottom && m_y > 0)
            newPage();
    }

    // Asks the device for a fresh page only when painting, so the counting walk never touches the
    // device's pages.
    void newPage()
    {
        finishPage();
        if (m_painter)
            m_device.newPage();
        ++m_page;
        m_y = 0;
    }

    void finishPage()
    {
        if (!m_painter)
            return;
        // The foot sits 4 points below bottom: the title on the left and, on the right, the
        // current page and the total from the first walk.
        const QRectF foot(0, m.bottom + 4 * m.point, m.width, m.footMetrics.height());
        m_painter->setFont(m.foot);
        m_painter->setPen(footColour);
        m_painter->drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, m_sheet.title);
        m_painter->drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                            QStringLiteral("Page %1 of %2").arg(m_page).arg(m_pages));
    }

    // Column widths split the width by share: shares 2, 1 and 1 on a width of 2000 give 1000, 500
    // and 500, starting at 0, 1000 and 1500. The max with 1 keeps shares that add up to 0 from
    // dividing by zero. m_left and m_widths must be filled before any line is measured, since
    // spanRect reads them.
    void table(const SheetTable& table)
    {
        int shares = 0;
        for (const SheetColumn& column : table.columns)
            shares += column.share;
        m_left.clear();
        m_widths.clear();
        qreal x = 0;
        for (const SheetColumn& column : table.columns) {
            const qreal width = m.width * column.share / std::max(1, shares);
            m_left << x;
            m_widths << width;
            x += width;
        }
        qreal headerHeight = 0;
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            headerHeight =
                std::max(headerHeight, wrappedHeight(m.headerMetrics, m_widths[i] - 2 * pad(),
                                                     headerText(table.columns[i])));
        headerHeight += 2 * pad();

        const qsizetype count = table.rows.size();
        // All line heights are measured first, because a day line needs the height of the line
        // after it.
        QList<qreal> heights(count);
        for (qsizetype r = 0; r < count; ++r)
            heights[r] = rowHeight(table, table.rows[r]);

        // The header and the first line start the table together.
        ensureRoom(headerHeight + (count > 0 ? heights[0] : 0));
        header(table, headerHeight);
        for (qsizetype r = 0; r < count; ++r) {
            const SheetRow& row = table.rows[r];
            qreal needed = heights[r];
            // A day's heading goes to the next page with its first line.
            if (row.kind == SheetRow::Kind::Day && r + 1 < count)
                needed += heights[r + 1];
            // With bottom at 3000 and m_y at 2900, a day line of 60 and its first item of 70 need
            // 130, so both move to a new page even though the day line alone would fit. The header
            // is repeated there first.
            if (m_y + needed > m.bottom) {
                newPage();
                header(table, headerHeight);
            }
            paintRow(table, row, heights[r]);
            m_y += heights[r];
        }
    }

    static QString headerText(const SheetColumn& column)
    {
        return column.unit.isEmpty() ? column.heading : column.heading + u'\n' + column.unit;
    }

    // Item lines use the body font, day and total lines bold. A day line is one caption across the
    // whole width. Other lines take their tallest cell, each cell measured in its span's width,
    // plus padding; cells beyond the columns are ignored.
    qreal rowHeight(const SheetTable& table, const SheetRow& row) const
    {
        const QFontMetricsF& metrics =
            row.kind == SheetRow::Kind::Item ? m.bodyMetrics : m.boldMetrics;
        if (row.kind == SheetRow::Kind::Day)
            return wrappedHeight(metrics, m.width - 2 * pad(), row.cells.value(0)) + 2 * pad();
        qreal height = metrics.height();
        for (qsizetype i = 0; i < row.cells.size() && i < table.columns.size(); i = next(row, i))
            height =
                std::max(height, wrappedHeight(metrics, spanRect(row, i, 0).width(), row.cells[i]));
        return height + 2 * pad();
    }

    void header(const SheetTable& table, qreal height)
    {
        if (m_painter) {
            m_painter->fillRect(QRectF(0, m_y, m.width, height), headerColour);
            m_painter->setFont(m.header);
            m_painter->setPen(inkColour);
            for (qsizetype i = 0; i < table.columns.size(); ++i) {
                const SheetColumn& column = table.columns[i];
                m_painter->drawText(cell(i, height),
                                    (column.right ? Qt::AlignRight : Qt::AlignLeft) |
                                        Qt::AlignBottom | Qt::TextWordWrap,
                                    headerText(column));
            }
        }
        m_y += height;
    }

    // A line of totals lets its caption run over the empty cells after it.
    static qsizetype next(const SheetRow& row, qsizetype column)
    {
        // A total line with cells "Total", "", "", "12" gives 3 from column 0, so the caption
        // spans columns 0 to 2.
        qsizetype after = column + 1;
        if (row.kind == SheetRow::Kind::Total) {
            while (after < row.cells.size() && row.cells[after].isEmpty())
                ++after;
        }
        return after;
    }

    QRectF spanRect(const SheetRow& row, qsizetype column, qreal height) const
    {
        // The span ends at the column before next, clamped to the table's last column. rowHeight
        // passes 0 for the height and reads only the width.
        const qsizetype last = std::min(next(row, column), m_widths.size()) - 1;
        const qreal right = m_left[last] + m_widths[last];
        return QRectF(m_left[column] + pad(), m_y + pad(), right - m_left[column] - 2 * pad(),
                      height - 2 * pad());
    }

    QRectF cell(qsizetype column, qreal height) const
    {
        return QRectF(m_left[column] + pad(), m_y + pad(), m_widths[column] - 2 * pad(),
                      height - 2 * pad());
    }

    // Only paints; the caller advances m_y. A day line shows its first cell only and gets no rule
    // under it.
    void paintRow(const SheetTable& table, const SheetRow& row, qreal height)
    {
        if (!m_painter)
            return;
        const QRectF whole(0, m_y, m.width, height);
        switch (row.kind) {
        case SheetRow::Kind::Day:
            m_painter->fillRect(whole, dayColour);
            m_painter->setFont(m.bold);
            m_painter->setPen(inkColour);
            m_painter->drawText(whole.adjusted(pad(), pad(), -pad(), -pad()),
                                Qt::AlignLeft | Qt::TextWordWrap, row.cells.value(0));
            return;
        case SheetRow::Kind::Total:
            m_painter->fillRect(whole, totalColour);
            m_painter->setFont(m.bold);
            break;
        case SheetRow::Kind::Item:
            m_painter->setFont(m.body);
            break;
        }
        m_painter->setPen(inkColour);
        for (qsizetype i = 0; i < row.cells.size() && i < table.columns.size(); i = next(row, i)) {
            m_painter->drawText(spanRect(row, i, height),
                                (table.columns[i].right ? Qt::AlignRight : Qt::AlignLeft) |
                                    Qt::AlignTop | Qt::TextWordWrap,
                                row.cells[i]);
        }
        m_painter->setPen(QPen(ruleColour, 0.5 * m.point));
        m_painter->drawLine(QPointF(0, m_y + height), QPointF(m.width, m_y + height));
    }

    const ReportSheet& m_sheet;
    QPagedPaintDevice& m_device;
    QPainter* m_painter;
    int m_pages;
    Metrics m;
    int m_page = 1;
    qreal m_y = 0;
    QList<qreal> m_left;
    QList<qreal> m_widths;
};

// Left, top, right and bottom, in millimetres; set before each measuring walk, so both walks see
// the same area.
void setMargins(QPagedPaintDevice& device)
{
    device.setPageMargins(QMarginsF(18, 16, 18, 14), QPageLayout::Millimeter);
}

} // namespace

int ReportPainter::pageCount(QPagedPaintDevice& device) const
{
    setMargins(device);
    return flow(device, nullptr, 0);
}

// Counting first also sets the margins before the painter opens the device. Returns 0 when the
// painter cannot begin or cannot end.
int ReportPainter::paint(QPagedPaintDevice& device) const
{
    const int pages = pageCount(device);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::TextAntialiasing);
    flow(device, &painter, pages);
    return painter.end() ? pages : 0;
}

int ReportPainter::flow(QPagedPaintDevice& device, QPainter* painter, int pages) const
{
    return Flow(m_sheet, device, painter, pages).run();
}
