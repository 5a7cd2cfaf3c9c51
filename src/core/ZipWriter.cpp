/*
 * Builds a ZIP archive through libzip, opened with create and truncate, and writes it on close.
 * add keeps a copy of each buffer in m_data, because the zip source only points at those bytes and
 * libzip reads them during zip_close. Once the archive is closed, whether the close worked or not,
 * m_zip is null. After that add fails and close does nothing. A writer destroyed without close
 * discards everything that was added.
 */
#include "core/ZipWriter.h"

#include <QDir>
#include <QFile>

#include <zip.h>

ZipWriter::ZipWriter(zip* archive, QString path) : m_zip(archive), m_path(std::move(path)) {}

ZipWriter::~ZipWriter()
{
    if (m_zip)
        zip_discard(m_zip);
}

Result<std::unique_ptr<ZipWriter>> ZipWriter::create(const QString& path)
{
    int code = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return Error{QStringLiteral("The archive \"%1\" cannot be written: %2")
                         .arg(QDir::toNativeSeparators(path), text)};
    }
    return std::unique_ptr<ZipWriter>(new ZipWriter(archive, path));
}

Status ZipWriter::add(const QString& name, const QByteArray& data)
{
    if (!m_zip)
        return Error{QStringLiteral("The archive is already closed.")};
    // The appended copy, not the caller's array, is what the source points at, so the caller may
    // free data right away.
    m_data.append(data);
    const QByteArray& kept = m_data.constLast();
    zip_source_t* source =
        zip_source_buffer(m_zip, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
    // ZIP_FL_OVERWRITE replaces an entry of the same name instead of failing.
    if (!source || zip_file_add(m_zip, name.toUtf8().constData(), source,
                                ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        // zip_file_add takes ownership of the source only when it succeeds, so a failed add frees
        // the source here.
        if (source)
            zip_source_free(source);
        return Error{QStringLiteral("\"%1\" cannot be added to the archive \"%2\": %3")
                         .arg(name, QDir::toNativeSeparators(m_path),
                              QString::fromUtf8(zip_strerror(m_zip)))};
    }
    return {};
}

Status ZipWriter::close()
{
    if (!m_zip)
        return {};
    // libzip writes into a temporary file beside the archive and renames it.
    if (zip_close(m_zip) != 0) {
        const QString text = QString::fromUtf8(zip_strerror(m_zip));
        // A failed zip_close leaves the handle open; discarding it releases the handle without
        // another write attempt.
        zip_discard(m_zip);
        m_zip = nullptr;
        return Error{QStringLiteral("The archive \"%1\" cannot be written: %2")
                         .arg(QDir::toNativeSeparators(m_path), text)};
    }
    m_zip = nullptr;
    // The buffers are freed only now, after libzip has read them.
    m_data.clear();
    return {};
}
