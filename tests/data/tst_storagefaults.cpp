// Faults of the data file, as a person meets them: opens that are refused or
// degraded, writes refused for each cause on each store, a second Nutrova on
// the same file, and the log.
#include "core/AppLog.h"
#include "core/InstanceLock.h"
#include "core/ProgramFolder.h"
#include "data/AccountStore.h"
#include "data/CalendarStore.h"
#include "data/DataOpening.h"
#include "data/Database.h"
#include "data/ExerciseStore.h"
#include "data/FoodLogStore.h"
#include "data/FoodStore.h"
#include "data/RecipeStore.h"
#include "support/AsNobody.h"
#include "support/RecordingMessages.h"
#include "support/TempProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// A fixed day given to every open request, so results do not depend on the clock.
const QDate today(2026, 12, 13);

QByteArray digestOf(const QString& path)
{
    // SHA-256 of the whole file; an unopenable file gives a fixed marker, so a comparison still
    // has something to match.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("unreadable");
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A folder with a Nutrova database holding the account "ann", closed.
bool makeData(const QString& folder)
{
    auto opened = Database::open(folder);
    if (!opened)
        return false;
    UserProfile ann;
    ann.fname = QStringLiteral("Ann");
    ann.lname = QStringLiteral("Lee");
    ann.username = QStringLiteral("ann");
    ann.sex = QStringLiteral("Female");
    return AccountStore(*opened.value()).add(ann).ok();
}

int pageSizeOf(Database& db)
{
    QSqlQuery q(db.connection());
    return q.exec(QStringLiteral("PRAGMA page_size")) && q.next() ? q.value(0).toInt() : 0;
}

// Page number of the table's root in the schema table, numbered from 1; 0 when the table is
// missing or the query fails.
int rootPageOf(Database& db, const QString& table)
{
    QSqlQuery q(db.connection());
    q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next() ? q.value(0).toInt() : 0;
}

// Runs one statement on the given connection, logging the statement with the engine's error on
// failure so a failing check shows why.
bool run(QSqlDatabase db, const QString& statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement)) {
        qWarning("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// Returns -1 on failure, so a failed count never equals the 0 of an empty table.
int count(Database& db, const QString& table)
{
    QSqlQuery q(db.connection());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && q.next()
               ? q.value(0).toInt()
               : -1;
}

} // namespace

class StorageFaultsTest final : public QObject {
    Q_OBJECT

private slots:
    void opens_data();
    void opens();
    void writeRefused_data();
    void writeRefused();
    void refusalShowsEngineTextAsDetails();
    void secondInstanceEnds();
    void staleLockIsTakenOver();
    void programFolderDatabaseIsKeptWhenReadOnly();
    void logRotatesAtOneMegabyte();
};

void StorageFaultsTest::opens_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("sentence"); // %1: the database's path
    QTest::addColumn<bool>("opensReadOnly");

    const QString damaged = QStringLiteral(
        "The database \"%1\" is damaged, so Nutrova cannot use it. Nothing has been written to "
        "it; put back a backup of the database, or move the damaged file away to start with a "
        "new one.");
    const QString readOnly = QStringLiteral(
        "The database \"%1\" can only be read: %2. Nutrova shows your data but cannot save any "
        "change. To save changes, close Nutrova, give your user account permission to write the "
        "file and its folder, and start it again.");
    // readOnly.arg("%1", reason) fills only the reason and leaves "%1" in place for the database's
    // path, which is filled in when the messages are compared.
    QTest::newRow("read-only file")
        << "read-only file" << readOnly.arg("%1", "the file is read-only") << true;
    QTest::newRow("read-only folder holding a database")
        << "read-only folder" << readOnly.arg("%1", "its folder cannot be written") << true;
    QTest::newRow("locked by another connection in exclusive mode")
        << "exclusive lock"
        << "The database \"%1\" is in use by another program, so Nutrova cannot open it. Nothing "
           "has been changed; close the other program (or the other Nutrova) and start Nutrova "
           "again."
        << false;
    QTest::newRow("truncated") << "truncated" << damaged << false;
    QTest::newRow("header only") << "header only" << damaged << false;
    QTest::newRow("damaged data page") << "damaged page" << damaged << false;
    QTest::newRow("zero bytes")
        << "zero bytes"
        << "The database \"%1\" is empty (0 bytes): its data is lost or was never written. "
           "Nutrova has left it as it is; put back a backup of the database, or remove the empty "
           "file to start with a new one."
        << false;
    QTest::newRow("a directory")
        << "directory"
        << "Nutrova cannot use \"%1\": it is a folder, not a database file. Nothing has been "
           "changed; move the folder away and start Nutrova again."
        << false;
    // The expected sentence quotes both the stored schema 99 and the program's own
    // Database::schemaVersion.
    QTest::newRow("newer schema")
        << "newer"
        << QStringLiteral("The database \"%1\" cannot be used: It was written by a newer "
                          "Nutrova (schema 99; this one knows ") +
               QString::number(Database::schemaVersion) +
               QStringLiteral("). It has been left as it is.")
        << false;
}

