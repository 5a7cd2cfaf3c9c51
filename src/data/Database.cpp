/*
 * Opens the SQLite file behind Database and keeps it usable. The file is first judged by reading
 * its header bytes directly; then read-only status is probed by opening it for writing and making
 * a temporary file beside it. After that, a Qt SQLite connection under a unique name is opened,
 * and prepareFile marks, checks, migrates and switches the file to WAL. Start-up's extra options
 * and refusal slot reach Database::open through a thread-local that is set only for the length of
 * databasefile::open. Read-only reasons live in a static map keyed by connection name, filled at
 * open and dropped by the destructor; every refusal is built as a Fault and worded with the file's
 * name.
 */
#include "data/Database.h"

#include "data/DatabaseFile.h"

#include "data/ReferenceData.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "data/StorageFault.h"

#include "core/AppLog.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>
#include <QtEndian>

#include <variant>

namespace {

// Each Database gets its own Qt connection name (nutrova-0, nutrova-1, ...) from one counter
// shared by all threads, so two Database objects never share a connection.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("nutrova-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A refused open as it is built up: the sentence (or, from the engine, its raw
// text until openFault words it), the words behind it, and SQLite's result
// code where the engine gave one.
struct Fault {
    QString text;
    QString details;
    // Zero when no engine code applies; in Database::open a nonzero code sends the fault through
    // openFault, while zero keeps the text as the sentence.
    int code = 0;
};

// SQLite's code for a damaged file; refusals found by the header check or the
// quick check carry it too, so that start-up can offer a backup.
constexpr int sqliteCorrupt = 11;

Fault notNutrova(const QString& path)
{
    return Fault{QStringLiteral("The file \"%1\" is not a Nutrova database, so Nutrova cannot use "
                                "it. The file has been left as it is; move it away or rename it, "
                                "and Nutrova will create a new database in its place.")
                     .arg(native(path)),
                 {}};
}

Fault damaged(const QString& path, const QString& details)
{
    return Fault{QStringLiteral("The database \"%1\" is damaged, so Nutrova cannot use it. Nothing "
                                "has been written to it; put back a backup of the database, or "
                                "move the damaged file away to start with a new one.")
                     .arg(native(path)),
                 details, sqliteCorrupt};
}

// A fault the engine reported while opening: the file's name, what happened
// and what to do.
Fault openFault(const QString& path, const Fault& fault)
{
    // The engine's code picks the sentence: a damaged file gets the backup advice and keeps the
    // corrupt code, a busy one names the other program, and anything else is worded by its cause.
    const auto cause = storagefault::causeOfCode(fault.code);
    if (cause == storagefault::Cause::Damaged)
        return damaged(path, fault.details);
    if (cause == storagefault::Cause::Busy)
        return Fault{QStringLiteral("The database \"%1\" is in use by another program, so Nutrova "
                                    "cannot open it. Nothing has been changed; close the other "
                                    "program (or the other Nutrova) and start Nutrova again.")
                         .arg(native(path)),
                     fault.details, fault.code};
    return Fault{QStringLiteral("The database \"%1\" cannot be used: %2. Nothing has been "
                                "changed; the details say what the database reported.")
                     .arg(native(path), storagefault::causePhrase(cause)),
                 fault.details, fault.code};
}

Fault engineFault(const QSqlError& e)
{
    // The trimmed engine text serves as the sentence until openFault replaces it; the details add
    // SQLite's native code, which also becomes the numeric code, or 0 when it is not a number.
    return Fault{e.text().trimmed(),
                 QStringLiteral("%1 (SQLite code %2)").arg(e.text().trimmed(), e.nativeErrorCode()),
                 e.nativeErrorCode().toInt()};
}

// Reads the SQLite header straight from the file, before SQLite (and any
// journal) touches it: a foreign or broken file must stay byte for byte as it
// was.
std::optional<Fault> checkHeader(const QString& path)
{
    // An unreadable file is refused here with the system's reason, before any connection could
    // create a journal beside it.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fault{QStringLiteral("The database \"%1\" cannot be opened: %2. Nothing has been "
                                    "changed; give your user account permission to read it, "
                                    "then start Nutrova again.")
                         .arg(native(path), file.errorString()),
                     {}};
    const QByteArray header = file.read(100);
    const QByteArray magic = QByteArrayLiteral("SQLite format 3\0");
    // Compares only as many bytes as were read: a 5-byte file holding "SQLit" passes here and is
    // then refused as too short (damaged), while any other start marks a foreign file.
    if (!header.startsWith(magic.left(qMin<qsizetype>(header.size(), magic.size()))))
        return notNutrova(path);
    if (header.size() < 100)
        return damaged(
            path,
            QStringLiteral("The file holds %1 bytes, less than a header.").arg(header.size()));
    const auto id = qFromBigEndian<qint32>(header.constData() + 68);
    if (id != Database::applicationId)
        return notNutrova(path);
    // A file cut short: fewer bytes than the pages its header counts (valid
    // when the change counter beside it matches), or not whole pages.
    qint64 pageSize = qFromBigEndian<quint16>(header.constData() + 16);
    // In SQLite's header a page size of 1 stands for 65536, which does not fit in two bytes.
    if (pageSize == 1)
        pageSize = 65536;
    const auto pages = qFromBigEndian<quint32>(header.constData() + 28);
    const bool countValid = qFromBigEndian<quint32>(header.constData() + 24) ==
                            qFromBigEndian<quint32>(header.constData() + 92);
    const qint64 size = file.size();
    const bool walPending = QFileInfo::exists(path + QStringLiteral("-wal"));
    // pageSize < 512 is tested first, so a zero size never reaches the modulo. With 4096-byte
    // pages and a valid count of 10, a 36864-byte file (nine pages) is refused as cut short, and a
    // 40000-byte file at once as not whole pages; the count is ignored while a WAL journal exists.
    if (pageSize < 512 || size % pageSize != 0 ||
        (!walPending && countValid && pages > 0 && size < qint64(pages) * pageSize))
        return damaged(path, QStringLiteral("The file holds %1 bytes; its header counts %2 pages "
                                            "of %3 bytes.")
                                 .arg(size)
                                 .arg(pages)
                                 .arg(pageSize));
    return std::nullopt;
}

