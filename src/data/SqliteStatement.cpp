/*
 * Wraps one sqlite3_stmt on the connection's raw handle. prepare compiles it, the bind calls fill
 * its slots, then run steps a write to its end, or next steps a read row by row while text reads
 * columns of the current row. Every failure goes through sqlitehandle::failure, and that includes
 * a missing handle or an unprepared statement. The statement's own text decides whether the
 * failure is worded as a read or a write.
 */
#include "data/SqliteStatement.h"

#include "data/Database.h"
#include "data/SqliteHandle.h"
#include "data/StorageFault.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(Database& database)
    : m_handle(sqlitehandle::of(database.connection()))
{}

SqliteStatement::~SqliteStatement()
{
    // sqlite3_finalize accepts a null statement, so an object that was never prepared is destroyed
    // without a check.
    sqlite3_finalize(m_statement);
}

Error SqliteStatement::failure(int code) const
{
    // Without a handle the engine has no words of its own: the code tells it.
    return sqlitehandle::failure(m_handle, m_handle ? code : SQLITE_MISUSE,
                                 storagefault::isWrite(m_sql));
}

Status SqliteStatement::prepare(const QString& statement)
{
    // The earlier statement is finalized first. m_sql is set before the handle check, so even that
    // failure is worded by the new statement.
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_sql = statement;
    if (!m_handle)
        return failure(SQLITE_MISUSE);
    const int code =
        sqlite3_prepare16_v3(m_handle, statement.utf16(), int(statement.size() * sizeof(char16_t)),
                             SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return failure(code);
    }
    return {};
}

void SqliteStatement::bindText(int index, const QString& value)
{
    if (value.isNull()) {
        sqlite3_bind_text16(m_statement, index + 1, u"", 0, SQLITE_STATIC);
        return;
    }
    // Positions count from 0 here and from 1 in SQLite, hence index + 1. SQLITE_STATIC makes
    // SQLite read the QString's own buffer when it steps.
    sqlite3_bind_text16(m_statement, index + 1, value.utf16(), int(value.size() * sizeof(char16_t)),
                        SQLITE_STATIC);
}

void SqliteStatement::bindNumber(int index, double value)
{
    sqlite3_bind_double(m_statement, index + 1, value);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index + 1);
}

void SqliteStatement::bindInteger(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index + 1, value);
}

Status SqliteStatement::run()
{
    if (!m_statement)
        return failure(SQLITE_MISUSE);
    // Any rows a write returns are stepped past; only SQLITE_DONE counts as success.
    int code = sqlite3_step(m_statement);
    while (code == SQLITE_ROW)
        code = sqlite3_step(m_statement);
    Status done;
    if (code != SQLITE_DONE)
        done = failure(code);
    // Reset and cleared bindings leave the statement ready for its next values, even after a
    // failure.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    return done;
}

Result<bool> SqliteStatement::next()
{
    if (!m_statement)
        return failure(SQLITE_MISUSE);
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    Result<bool> done = false;
    if (code != SQLITE_DONE)
        done = failure(code);
    sqlite3_reset(m_statement);
    // The statement is reset at the end or on a failure, so the next call starts the read over. A
    // true result leaves it in the middle of the read.
    return done;
}

QString SqliteStatement::text(int column) const
{
    const void* data = sqlite3_column_text16(m_statement, column);
    if (!data)
        return QString();
    const int bytes = sqlite3_column_bytes16(m_statement, column);
    // The byte count is halved to give UTF-16 units.
    return QString(static_cast<const QChar*>(data), bytes / int(sizeof(char16_t)));
}

void SqliteStatement::reset()
{
    if (m_statement)
        sqlite3_reset(m_statement);
}
