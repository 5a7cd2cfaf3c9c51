/*
 * Parses CSV a block at a time. fill loads up to 1 MiB from the device into m_buffer, and read
 * walks the bytes through a four-state machine, splitting fields into std::string slots reused
 * from record to record and counting lines, quoted line breaks included. next picks one of two
 * instances of read: one copies every field, the other copies only the columns keepOnly marked.
 * Once damage is found it stays set, and every later next returns false. Outside quotes a carriage
 * return is dropped wherever it falls, so "a\rb" reads as "ab".
 */
#include "core/CsvStream.h"

#include <QIODevice>

namespace {
// 1 MiB per read.
constexpr qint64 blockSize = 1 << 20;
}

CsvStream::CsvStream(QIODevice& device) : m_device(device) {}

bool CsvStream::fill()
{
    // Once the device has reported its end, it is not read again.
    if (m_end)
        return false;
    m_buffer.resize(blockSize);
    const qint64 n = m_device.read(m_buffer.data(), blockSize);
    // A read of 0 is the end of data; a negative read also marks the stream damaged.
    if (n <= 0) {
        m_buffer.clear();
        m_pos = 0;
        m_end = true;
        // A device that fails part way is a damaged file, not a short one.
        if (n < 0)
            m_damaged = true;
        return false;
    }
    // Trims the buffer to what was read, so m_pos < size marks the bytes still unparsed.
    m_buffer.resize(n);
    m_pos = 0;
    m_bytesRead += n;
    return true;
}

std::string& CsvStream::startField()
{
    // A new slot is added only when a record has more fields than any before it; cleared strings
    // keep their capacity for reuse.
    if (m_count == int(m_fields.size()))
        m_fields.emplace_back();
    std::string& field = m_fields[m_count++];
    field.clear();
    return field;
}

void CsvStream::keepOnly(const std::vector<int>& columns)
{
    m_keep.clear();
    // Negative columns are skipped; {0, 3} gives m_keep = [1, 0, 0, 1].
    for (const int column : columns) {
        if (column < 0)
            continue;
        if (size_t(column) >= m_keep.size())
            m_keep.resize(size_t(column) + 1, 0);
        m_keep[size_t(column)] = 1;
    }
    // An empty list keeps every field, as before.
}

bool CsvStream::next()
{
    return m_keep.empty() ? read<true>() : read<false>();
}

template <bool all> bool CsvStream::read()
{
    // Damage is sticky: no further record is read after it.
    if (m_damaged)
        return false;
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    for (;;) {
        m_count = 0;
        // Reaching the end between records is the normal end of data.
        if (m_pos >= m_buffer.size() && !fill())
            return false;
        m_recordLine = m_line;
        std::string* field = &startField();
        bool keep = all || kept(0);
        State state = State::FieldStart;
        bool quotedSeen = false;
        bool textSeen = false;
        bool ended = false;
        while (!ended) {
            // If the data ends inside quotes, the record is damaged; otherwise a final line
            // without a line break is still a record.
            if (m_pos >= m_buffer.size() && !fill()) {
                if (m_damaged || state == State::Quoted) {
                    m_damaged = true;
                    return false;
                }
                break;
            }
            const char* data = m_buffer.constData();
            const qsizetype size = m_buffer.size();
            while (m_pos < size) {
                const char c = data[m_pos++];
                // Inside quotes, commas and line breaks are data.
                if (state == State::Quoted) {
                    if (c == '"')
                        state = State::QuoteInQuoted;
                    else {
                        if (c == '\n')
                            ++m_line;
                        if (all || keep)
                            field->push_back(c);
                    }
                    continue;
                }
                // The new field's column is m_count - 1, since startField has already counted it.
                if (c == ',') {
                    field = &startField();
                    if constexpr (!all)
                        keep = kept(m_count - 1);
                    state = State::FieldStart;
                } else if (c == '\n') {
                    ++m_line;
                    ended = true;
                    break;
                } else if (c == '\r') {
                    // Part of a line end; the "\n" that follows ends the record.
                } else if (c == '"') {
                    // A quote opens a field only at its start; two quotes inside a quoted field
                    // give one, and a quote after unquoted text, as in ab"c, is damage.
                    if (state == State::FieldStart) {
                        state = State::Quoted;
                        quotedSeen = true;
                    } else if (state == State::QuoteInQuoted) {
                        if (all || keep)
                            field->push_back('"');
                        state = State::Quoted;
                    } else {
                        m_damaged = true;
                        return false;
                    }
                } else if (state == State::QuoteInQuoted) {
                    // Text after a closing quote, as in "ab"c, is damage.
                    m_damaged = true;
                    return false;
                } else {
                    if (all || keep)
                        field->push_back(c);
                    // textSeen notes unquoted text even in a field that is not kept, so a line
                    // with only a dropped column still counts as a record.
                    textSeen = true;
                    state = State::Unquoted;
                }
            }
        }
        // A blank line is no record.
        // (Kept or not, a field that took a character is not blank.)
        const bool blank = all ? m_fields[0].empty() : !textSeen;
        // A blank record has one empty field and no quotes; a line of just "" or just "," is still
        // a record.
        if (m_count == 1 && blank && !quotedSeen) {
            // A blank last line at the end of data ends reading; any other blank line is passed
            // over.
            if (!ended && m_pos >= m_buffer.size() && m_end)
                return false;
            continue;
        }
        return true;
    }
}
