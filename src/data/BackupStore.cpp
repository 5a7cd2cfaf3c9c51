#include "data/BackupStore.h"

#include "data/Database.h"
#include "data/Sql.h"

#include <QAtomicInt>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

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

} // namespace

Status BackupStore::copyTo(const QString& target) const
{
    QSqlQuery query(m_database.connection());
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
