/*
 * Collects name and content pairs in add and builds the whole archive only in finish, into a
 * libzip buffer source held in memory, then copies the finished bytes out into a QByteArray.
 * finish is const and builds a fresh archive on every call. Two entries with the same name leave
 * only the later one in the archive.
 */
#include "backup/ZipWriter.h"

#include <zip.h>

namespace {

// Turns a libzip error record into text.
QString errorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

} // namespace

void ZipWriter::add(const QString& name, const QByteArray& content)
{
    // Nothing is compressed yet; the bytes are kept until finish.
    m_entries.append({name, content});
}

Result<QByteArray> ZipWriter::finish() const
{
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source that grows as the archive is written into it.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        const QString text = errorText(&error);
        zip_error_fini(&error);
        return Error{text};
    }
    // ZIP_TRUNCATE starts from an empty archive. On failure the archive never took the buffer, so
    // it is freed here.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        const QString text = errorText(&error);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return Error{text};
    }
    zip_error_fini(&error);
    // The buffer outlives the archive: its bytes are read after zip_close.
    zip_source_keep(buffer);
    // The extra reference from zip_source_keep is why the buffer is freed here after the archive
    // is discarded.
    const auto failed = [&](const QString& text) -> Result<QByteArray> {
        zip_discard(archive);
        zip_source_free(buffer);
        return Error{text};
    };
    for (const Entry& entry : m_entries) {
        // With freep 0 the source reads entry.content in place and neither copies nor frees it, so
        // m_entries must stay unchanged until zip_close has written it.
        zip_source_t* source = zip_source_buffer(
            archive, entry.content.constData(), static_cast<zip_uint64_t>(entry.content.size()), 0);
        if (!source)
            return failed(QString::fromUtf8(zip_strerror(archive)));
        // ZIP_FL_OVERWRITE makes a repeated name replace the earlier entry instead of failing. On
        // failure the archive did not take the source, so it is freed here.
        if (zip_file_add(archive, entry.name.toUtf8().constData(), source,
                         ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return failed(QString::fromUtf8(zip_strerror(archive)));
        }
    }
    // The entries are written into the buffer only here.
    if (zip_close(archive) < 0) {
        const QString text = QString::fromUtf8(zip_strerror(archive));
        return failed(text);
    }

    QByteArray bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // After zip_close the buffer holds the finished archive; stat gives its size and open prepares
    // it for reading.
    if (zip_source_stat(buffer, &stat) < 0 || zip_source_open(buffer) < 0) {
        zip_source_free(buffer);
        return Error{QStringLiteral("The archive could not be read back.")};
    }
    bytes.resize(static_cast<qsizetype>(stat.size));
    const zip_int64_t read =
        zip_source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    // A short read is treated as a failure.
    if (read != static_cast<zip_int64_t>(bytes.size()))
        return Error{QStringLiteral("The archive could not be read back.")};
    return bytes;
}
