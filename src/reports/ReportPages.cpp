/*
 * Lays a ReportSheet out on pages and paints them. The constructor runs Flow once. Flow walks the
 * title, the lines and the blocks top to bottom, measuring text with fonts sized in report units.
 * It records each page as a list of PageParts, each holding a kind, a block and row index, a top
 * and a height. A table is measured once into column positions and row heights. When a row does
 * not fit, a new page repeats the table header, the day heading marked as continued and, where
 * needed, the meal name. paintPage and pageText later read only those parts, the sheet, the Style
 * and the Tables, so painting measures nothing.
 */
#include "reports/ReportPages.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {

const QColor inkColour(0x1f, 0x2a, 0x30);
const QColor titleColour(0x2e, 0x6b, 0x3f);
const QColor headerColour(0xc9, 0xdd, 0xd0);
const QColor dayColour(0xe3, 0xef, 0xe6);
const QColor totalColour(0xf1, 0xf5, 0xf2);
const QColor ruleColour(0xc4, 0xd0, 0xc8);
const QColor footColour(0x5a, 0x6b, 0x70);

// Report units per typographic point: the font sizes and spacings below are written in points and
// multiplied by this.
constexpr qreal point = ReportPages::unitsPerInch / 72.0;
// Cell padding, used on every side of a cell.
constexpr qreal pad = 2 * point;

// Left, top, right and bottom margins in millimetres: 18 at the sides, 16 at the top and 14 at the
// bottom.
const QMarginsF marginsMillimetres(18, 16, 18, 14);

QFont unitFont(qreal points, bool isBold)
{
    // Sized in units, not points: the same text takes the same room on every device.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is rounded to whole units, so a fractional size such as 8.5 points lands on the
    // nearest unit.
    font.setPixelSize(static_cast<int>(std::lround(points * point)));
    font.setBold(isBold);
    // Without hinting, glyph widths do not snap to a device's pixels, so widths measured once in
    // Flow hold on screen, in a PDF and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal wrappedHeight(const QFontMetricsF& metrics, qreal width, const QString& text)
{
    // This is the fast path: empty text, or one line that fits, takes a single line's height
    // without a wrapping measure.
    if (text.isEmpty() || (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width))
        return metrics.height();
    // The height of 1e9 means the rectangle never limits the wrapped lines; only the width does.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
}

QString headerText(const SheetColumn& column)
{
    // The unit goes on a second line, so Fat and g become Fat\ng.
    return column.unit.isEmpty() ? column.heading : column.heading + u'\n' + column.unit;
}

// A line of totals lets its caption run over the empty cells after it.
qsizetype nextCell(const SheetRow& row, const QStringList& cells, qsizetype column)
{
    // For a total row with the cells "Day total", "", "", "12", the call after column 0 returns 3,
    // so the caption spans columns 0 to 2. Other rows always step to the next column.
    qsizetype after = column + 1;
    if (row.kind == SheetRow::Kind::Total) {
        while (after < cells.size() && cells[after].isEmpty())
            ++after;
    }
    return after;
}

} // namespace

// Fonts with their metrics, made once in the constructor and used both to measure in Flow and to
// draw in paintPage, so text is drawn with the font it was measured in.
struct ReportPages::Style {
    Style()
        : title(unitFont(16, true)), heading(unitFont(11, true)), body(unitFont(8.5, false)),
          bold(unitFont(8.5, true)), header(unitFont(7.5, true)), foot(unitFont(7.5, false)),
          titleMetrics(title), headingMetrics(heading), bodyMetrics(body), boldMetrics(bold),
          headerMetrics(header), footMetrics(foot)
    {}

    QFont title, heading, body, bold, header, foot;
    QFontMetricsF titleMetrics, headingMetrics, bodyMetrics, boldMetrics, headerMetrics,
        footMetrics;
};

// Where a table's columns lie across the page.
struct ReportPages::Table {
    // The left edge of each column, measured from the paint area's left, and each column's width.
    QList<qreal> left;
    QList<qreal> width;
    // The height of the tallest wrapped heading, padding included.
    qreal headerHeight = 0;

    QRectF cell(qsizetype column, qreal top, qreal height) const
    {
        return QRectF(left[column] + pad, top + pad, width[column] - 2 * pad, height - 2 * pad);
    }

