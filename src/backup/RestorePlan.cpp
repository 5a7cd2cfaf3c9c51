/*
 * Puts a backup in the place of the live database in two phases. prepare checks the chosen file's
 * header with plain reads and copies the file, with its write-ahead log, into a "restoring" folder
 * beside the live file. It checks version and integrity on that copy, then opens it once so the
 * schema is brought up to date, and returns a RestoreCandidate. swapIn closes the live database,
 * keeps the old file under a dated name, renames the prepared copy over the live name and reopens
 * it; each failing step reopens the live database before returning its error. Each prepare clears
 * the work folder first, so only the latest candidate's copy exists.
 */
#include "backup/RestorePlan.h"

#include "backup/BackupWords.h"
#include "backup/DatabaseCopy.h"
#include "data/BackupStore.h"
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <filesystem>
#include <system_error>

namespace {

// Unreadable: the file cannot be opened. Foreign: not SQLite, or SQLite stamped with another
// application ID. Nutrova: ours.
enum class Header { Nutrova, Foreign, Unreadable };

// The mark is read with plain file reads, so a foreign file is never opened by SQLite.
Header readHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Header::Unreadable;
    // 100 bytes is the SQLite header. The literal's explicit \0 is part of the 16-byte magic, so
    // text that begins with the same words but lacks the NUL is Foreign.
    const QByteArray header = file.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return Header::Foreign;
    // Bytes 68 to 71 of the SQLite header hold the application ID, big-endian; a sound SQLite
    // database made by another program fails this test and is Foreign.
    return qFromBigEndian<qint32>(header.constData() + 68) == Database::applicationId
               ? Header::Nutrova
               : Header::Foreign;
}

// Uses the same bytes QFile uses for the name, so the link and rename calls below reach the file
// Qt sees.
std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

RestorePlan::RestorePlan(Database& database) : m_database(database) {}