QString folderReadOnly()
{
    return QStringLiteral("its folder cannot be written");
}

// Whether this user may write the file and create files beside it (the WAL
// journal needs both). Tried for real: permission bits do not tell the whole
// story (root, ACLs, read-only mounts).
QString fileReadOnlyReason(const QString& path)
{
    // Opening for read and write proves the file can be changed; the probe proves a new file can
    // be made in its folder, as the WAL journal and index need. The probe is removed when it goes
    // out of scope.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return QStringLiteral("the file is read-only");
    file.close();
    QTemporaryFile probe(
        QDir(QFileInfo(path).path()).filePath(QStringLiteral(".nutrova-probe-XXXXXX")));
    if (!probe.open())
        return folderReadOnly();
    // Empty means writable; Database::open compares the reason as text against folderReadOnly(),
    // so that wording also serves as a key.
    return {};
}

std::optional<Fault> exec(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement))
        return engineFault(query.lastError());
    return std::nullopt;
}

// The schema version, or the fault that kept it from being read.
std::variant<int, Fault> readUserVersion(QSqlDatabase db)
{
    QSqlQuery query(db);
    // A failed exec or a result with no row both become an engine fault.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return engineFault(query.lastError());
    return query.value(0).toInt();
}

// SQLite's quick check: the problems it found (none for a sound file).
std::variant<QStringList, Fault> quickCheck(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return engineFault(query.lastError());
    QStringList problems;
    // A sound file yields the single line "ok"; every other line is one problem, and an error
    // after the rows is still reported as a fault.
    while (query.next()) {
        const QString line = query.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    if (query.lastError().isValid())
        return engineFault(query.lastError());
    return problems;
}

// What the open in progress was asked and where it reports a refusal; set by
// databasefile::open around Database::open.
struct PendingOpen {
    databasefile::Options options;
    databasefile::Refusal* refusal = nullptr;
};
// Points at a stack object in databasefile::open and is cleared when that returns, so a plain
// Database::open sees null.
thread_local const PendingOpen* t_pending = nullptr;

// Why each open connection is read-only, by connection name.
QHash<QString, QString>& readOnlyReasons()
{
    // Filled at open and emptied by the destructor; a connection absent from it reads as an empty
    // reason, that is, writable.
    static QHash<QString, QString> reasons;
    return reasons;
}

QString readOnlyReasonOf(const Database& database)
{
    return readOnlyReasons().value(database.connection().connectionName());
}

std::optional<Fault> migrateFile(Database& database, int fromVersion, bool seed)
{
    const Status s = database.transaction([&]() -> Status {
        QSqlDatabase db = database.connection();
        // Runs every step after the file's version up to schemaVersion: from version 2 that is
        // steps 3 and 4, from 0 steps 1 to 4.
        for (int to = fromVersion + 1; to <= Database::schemaVersion; ++to) {
            for (const QString& statement : schema::step(to)) {
                QSqlQuery query(db);
                if (!query.exec(statement))
                    return storagefault::translate(query.lastError(), true);
            }
        }
        if (seed) {
            if (auto r = referencedata::seed(db); !r)
                return r;
        }
        QSqlQuery query(db);
        // The version is raised inside the same transaction, so a failed step leaves tables and
        // version as they were.
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(Database::schemaVersion)))
            return storagefault::translate(query.lastError(), true);
        return {};
    });
    if (s)
        return std::nullopt;
    // Code 0, so Database::open puts the file's name in front instead of treating it as an engine
    // fault.
    return Fault{QStringLiteral("Its tables could not be brought up to date; nothing has been "
                                "changed. The details say what the database reported."),
                 applog::detailsFor(s.error())};
}