    // The cell with the empty cells a caption runs over.
    QRectF span(const SheetRow& row, const QStringList& cells, qsizetype column, qreal top,
                qreal height) const
    {
        // The span is clamped to the last column, so a row with more cells than columns never
        // reads past the table.
        const qsizetype last = std::min(nextCell(row, cells, column), left.size()) - 1;
        const qreal right = left[last] + width[last];
        return QRectF(left[column] + pad, top + pad, right - left[column] - 2 * pad,
                      height - 2 * pad);
    }
};

// Walks the sheet once, measuring and breaking pages.
class ReportPages::Flow {
public:
    // m_bottom leaves room for the foot line and 6 points above it; paintPage works out the same
    // bottom.
    Flow(ReportPages& pages, const Style& style, QList<Table>& tables)
        : m_pages(pages), m_style(style), m_tables(tables), m_sheet(pages.m_sheet),
          m_width(pages.paintRect().width()),
          m_bottom(pages.paintRect().height() - style.footMetrics.height() - 6 * point)
    {}

    void run()
    {
        // The first page exists before anything is placed, so ensureRoom and place can always use
        // last().
        m_pages.m_pages.append(ReportPage{});
        // One Table per block keeps indices aligned with the sheet; only table blocks get filled
        // in.
        m_tables.resize(m_sheet.blocks.size());
        place(PagePart::Kind::Title, -1, -1, textHeight(m_style.titleMetrics, m_sheet.title));
        m_y += 2 * point;
        for (qsizetype i = 0; i < m_sheet.lines.size(); ++i)
            place(PagePart::Kind::Line, -1, static_cast<int>(i),
                  textHeight(m_style.bodyMetrics, m_sheet.lines[i]));
        m_y += 8 * point;
        for (qsizetype b = 0; b < m_sheet.blocks.size(); ++b) {
            const SheetBlock& block = m_sheet.blocks[b];
            const int index = static_cast<int>(b);
            switch (block.kind) {
            case SheetBlock::Kind::Heading: {
                m_y += 6 * point;
                const qreal height = textHeight(m_style.headingMetrics, block.text);
                // A heading goes to the next page with what it heads.
                ensureRoom(height + 2 * point + keptWithHeading(b));
                place(PagePart::Kind::Heading, index, -1, height);
                m_y += 2 * point;
                break;
            }
            case SheetBlock::Kind::Paragraph:
                place(PagePart::Kind::Paragraph, index, -1,
                      textHeight(m_style.bodyMetrics, block.text));
                m_y += 4 * point;
                break;
            case SheetBlock::Kind::Table:
                table(index);
                m_y += 6 * point;
                break;
            }
        }
    }

private:
    qreal textHeight(const QFontMetricsF& metrics, const QString& text) const
    {
        return wrappedHeight(metrics, m_width, text);
    }

    void ensureRoom(qreal height)
    {
        // A page with no parts never starts another, so a part taller than a page stays where it
        // is instead of producing empty pages.
        if (m_y + height > m_bottom && !m_pages.m_pages.last().parts.isEmpty())
            newPage();
    }

    void newPage()
    {
        m_pages.m_pages.append(ReportPage{});
        // y restarts at 0, the top of the paint area, for the new page.
        m_y = 0;
    }

    void place(PagePart::Kind kind, int block, int index, qreal height, bool repeated = false,
               bool namesSection = false)
    {
        // Rows and table headers are placed by table, which does its own fitting and repeats
        // headings after a break.
        if (kind != PagePart::Kind::Row && kind != PagePart::Kind::TableHeader)
            ensureRoom(height);
        m_pages.m_pages.last().parts.append(
            PagePart{kind, block, index, m_y, height, repeated, namesSection});
        m_y += height;
    }

    // What a heading keeps on its page: the paragraphs after it and the start of
    // the table that follows them.
    qreal keptWithHeading(qsizetype heading)
    {
        qreal height = 0;
        for (qsizetype b = heading + 1; b < m_sheet.blocks.size(); ++b) {
            const SheetBlock& block = m_sheet.blocks[b];
            if (block.kind == SheetBlock::Kind::Paragraph) {
                height += textHeight(m_style.bodyMetrics, block.text) + 4 * point;
                continue;
            }
            if (block.kind == SheetBlock::Kind::Table) {
                // measure caches by block, so measuring the table here costs nothing when table
                // runs later.
                measure(static_cast<int>(b));
                height += tableStart(static_cast<int>(b));
            }
            // The walk stops at the first block that is not a paragraph, whether a table or
            // another heading.
            break;
        }
        return height;
    }

