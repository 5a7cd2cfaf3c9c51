#pragma once

#include "core/Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;

// A backup checked and brought up to date beside the live file, ready to be
// swapped in.
struct RestoreCandidate {
    QString source;   // the file the user chose
    QString prepared; // the checked copy, in the database's own folder
    int fromVersion = 0;
    QStringList accounts;
};

// Puts a backup in the place of the live database. prepare() checks the chosen
// file on a copy (a Nutrova file, of our schema or older, integrity ok) and
// brings that copy up to date; nothing of the live data changes. swapIn() keeps
// the live file under a second name (a hard link, or a copy where links are
// not possible) and renames the prepared copy over it: at every moment the
// database's name holds either the old or the new file, whole.
class RestorePlan final {
public:
    // The steps of the swap, in order; a test may stop after any of them.
    enum class Step { Closed, OldKept, Swapped, Reopened };

    explicit RestorePlan(Database& database);

    // "Nutrova.mdb.before-restore-2026-12-13-0155"
    static QString keptName(const QDateTime& when);
    QString keptPath(const QDateTime& when) const;

    Result<RestoreCandidate> prepare(const QString& source) const;
    // Removes the prepared copy of a restore that was not done.
    void discard(const RestoreCandidate& candidate) const;

    // Swaps the prepared copy in and opens it. On any failure the live file is
    // as it was and open again. stopAfter leaves the steps after it undone, as
    // a crash there would.
    Status swapIn(const RestoreCandidate& candidate, const QDateTime& when,
                  Step stopAfter = Step::Reopened) const;

private:
    QString workFolder() const;

    Database& m_database;
};
