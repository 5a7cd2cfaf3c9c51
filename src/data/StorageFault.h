#pragma once

#include "core/Result.h"

#include <QSqlError>
#include <QString>

// The one translation from an SQLite result code to a sentence a person can act
// on: what happened, whether anything was saved, and what to do. The engine's
// own text goes along as the details and into the log, never alone.
namespace storagefault {

enum class Cause { Full, ReadOnly, Busy, Damaged, Disk, Unreachable, Other };

// The cause behind a QSQLITE error, from its native (SQLite) result code;
// extended codes count as their primary code.
Cause causeOf(const QSqlError& error);
Cause causeOfCode(int sqliteCode);

// "Nutrova could not save your change: the disk is full. Nothing was saved;
// free some space and try again." for a write; the read form says that nothing
// was changed.
QString sentence(Cause cause, bool write);

// The short phrase of the cause, for messages that name a file ("the disk is
// full").
QString causePhrase(Cause cause);

// The error a store hands on for a failed statement: the sentence. The fault
// is logged with the engine's text, which the message box showing the
// sentence then offers as its details (applog::detailsFor).
Error translate(const QSqlError& error, bool write);

// Whether a statement changes the file (anything but SELECT, WITH, EXPLAIN).
bool isWrite(const QString& statement);

} // namespace storagefault
