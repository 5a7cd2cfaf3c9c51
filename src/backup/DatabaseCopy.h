#pragma once

#include "core/Result.h"

#include <QLoggingCategory>
#include <QString>

class Database;

// A consistent copy of the live database written to a file: SQLite copies one
// snapshot into a new file beside the target, the copy is checked when asked,
// and only then takes the target's name (a rename, so an older file of that
// name stays whole until the new one is complete). Errors come back in a
// person's words; SQLite's own text goes to the log.
namespace databasecopy {

Status write(Database& database, const QString& target, bool checkIntegrity);

} // namespace databasecopy

// "nutrova.backup": why backups, restores and exports failed (warnings, on by
// default) and what they did (info, when QT_LOGGING_RULES turns it on).
Q_DECLARE_LOGGING_CATEGORY(lcBackup)
