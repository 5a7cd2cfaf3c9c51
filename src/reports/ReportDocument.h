#pragma once

#include "core/Result.h"

#include <QPageSize>
#include <QString>

class QPrinter;
struct ReportSheet;

// Where a report goes: a PDF file, a printer, a CSV file.
namespace reportdocument {

// Letter where the system measures in US units, A4 everywhere else.
QPageSize defaultPageSize();

// Writes the report as a PDF file; the system's text when the file cannot be written.
Status writePdf(const ReportSheet& sheet, const QString& title, const QString& fileName);

// Prints the report on the chosen printer.
Status print(const ReportSheet& sheet, QPrinter& printer);

// Writes the text as UTF-8; the system's text when the file cannot be written.
Status writeText(const QString& text, const QString& fileName);

} // namespace reportdocument
