/*
 * Stands in for the system dialogs: each call records its request, then takes the next queued
 * answer, and an empty answer or an empty queue cancels.
 */
#include "support/RecordingDialogs.h"

#include <QPrinter>

QString RecordingDialogs::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    Q_UNUSED(parent);
    m_saveRequests.append(request);
    return m_saveAnswers.isEmpty() ? QString() : m_saveAnswers.dequeue();
}

QString RecordingDialogs::openFileName(QWidget* parent, const OpenFileRequest& request)
{
    Q_UNUSED(parent);
    m_openRequests.append(request);
    return m_openAnswers.isEmpty() ? QString() : m_openAnswers.dequeue();
}

bool RecordingDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    Q_UNUSED(parent);
    // The count goes up before the answer is taken, so cancelled print requests are counted too.
    ++m_printRequests;
    const QString file = m_printAnswers.isEmpty() ? QString() : m_printAnswers.dequeue();
    if (file.isEmpty())
        return false;
    // No printer in a test: the printer writes a PDF file instead.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}