std::optional<Fault> prepareFile(Database& database, bool fresh,
                                 const databasefile::Options& options)
{
    QSqlDatabase db = database.connection();
    const QString readOnly = readOnlyReasonOf(database);
    if (fresh) {
        // The mark goes into page 1 before the file turns to WAL, so the header
        // of the main file always carries it.
        if (auto f =
                exec(db, QStringLiteral("PRAGMA application_id = %1").arg(Database::applicationId)))
            return f;
    }
    const auto read = readUserVersion(db);
    if (const Fault* f = std::get_if<Fault>(&read))
        return *f;
    const int version = std::get<int>(read);
    // A newer schema is refused before the quick check or any write, with code 0.
    if (version > Database::schemaVersion)
        return Fault{QStringLiteral("It was written by a newer Nutrova (schema %1; this one knows "
                                    "%2). It has been left as it is.")
                         .arg(version)
                         .arg(Database::schemaVersion),
                     {}};
    // Before anything is written: a damaged file must stay as it is.
    if (options.checkIntegrity && !fresh) {
        const auto checked = quickCheck(db);
        if (const Fault* f = std::get_if<Fault>(&checked))
            return *f;
        const QStringList& problems = std::get<QStringList>(checked);
        if (!problems.isEmpty())
            return Fault{QStringLiteral("quick check"), problems.mid(0, 20).join(u'\n'),
                         sqliteCorrupt};
    }
    if (version < Database::schemaVersion) {
        // An older file that cannot be written is refused, since it could not be migrated.
        if (!readOnly.isEmpty())
            return Fault{QStringLiteral("It can only be read (%1), and this Nutrova must update it "
                                        "before use. Nothing has been changed; give your user "
                                        "account permission to write the file and its folder, "
                                        "then start Nutrova again.")
                             .arg(readOnly),
                         {}};
        // The hook gets the file still unchanged; a new file has nothing to keep, so it is
        // skipped.
        if (!fresh && options.beforeUpgrade)
            options.beforeUpgrade(database, version);
        // Seeds the reference data for a new file or one at version 0.
        if (auto f = migrateFile(database, version, fresh || version == 0))
            return f;
    }
    // A read-only connection stops here, since switching the journal mode changes the file.
    if (!readOnly.isEmpty())
        return std::nullopt;
    // WAL is set on every open, not only at creation; synchronous and foreign_keys hold for this
    // connection only.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = OFF"}) {
        if (auto f = exec(db, QString::fromLatin1(pragma)))
            return f;
    }
    return std::nullopt;
}

} // namespace

