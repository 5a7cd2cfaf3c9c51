#pragma once

#include <QString>

// The sentences a person reads when a backup, a restore or an export cannot be
// done: what happened, in plain words, and what to do next. SQLite's and the
// system's own texts go to the log, not into these.
namespace backupwords {

// A file that could not be written, from the error the system or SQLite gave.
QString cannotWrite(const QString& path, const QString& systemText);
QString folderNotWritable(const QString& folder);
QString folderMissing(const QString& folder);
// folderMissing or folderNotWritable when the folder cannot take a new file; empty when it can.
QString folderProblem(const QString& folder);
QString cannotMakeFolder(const QString& folder);

QString notNutrova(const QString& path);
QString newerVersion(const QString& path);
QString damaged(const QString& path);
QString cannotRead(const QString& path);
QString isTheLiveFile(const QString& path);
QString inUse();
QString restoreFailed(const QString& keptPath);

// The line at the foot of every refusal of a restore.
QString nothingChanged();

} // namespace backupwords
