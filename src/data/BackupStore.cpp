#include "data/BackupStore.h"

#include "data/Database.h"
#include "data/Sql.h"
#include "data/StorageFault.h"

#include <QAtomicInt>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("nutrova-inspect-%1").arg(counter.fetchAndAddRelaxed(1));
}

Result<DatabaseFileFacts> read(const QString& path, bool writable, bool checkIntegrity)
{
    const QString name = nextConnectionName();
    Result<DatabaseFileFacts> result = Error{QString()};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!writable)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            result = Error{db.lastError().text()};
        } else {
            result = [&]() -> Result<DatabaseFileFacts> {
                DatabaseFileFacts facts;
                QSqlQuery query(db);
                if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
                    return sql::errorOf(query);
                facts.applicationId = query.value(0).toInt();
                if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
                    return sql::errorOf(query);
                facts.userVersion = query.value(0).toInt();
                if (checkIntegrity) {
                    // Up to ten problems are enough to tell a damaged file.
                    if (!query.exec(QStringLiteral("PRAGMA integrity_check(10)")))
                        return sql::errorOf(query);
                    QStringList lines;
                    while (query.next())
                        lines << query.value(0).toString();
                    facts.integrity = lines.join(u'\n');
                }
                // A file without accounts (or without the table) simply lists none.
                if (query.exec(QStringLiteral("SELECT username FROM UserInfo ORDER BY username"))) {
                    while (query.next())
                        facts.accounts << query.value(0).toString();
                }
                return facts;
            }();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The engine's own connection behind the Qt one, when the driver is the
// system SQLite that this program links too.
sqlite3* engineHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

Error engineError(sqlite3* connection, int code)
{
    return storagefault::translate(QSqlError(QStringLiteral("backup"),
                                             connection
                                                 ? QString::fromUtf8(sqlite3_errmsg(connection))
                                                 : QString::fromUtf8(sqlite3_errstr(code)),
                                             QSqlError::StatementError, QString::number(code)),
                                   true);
}

// SQLite's online backup: the pages of one read snapshot copied as they lie
// (the sqlite3 tool's ".backup"), much quicker than rebuilding them. A write
// transaction open on another connection neither blocks it nor leaks into it.
Status onlineBackup(sqlite3* source, const QString& target)
{
    sqlite3* copy = nullptr;
    int code = sqlite3_open_v2(QDir::toNativeSeparators(target).toUtf8().constData(), &copy,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (!backup) {
            code = sqlite3_errcode(copy);
        } else {
            // All pages in one step: one snapshot, tried again for a moment
            // while another program holds the file busy.
            for (int attempt = 0;; ++attempt) {
                code = sqlite3_backup_step(backup, -1);
                if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || attempt == 50)
                    break;
                sqlite3_sleep(20);
            }
            if (code == SQLITE_DONE)
                code = SQLITE_OK;
            if (const int finished = sqlite3_backup_finish(backup); code == SQLITE_OK)
                code = finished;
        }
    }
    // The pages carry the live file's WAL mark; the copy is one file that
    // stands alone, so it leaves WAL (which also writes it through).
    if (code == SQLITE_OK)
        code = sqlite3_exec(copy, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    Status result;
    if (code != SQLITE_OK)
        result = engineError(copy, code);
    sqlite3_close(copy);
    return result;
}

} // namespace

Status BackupStore::copyTo(const QString& target) const
{
    QSqlDatabase db = m_database.connection();
    if (sqlite3* source = engineHandle(db))
        return onlineBackup(source, target);
    // Another driver build: SQLite's VACUUM INTO gives the same consistent copy,
    // only slower (it rebuilds every table and index).
    QSqlQuery query(db);
    if (auto s = sql::prepare(query, QStringLiteral("VACUUM INTO ?")); !s)
        return s;
    query.addBindValue(QDir::toNativeSeparators(target));
    return sql::run(query);
}

Result<DatabaseFileFacts> BackupStore::inspect(const QString& path, bool writable)
{
    return read(path, writable, true);
}

Result<DatabaseFileFacts> BackupStore::summary(const QString& path)
{
    return read(path, false, false);
}
