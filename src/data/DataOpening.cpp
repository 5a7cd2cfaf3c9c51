/*
 * Runs the start-up sequence for the data file. It takes the instance lock beside the file, then
 * decides whether the quick check runs from the lock's outcome, a leftover WAL journal and a
 * per-user INI record of the last check date. It then opens the file through databasefile::open.
 * Each refusal is logged and shown through Messages, and a damaged file gets one retry after the
 * backup hook reports a good copy in place. The check date is written only after an open succeeds,
 * and a read-only result is shown but does not stop the run.
 */
#include "data/DataOpening.h"

#include "core/AppLog.h"
#include "core/Messages.h"
#include "data/DatabaseFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// One INI file in the state folder holds the date of the last quick check for every database path,
// each under its own key.
QString checksFile(const QString& stateFolder)
{
    return QDir(stateFolder).filePath(QStringLiteral("integrity-checks.ini"));
}

// Turns the absolute path into one key, so /data/n/Nutrova.mdb becomes |data|n|Nutrova.mdb and two
// folders never share a check date.
QString checkKey(const QString& databasePath)
{
    // QSettings keys take no slashes.
    QString key = QFileInfo(databasePath).absoluteFilePath();
    key.replace(u'/', u'|');
    key.replace(u'\\', u'|');
    return key;
}

} // namespace

QString DataOpening::alreadyRunningText(const QString& databasePath)
{
    return QStringLiteral("Nutrova is already running with the data in \"%1\". Switch to the "
                          "Nutrova window that is open; this copy ends without touching the "
                          "file.")
        .arg(QDir::toNativeSeparators(databasePath));
}

std::unique_ptr<OpenedData> DataOpening::open(const Request& request, Messages& messages)
{
    // The lock is named after the database path and taken before the file is opened, so a second
    // copy stops before it touches the file or its journal.
    const QString path = QDir(request.dataFolder).filePath(Database::fileName());
    auto data = std::make_unique<OpenedData>();
    data->lock =
        std::make_unique<InstanceLock>(InstanceLock::lockPathFor(path, request.stateFolder));
    // Stays true unless the lock was taken over from a run that did not end or a WAL journal is
    // left; false forces the quick check below.
    bool cleanEnd = true;
    switch (data->lock->take()) {
    // Another run holds the lock: the person is told, and the null result ends the program with
    // nothing opened.
    case InstanceLock::Outcome::HeldElsewhere:
        applog::note(
            QStringLiteral("another Nutrova holds %1; this one ends").arg(data->lock->path()));
        messages.inform(alreadyRunningText(path), MessageIcon::Exclamation);
        return nullptr;
    case InstanceLock::Outcome::TakenOver:
        applog::note(QStringLiteral("took over the lock %1 left by a run that did not end")
                         .arg(data->lock->path()));
        cleanEnd = false;
        break;
    // No lock could be made, so the run goes on without one rather than refusing to start.
    case InstanceLock::Outcome::Unavailable:
        applog::note(
            QStringLiteral("cannot make the lock %1; running without it").arg(data->lock->path()));
        break;
    case InstanceLock::Outcome::Taken:
        break;
    }
    // A WAL journal still beside the file means the last run did not close it.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        cleanEnd = false;

    QSettings checks(checksFile(request.stateFolder), QSettings::IniFormat);
    const QString key = checkKey(path);
    // A missing key reads as an invalid date, which never equals today, so a database never
    // checked is checked.
    const bool checkedToday = checks.value(key).toDate() == request.today;
    databasefile::Options options;
    // A new file is never checked. An existing file that ended cleanly and was checked today is
    // skipped; if it was last checked yesterday, or the last run ended uncleanly, it is checked.
    options.checkIntegrity = QFileInfo::exists(path) && (!cleanEnd || !checkedToday);
    options.beforeUpgrade = request.beforeUpgrade;
    if (options.checkIntegrity)
        applog::note(QStringLiteral("quick check of %1 (%2)")
                         .arg(path, cleanEnd ? QStringLiteral("first run today")
                                             : QStringLiteral("last run did not end cleanly")));

    // At most two tries: the second comes only after a damaged refusal on the first, when a backup
    // hook exists and reports a good copy in place; any other refusal returns null with its
    // message already shown.
    for (int attempt = 0;; ++attempt) {
        databasefile::Refusal fault;
        auto opened = databasefile::open(request.dataFolder, options, &fault);
        if (opened) {
            data->database = std::move(opened.value());
            break;
        }
        // Logged first, so the box finds the details behind its sentence.
        applog::fault(opened.error(), fault.details);
        messages.inform(opened.error(), MessageIcon::Critical);
        if (!fault.damaged || attempt > 0 || !request.offerBackup ||
            !request.offerBackup(path, messages))
            return nullptr;
    }
    // The date is stored only after a successful open, so a refused file is checked again at the
    // next start.
    if (options.checkIntegrity) {
        checks.setValue(key, request.today);
        checks.sync();
    }
    // A read-only file is announced but does not end the run; the data is shown and saves are
    // refused.
    if (databasefile::isReadOnly(*data->database)) {
        applog::note(
            QStringLiteral("read-only: %1").arg(databasefile::readOnlyReason(*data->database)));
        messages.inform(databasefile::readOnlyNotice(*data->database), MessageIcon::Exclamation);
    }
    return data;
}
