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

    // Just before a change no undo reaches (an older file brought up to date, a
    // food import): today's copy, taken now even when an earlier start today
    // made one, as what was written since then is in the file about to change.
    // A failure is logged and handed back; it never stops the change, which is
    // one transaction of its own. what names the change in the log.
    Status makeBeforeChange(Database& database, const QDate& today, const QString& what) const;

    // Whether the folder holds any automatic backup (the person keeps them).
    bool exist() const;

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
    // Today's copy, over one made earlier today; what says when, in the log.
    Status writeToday(Database& database, const QDate& today, const QString& what) const;

    QString m_folder;
};
