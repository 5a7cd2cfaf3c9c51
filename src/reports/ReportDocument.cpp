/*
 * Sends a laid-out ReportPages to its outputs. paint is shared by them all: it applies the pages'
 * layout to the device, scales report units to the device's dots per inch and draws the chosen
 * pages one per device page. writePdf draws every page through a QPdfWriter over a QSaveFile.
 * print lays the report out again when the printer's paper differs, then takes the dialog's pages
 * and checks the output file before drawing. writeText saves UTF-8 text through a QSaveFile in the
 * same way.
 */
#include "reports/ReportDocument.h"

#include "reports/ReportPages.h"

#include <QFile>
#include <QLocale>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <optional>

namespace reportdocument {

QPageSize defaultPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

QList<int> chosenPages(const QPrinter& printer, int pageCount)
{
    // Qt leaves the range to the program: "Pages from 2 to 3" arrives as page ranges.
    const QPageRanges ranges = printer.pageRanges();
    QList<int> chosen;
    // Pages are numbered from 1. A range of 2 to 9 on a 5-page report yields 2, 3, 4 and 5, and a
    // range wholly past the end yields an empty list.
    for (int page = 1; page <= pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            chosen << page;
    }
    return chosen;
}

bool paint(const ReportPages& pages, QPagedPaintDevice& device, const QList<int>& chosen)
{
    device.setPageLayout(pages.pageLayout());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Each axis uses its own resolution, so a device whose horizontal and vertical dpi differ
    // still draws the page at its true size.
    const qreal scale = device.logicalDpiX() / qreal(ReportPages::unitsPerInch);
    const qreal scaleY = device.logicalDpiY() / qreal(ReportPages::unitsPerInch);
    bool first = true;
    for (int page : chosen) {
        // The device is already on its first page, so a new page is requested only before the
        // second and later pages.
        if (!first && !device.newPage())
            return false;
        first = false;
        // Save and restore keep the scale from piling up from one page to the next.
        painter.save();
        painter.scale(scale, scaleY);
        // paintPage counts from 0, while chosen counts from 1.
        pages.paintPage(painter, page - 1);
        painter.restore();
    }
    return painter.end();
}

Status writePdf(const ReportPages& pages, const QString& title, const QString& fileName)
{
    // The old file stays as it was unless the whole new one is written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    {
        QPdfWriter writer(&file);
        // At 300 dpi the scale in paint is 300 / unitsPerInch on both axes.
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Nutrova"));
        QList<int> all;
        for (int page = 1; page <= pages.pageCount(); ++page)
            all << page;
        if (!paint(pages, writer, all))
            return Error{QStringLiteral("The PDF file could not be written.")};
    }
    if (!file.commit())
        return Error{file.errorString()};
    return {};
}

Result<int> print(const ReportPages& pages, QPrinter& printer)
{
    // Paper of another size or turned: the report is laid out again for it.
    const QPageLayout paper = printer.pageLayout();
    std::optional<ReportPages> relaid;
    // Sizes are compared as sizes and the orientation is compared too; when both match, the given
    // pages are used as they are.
    if (!paper.pageSize().isEquivalentTo(pages.pageLayout().pageSize()) ||
        paper.orientation() != pages.pageLayout().orientation())
        relaid.emplace(pages.sheet(), paper.pageSize(), paper.orientation());
    const ReportPages& laidOut = relaid ? *relaid : pages;
    // Page numbers are checked against the layout actually printed, so the dialog's numbers refer
    // to pages of this paper.
    const QList<int> chosen = chosenPages(printer, laidOut.pageCount());
    if (chosen.isEmpty())
        return Error{QStringLiteral("The pages chosen lie past the report's last page (page "
                                    "%1): nothing was printed.")
                         .arg(laidOut.pageCount())};
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing into a file: say why the file cannot be written before drawing.
        QFile probe(printer.outputFileName());
        if (!probe.open(QIODevice::WriteOnly))
            return Error{probe.errorString()};
    }
    // A failed paint and a printer left in its Error state both count as failure.
    if (!paint(laidOut, printer, chosen) || printer.printerState() == QPrinter::Error)
        return Error{QStringLiteral("The printer reported an error; the report was not printed.")};
    // With pages 2 to 3 chosen on a longer report, this returns 2.
    return static_cast<int>(chosen.size());
}

Status writeText(const QString& text, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    const QByteArray bytes = text.toUtf8();
    // A short write is a failure; the QSaveFile is then dropped uncommitted and any old file stays
    // as it was.
    if (file.write(bytes) != bytes.size())
        return Error{file.errorString()};
    if (!file.commit())
        return Error{file.errorString()};
    return {};
}

} // namespace reportdocument
