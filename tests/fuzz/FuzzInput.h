#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes as texts: UTF-8, fields split at NUL bytes, so one input
// fills several boxes of a form.
inline QStringList fuzzFields(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))
        .split(QChar(u'\0'));
}

inline QString fieldAt(const QStringList& fields, qsizetype i)
{
    return i < fields.size() ? fields.at(i) : QString();
}

// A property that must hold: stops the run so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
