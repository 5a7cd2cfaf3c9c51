#pragma once

#include "reports/ReportSheet.h"

#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QStringList>

#include <memory>

class QPainter;

// One thing placed on a page, top to bottom: the title, a line under it, a
// heading, a paragraph, a table's header or one of its lines.
struct PagePart {
    enum class Kind { Title, Line, Heading, Paragraph, TableHeader, Row };
    Kind kind = Kind::Line;
    int block = -1; // the sheet's block of a heading, paragraph, header or line
    int index = -1; // the line under the title, or the table's line
    qreal top = 0;
    qreal height = 0;
    // A day's heading repeated at the top of a page the day runs onto (the line
    // itself stands on an earlier page), marked "(continued)".
    bool repeated = false;
    // A line that opens a page inside its meal and names the meal again in its
    // first cell, marked "(continued)".
    bool namesSection = false;
};

struct ReportPage {
    QList<PagePart> parts;
};

// A report laid out on pages, once, and painted page by page wherever it goes:
// the preview draws the pages that come into view, the printer and the PDF draw
// the same pages, so page n is the same page everywhere. The title and its lines
// open the first page; a table's header repeats at the top of every page it runs
// onto; a day that runs onto a new page repeats its heading and its meal there;
// a heading never ends a page alone; "Page n of m" stands at every page's foot.
// Lengths are in units of 1/300 inch from the top-left corner of the page's
// printable area; fonts are sized in those units, so the pages look the same on
// every device once the painter is scaled to it.
class ReportPages final {
public:
    // As fine as the PDF's dots; coarse enough that the font engine keeps the
    // glyphs of the body text in its cache (measuring at 1200 took twice as long).
    static constexpr int unitsPerInch = 300;

    ReportPages() = default;
    ReportPages(const ReportSheet& sheet, const QPageSize& pageSize,
                QPageLayout::Orientation orientation = QPageLayout::Portrait);

    // The page with the report's margins, in millimetres.
    const QPageLayout& pageLayout() const { return m_pageLayout; }
    // The whole sheet and the printable area on it, in units.
    QRectF fullRect() const;
    QRectF paintRect() const;

    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const ReportPage& page(int index) const { return m_pages.at(index); }
    const ReportSheet& sheet() const { return m_sheet; }

    // The texts of a page top to bottom, a line per part (a table's cells
    // separated by tabs), the foot "Page n of m" last.
    QStringList pageText(int index) const;

    // Paints page index (0 for the first) with the painter's origin at the
    // printable area's top-left corner and its scale set to units.
    void paintPage(QPainter& painter, int index) const;

    // The cells a table line shows on its page, "(continued)" marks included.
    QStringList cells(const PagePart& part) const;

    static QString continuedText(const QString& text);

private:
    struct Style;
    struct Table;
    class Flow;

    ReportSheet m_sheet;
    QPageLayout m_pageLayout;
    QList<ReportPage> m_pages;
    std::shared_ptr<const Style> m_style;
    std::shared_ptr<const QList<Table>> m_tables; // by block; empty for other blocks
};
