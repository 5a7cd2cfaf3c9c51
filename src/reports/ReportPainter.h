#pragma once

#include "reports/ReportSheet.h"

class QPagedPaintDevice;
class QPainter;

// Lays a report out on pages and paints it on a printer, a PDF writer or the
// preview: the title and its lines on the first page, each table's header at the
// top of every page the table runs onto, a day's heading never alone at the foot
// of a page, and "Page n of m" at the foot of every page.
class ReportPainter final {
public:
    explicit ReportPainter(const ReportSheet& sheet) : m_sheet(sheet) {}

    // The number of pages the report takes on the device.
    int pageCount(QPagedPaintDevice& device) const;

    // Paints every page; the number of pages, or 0 when the device cannot be
    // painted on (a file that cannot be opened, a printer that failed).
    int paint(QPagedPaintDevice& device) const;

private:
    int flow(QPagedPaintDevice& device, QPainter* painter, int pages) const;

    const ReportSheet& m_sheet;
};
