/*
 * Replaces a damaged database with the newest good automatic backup once the person agrees. The
 * damaged file and its -wal and -shm journals are renamed aside under a timestamped name, and each
 * rename is recorded so that a later failure can undo them in reverse order. The backup is then
 * copied to a temporary name and renamed onto the database path. Any failed step puts the moved
 * files back and tells the person.
 */
#include "backup/DamagedFileOffer.h"

#include "backup/AutomaticBackups.h"
#include "core/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace damagedfile {

namespace {

// The journal files belong to the damaged file: left behind, SQLite would play
// them into the copy put in its place.
const QStringList& partsOfAFile()
{
    // The empty suffix stands for the database file itself, so it is moved first and its journals
    // after it.
    static const QStringList parts{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return parts;
}

// Renames each moved file from its new name back to its old one, the latest move first, so the
// database file itself goes back last.
void putBack(const QList<QPair<QString, QString>>& moved)
{
    for (auto it = moved.crbegin(); it != moved.crend(); ++it)
        QFile::rename(it->second, it->first);
}

} // namespace

QString keptName(const QString& databasePath, const QDateTime& now)
{
    // The seconds in the stamp give two damaged files kept within the same minute different names.
    return databasePath + QStringLiteral(".damaged-") +
           now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

bool offerBackup(const QString& databasePath, Messages& messages, const QDateTime& now)
{
    const QList<AutomaticBackup> good = AutomaticBackups(databasePath).goodBackups();
    if (good.isEmpty())
        return false;
    const AutomaticBackup& newest = good.first();
    const QString kept = keptName(databasePath, now);
    const QString question =
        QStringLiteral("Nutrova has a good automatic backup of your data from %1. Put it in "
                       "place of the damaged database? The damaged file is kept beside it as "
                       "\"%2\"; what was entered after %1 is not in the backup.")
            .arg(QLocale().toString(newest.day, QLocale::LongFormat), QFileInfo(kept).fileName());
    if (!messages.ask(question, MessageIcon::Question, MessageAnswer::Yes))
        return false;

    QList<QPair<QString, QString>> moved;
    for (const QString& part : partsOfAFile()) {
        const QString from = databasePath + part;
        // An absent part, such as a journal that does not exist, is skipped and not recorded, so
        // putBack never tries to rename it.
        if (!QFileInfo::exists(from))
            continue;
        if (!QFile::rename(from, kept + part)) {
            putBack(moved);
            messages.inform(
                QStringLiteral("Nutrova could not move the damaged database \"%1\" aside. "
                               "Nothing was changed; check that you may write its folder.")
                    .arg(QDir::toNativeSeparators(from)),
                MessageIcon::Critical);
            return false;
        }
        moved.append({from, kept + part});
    }
    // Copied beside it first and renamed into place, so the database's name
    // never holds half a file.
    const QString copying = databasePath + QStringLiteral(".restoring");
    // A .restoring file left by an earlier failed attempt would make QFile::copy fail, since it
    // does not overwrite an existing file.
    QFile::remove(copying);
    if (!QFile::copy(newest.path, copying) || !QFile::rename(copying, databasePath)) {
        QFile::remove(copying);
        putBack(moved);
        messages.inform(QStringLiteral("Nutrova could not put the backup \"%1\" in place. "
                                       "Nothing was changed; the disk may be full.")
                            .arg(QDir::toNativeSeparators(newest.path)),
                        MessageIcon::Critical);
        return false;
    }
    // The copy takes the permissions the database had.
    QFile::setPermissions(databasePath, QFileInfo(kept).permissions());
    return true;
}

} // namespace damagedfile
