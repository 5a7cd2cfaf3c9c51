#pragma once

#include "core/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// One automatic backup file: "Nutrova-yyyy-MM-dd.mdb" in the backups folder.
struct AutomaticBackup {
    QString path;
    QDate day;
    qint64 size = 0;
    QStringList accounts; // filled by list(withAccounts)
};

// The daily copies in the "backups" folder beside the database file: one at the
// first start of each calendar day, pruned to the set backupretention keeps.
class AutomaticBackups final {
public:
    explicit AutomaticBackups(const QString& databaseFile);

    static QString fileNameFor(const QDate& day);
    const QString& folder() const { return m_folder; }

    // Makes today's copy unless it exists, then prunes. True when a copy was
    // made; an error (in a person's words) when none could be.
    Result<bool> makeDaily(Database& database, const QDate& today) const;

    // Just before an older file is brought up to date: today's copy, taken now
    // even when an earlier start today made one (what was written since then is
    // in the file the upgrade changes). Called before the open has finished, so
    // a failure is logged and left for the day's copy after the open to tell.
    Status makeBeforeUpgrade(Database& database, const QDate& today, int fromVersion) const;

    // The backups found, newest first; with their accounts when asked (a read
    // of each file, no integrity check).
    QList<AutomaticBackup> list(bool withAccounts = false) const;

    // The backups that pass every check a restore makes (a Nutrova file of our
    // schema or older, integrity ok), newest first: what a damaged database at
    // start-up can be offered in its place.
    QList<AutomaticBackup> goodBackups() const;

    // Removes the copies the retention rule does not keep; gives their days.
    QList<QDate> prune() const;

private:
    QString m_folder;
};