    // The header and the first line start a table together; a day's first line
    // comes with its heading.
    qreal tableStart(int block) const
    {
        const QList<SheetRow>& rows = m_sheet.blocks[block].table.rows;
        const QList<qreal>& heights = m_heights.value(block);
        qreal height = m_tables[block].headerHeight;
        if (!rows.isEmpty())
            height += heights[0];
        // In the food table the first row is a day row, so the start is the header, the day row
        // and its first food.
        if (rows.size() > 1 && rows[0].kind == SheetRow::Kind::Day)
            height += heights[1];
        return height;
    }

    void measure(int block)
    {
        if (m_heights.contains(block))
            return;
        const SheetTable& sheetTable = m_sheet.blocks[block].table;
        Table& table = m_tables[block];
        // Widths follow the shares: shares of 1, 2 and 1 give a quarter, a half and a quarter of
        // the width. The floor of 1 keeps a total of zero from dividing by zero.
        int shares = 0;
        for (const SheetColumn& column : sheetTable.columns)
            shares += column.share;
        qreal x = 0;
        for (const SheetColumn& column : sheetTable.columns) {
            const qreal width = m_width * column.share / std::max(1, shares);
            table.left << x;
            table.width << width;
            x += width;
        }
        // The header row is as tall as its tallest wrapped heading, each measured inside its
        // padded cell.
        for (qsizetype i = 0; i < sheetTable.columns.size(); ++i)
            table.headerHeight = std::max(
                table.headerHeight, wrappedHeight(m_style.headerMetrics, table.width[i] - 2 * pad,
                                                  headerText(sheetTable.columns[i])));
        table.headerHeight += 2 * pad;
        QList<qreal> heights(sheetTable.rows.size());
        for (qsizetype r = 0; r < sheetTable.rows.size(); ++r)
            heights[r] = rowHeight(table, sheetTable.rows[r], sheetTable.rows[r].cells);
        m_heights.insert(block, heights);
    }

    qreal rowHeight(const Table& table, const SheetRow& row, const QStringList& cells) const
    {
        const QFontMetricsF& metrics =
            row.kind == SheetRow::Kind::Item ? m_style.bodyMetrics : m_style.boldMetrics;
        // A day row is one cell across the whole width, whatever its other cells hold.
        if (row.kind == SheetRow::Kind::Day)
            return wrappedHeight(metrics, m_width - 2 * pad, cells.value(0)) + 2 * pad;
        qreal height = metrics.height();
        // Stepping with nextCell measures a total's caption over its merged width, not a single
        // column.
        for (qsizetype i = 0; i < cells.size() && i < table.left.size();
             i = nextCell(row, cells, i))
            height = std::max(
                height, wrappedHeight(metrics, table.span(row, cells, i, 0, 0).width(), cells[i]));
        return height + 2 * pad;
    }

