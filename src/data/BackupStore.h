#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

class Database;

// What a database file says about itself, read on a connection of its own.
struct DatabaseFileFacts {
    qint32 applicationId = 0;
    int userVersion = 0;
    // "ok", or the first problems SQLite's integrity check found.
    QString integrity;
    QStringList accounts; // log-in names, in text order
};

// The statements of backups: SQLite's own consistent copy of the live file and
// the checks a backup file goes through before anything trusts it.
class BackupStore final {
public:
    explicit BackupStore(Database& database) : m_database(database) {}

    // Writes a consistent copy of the committed data into target, which must not
    // exist yet: SQLite's online backup of one read snapshot, so a write
    // transaction open on another connection neither blocks it nor leaks into
    // the copy. The copy is a single file in rollback-journal mode.
    Status copyTo(const QString& target) const;

    // Opens the file at path on a connection of its own (read-only unless
    // writable is set) and reads its mark, its schema version, its integrity
    // check and its accounts. A file SQLite cannot read at all gives an error.
    static Result<DatabaseFileFacts> inspect(const QString& path, bool writable = false);

    // Reads only the mark, the version and the accounts, skipping the integrity
    // check (listing many backups stays quick).
    static Result<DatabaseFileFacts> summary(const QString& path);

private:
    Database& m_database;
};
