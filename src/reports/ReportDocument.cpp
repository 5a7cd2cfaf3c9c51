#include "reports/ReportDocument.h"

#include <QFile>
#include <QFont>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

namespace reportdocument {

std::unique_ptr<QTextDocument> make(const QString& html)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8.5);
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 15pt; color: #2e6b3f; } "
                       "h2 { font-size: 11pt; color: #2e6b3f; } th { font-weight: bold; }"));
    document->setHtml(html);
    return document;
}

QPageSize defaultPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

Status writePdf(const QTextDocument& document, const QString& title, const QString& fileName)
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
        document.print(&writer);
    }
    if (!file.commit())
        return Error{file.errorString()};
    return {};
}

Status print(const QTextDocument& document, QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printing into a file: say why the file cannot be written before drawing.
        QFile probe(printer.outputFileName());
        if (!probe.open(QIODevice::WriteOnly))
            return Error{probe.errorString()};
    }
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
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
