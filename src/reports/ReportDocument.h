#pragma once

#include "core/Result.h"

#include <QPageSize>
#include <QString>

#include <memory>

class QPrinter;
class QTextDocument;

// The report as a document: laid out by QTextDocument, which breaks it into
// pages with a margin and a page number at the foot of each page when it prints.
namespace reportdocument {

std::unique_ptr<QTextDocument> make(const QString& html);

// Letter where the system measures in US units, A4 everywhere else.
QPageSize defaultPageSize();

// Writes the document as a PDF file; the system's text when the file cannot be written.
Status writePdf(const QTextDocument& document, const QString& title, const QString& fileName);

// Prints the document on the chosen printer.
Status print(const QTextDocument& document, QPrinter& printer);

// Writes the text as UTF-8; the system's text when the file cannot be written.
Status writeText(const QString& text, const QString& fileName);

} // namespace reportdocument
