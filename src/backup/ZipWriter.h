#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Builds a ZIP archive in memory (libzip), so the caller can write it through
// QSaveFile: a failed write then leaves no half archive behind.
class ZipWriter final {
public:
    // Adds a file under name (UTF-8, no folders needed), compressed.
    void add(const QString& name, const QByteArray& content);

    // The whole archive, or libzip's error.
    Result<QByteArray> finish() const;

private:
    struct Entry {
        QString name;
        QByteArray content;
    };
    QList<Entry> m_entries;
};