// For a time of 01:55:07 on a given day this gives the database file name, then
// ".before-restore-", then the day as yyyy-MM-dd, then "-015507".
QString RestorePlan::keptName(const QDateTime& when)
{
    return Database::fileName() + QStringLiteral(".before-restore-") +
           when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

QString RestorePlan::keptPath(const QDateTime& when) const
{
    // The kept file sits in the live file's folder, on the same disk, so a hard link to it can be
    // made.
    return QFileInfo(m_database.filePath()).absoluteDir().filePath(keptName(when));
}

QString RestorePlan::workFolder() const
{
    // The work folder is a sibling of the live file, so the prepared copy can later be renamed
    // over it without leaving the disk.
    return QFileInfo(m_database.filePath()).absoluteDir().filePath(QStringLiteral("restoring"));
}

Result<RestoreCandidate> RestorePlan::prepare(const QString& source) const
{
    const QFileInfo sourceInfo(source);
    // canonicalFilePath is empty for a missing file, so the exists() test keeps a missing source
    // from matching; such a source then fails in readHeader as Unreadable.
    if (sourceInfo.exists() &&
        sourceInfo.canonicalFilePath() == QFileInfo(m_database.filePath()).canonicalFilePath())
        return Error{backupwords::isTheLiveFile(source)};
    switch (readHeader(source)) {
    case Header::Unreadable:
        return Error{backupwords::cannotRead(source)};
    case Header::Foreign:
        return Error{backupwords::notNutrova(source)};
    case Header::Nutrova:
        break;
    }

    // Everything below works on a copy in the database's own folder, so the
    // final rename never crosses a disk and the chosen file is never written.
    QDir work(workFolder());
    // Clears what an earlier, unfinished prepare left, so the copy below meets no old file of the
    // same name.
    work.removeRecursively();
    // On failure the message names the database's folder, not the work folder.
    if (!QDir().mkpath(work.path()))
        return Error{
            backupwords::folderNotWritable(QFileInfo(m_database.filePath()).absolutePath())};
    // The copy takes the database's own file name, so Database::open on the work folder below
    // opens this copy.
    const QString prepared = work.filePath(Database::fileName());
    // Every failure from here on removes the work folder again, so a refused file leaves nothing
    // behind.
    const auto fail = [&](const QString& text) -> Result<RestoreCandidate> {
        work.removeRecursively();
        return Error{text};
    };
    QFile in(source);
    if (!in.copy(prepared)) {
        qCWarning(lcBackup).noquote() << "cannot copy" << source << ":" << in.errorString();
        return fail(backupwords::cannotWrite(prepared, in.errorString()));
    }
    // A file copied with its write-ahead log keeps the commits the log holds.
    if (QFileInfo::exists(source + QStringLiteral("-wal")))
        QFile::copy(source + QStringLiteral("-wal"), prepared + QStringLiteral("-wal"));
    // Owner read and write only, whatever permissions the source had.
    QFile::setPermissions(prepared, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Inspects the copy, so the chosen file is only ever read.
    const auto facts = BackupStore::inspect(prepared, true);
    if (!facts) {
        qCWarning(lcBackup).noquote() << "cannot read" << source << ":" << facts.error();
        return fail(backupwords::damaged(source));
    }
    // A file from a newer schema is refused before its integrity is judged.
    if (facts->userVersion > Database::schemaVersion)
        return fail(backupwords::newerVersion(source));
    // Anything other than exactly "ok" is logged in full and reported as damage.
    if (facts->integrity != QStringLiteral("ok")) {
        qCWarning(lcBackup).noquote() << "integrity check of" << source << ":" << facts->integrity;
        return fail(backupwords::damaged(source));
    }
    {
        // Opening runs the schema steps an older file lacks, on the copy.
        auto upgraded = Database::open(work.path());
        if (!upgraded) {
            qCWarning(lcBackup).noquote()
                << "cannot bring" << source << "up to date:" << upgraded.error();
            return fail(backupwords::damaged(source));
        }
        // Closing it folds its write-ahead log back into the one file.
    }
    // With the log folded into the file, the side files are stale; only the single file moves in
    // swapIn.
    QFile::remove(prepared + QStringLiteral("-wal"));
    QFile::remove(prepared + QStringLiteral("-shm"));
    // fromVersion is the schema version read before the upgrade.
    return RestoreCandidate{source, prepared, facts->userVersion, facts->accounts};
}

void RestorePlan::discard(const RestoreCandidate& candidate) const
{
    // Removes the whole work folder holding the copy, not just the file.
    QDir(QFileInfo(candidate.prepared).absolutePath()).removeRecursively();
}

Status RestorePlan::swapIn(const RestoreCandidate& candidate, const QDateTime& when,
                           Step stopAfter) const
{
    const QString live = m_database.filePath();
    const QString kept = keptPath(when);

    // Closing the last connection folds the write-ahead log into the file; a log
    // left behind belongs to another connection, and must never meet the new file.
    m_database.close();
    // A missing or empty log passes; a non-empty one means the close did not fold it in.
    if (QFileInfo(live + QStringLiteral("-wal")).size() > 0) {
        qCWarning(lcBackup) << "the write-ahead log is still held by another connection";
        if (auto s = m_database.reopen(); !s)
            qCWarning(lcBackup).noquote() << "reopen failed:" << s.error();
        return Error{backupwords::inUse()};
    }
    // Each stopAfter return leaves the steps after it undone, with no reopen.
    if (stopAfter == Step::Closed)
        return {};

    std::error_code error;
    // A hard link gives the old data a second name without copying it; the rename below replaces
    // only the live name's entry, so the kept name still holds the old file. When linking fails, a
    // full copy is tried instead.
    std::filesystem::create_hard_link(fsPath(live), fsPath(kept), error);
    if (error && !QFile::copy(live, kept)) {
        qCWarning(lcBackup).noquote() << "cannot keep" << live << "as" << kept;
        if (auto s = m_database.reopen(); !s)
            qCWarning(lcBackup).noquote() << "reopen failed:" << s.error();
        return Error{backupwords::cannotWrite(kept, QString::fromStdString(error.message()))};
    }
    if (stopAfter == Step::OldKept)
        return {};

    // Clears a link error the copy recovered from, so it is not taken for a rename failure.
    error.clear();
    // Replaces the live name in one step, so the name holds either the old file or the prepared
    // one.
    std::filesystem::rename(fsPath(candidate.prepared), fsPath(live), error);
    if (error) {
        qCWarning(lcBackup).noquote()
            << "cannot rename" << candidate.prepared << ":" << error.message().c_str();
        if (auto s = m_database.reopen(); !s)
            qCWarning(lcBackup).noquote() << "reopen failed:" << s.error();
        return Error{backupwords::restoreFailed(kept)};
    }
    // Removes the old file's shared-memory index so the new file does not open against it.
    QFile::remove(live + QStringLiteral("-shm"));
    // The prepared file has already moved out; this removes the emptied work folder.
    discard(candidate);
    if (stopAfter == Step::Swapped)
        return {};

    if (auto s = m_database.reopen(); !s) {
        // Cannot happen for a checked file; put the old one back rather than stop here.
        qCWarning(lcBackup).noquote() << "restored file did not open:" << s.error();
        // Renaming the kept file back gives the live name the old data again, and the kept name
        // disappears; the error is returned whether the second reopen works or not.
        std::filesystem::rename(fsPath(kept), fsPath(live), error);
        (void)m_database.reopen();
        return Error{backupwords::restoreFailed(kept)};
    }
    qCInfo(lcBackup).noquote() << "restored" << candidate.source << "; old file kept as" << kept;
    return {};
}
