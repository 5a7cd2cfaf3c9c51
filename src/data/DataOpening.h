#pragma once

#include "core/InstanceLock.h"
#include "data/Database.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

class Messages;

// The data of one run: the database and the lock that keeps a second Nutrova
// away from it while this one runs.
struct OpenedData {
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<Database> database;
};

// Start-up's road to the data: take the file's lock, decide whether SQLite's
// quick check runs (the last run did not end cleanly, or no check today yet),
// open the database, and say what a person needs to know: another Nutrova
// holds the file, the file is damaged, in use or unusable (the program ends),
// or it can only be read (the program goes on). Everything decided is logged.
class DataOpening final {
public:
    struct Request {
        QString dataFolder;
        // Per-user folder for the fallback lock and the date of the last check.
        QString stateFolder;
        QDate today;
        // Called with the damaged file's path after its message was shown; true
        // when it put a good copy in place, and the open is tried once more.
        // The automatic backups hook in here.
        std::function<bool(const QString& databasePath, Messages& messages)> offerBackup;
        // Called when an older file is about to be brought up to date, before
        // anything is written to it (the day's automatic backup hooks in here, so
        // that it holds the file as the older Nutrova left it).
        std::function<void(Database& database, int fromVersion)> beforeUpgrade;
    };

    // Null when the program must end; every reason has been shown.
    static std::unique_ptr<OpenedData> open(const Request& request, Messages& messages);

    static QString alreadyRunningText(const QString& databasePath);
};
