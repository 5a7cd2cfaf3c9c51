/*
 * Tests restoring the database from a backup through RestorePlan: prepare checks a chosen file and
 * returns a candidate or an error, and swapIn replaces the live file while keeping the old one
 * under a timestamped name. init stores tip 900, copies the database to backup.mdb, then adds tip
 * 901. tipNames therefore shows which file is live: both tips mean the old data, tip 900 alone
 * means the backup. The tests cover a good restore, a first-schema backup migrated without writing
 * the chosen file, refused files that must leave the live bytes unchanged, and swaps stopped after
 * each step. After a stopped swap, a reopen must find one whole database.
 */
#include "backup/DatabaseCopy.h"
#include "backup/RestorePlan.h"
#include "data/BackupStore.h"
#include "data/Database.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// Lets RestorePlan::Step be used as a column in a data-driven test.
Q_DECLARE_METATYPE(RestorePlan::Step)

namespace {

// A fixed moment makes the kept file's name predictable: its time 09:30:15 appears as 093015 at
// the end of that name.
const QDateTime when(QDate(2026, 3, 4), QTime(9, 30, 15));

// Only tips 900 and up are listed, which are the ones these tests insert, in ID order, so the
// reference tips do not affect the result.
QStringList tipNames(Database& database)
{
    QStringList names;
    QSqlQuery q(database.connection());
    // A failed query leaves the list empty, which fails the comparisons that use it.
    q.exec(QStringLiteral("SELECT tName FROM tips WHERE tID >= 900 ORDER BY tID"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that is absent or cannot be opened counts as no bytes, so a missing -wal file adds
    // nothing to the snapshots.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs statements on a file through a connection of its own.
bool execOn(const QString& path, const QStringList& statements)
{
    // The fixed connection name is removed at the end so calls can follow one another; the
    // QSqlDatabase and the query live in the inner block so no handle remains when removeDatabase
    // runs.
    const QString name = QStringLiteral("fixture");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        // ok is chained, so the first failing statement stops the rest; an empty list only opens
        // and closes the file, which olderBackupIsBroughtUpToDate uses to check that the file
        // still opens.
        for (const QString& statement : statements)
            ok = ok && q.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Overwrites 16384 bytes from offset 12288 with one repeated byte. The first 12288 bytes, file
// header included, stay intact, so the file is refused as damaged rather than as not a backup.
void damage(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(4096 * 3));
    QCOMPARE(file.write(QByteArray(4096 * 4, '\x5a')), 4096 * 4);
}

} // namespace

class TestRestore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void goodBackupReplacesTheDataAndKeepsTheOld();
    void olderBackupIsBroughtUpToDate();
    void refusedFileLeavesTheCurrentFileAsItWas_data();
    void refusedFileLeavesTheCurrentFileAsItWas();
    void swapStoppedBetweenStepsLeavesAWholeDatabase_data();
    void swapStoppedBetweenStepsLeavesAWholeDatabase();

private:
    // The live file holds tip 900 "in backup"; backup.mdb was taken then; the
    // live file has since gained tip 901 "after backup".
    std::unique_ptr<TempProgramFolder> m_folder;
    // Path of the copy made in init; some tests rewrite this file or point the plan at another
    // one.
    QString m_backup;
};

void TestRestore::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    QVERIFY(m_folder->ok());
    QVERIFY(
        m_folder->exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (900, 'in backup')")));
    m_backup = m_folder->filePath(QStringLiteral("backup.mdb"));
    // The copy is taken before tip 901 exists, which is what lets tipNames tell the two files
    // apart.
    QVERIFY(databasecopy::write(m_folder->database(), m_backup, true).ok());
    QVERIFY(m_folder->exec(
        QStringLiteral("INSERT INTO tips (tID, tName) VALUES (901, 'after backup')")));
}

void TestRestore::cleanup()
{
    m_folder.reset();
}

void TestRestore::goodBackupReplacesTheDataAndKeepsTheOld()
{
    Database& database = m_folder->database();
    // prepare only checks the chosen file; the test then confirms the live data is unchanged until
    // swapIn.
    const RestorePlan plan(database);
    const auto candidate = plan.prepare(m_backup);
    QVERIFY2(candidate.ok(), qPrintable(candidate.ok() ? QString() : candidate.error()));
    // Checking changed nothing yet.
    QCOMPARE(tipNames(database), (QStringList{"in backup", "after backup"}));

    // After swapIn, the same Database object already reads the restored data.
    const Status swapped = plan.swapIn(*candidate, when);
    QVERIFY2(swapped.ok(), qPrintable(swapped.ok() ? QString() : swapped.error()));
    QCOMPARE(tipNames(database), QStringList{"in backup"});

    // The old file is kept beside the live one, named after the database file plus a
    // before-restore marker and the timestamp as yyyy-mm-dd-hhmmss.
    const QString kept =
        m_folder->filePath(QStringLiteral("Nutrova.mdb.before-restore-2026-03-04-093015"));
    // keptPath must give the same name from the same moment.
    QCOMPARE(plan.keptPath(when), kept);
    const auto keptFacts = BackupStore::inspect(kept);
    QVERIFY(keptFacts.ok());
    QCOMPARE(keptFacts->integrity, QStringLiteral("ok"));
    // The kept file still holds what was there before the restore.
    QVERIFY(m_folder->reopen());
    QCOMPARE(tipNames(m_folder->database()), QStringList{"in backup"});
    // The restoring working folder must be gone once the swap completes.
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("restoring")}, QDir::Dirs),
             QStringList());
    {
        const QString name = QStringLiteral("kept");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(kept);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM tips WHERE tID = 901")) &&
                    q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        }
        QSqlDatabase::removeDatabase(name);
    }
}

