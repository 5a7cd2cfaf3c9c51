#pragma once

#include "core/Result.h"

class QSqlDatabase;
struct sqlite3;

// SQLite's own connection behind a Qt one, for the few things Qt's driver does
// not offer (the online backup) or does slowly (many thousand bound rows). The
// driver links the same system SQLite as this program.
namespace sqlitehandle {

// The connection's handle; null when the driver is not SQLite's or is closed.
sqlite3* of(const QSqlDatabase& db);

// A failure the engine reported with code on handle (null: told by the code
// alone), in the words every store uses.
Error failure(sqlite3* handle, int code, bool write);

} // namespace sqlitehandle
