#pragma once

#include <QDateTime>
#include <QString>

class Messages;

namespace damagedfile {

// When the database proves damaged at start: offers the newest automatic backup
// that passes a restore's checks in its place. On Yes the damaged file (and any
// journal beside it) is kept under a new name and the copy put where it was;
// true then, so the open is tried again. No backup, No, or a failed step: false,
// and the damaged file stays exactly where and as it was.
bool offerBackup(const QString& databasePath, Messages& messages, const QDateTime& now);

// The name the damaged file is kept under: "Nutrova.mdb.damaged-<date-time>".
QString keptName(const QString& databasePath, const QDateTime& now);

} // namespace damagedfile
