#pragma once

#include "core/Result.h"

#include <QString>

#include <functional>
#include <memory>

class Database;

// What start-up asks of an open beyond what every Database::open does, and
// what it learns back: whether the file can only be read, and of a refusal,
// the words behind its sentence and whether the file is damaged.
namespace databasefile {

// How long a statement waits for another program's lock before it is told the
// database is in use: short, so the window never freezes for long.
inline constexpr int busyTimeoutMs = 250;

struct Options {
    // Runs SQLite's quick check before anything is written; a damaged file is
    // then refused with its name.
    bool checkIntegrity = false;
    // Called on the open connection just before an older file is brought up to
    // date, when nothing has been written yet: the last moment a copy of the
    // file as the older Nutrova left it can be taken.
    std::function<void(Database& database, int fromVersion)> beforeUpgrade;
};

struct Refusal {
    QString details; // the engine's or the check's own words
    bool damaged = false;
};

// Database::open with the options.
Result<std::unique_ptr<Database>> open(const QString& folder, const Options& options,
                                       Refusal* refusal = nullptr);

// A file that can be read but not written, or whose folder cannot be written,
// opens read-only: every save is refused by the engine, in plain words.
bool isReadOnly(const Database& database);
// Why, as the start-up notice words it ("the file is read-only"); empty for a
// writable file.
QString readOnlyReason(const Database& database);
// The sentence shown at start for a read-only database; empty otherwise.
QString readOnlyNotice(const Database& database);

} // namespace databasefile
