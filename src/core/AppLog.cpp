/*
 * Keeps one process-wide State, guarded by a mutex that every public function locks, holding the
 * log file's path and the last fault's two texts. append rotates the file when it has reached
 * rotateAt and then writes one timestamped UTF-8 line. fault remembers its pair, logs it and
 * always prints it to stderr, even with no file open. detailsFor returns the remembered engine
 * text only when a message contains the remembered sentence.
 */
#include "core/AppLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cstdio>

namespace applog {

namespace {

struct State {
    QMutex mutex;
    QString path;
    QString lastSentence;
    QString lastEngineText;
};

State& state()
{
    // Built on first use, so a call before open already finds a State with an empty path.
    static State s;
    return s;
}

void append(State& s, const QString& line)
{
    // An empty path, before open or after close, drops the line.
    if (s.path.isEmpty())
        return;
    // The size is checked before writing, so the file can end one line past the limit; only one
    // older file, ".1", is kept.
    if (QFileInfo(s.path).size() >= rotateAt) {
        const QString old = s.path + QStringLiteral(".1");
        QFile::remove(old);
        QFile::rename(s.path, old);
    }
    QFile file(s.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    // One line per call: an ISO timestamp with milliseconds, a space, then the text.
    file.write((stamp + u' ' + line + u'\n').toUtf8());
}

} // namespace

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

void open(const QString& folder)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    QDir().mkpath(folder);
    s.path = QDir(folder).filePath(QStringLiteral("nutrova.log"));
}

void close()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.path.clear();
}

QString filePath()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.path;
}

void note(const QString& line)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    append(s, line);
}

void fault(const QString& sentence, const QString& engineText)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // Remembered even when no file is open, so message details work without a log.
    s.lastSentence = sentence;
    s.lastEngineText = engineText;
    const QString line = QStringLiteral("fault: %1 [%2]").arg(sentence, engineText);
    append(s, line);
    std::fprintf(stderr, "nutrova: %s\n", line.toLocal8Bit().constData());
}

QString detailsFor(const QString& messageText)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    // An empty sentence never matches, and the sentence only has to appear somewhere in the
    // message text.
    if (s.lastSentence.isEmpty() || !messageText.contains(s.lastSentence))
        return {};
    return s.lastEngineText;
}

} // namespace applog
