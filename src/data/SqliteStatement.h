#pragma once

#include "core/Result.h"

#include <QString>

class Database;
struct sqlite3;
struct sqlite3_stmt;

// One statement prepared straight on the connection's SQLite handle, for the few
// reads and writes that run a statement many thousand times in a row (the names
// for quick add, the rows of an import): binding a value costs no variant and no
// placeholder lookup. It takes part in the connection's transaction like any
// other statement; failures are told as every store tells them.
class SqliteStatement final {
public:
    explicit SqliteStatement(Database& database);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    Status prepare(const QString& statement);
    bool isPrepared() const { return m_statement != nullptr; }

    // Binds by position, counting from 0 as QSqlQuery does. A text is not copied:
    // it must stay unchanged until run() or the last next(). A null text binds "".
    void bindText(int index, const QString& value);
    void bindNumber(int index, double value);
    void bindNull(int index);
    void bindInteger(int index, qint64 value);

    // Runs a write, then makes the statement ready for its next values.
    Status run();
    // The next row of a read: true with a row, false at the end.
    Result<bool> next();
    // A column of the current row as text; Null gives a null QString.
    QString text(int column) const;
    void reset();

private:
    Error failure(int code) const;

    sqlite3* m_handle = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
};