    void table(int block)
    {
        measure(block);
        const Table& geometry = m_tables[block];
        const QList<SheetRow>& rows = m_sheet.blocks[block].table.rows;
        const QList<qreal>& heights = m_heights[block];
        // The header and the first lines move to a new page together when they would not fit below
        // what is already placed.
        ensureRoom(tableStart(block));
        place(PagePart::Kind::TableHeader, block, -1, geometry.headerHeight);
        // The index of the last day row is kept so a page break can repeat that day's heading.
        int day = -1; // the day the lines belong to
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const SheetRow& row = rows[r];
            const int index = static_cast<int>(r);
            if (row.kind == SheetRow::Kind::Day)
                day = index;
            qreal needed = heights[r];
            // A day's heading goes to the next page with its first line.
            if (row.kind == SheetRow::Kind::Day && r + 1 < rows.size())
                needed += heights[r + 1];
            if (m_y + needed <= m_bottom) {
                place(PagePart::Kind::Row, block, index, heights[r]);
                continue;
            }
            newPage();
            place(PagePart::Kind::TableHeader, block, -1, geometry.headerHeight);
            // Unless the breaking row is itself a day heading, the current day's heading is
            // repeated. It is measured with " (continued)" added, and marked repeated so cells
            // shows that same text.
            if (row.kind != SheetRow::Kind::Day && day >= 0) {
                const SheetRow& heading = rows[day];
                place(PagePart::Kind::Row, block, day,
                      rowHeight(geometry, heading, {continuedText(heading.cells.value(0))}), true);
            }
            // A food whose meal cell is blank, because the meal was named on an earlier row, shows
            // the meal name with " (continued)" there. namesSection lets cells rebuild that text
            // when painting.
            if (namesItsMealAgain(row)) {
                QStringList cells = row.cells;
                cells[0] = continuedText(row.section);
                place(PagePart::Kind::Row, block, index, rowHeight(geometry, row, cells), false,
                      true);
            } else {
                place(PagePart::Kind::Row, block, index, heights[r]);
            }
        }
    }

    static bool namesItsMealAgain(const SheetRow& row)
    {
        return row.kind == SheetRow::Kind::Item && !row.section.isEmpty() && !row.cells.isEmpty() &&
               row.cells[0].isEmpty();
    }

    ReportPages& m_pages;
    const Style& m_style;
    QList<Table>& m_tables;
    const ReportSheet& m_sheet;
    qreal m_width;
    qreal m_bottom; // where the page's content ends; the foot lies below
    qreal m_y = 0;
    // Row heights per table block, filled by measure and read by tableStart and table.
    QHash<int, QList<qreal>> m_heights; // the lines' heights, by table block
    QHash<QString, qreal> m_bodyWidths;
    QHash<QString, qreal> m_boldWidths;
};

ReportPages::ReportPages(const ReportSheet& sheet, const QPageSize& pageSize,
                         QPageLayout::Orientation orientation)
    : m_sheet(sheet),
      m_pageLayout(pageSize, orientation, marginsMillimetres, QPageLayout::Millimeter)
{
    auto style = std::make_shared<Style>();
    auto tables = std::make_shared<QList<Table>>();
    // Flow fills the style and tables through references before they move into the members.
    Flow(*this, *style, *tables).run();
    m_style = std::move(style);
    m_tables = std::move(tables);
}

QRectF ReportPages::fullRect() const
{
    // The whole sheet in report units: its size in inches times unitsPerInch, with its origin at
    // 0, 0.
    return QRectF(QPointF(0, 0), m_pageLayout.fullRect(QPageLayout::Inch).size() * unitsPerInch);
}

QRectF ReportPages::paintRect() const
{
    const QRectF inches = m_pageLayout.paintRect(QPageLayout::Inch);
    // The area inside the margins, in the same units and measured from the sheet's top-left.
    return QRectF(inches.topLeft() * unitsPerInch, inches.size() * unitsPerInch);
}

QString ReportPages::continuedText(const QString& text)
{
    return text + QStringLiteral(" (continued)");
}

QStringList ReportPages::cells(const PagePart& part) const
{
    if (part.kind != PagePart::Kind::Row)
        return {};
    const SheetRow& row = m_sheet.blocks[part.block].table.rows[part.index];
    QStringList shown = row.cells;
    // A repeated day heading and a meal named again get the same texts here that Flow measured.
    if (part.repeated && !shown.isEmpty())
        shown[0] = continuedText(row.cells[0]);
    else if (part.namesSection && !shown.isEmpty())
        shown[0] = continuedText(row.section);
    return shown;
}

QStringList ReportPages::pageText(int index) const
{
    QStringList lines;
    for (const PagePart& part : m_pages.at(index).parts) {
        switch (part.kind) {
        case PagePart::Kind::Title:
            lines << m_sheet.title;
            break;
        case PagePart::Kind::Line:
            lines << m_sheet.lines.value(part.index);
            break;
        case PagePart::Kind::Heading:
        case PagePart::Kind::Paragraph:
            lines << m_sheet.blocks[part.block].text;
            break;
        case PagePart::Kind::TableHeader: {
            QStringList headings;
            for (const SheetColumn& column : m_sheet.blocks[part.block].table.columns)
                headings << headerText(column).replace(u'\n', u' ');
            lines << headings.join(u'\t');
            break;
        }
        case PagePart::Kind::Row:
            lines << cells(part).join(u'\t');
            break;
        }
    }
    lines << QStringLiteral("Page %1 of %2").arg(index + 1).arg(pageCount());
    return lines;
}