void TestRestore::olderBackupIsBroughtUpToDate()
{
    // A backup of the first schema: tables only, no indexes, view or triggers.
    QVERIFY(execOn(m_backup, TempProgramFolder::firstSchemaStatements()));
    const RestorePlan plan(m_folder->database());
    const auto candidate = plan.prepare(m_backup);
    QVERIFY2(candidate.ok(), qPrintable(candidate.ok() ? QString() : candidate.error()));
    // The candidate reports the version it was read at: 1, because firstSchemaStatements was run
    // on the backup.
    QCOMPARE(candidate->fromVersion, 1);
    QVERIFY(plan.swapIn(*candidate, when).ok());
    // The swapped-in file is at the current schemaVersion, and the ExerciseSchd view, which the
    // first schema lacks, can be queried.
    QCOMPARE(m_folder->database().userVersion(), Database::schemaVersion);
    QSqlQuery q(m_folder->database().connection());
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM ExerciseSchd")));
    QCOMPARE(tipNames(m_folder->database()), QStringList{"in backup"});
    // The chosen file itself was never written.
    QVERIFY(execOn(m_backup, {}));
    const auto facts = BackupStore::inspect(m_backup);
    // The chosen file's user_version is still 1, so the migration ran on a copy.
    QCOMPARE(facts->userVersion, 1);
}

void TestRestore::refusedFileLeavesTheCurrentFileAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    // Each kind names how the backup is spoiled or which other file is chosen; %1 in the message
    // becomes that file's path in native separators.
    QTest::newRow("text file") << "text"
                               << "The file \"%1\" is not a Nutrova backup, so it cannot be "
                                  "restored. Your current data has not been changed.";
    QTest::newRow("another program's database")
        << "foreign"
        << "The file \"%1\" is not a Nutrova backup, so it cannot be restored. Your current data "
           "has not been changed.";
    QTest::newRow("newer version")
        << "newer"
        << "The backup \"%1\" was made by a newer version of Nutrova, which this version cannot "
           "read. Restore it with the newer version. Your current data has not been changed.";
    QTest::newRow("damaged") << "damaged"
                             << "The backup \"%1\" is damaged, so it cannot be restored. Choose "
                                "another backup. Your current data has not been changed.";
    QTest::newRow("missing") << "missing"
                             << "Nutrova cannot read the file \"%1\". Check that it is still "
                                "there and that you may open it. Your current data has not been "
                                "changed.";
    QTest::newRow("the live file")
        << "live"
        << "\"%1\" is the file Nutrova is using now, not a backup. Choose a backup file. Your "
           "current data has not been changed.";
}

