#include "reports/ReportDocument.h"

#include "reports/ReportPainter.h"
#include <QFile>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace reportdocument {

QPageSize defaultPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

Status writePdf(const ReportSheet& sheet, const QString& title, const QString& fileName)
{
    // The old file stays as it was unless the whole new one is written.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    {
        QPdfWriter writer(&file);
        writer.setPageSize(defaultPageSize());
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Nutrova"));
        if (ReportPainter(sheet).paint(writer) == 0)
            return Error{QStringLiteral("The PDF file could not be written.")};
    }
    if (!file.commit())
        return Error{file.errorString()};
    return {};
}

Status print(const ReportSheet& sheet, QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing into a file: say why the file cannot be written before drawing.
        QFile probe(printer.outputFileName());
        if (!probe.open(QIODevice::WriteOnly))
            return Error{probe.errorString()};
    }
    if (ReportPainter(sheet).paint(printer) == 0 || printer.printerState() == QPrinter::Error)
        return Error{QStringLiteral("The printer reported an error; the report was not printed.")};
    return {};
}

Status writeText(const QString& text, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size())
        return Error{file.errorString()};
    if (!file.commit())
        return Error{file.errorString()};
    return {};
}

} // namespace reportdocument
