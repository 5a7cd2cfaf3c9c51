#pragma once

#include "app/SystemDialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Keeps every file and print request and answers from queues. A save or open
// answer is a file name (an empty text cancels); a print answer is the file the printer
// writes a PDF into (an empty text cancels). With a queue empty, the dialog is
// cancelled.
class RecordingDialogs final : public SystemDialogs {
public:
    QString saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    QString openFileName(QWidget* parent, const OpenFileRequest& request) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;

    void queueSaveAnswer(const QString& fileName) { m_saveAnswers.enqueue(fileName); }
    void queueOpenAnswer(const QString& fileName) { m_openAnswers.enqueue(fileName); }
    void queuePrintAnswer(const QString& pdfFile) { m_printAnswers.enqueue(pdfFile); }

    const QList<SaveFileRequest>& saveRequests() const { return m_saveRequests; }
    const QList<OpenFileRequest>& openRequests() const { return m_openRequests; }
    int printRequests() const { return m_printRequests; }

private:
    QList<SaveFileRequest> m_saveRequests;
    QList<OpenFileRequest> m_openRequests;
    int m_printRequests = 0;
    QQueue<QString> m_openAnswers;
    QQueue<QString> m_saveAnswers;
    QQueue<QString> m_printAnswers;
};
