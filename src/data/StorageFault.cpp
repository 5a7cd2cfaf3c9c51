/*
 * Maps an SQLite result code to one of seven causes and builds from it the message a person sees:
 * what happened, whether anything was saved, and what to do. translate puts these together for a
 * QSqlError. It keeps the engine's text and code as the logged details, and for a cause it cannot
 * name it quotes the engine's own words in the sentence. isWrite picks the save or the read
 * wording from the statement's text.
 */
#include "data/StorageFault.h"

#include "core/AppLog.h"

namespace storagefault {

namespace {

// SQLite's primary result codes that a person can do something about.
constexpr int sqlitePerm = 3;
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteReadOnly = 8;
constexpr int sqliteIoErr = 10;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteCantOpen = 14;
constexpr int sqliteAuth = 23;
constexpr int sqliteNotADb = 26;

// Each cause supplies the second half of the sentence, after the semicolon. Other points to the
// details, which translate logs.
QString actionOf(Cause cause)
{
    switch (cause) {
    case Cause::Full:
        return QStringLiteral("free some space and try again.");
    case Cause::ReadOnly:
        return QStringLiteral("give your user account permission to write the database file "
                              "and its folder, then start Nutrova again.");
    case Cause::Busy:
        return QStringLiteral("close the other program (or the other Nutrova) and try again.");
    case Cause::Damaged:
        return QStringLiteral("close Nutrova and put back a backup of the database.");
    case Cause::Disk:
        return QStringLiteral("check the disk and try again.");
    case Cause::Unreachable:
        return QStringLiteral("check that the file is in its place and that you may use it, "
                              "then start Nutrova again.");
    case Cause::Other:
        break;
    }
    return QStringLiteral("the details say more.");
}

} // namespace

Cause causeOfCode(int sqliteCode)
{
    // Masking keeps the primary code of an extended one: 266 & 0xff = 10, which gives Disk.
    switch (sqliteCode & 0xff) {
    case sqliteFull:
        return Cause::Full;
    case sqliteReadOnly:
        return Cause::ReadOnly;
    case sqliteBusy:
    // Both lock codes share the wording of Busy.
    case sqliteLocked:
        return Cause::Busy;
    case sqliteCorrupt:
    case sqliteNotADb:
        return Cause::Damaged;
    case sqliteIoErr:
        return Cause::Disk;
    case sqlitePerm:
    case sqliteCantOpen:
    case sqliteAuth:
        return Cause::Unreachable;
    default:
        return Cause::Other;
    }
}

Cause causeOf(const QSqlError& error)
{
    bool ok = false;
    // A native code that is empty or not a number cannot be mapped and falls to Other.
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? causeOfCode(code) : Cause::Other;
}

QString causePhrase(Cause cause)
{
    switch (cause) {
    case Cause::Full:
        return QStringLiteral("the disk is full");
    case Cause::ReadOnly:
        return QStringLiteral("the database can only be read");
    case Cause::Busy:
        return QStringLiteral("the database is in use by another program");
    case Cause::Damaged:
        return QStringLiteral("the database file is damaged");
    case Cause::Disk:
        return QStringLiteral("the disk could not be read or written");
    case Cause::Unreachable:
        return QStringLiteral("the database file cannot be reached");
    case Cause::Other:
        break;
    }
    return QStringLiteral("the database refused the request");
}

QString sentence(Cause cause, bool write)
{
    // The action follows the semicolon, so each action begins lower case and ends with its own
    // full stop.
    if (write)
        return QStringLiteral("Nutrova could not save your change: %1. Nothing was saved; %2")
            .arg(causePhrase(cause), actionOf(cause));
    return QStringLiteral("Nutrova could not read your data: %1. Nothing was changed; %2")
        .arg(causePhrase(cause), actionOf(cause));
}

Error translate(const QSqlError& error, bool write)
{
    QString engine = error.text().trimmed();
    // The logged details get the native code appended, as " (SQLite code 13)".
    if (!error.nativeErrorCode().isEmpty())
        engine += QStringLiteral(" (SQLite code %1)").arg(error.nativeErrorCode());
    const Cause cause = causeOf(error);
    QString text = sentence(cause, write);
    // Only for Other is the phrase followed by the engine's words. "the database refused the
    // request." becomes "the database refused the request (\"...\")."; the replace looks for the
    // phrase together with its full stop, which occurs once in the sentence.
    if (cause == Cause::Other) {
        // A refusal no person can mend (a rule of the file, a statement it
        // does not know) has no better words than the engine's own.
        QString reported = error.databaseText().trimmed();
        // The database's own text comes first, and the combined text() is used when the database's
        // is empty.
        if (reported.isEmpty())
            reported = error.text().trimmed();
        if (!reported.isEmpty())
            text = text.replace(causePhrase(cause) + u'.',
                                causePhrase(cause) + QStringLiteral(" (\"%1\").").arg(reported));
    }
    // The fault is logged before the error is returned, so every translated error leaves a log
    // entry with the engine's details.
    applog::fault(text, engine);
    return Error{text};
}

bool isWrite(const QString& statement)
{
    const QString head = statement.trimmed().left(8).toUpper();
    return !(head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH")) ||
             head.startsWith(QLatin1String("EXPLAIN")));
}

} // namespace storagefault