namespace databasefile {

Result<std::unique_ptr<Database>> open(const QString& folder, const Options& options,
                                       Refusal* refusal)
{
    // The pending record lives in this frame and t_pending is cleared before the return, so
    // Database::open reads the options and refusal slot without taking them as parameters.
    const PendingOpen pending{options, refusal};
    t_pending = &pending;
    auto opened = Database::open(folder);
    t_pending = nullptr;
    return opened;
}

bool isReadOnly(const Database& database)
{
    return !readOnlyReasonOf(database).isEmpty();
}

QString readOnlyReason(const Database& database)
{
    return readOnlyReasonOf(database);
}

QString readOnlyNotice(const Database& database)
{
    const QString reason = readOnlyReasonOf(database);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("The database \"%1\" can only be read: %2. Nutrova shows your data but "
                          "cannot save any change. To save changes, close Nutrova, give your user "
                          "account permission to write the file and its folder, and start it "
                          "again.")
        .arg(native(database.filePath()), reason);
}

} // namespace databasefile

Database::Database(QString connectionName, QString filePath)
    : m_connectionName(std::move(connectionName)), m_filePath(std::move(filePath))
{}

Database::~Database()
{
    readOnlyReasons().remove(m_connectionName);
    {
        // The handle is scoped to this block so it is gone before removeDatabase, which otherwise
        // reports the connection as still in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

Result<std::unique_ptr<Database>> Database::open(const QString& folder)
{
    // Without databasefile::open in progress, no quick check or hook runs and refusals report only
    // their text.
    const databasefile::Options options = t_pending ? t_pending->options : databasefile::Options{};
    databasefile::Refusal* refusal = t_pending ? t_pending->refusal : nullptr;
    const QString path = QDir(folder).filePath(fileName());
    // Each refusal fills the start-up slot, if given, with the details and whether the code means
    // damage; header-check damage carries the corrupt code, so a backup can be offered for it too.
    const auto refuse = [&](const Fault& f) -> Result<std::unique_ptr<Database>> {
        if (refusal)
            *refusal = databasefile::Refusal{f.details, storagefault::causeOfCode(f.code) ==
                                                            storagefault::Cause::Damaged};
        return Error{f.text};
    };
    const QFileInfo info(path);
    if (info.isDir())
        return refuse(Fault{QStringLiteral("Nutrova cannot use \"%1\": it is a folder, not a "
                                           "database file. Nothing has been changed; move the "
                                           "folder away and start Nutrova again.")
                                .arg(native(path)),
                            {}});
    const bool fresh = !info.exists();
    // An existing 0-byte file is refused rather than treated as new, so it is never filled with a
    // fresh schema.
    if (!fresh && info.size() == 0)
        return refuse(Fault{QStringLiteral("The database \"%1\" is empty (0 bytes): its data is "
                                           "lost or was never written. Nutrova has left it as it "
                                           "is; put back a backup of the database, or remove the "
                                           "empty file to start with a new one.")
                                .arg(native(path)),
                            {}});
    if (!fresh) {
        if (auto f = checkHeader(path))
            return refuse(*f);
    }

    const QString name = nextConnectionName();
    // Owned from here, so any refusal below destroys it and its destructor removes the connection
    // and its read-only reason.
    std::unique_ptr<Database> database(new Database(name, path));
    // A new file is not probed; an existing one is tested before the connection opens, and its
    // reason is recorded under the connection name.
    const QString readOnly = fresh ? QString() : fileReadOnlyReason(path);
    if (!readOnly.isEmpty())
        readOnlyReasons().insert(name, readOnly);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QString connectOptions =
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(databasefile::busyTimeoutMs);
        if (!readOnly.isEmpty())
            connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
        // In a folder that cannot be written SQLite cannot make the WAL index
        // beside the file. With no journal left there, nobody can be writing
        // the file through WAL, so it is read as it lies.
        if (readOnly == folderReadOnly() && !QFileInfo::exists(path + QStringLiteral("-wal")) &&
            !QFileInfo::exists(path + QStringLiteral("-shm"))) {
            connectOptions += QStringLiteral(";QSQLITE_OPEN_URI");
            db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                               QStringLiteral("?immutable=1"));
        }
        db.setConnectOptions(connectOptions);
        if (!db.open())
            return refuse(openFault(path, engineFault(db.lastError())));
    }
    if (auto f = prepareFile(*database, fresh, options)) {
        // A prepareFile fault with code 0 is its own sentence and gets the file's name in front;
        // one with an engine code is worded by openFault.
        if (f->code == 0)
            return refuse(Fault{
                QStringLiteral("The database \"%1\" cannot be used: %2").arg(native(path), f->text),
                f->details});
        return refuse(openFault(path, *f));
    }
    applog::note(QStringLiteral("database %1 opened%2")
                     .arg(native(path), readOnly.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" read-only (%1)").arg(readOnly)));
    return database;
}

