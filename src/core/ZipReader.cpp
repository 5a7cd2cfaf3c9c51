/*
 * Reads a ZIP archive opened read-only through libzip. open turns libzip's error code into a
 * message. openEntry looks an entry up by name and opens it by index. It hands the entry out as a
 * sequential QIODevice that owns the libzip file handle and closes it on destruction. read drains
 * such a device into one QByteArray. The reader's destructor discards the archive those handles
 * read from, so every device it gave out must be destroyed before it.
 */
#include "core/ZipReader.h"

#include <QDir>
#include <QFile>

#include <zip.h>

namespace {

// A zip_error_t must be initialised from the code and finalised afterwards, so its text is copied
// into a QString before zip_error_fini.
QString libzipError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// One entry of an open archive as a sequential device.
class ZipEntryDevice final : public QIODevice {
public:
    ZipEntryDevice(zip_file_t* file, qint64 size) : m_file(file), m_size(size) {}
    ~ZipEntryDevice() override
    {
        // The device is closed as a QIODevice first, then the libzip handle it reads from is
        // released.
        QIODevice::close();
        zip_fclose(m_file);
    }

    bool isSequential() const override { return true; }
    // The uncompressed size, so readers can tell how far they are.
    qint64 size() const override { return m_size; }
    // Counts bytes not yet pulled from libzip plus those waiting in QIODevice's buffer. With size
    // 1000, 300 pulled and 100 of them still buffered, it reports 800.
    qint64 bytesAvailable() const override { return m_size - m_read + QIODevice::bytesAvailable(); }

protected:
    // Each call pulls at most maxSize decompressed bytes. libzip gives 0 at the end of the entry
    // and a negative count on failure; on failure its message becomes the device's error string.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const zip_int64_t n = zip_fread(m_file, data, static_cast<zip_uint64_t>(maxSize));
        if (n < 0) {
            setErrorString(QString::fromUtf8(zip_error_strerror(zip_file_get_error(m_file))));
            return -1;
        }
        m_read += n;
        return n;
    }
    // Writing is refused; openEntry opens the device read-only.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    qint64 m_size;
    qint64 m_read = 0;
};

} // namespace

ZipReader::ZipReader(zip* archive, QString path) : m_zip(archive), m_path(std::move(path)) {}

ZipReader::~ZipReader()
{
    // zip_discard closes the archive without writing anything back.
    zip_discard(m_zip);
}

bool ZipReader::looksLikeZip(const QString& path)
{
    QFile file(path);
    // Only the first four bytes are compared. A file that cannot be opened, or is shorter than
    // four bytes, gives false.
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

Result<std::unique_ptr<ZipReader>> ZipReader::open(const QString& path)
{
    int code = 0;
    // encodeName gives the path in the local 8-bit file-name encoding that zip_open takes.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return Error{QStringLiteral("The archive \"%1\" cannot be read: %2")
                         .arg(QDir::toNativeSeparators(path), libzipError(code))};
    return std::unique_ptr<ZipReader>(new ZipReader(archive, path));
}

QStringList ZipReader::entryNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // A null name is skipped, so the list can be shorter than the entry count.
        // ZIP_FL_ENC_GUESS has libzip hand names back as UTF-8.
        if (const char* name = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names << QString::fromUtf8(name);
    }
    return names;
}

Result<std::unique_ptr<QIODevice>> ZipReader::openEntry(const QString& name) const
{
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_file_t* file = nullptr;
    // zip_stat finds the entry's index and size. If it fails, file stays null and the error below
    // carries libzip's message.
    if (zip_stat(m_zip, utf8.constData(), 0, &stat) == 0)
        file = zip_fopen_index(m_zip, stat.index, 0);
    if (!file)
        return Error{QStringLiteral("\"%1\" cannot be read from the archive \"%2\": %3")
                         .arg(name, QDir::toNativeSeparators(m_path),
                              QString::fromUtf8(zip_strerror(m_zip)))};
    auto device = std::make_unique<ZipEntryDevice>(
        file, (stat.valid & ZIP_STAT_SIZE) ? static_cast<qint64>(stat.size) : 0);
    device->open(QIODevice::ReadOnly);
    return std::unique_ptr<QIODevice>(std::move(device));
}

Result<QByteArray> ZipReader::read(const QString& name) const
{
    auto device = openEntry(name);
    if (!device)
        return Error{device.error()};
    const QByteArray data = device.value()->readAll();
    // A read error is turned into a failure only when fewer bytes arrived than the entry's stated
    // size.
    if (!device.value()->errorString().isEmpty() && data.size() < device.value()->size())
        return Error{
            QStringLiteral("\"%1\" in the archive \"%2\" is damaged: %3")
                .arg(name, QDir::toNativeSeparators(m_path), device.value()->errorString())};
    return data;
}
