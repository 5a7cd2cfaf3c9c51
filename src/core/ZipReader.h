#pragma once

#include "core/Result.h"

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

struct zip;

// Reads a ZIP archive through libzip. An entry is read as a sequential device,
// so a large file inside the archive is streamed, never held whole in memory.
// The devices it hands out must not outlive it.
class ZipReader final {
public:
    static Result<std::unique_ptr<ZipReader>> open(const QString& path);
    ~ZipReader();
    Q_DISABLE_COPY_MOVE(ZipReader)

    // The names of the entries as stored, folders included ("a/food.csv").
    QStringList entryNames() const;
    // The entry of that name, opened for reading.
    Result<std::unique_ptr<QIODevice>> openEntry(const QString& name) const;
    // The whole entry; for small files.
    Result<QByteArray> read(const QString& name) const;

    // Whether the file starts as a ZIP archive does ("PK\3\4").
    static bool looksLikeZip(const QString& path);

private:
    explicit ZipReader(zip* archive, QString path);

    zip* m_zip;
    QString m_path;
};