QSqlDatabase Database::connection() const
{
    // false returns the named connection as it is, without opening it if it was closed.
    return QSqlDatabase::database(m_connectionName, false);
}

void Database::close()
{
    QSqlDatabase db = connection();
    if (db.isOpen())
        db.close();
}

Status Database::reopen()
{
    // The connection keeps its name and options, including a read-only mode chosen at open; the
    // read-only reason is not probed again.
    close();
    const QFileInfo info(m_filePath);
    // Unlike open, a missing or 0-byte file counts as new here and gets the schema.
    const bool fresh = !info.exists() || info.size() == 0;
    if (!fresh) {
        if (auto f = checkHeader(m_filePath))
            return Error{f->text};
    }
    QSqlDatabase db = connection();
    if (!db.open())
        return Error{openFault(m_filePath, engineFault(db.lastError())).text};
    // Default options: a reopen runs no quick check and calls no upgrade hook.
    return prepare(fresh);
}

int Database::userVersion() const
{
    const auto version = readUserVersion(connection());
    return std::holds_alternative<int>(version) ? std::get<int>(version) : -1;
}

Status Database::prepare(bool fresh)
{
    if (auto f = prepareFile(*this, fresh, databasefile::Options{}))
        return Error{f->text};
    return {};
}

Status Database::migrate(int fromVersion, bool seed)
{
    if (auto f = migrateFile(*this, fromVersion, seed))
        return Error{f->text};
    return {};
}

Status Database::transaction(const std::function<Status()>& work)
{
    QSqlDatabase db = connection();
    // A failed begin returns before the work runs.
    if (!db.transaction())
        return storagefault::translate(db.lastError(), true);
    Status result = work();
    if (!result) {
        db.rollback();
        return result;
    }
    // A failed commit is rolled back, and the commit's error is the one returned.
    if (!db.commit()) {
        Status error = storagefault::translate(db.lastError(), true);
        db.rollback();
        return error;
    }
    return {};
}
