#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>
#include <vector>

class QIODevice;

// Reads comma-separated records from a device a block at a time, so a file of
// hundreds of thousands of lines never sits whole in memory. Fields may be
// double-quoted (quotes doubled inside, line breaks allowed); blank lines are
// passed over. A quote inside an unquoted field, text after a closing quote or
// a quote left open at the end is a damaged line: next() stops there.
class CsvStream final {
public:
    explicit CsvStream(QIODevice& device);

    // The next record; false at the end or at a damaged line (damaged() tells).
    bool next();
    // From the next record on, only the fields of these columns are copied out; the
    // others are still split, checked and counted, but field() gives them empty.
    // An empty list keeps every field.
    void keepOnly(const std::vector<int>& columns);

    int fieldCount() const { return m_count; }
    QByteArrayView field(int index) const
    {
        return index < m_count
                   ? QByteArrayView(m_fields[index].data(), qsizetype(m_fields[index].size()))
                   : QByteArrayView();
    }
    QString text(int index) const { return QString::fromUtf8(field(index)); }

    // The line the record last read begins on, counting from 1.
    qint64 line() const { return m_recordLine; }
    bool damaged() const { return m_damaged; }
    // How much of the device has been read, for progress.
    qint64 bytesRead() const { return m_bytesRead; }

private:
    bool fill();
    std::string& startField();
    template <bool all> bool read();
    bool kept(int index) const { return size_t(index) < m_keep.size() && m_keep[size_t(index)]; }

    QIODevice& m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    qint64 m_line = 1;
    qint64 m_recordLine = 0;
    bool m_damaged = false;
    bool m_end = false;
    std::vector<std::string> m_fields;
    int m_count = 0;
    std::vector<char> m_keep; // by column: copied out or not; empty: all
};