void TestRestore::refusedFileLeavesTheCurrentFileAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Most kinds rewrite backup.mdb in place; foreign, missing and live point the plan at another
    // path instead.
    QString file = m_backup;
    if (kind == QLatin1String("text")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Replaces the backup with 200 plain bytes, so it is no database at all.
        f.write(QByteArray(200, 'x'));
    } else if (kind == QLatin1String("foreign")) {
        // A valid SQLite file with an unrelated table, which must be refused as not a backup.
        file = m_folder->filePath(QStringLiteral("other.db"));
        QVERIFY(execOn(file, {QStringLiteral("CREATE TABLE t (x)"),
                              QStringLiteral("INSERT INTO t VALUES (1)")}));
    } else if (kind == QLatin1String("newer")) {
        // One version above what this build knows, so the file is refused as made by a newer
        // version.
        QVERIFY(execOn(
            file, {QStringLiteral("PRAGMA user_version = %1").arg(Database::schemaVersion + 1)}));
    } else if (kind == QLatin1String("damaged")) {
        damage(file);
    } else if (kind == QLatin1String("missing")) {
        file = m_folder->filePath(QStringLiteral("nowhere.mdb"));
    } else if (kind == QLatin1String("live")) {
        // The live file itself, which prepare must refuse.
        file = m_folder->database().filePath();
    }

    const QString live = m_folder->database().filePath();
    // The live file and its write-ahead log are captured together, so a write or checkpoint during
    // prepare would show as a change.
    const QByteArray before = bytesOf(live) + bytesOf(live + QStringLiteral("-wal"));
    const RestorePlan plan(m_folder->database());
    const auto candidate = plan.prepare(file);
    QVERIFY(!candidate.ok());
    QCOMPARE(candidate.error(), message.arg(QDir::toNativeSeparators(file)));
    QCOMPARE(bytesOf(live) + bytesOf(live + QStringLiteral("-wal")), before);
    // Both tips still read through the open connection.
    QCOMPARE(tipNames(m_folder->database()), (QStringList{"in backup", "after backup"}));
    QCOMPARE(QDir(m_folder->path()).entryList({QStringLiteral("restoring")}, QDir::Dirs),
             QStringList());
}

void TestRestore::swapStoppedBetweenStepsLeavesAWholeDatabase_data()
{
    // stopAfter ends swapIn after the named step; the expected tips show the old data remains
    // until the rename and the backup's data after it.
    QTest::addColumn<RestorePlan::Step>("stopAfter");
    QTest::addColumn<QStringList>("tips");
    QTest::newRow("after closing")
        << RestorePlan::Step::Closed << QStringList{"in backup", "after backup"};
    QTest::newRow("after keeping the old file")
        << RestorePlan::Step::OldKept << QStringList{"in backup", "after backup"};
    QTest::newRow("after the rename") << RestorePlan::Step::Swapped << QStringList{"in backup"};
}

void TestRestore::swapStoppedBetweenStepsLeavesAWholeDatabase()
{
    QFETCH(RestorePlan::Step, stopAfter);
    QFETCH(QStringList, tips);
    {
        // The plan lives in its own block and is destroyed before the reopen, as when the program
        // stops partway.
        const RestorePlan plan(m_folder->database());
        const auto candidate = plan.prepare(m_backup);
        QVERIFY(candidate.ok());
        // Stopping after a requested step still reports success; the test judges the state left on
        // disk.
        QVERIFY(plan.swapIn(*candidate, when, stopAfter).ok());
    }
    // The next run of the program finds one whole database, old or new.
    QVERIFY2(m_folder->reopen(), qPrintable(m_folder->error()));
    QCOMPARE(tipNames(m_folder->database()), tips);
    // An integrity result of ok on the live file shows the stop left a complete database.
    const auto facts = BackupStore::inspect(m_folder->database().filePath());
    QVERIFY(facts.ok());
    QCOMPARE(facts->integrity, QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(TestRestore)
#include "tst_restore.moc"
