/*
 * Manages dated copies of the database in a "backups" folder beside it. makeDaily and
 * makeBeforeChange both go through writeToday, which makes the folder, writes the copy and then
 * prunes. list reads the folder by file name, newest first; goodBackups and prune build on it.
 */
#include "backup/AutomaticBackups.h"

#include "backup/BackupRetention.h"
#include "backup/BackupWords.h"
#include "backup/DatabaseCopy.h"
#include "data/BackupStore.h"
#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The one format both names the files and reads the names back, so the two always agree.
const QString dayFormat = QStringLiteral("yyyy-MM-dd");

QDate dayOf(const QString& fileName)
{
    // Only an exact name match counts; a day that cannot exist, such as month 13, makes fromString
    // give an invalid date, which list skips.
    static const QRegularExpression pattern(
        QStringLiteral("^Nutrova-(\\d{4}-\\d{2}-\\d{2})\\.mdb$"));
    const auto match = pattern.match(fileName);
    return match.hasMatch() ? QDate::fromString(match.captured(1), dayFormat) : QDate();
}

} // namespace

// The folder sits beside the database file; a relative database path is resolved against the
// current directory.
AutomaticBackups::AutomaticBackups(const QString& databaseFile)
    : m_folder(QFileInfo(databaseFile).absoluteDir().filePath(QStringLiteral("backups")))
{}

QString AutomaticBackups::fileNameFor(const QDate& day)
{
    return QStringLiteral("Nutrova-%1.mdb").arg(day.toString(dayFormat));
}

Result<bool> AutomaticBackups::makeDaily(Database& database, const QDate& today) const
{
    // When today's file already exists, nothing is written or pruned and the result is false.
    if (QFileInfo::exists(QDir(m_folder).filePath(fileNameFor(today))))
        return false;
    if (auto s = writeToday(database, today, QStringLiteral("first start of the day")); !s)
        return Error{s.error()};
    return true;
}

Status AutomaticBackups::makeBeforeChange(Database& database, const QDate& today,
                                          const QString& what) const
{
    return writeToday(database, today, what);
}

Status AutomaticBackups::writeToday(Database& database, const QDate& today,
                                    const QString& what) const
{
    const QString target = QDir(m_folder).filePath(fileNameFor(today));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        qCWarning(lcBackup).noquote() << "cannot make" << m_folder << "(" << what << ")";
        return Error{backupwords::cannotMakeFolder(m_folder)};
    }
    // A failed copy is handed back unchanged, and no pruning follows.
    if (auto s = databasecopy::write(database, target, false); !s) {
        qCWarning(lcBackup).noquote() << "no copy made (" << what << ")";
        return s;
    }
    qCInfo(lcBackup).noquote() << "automatic backup (" << what << ") written:" << target;
    // Pruning runs after every successful write; the days it removed are dropped here.
    prune();
    return {};
}

bool AutomaticBackups::exist() const
{
    return !list().isEmpty();
}

QList<AutomaticBackup> AutomaticBackups::list(bool withAccounts) const
{
    QList<AutomaticBackup> found;
    // Sorted by name, which for yyyy-MM-dd names is oldest first; prepend below turns that into
    // newest first.
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("Nutrova-*.mdb")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        const QDate day = dayOf(file.fileName());
        if (!day.isValid())
            continue;
        AutomaticBackup backup{file.absoluteFilePath(), day, file.size(), {}};
        if (withAccounts) {
            // When the summary cannot be read, accounts stays empty and the backup is still
            // listed.
            if (const auto facts = BackupStore::summary(backup.path))
                backup.accounts = facts->accounts;
        }
        found.prepend(backup);
    }
    return found;
}

QList<AutomaticBackup> AutomaticBackups::goodBackups() const
{
    QList<AutomaticBackup> good;
    // Taken by value so accounts can be set on the copy that is kept.
    for (AutomaticBackup backup : list()) {
        const auto facts = BackupStore::inspect(backup.path);
        // A file is good only when it can be inspected, has this database's application id, has a
        // version no newer than the schema, and reports integrity exactly "ok".
        if (facts && facts->applicationId == Database::applicationId &&
            facts->userVersion <= Database::schemaVersion &&
            facts->integrity == QStringLiteral("ok")) {
            backup.accounts = facts->accounts;
            good.append(backup);
        }
    }
    return good;
}

QList<QDate> AutomaticBackups::prune() const
{
    const QList<AutomaticBackup> all = list();
    QList<QDate> days;
    for (const AutomaticBackup& backup : all)
        days.append(backup.day);
    const QList<QDate> keep = backupretention::kept(days);
    QList<QDate> removed;
    for (const AutomaticBackup& backup : all) {
        // One file per day, so the day alone identifies a backup.
        if (keep.contains(backup.day))
            continue;
        // A file that cannot be removed is logged and left in place, and its day is not reported.
        if (QFile::remove(backup.path))
            removed.append(backup.day);
        else
            qCWarning(lcBackup).noquote() << "cannot remove old backup" << backup.path;
    }
    return removed;
}
