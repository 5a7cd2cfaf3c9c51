/*
 * Reaches past Qt's driver to the raw SQLite connection, and turns an engine result code into the
 * same sentence every store gives by wrapping it in a QSqlError for storagefault::translate.
 */
#include "data/SqliteHandle.h"

#include "data/StorageFault.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

namespace sqlitehandle {

sqlite3* of(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    // The type name check keeps the handle of a driver that is not SQLite's from being read as a
    // sqlite3 pointer.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

Error failure(sqlite3* handle, int code, bool write)
{
    const QString engine = handle ? QString::fromUtf8(sqlite3_errmsg(handle))
                                  : QString::fromUtf8(sqlite3_errstr(code));
    // Only the primary code goes along as the native code: 266 & 0xff = 10.
    const QSqlError error(QStringLiteral("Unable to execute statement"), engine,
                          QSqlError::StatementError, QString::number(code & 0xff));
    return storagefault::translate(error, write);
}

} // namespace sqlitehandle