void StorageFaultsTest::opens()
{
    QFETCH(QString, fault);
    QFETCH(QString, sentence);
    QFETCH(bool, opensReadOnly);

    QTemporaryDir dir;
    QTemporaryDir state;
    const QString path = dir.filePath(Database::fileName());
    // Gives every class full access to both folders, so a case running as "nobody" can still reach
    // them.
    QFile::setPermissions(state.path(), QFileDevice::Permissions(0x7777));
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));

    QSqlDatabase other;
    const QString otherName = QStringLiteral("other");
    if (fault == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(Database::fileName()));
    } else if (fault == QLatin1String("zero bytes")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(makeData(dir.path()));
        int pageSize = 0;
        int foodRoot = 0;
        {
            // Opened in its own scope so the connection is closed before the file is edited byte
            // by byte below.
            auto db = Database::open(dir.path());
            QVERIFY(db);
            pageSize = pageSizeOf(*db.value());
            foodRoot = rootPageOf(*db.value(), QStringLiteral("food_Dictionary"));
            if (fault == QLatin1String("newer"))
                QVERIFY(run(db.value()->connection(), QStringLiteral("PRAGMA user_version = 99")));
        }
        QFile f(path);
        if (fault == QLatin1String("truncated")) {
            // Cuts the file a little below half, e.g. 40960 bytes become 20380, so pages listed in
            // the header are missing.
            QVERIFY(f.resize(f.size() / 2 - 100));
        } else if (fault == QLatin1String("header only")) {
            // Keeps only the 100-byte SQLite header and drops every page after it.
            QVERIFY(f.resize(100));
        } else if (fault == QLatin1String("damaged page")) {
            // Page 1 holds the header and schema, so the food table's root must lie beyond it for
            // the schema to stay readable.
            QVERIFY(pageSize > 0 && foodRoot > 1);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pages are numbered from 1, so root page 3 with 4096-byte pages starts at offset
            // 8192.
            QVERIFY(f.seek(qint64(foodRoot - 1) * pageSize));
            QCOMPARE(f.write(QByteArray(pageSize, '\x55')), qint64(pageSize));
        } else if (fault == QLatin1String("read-only file")) {
            QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther));
        } else if (fault == QLatin1String("read-only folder")) {
            // The file stays writable, but the folder gets only read and search rights, so nothing
            // can be created beside the file.
            QVERIFY(f.setPermissions(QFileDevice::Permissions(0x6666)));
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555)));
        } else if (fault == QLatin1String("exclusive lock")) {
            other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName);
            other.setDatabaseName(path);
            QVERIFY(other.open());
            // Exclusive locking mode plus an exclusive transaction with a pending write holds the
            // file, so the tested open cannot even read it.
            QVERIFY(run(other, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(run(other, QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(run(other, QStringLiteral("UPDATE UserInfo SET age = '30'")));
        }
    }
    // Whatever the open does, the file's bytes must come out unchanged; this digest is compared at
    // the end.
    const QByteArray before = digestOf(path);

    RecordingMessages messages;
    std::unique_ptr<OpenedData> data;
    {
        // Permissions refuse nothing to root: the read-only cases run as "nobody".
        std::optional<AsNobody> nobody;
        if (fault.startsWith(QLatin1String("read-only")))
            nobody.emplace();
        // The request gives the data folder, the state folder and the fixed day.
        data = DataOpening::open(DataOpening::Request{dir.path(), state.path(), today, {}, {}},
                                 messages);
        if (data)
            QVERIFY(run(data->database->connection(), QStringLiteral("SELECT * FROM UserInfo")));
        // Released inside the scope, so the database is closed before the other connection is
        // rolled back and before the digest is taken again.
        data.reset();
    }
    // Exactly one message, naming the path with native separators.
    QCOMPARE(messages.texts(), QStringList{sentence.arg(QDir::toNativeSeparators(path))});
    // Read-only opens warn and carry on, so they use the exclamation icon; refused opens are
    // critical.
    QCOMPARE(messages.last().icon,
             opensReadOnly ? MessageIcon::Exclamation : MessageIcon::Critical);
    if (other.isValid()) {
        // The rollback undoes the pending UPDATE, so the digest check sees the original bytes. The
        // handle is cleared before removeDatabase so that Qt holds no open copy of the connection.
        run(other, QStringLiteral("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(otherName);
    }
    // Restores write access to the folder before the compare, so the temporary folder can still be
    // removed if the check fails.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    QCOMPARE(digestOf(path), before);
}

void StorageFaultsTest::writeRefused_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("engineText");

    const struct {
        const char* cause;
        const char* sentence;
        const char* engine;
    } causes[] = {
        {"full",
         "Nutrova could not save your change: the disk is full. Nothing was saved; free some "
         "space and try again.",
         "database or disk is full"},
        {"read-only",
         "Nutrova could not save your change: the database can only be read. Nothing was saved; "
         "give your user account permission to write the database file and its folder, then "
         "start Nutrova again.",
         "attempt to write a readonly database"},
        {"locked",
         "Nutrova could not save your change: the database is in use by another program. Nothing "
         "was saved; close the other program (or the other Nutrova) and try again.",
         "database is locked"},
    };
    // Six stores times three causes give eighteen rows, named "store, cause".
    for (const char* store :
         {"accounts", "foods", "food log", "recipes", "calendar", "exercises"}) {
        for (const auto& c : causes)
            QTest::addRow("%s, %s", store, c.cause) << store << c.cause << c.sentence << c.engine;
    }
}

void StorageFaultsTest::writeRefused()
{
    QFETCH(QString, store);
    QFETCH(QString, cause);
    QFETCH(QString, sentence);
    QFETCH(QString, engineText);

    TempProgramFolder folder;
    Database& db = folder.database();
    QVERIFY(makeData(folder.path()));
    // Large enough that the row cannot fit the pages the file has.
    const QString big(200000, u'x');
    // The tables each store writes to, whose row counts must not change after a refused write;
    // scheduling an exercise writes two.
    const QStringList tables = store == QLatin1String("accounts")   ? QStringList{"UserInfo"}
                               : store == QLatin1String("foods")    ? QStringList{"food_Dictionary"}
                               : store == QLatin1String("food log") ? QStringList{"schedule"}
                               : store == QLatin1String("recipes")  ? QStringList{"recipes"}
                               : store == QLatin1String("calendar") ? QStringList{"calender_info"}
                                                                    : QStringList{"Dates", "tTime"};
    QList<int> before;
    for (const QString& t : tables)
        before << count(db, t);

    const QString otherName = QStringLiteral("locker");
    QSqlDatabase other;
    if (cause == QLatin1String("full")) {
        QSqlQuery q(db.connection());
        // Caps the file at its current page count, e.g. 12 pages gives max_page_count = 12, so any
        // growth fails as a full disk.
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        QVERIFY(run(db.connection(),
                    QStringLiteral("PRAGMA max_page_count = %1").arg(q.value(0).toInt())));
    } else if (cause == QLatin1String("read-only")) {
        // Read-only at the connection, which makes the engine refuse writes as it would for a
        // read-only database.
        QVERIFY(run(db.connection(), QStringLiteral("PRAGMA query_only = 1")));
    } else {
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), otherName);
        other.setDatabaseName(folder.filePath(Database::fileName()));
        QVERIFY(other.open());
        // An immediate transaction on a second connection holds the write lock, so the store's
        // write finds the database locked.
        QVERIFY(run(other, QStringLiteral("BEGIN IMMEDIATE")));
    }

    Status result;
    if (store == QLatin1String("accounts")) {
        UserProfile p;
        p.fname = big;
        p.username = QStringLiteral("bob");
        p.sex = QStringLiteral("Male");
        const auto added = AccountStore(db).add(p);
        // Turns a result carrying a value into a plain status that keeps only the error text.
        result = added ? Status{} : Status{Error{added.error()}};
    } else if (store == QLatin1String("foods")) {
        FoodEntry food;
        food.name = QStringLiteral("Plum");
        food.foodType = QStringLiteral("Fruits");
        food.description = big;
        result = FoodStore(db).add(food);
    } else if (store == QLatin1String("food log")) {
        ScheduleRow row{QStringLiteral("ann"),
                        QStringLiteral("1/05/2006"),
                        QDate(2006, 1, 5),
                        MealSlot::Morning,
                        big,
                        QStringLiteral("1"),
                        Nutrients{}};
        const auto added = FoodLogStore(db).add(row);
        result = added ? Status{} : Status{Error{added.error()}};
    } else if (store == QLatin1String("recipes")) {
        Recipe recipe;
        recipe.name = QStringLiteral("Soup");
        recipe.directions = big;
        result = RecipeStore(db).add(recipe);
    } else if (store == QLatin1String("calendar")) {
        result =
            CalendarStore(db).saveNotes(QStringLiteral("ann"), QStringLiteral("1/05/2006"), big);
    } else {
        // The large text goes in as the user name; the remaining fields are a user id, the day, an
        // exercise id and a picked time.
        const auto added = ExerciseStore(db).schedule(
            NewScheduledExercise{big, 1, QDate(2006, 1, 5), 19, QStringLiteral("7:30 PM")});
        result = added ? Status{} : Status{Error{added.error()}};
    }

    // The second connection is released before the counts are read, so its lock cannot disturb
    // them.
    if (other.isValid()) {
        run(other, QStringLiteral("ROLLBACK"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(otherName);
    }
    QVERIFY(!result);
    // The person sees the store's sentence, and the log's details for that sentence must hold the
    // engine's own words.
    QCOMPARE(result.error(), sentence);
    const QString details = applog::detailsFor(result.error());
    QVERIFY2(details.contains(engineText), qPrintable(details));
    // Lifts query_only again for the shared folder's connection once the refusal has been checked.
    run(db.connection(), QStringLiteral("PRAGMA query_only = 0"));
    QList<int> after;
    for (const QString& t : tables)
        after << count(db, t);
    // A refused write must leave every touched table with the same number of rows.
    QCOMPARE(after, before);
}

void StorageFaultsTest::refusalShowsEngineTextAsDetails()
{
    TempProgramFolder folder;
    QVERIFY(run(folder.database().connection(), QStringLiteral("PRAGMA query_only = 1")));
    const Status saved =
        CalendarStore(folder.database())
            .saveNotes(QStringLiteral("ann"), QStringLiteral("1/05/2006"), QStringLiteral("walk"));
    QVERIFY(!saved);
    // A window shows the store's failure as it always has; the box showing that
    // text finds the engine's words as its details, and no other text does.
    QVERIFY(saved.error().startsWith(QStringLiteral("Nutrova could not save your change")));
    // The details are still found when the failure text sits inside a longer message, such as one
    // a window prefixes.
    QVERIFY(applog::detailsFor(QStringLiteral("Error: ") + saved.error())
                .contains(QStringLiteral("attempt to write a readonly database")));
    // Text that is not a logged store failure has no details.
    QCOMPARE(applog::detailsFor(QStringLiteral("Please enter a numerical value")), QString());
}

void StorageFaultsTest::secondInstanceEnds()
{
    QTemporaryDir dir;
    QTemporaryDir state;
    QVERIFY(makeData(dir.path()));
    const QString path = dir.filePath(Database::fileName());
    RecordingMessages first;
    // The first open holds the instance lock for as long as its result is kept.
    auto running = DataOpening::open({dir.path(), state.path(), today, {}, {}}, first);
    QVERIFY(running);
    QCOMPARE(first.texts(), QStringList());
    // The second copy's process is simulated by a lock of its own on the same file.
    const QByteArray before = digestOf(path);
    RecordingMessages second;
    // The same data folder and state folder give the same lock path, so this open is turned away.
    auto again = DataOpening::open({dir.path(), state.path(), today, {}, {}}, second);
    QVERIFY(!again);
    QCOMPARE(second.texts(),
             QStringList{QStringLiteral("Nutrova is already running with the data in \"%1\". "
                                        "Switch to the Nutrova window that is open; this copy "
                                        "ends without touching the file.")
                             .arg(QDir::toNativeSeparators(path))});
    // Being turned away must not change the database's bytes.
    QCOMPARE(digestOf(path), before);
    // Once the first has ended, a new start goes ahead.
    running.reset();
    RecordingMessages third;
    QVERIFY(DataOpening::open({dir.path(), state.path(), today, {}, {}}, third));
    QCOMPARE(third.texts(), QStringList());
}

void StorageFaultsTest::staleLockIsTakenOver()
{
    QTemporaryDir dir;
    QTemporaryDir state;
    QVERIFY(makeData(dir.path()));
    const QString path = dir.filePath(Database::fileName());
    // A crashed run's lock: the process that wrote it is gone.
    QProcess gone;
    // Starting a process that ends at once gives an id that no running process holds.
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    // The lock lives under the state folder at a path derived from the database's path.
    const QString lockPath = InstanceLock::lockPathFor(path, state.path());
    {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The lock's text is the process id, the program name and the host name, one per line, so
        // it names a process on this host that has ended.
        lock.write(
            QStringLiteral("%1\nnutrova\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8());
    }
    RecordingMessages messages;
    auto data = DataOpening::open({dir.path(), state.path(), today, {}, {}}, messages);
    QVERIFY(data);
    QCOMPARE(messages.texts(), QStringList());
    // Opening over the dead process's lock reaches the data: the one account made by makeData is
    // there.
    QVERIFY(AccountStore(*data->database).count().valueOr(0) == 1);
    // And the lock is ours now: another start is turned away.
    RecordingMessages second;
    QVERIFY(!DataOpening::open({dir.path(), state.path(), today, {}, {}}, second));
    // The new lock is live, so a second start shows exactly one message and is refused.
    QCOMPARE(second.shown().size(), 1);
}

void StorageFaultsTest::programFolderDatabaseIsKeptWhenReadOnly()
{
    QTemporaryDir program;
    QVERIFY(makeData(program.path()));
    // Read and search rights only, so as "nobody" the program folder cannot be written.
    QVERIFY(QFile::setPermissions(program.path(), QFileDevice::Permissions(0x5555)));
    programfolder::DataFolderChoice choice;
    {
        AsNobody nobody;
        choice = programfolder::chooseDataFolder(program.path());
    }
    // Write access comes back before the compares, so the temporary folder can be removed even if
    // a check fails.
    QFile::setPermissions(program.path(), QFileDevice::Permissions(0x7777));
    QCOMPARE(choice.folder, program.path());
    // A folder that already holds the database is kept even when it cannot be written, and the
    // choice records why.
    QCOMPARE(choice.reason, QStringLiteral("the program folder holds the database"));
}

void StorageFaultsTest::logRotatesAtOneMegabyte()
{
    QTemporaryDir dir;
    applog::open(dir.path());
    const QString line(1000, u'n');
    // 1100 lines of 1000 characters pass rotateAt, so at least one rotation happens before the
    // fault is written.
    for (int i = 0; i < 1100; ++i)
        applog::note(line);
    applog::fault(QStringLiteral("Nutrova could not save your change: the disk is full."),
                  QStringLiteral("database or disk is full"));
    applog::close();
    const QFileInfo current(dir.filePath(QStringLiteral("nutrova.log")));
    const QFileInfo previous(dir.filePath(QStringLiteral("nutrova.log.1")));
    QVERIFY(previous.exists());
    // The rotated file holds at least rotateAt bytes, and the new current file stays below it.
    QVERIFY(previous.size() >= applog::rotateAt);
    QVERIFY(current.size() < applog::rotateAt);
    QFile f(current.filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A fault is logged as its message followed by the engine's text in square brackets.
    QVERIFY(f.readAll().contains("disk is full. [database or disk is full]"));
}

QTEST_GUILESS_MAIN(StorageFaultsTest)
#include "tst_storagefaults.moc"