void ReportPages::paintPage(QPainter& painter, int index) const
{
    // An index out of range, or a missing style, draws nothing.
    if (!m_style || index < 0 || index >= pageCount())
        return;
    const Style& style = *m_style;
    const qreal width = paintRect().width();
    // This is the same content bottom as Flow's m_bottom, so the foot lands below the last part.
    const qreal bottom = paintRect().height() - style.footMetrics.height() - 6 * point;
    for (const PagePart& part : m_pages.at(index).parts) {
        const QRectF whole(0, part.top, width, part.height);
        switch (part.kind) {
        case PagePart::Kind::Title:
            painter.setFont(style.title);
            painter.setPen(titleColour);
            painter.drawText(whole, Qt::TextWordWrap, m_sheet.title);
            break;
        case PagePart::Kind::Line:
            painter.setFont(style.body);
            painter.setPen(inkColour);
            painter.drawText(whole, Qt::TextWordWrap, m_sheet.lines.value(part.index));
            break;
        case PagePart::Kind::Heading:
            painter.setFont(style.heading);
            painter.setPen(titleColour);
            painter.drawText(whole, Qt::TextWordWrap, m_sheet.blocks[part.block].text);
            break;
        case PagePart::Kind::Paragraph:
            painter.setFont(style.body);
            painter.setPen(inkColour);
            painter.drawText(whole, Qt::TextWordWrap, m_sheet.blocks[part.block].text);
            break;
        case PagePart::Kind::TableHeader: {
            const Table& table = m_tables->at(part.block);
            const QList<SheetColumn>& columns = m_sheet.blocks[part.block].table.columns;
            painter.fillRect(whole, headerColour);
            painter.setFont(style.header);
            painter.setPen(inkColour);
            for (qsizetype i = 0; i < columns.size(); ++i)
                painter.drawText(table.cell(i, part.top, part.height),
                                 (columns[i].right ? Qt::AlignRight : Qt::AlignLeft) |
                                     Qt::AlignBottom | Qt::TextWordWrap,
                                 headerText(columns[i]));
            break;
        }
        case PagePart::Kind::Row: {
            const Table& table = m_tables->at(part.block);
            const SheetTable& sheetTable = m_sheet.blocks[part.block].table;
            const SheetRow& row = sheetTable.rows[part.index];
            const QStringList shown = cells(part);
            // A day row is drawn as one shaded cell across the page.
            if (row.kind == SheetRow::Kind::Day) {
                painter.fillRect(whole, dayColour);
                painter.setFont(style.bold);
                painter.setPen(inkColour);
                painter.drawText(whole.adjusted(pad, pad, -pad, -pad),
                                 Qt::AlignLeft | Qt::TextWordWrap, shown.value(0));
                break;
            }
            if (row.kind == SheetRow::Kind::Total)
                painter.fillRect(whole, totalColour);
            painter.setFont(row.kind == SheetRow::Kind::Total ? style.bold : style.body);
            painter.setPen(inkColour);
            for (qsizetype i = 0; i < shown.size() && i < sheetTable.columns.size();
                 i = nextCell(row, shown, i))
                painter.drawText(table.span(row, shown, i, part.top, part.height),
                                 (sheetTable.columns[i].right ? Qt::AlignRight : Qt::AlignLeft) |
                                     Qt::AlignTop | Qt::TextWordWrap,
                                 shown[i]);
            // A half-point rule goes under every food and total row, but not under day rows.
            painter.setPen(QPen(ruleColour, 0.5 * point));
            painter.drawLine(QPointF(0, part.top + part.height),
                             QPointF(width, part.top + part.height));
            break;
        }
        }
    }
    // The foot starts 4 points below the content and ends 2 points above the paint area's bottom.
    const QRectF foot(0, bottom + 4 * point, width, style.footMetrics.height());
    painter.setFont(style.foot);
    painter.setPen(footColour);
    // The title and the page number share the foot line, one at each side.
    painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, m_sheet.title);
    painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1 of %2").arg(index + 1).arg(pageCount()));
}
