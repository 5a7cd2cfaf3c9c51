#pragma once

#include "core/Result.h"

#include <QList>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPrinter;
class ReportPages;

// Where a report goes: a PDF file, a printer, a CSV file.
namespace reportdocument {

// Letter where the system measures in US units, A4 everywhere else.
QPageSize defaultPageSize();

// The pages the print dialog chose, numbered from 1, in order: every page of the
// report unless a range was chosen; pages past the report's end are left out.
QList<int> chosenPages(const QPrinter& printer, int pageCount);

// Paints the pages (numbered from 1) on the device, a page of the device each;
// false when the device cannot be painted on.
bool paint(const ReportPages& pages, QPagedPaintDevice& device, const QList<int>& chosen);

// Writes every page of the report as a PDF file; the system's text when the
// file cannot be written.
Status writePdf(const ReportPages& pages, const QString& title, const QString& fileName);

// Prints the pages chosen in the print dialog, numbered as in the whole report;
// the number of pages printed.
Result<int> print(const ReportPages& pages, QPrinter& printer);

// Writes the text as UTF-8; the system's text when the file cannot be written.
Status writeText(const QString& text, const QString& fileName);

} // namespace reportdocument
