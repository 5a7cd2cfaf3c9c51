#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// "Export My Data": one account's records as UTF-8 CSV files with header rows,
// quoted and guarded as the report CSV is, and a README.txt that describes
// every column, in one ZIP archive readable only by its owner.
namespace mydataexport {

struct File {
    QString name;
    QByteArray content;
};

// profile.csv, food-log.csv, measurements.csv, exercises.csv, README.txt.
Result<QList<File>> build(Database& database, const QString& username);

// Builds the files and writes the archive to target through QSaveFile, mode
// 0600. An error comes back in a person's words; an older file of that name
// stays whole.
Status write(Database& database, const QString& username, const QString& target);

} // namespace mydataexport
