/*
 * Reads a download's CSV files either from a folder on disk or from a ZIP archive. For an archive,
 * open() indexes every file entry once, under its own lower-cased name, so has() and openFile()
 * find a file whatever its case or folder inside the archive; for a folder, the name is joined to
 * the folder exactly as given.
 */
#include "foodimport/ImportSource.h"

#include "core/ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ImportSource::~ImportSource() = default;

Result<std::unique_ptr<ImportSource>> ImportSource::open(const QString& path)
{
    std::unique_ptr<ImportSource> source(new ImportSource);
    if (QFileInfo(path).isDir()) {
        source->m_folder = path;
        return source;
    }
    auto zip = ZipReader::open(path);
    if (!zip)
        return Error{zip.error()};
    source->m_zip = std::move(zip.value());
    const QStringList names = source->m_zip->entryNames();
    for (const QString& entry : names) {
        // Folder entries of the archive end in a slash and hold no data.
        if (entry.endsWith(u'/'))
            continue;
        const QString file = entry.section(u'/', -1).toLower();
        const QString known = source->m_entries.value(file);
        // The shallowest entry wins: of "a/food.csv" and "a/b/food.csv" the one with a single
        // slash stays, in either listing order; at equal depth the first one listed stays.
        if (known.isEmpty() || known.count(u'/') > entry.count(u'/'))
            source->m_entries.insert(file, entry);
    }
    return source;
}

bool ImportSource::has(const QString& fileName) const
{
    if (m_zip)
        return m_entries.contains(fileName.toLower());
    return QFileInfo(QDir(m_folder).filePath(fileName)).isFile();
}

Result<std::unique_ptr<QIODevice>> ImportSource::openFile(const QString& fileName) const
{
    if (m_zip)
        return m_zip->openEntry(m_entries.value(fileName.toLower()));
    auto file = std::make_unique<QFile>(QDir(m_folder).filePath(fileName));
    if (!file->open(QIODevice::ReadOnly))
        return Error{QStringLiteral("%1 cannot be read: %2").arg(fileName, file->errorString())};
    return std::unique_ptr<QIODevice>(std::move(file));
}
