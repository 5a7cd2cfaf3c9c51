#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

struct zip;

// Writes a ZIP archive through libzip: entries are collected, and the archive is
// written when it is closed. A failed close leaves no half-written archive
// behind under the name.
class ZipWriter final {
public:
    static Result<std::unique_ptr<ZipWriter>> create(const QString& path);
    ~ZipWriter();
    Q_DISABLE_COPY_MOVE(ZipWriter)

    // Adds an entry (compressed); a name already added is replaced.
    Status add(const QString& name, const QByteArray& data);
    // Writes the archive; nothing is written when it is not called.
    Status close();

private:
    explicit ZipWriter(zip* archive, QString path);

    zip* m_zip;
    QString m_path;
    // libzip reads the data only when the archive is written.
    QList<QByteArray> m_data;
};
