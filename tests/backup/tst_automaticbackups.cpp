/*
 * Checks the automatic backups: which dated copies the retention rule keeps, that a day's copy is
 * made once and stands alone as one file, that an older file is copied before its schema upgrade,
 * and how a missing, read-only or blocked backups folder is reported. Most tests build a
 * TempProgramFolder, point AutomaticBackups at its database file and call makeDaily with a fixed
 * day, so file names and retention results are predictable. rowCount reads each copy through its
 * own read-only connection, so the check does not go through the code under test.
 */
#include "backup/AutomaticBackups.h"
#include "backup/BackupRetention.h"
#include "backup/DatabaseCopy.h"
#include "data/BackupStore.h"
#include "data/DataOpening.h"
#include "support/RecordingMessages.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <unistd.h>

namespace {

// Returns count consecutive days from first, oldest first; for example (1 January, 3) gives 1, 2
// and 3 January, and a count of zero or less gives an empty list.
QList<QDate> daysFrom(const QDate& first, int count)
{
    QList<QDate> days;
    for (int i = 0; i < count; ++i)
        days.append(first.addDays(i));
    return days;
}

// Takes the list by value and sorts that copy descending, the newest-first order the expected
// retention lists are written in.
QList<QDate> sortedNewestFirst(QList<QDate> days)
{
    std::sort(days.begin(), days.end(), std::greater<>());
    return days;
}

// Counts rows of table in file, or returns -1 when the file cannot be opened or the query fails.
// table is appended after FROM as plain text, so callers pass filters such as "tips WHERE tID =
// 900".
int rowCount(const QString& file, const QString& table)
{
    // The connection name carries the file path, so counts of two different files use distinct
    // connections.
    const QString name = QStringLiteral("count-") + file;
    int count = -1;
    {
        // The handle lives in an inner block so it is destroyed before removeDatabase runs; Qt
        // warns and keeps the connection while a QSqlDatabase for it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Read-only, so counting rows in a backup cannot change the file being checked.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next())
                count = q.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

} // namespace

class TestAutomaticBackups : public QObject {
    Q_OBJECT

private slots:
    void retention_data();
    void retention();
    void firstStartOfADayMakesOneCopy();
    void olderFileIsCopiedBeforeItsUpgrade_data();
    void olderFileIsCopiedBeforeItsUpgrade();
    void fortyDaysLeaveTheKeptSet();
    void missingFolderIsMadeAndAReadOnlyOneIsToldInWords();
    void aFileInTheFoldersPlaceIsToldInWords();
    void copyDuringAnOpenWriteTransactionIsConsistent();
    void goodBackupsLeaveOutDamagedAndForeignFiles();
};

void TestAutomaticBackups::retention_data()
{
    QTest::addColumn<QList<QDate>>("days");
    QTest::addColumn<QList<QDate>>("kept");

    // 1 January 2026 is a Thursday; 9 February a Monday.
    const QDate jan1(2026, 1, 1);
    // Five days are fewer than the seven daily copies, so every one is kept and only the order
    // changes.
    QTest::newRow("seven or fewer: all")
        << daysFrom(jan1, 5) << sortedNewestFirst(daysFrom(jan1, 5));
    // Daily 3..9 February (oldest in the week of 2 February, whose older copy
    // goes); then the last copy of each of the four weeks before.
    QTest::newRow("forty days in a row")
        << daysFrom(jan1, 40)
        << (sortedNewestFirst(daysFrom(QDate(2026, 2, 3), 7))
            << QDate(2026, 2, 1) << QDate(2026, 1, 25) << QDate(2026, 1, 18) << QDate(2026, 1, 11));
    // Started only now and then: the newest seven copies span weeks, and the
    // weekly ones are the last copy of each older week that has any (26 January
    // shares its week with the 31st).
    QList<QDate> sparse;
    // i runs from 0 to 14, so the last day is 1 January plus 70 days, 12 March, the first expected
    // entry.
    for (int i = 0; i < 15; ++i)
        sparse.append(QDate(2026, 1, 1).addDays(5 * i)); // 1 Jan .. 10 Mar
    // The seven newest run from 12 March back to 10 February; the next four are the last copy of
    // each earlier week, 5 February, 31 January, 21 and 16 January, so 11, 6 and 1 January are
    // dropped once four weekly copies are taken.
    QTest::newRow("every fifth day")
        << sparse << QList<QDate>{QDate(2026, 3, 12), QDate(2026, 3, 7),  QDate(2026, 3, 2),
                                  QDate(2026, 2, 25), QDate(2026, 2, 20), QDate(2026, 2, 15),
                                  QDate(2026, 2, 10), QDate(2026, 2, 5),  QDate(2026, 1, 31),
                                  QDate(2026, 1, 21), QDate(2026, 1, 16)};
    // Two extra copies of 1 January add nothing: the result holds the three distinct days.
    QTest::newRow("duplicates count once")
        << (daysFrom(jan1, 3) << jan1 << jan1) << sortedNewestFirst(daysFrom(jan1, 3));
}

void TestAutomaticBackups::retention()
{
    QFETCH(QList<QDate>, days);
    QFETCH(QList<QDate>, kept);
    // QCOMPARE on lists checks element by element, so the order as well as the membership must
    // match.
    QCOMPARE(backupretention::kept(days), kept);
}

void TestAutomaticBackups::firstStartOfADayMakesOneCopy()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    const AutomaticBackups backups(folder.database().filePath());
    const QDate today(2026, 3, 4);

    const auto first = backups.makeDaily(folder.database(), today);
    QVERIFY2(first.ok(), qPrintable(first.ok() ? QString() : first.error()));
    QCOMPARE(first.value(), true);
    // A row added after the copy, then a reopen, so the second call sees changed data and must
    // still decline because the day's copy exists.
    QVERIFY(folder.exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (900, 'later')")));
    QVERIFY(folder.reopen());
    // ok with false means nothing was written, not a failure.
    const auto second = backups.makeDaily(folder.database(), today);
    QVERIFY(second.ok());
    QCOMPARE(second.value(), false);

    const QStringList files = QDir(backups.folder()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{QStringLiteral("Nutrova-2026-03-04.mdb")});
    // The copy is the morning's data: the later row is not in it.
    QCOMPARE(rowCount(QDir(backups.folder()).filePath(files.first()),
                      QStringLiteral("tips WHERE tID = 900")),
             0);
    // A single file that stands alone: in rollback-journal mode (header bytes
    // 18 and 19 are 1, not WAL's 2), with no journal beside it.
    QFile copy(QDir(backups.folder()).filePath(files.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QByteArray header = copy.read(20);
    QCOMPARE(int(header.at(18)), 1);
    QCOMPARE(int(header.at(19)), 1);
}

void TestAutomaticBackups::olderFileIsCopiedBeforeItsUpgrade_data()
{
    QTest::addColumn<bool>("copiedEarlierToday");
    QTest::newRow("first start of the day") << false;
    QTest::newRow("copy from an earlier start today") << true;
}

// A new Nutrova opening an older file: today's copy holds the file as the older
// program left it, taken before the upgrade wrote anything, and includes what
// was written after an earlier start today.
void TestAutomaticBackups::olderFileIsCopiedBeforeItsUpgrade()
{
    QFETCH(bool, copiedEarlierToday);
    const QDate today(2026, 3, 4);
    QTemporaryDir state;
    // Held through a pointer so that folder->close() below can release the folder's connection
    // before DataOpening opens the same file.
    auto folder = std::make_unique<TempProgramFolder>();
    QVERIFY(folder->ok());
    const AutomaticBackups backups(folder->database().filePath());
    // In the second row today's copy already exists and lacks row 900, so finding 900 in it later
    // shows the copy before the upgrade replaced it instead of being skipped as already made.
    if (copiedEarlierToday)
        QVERIFY(backups.makeDaily(folder->database(), today).ok());
    QVERIFY(folder->exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (900, 'old')")));
    // Takes the file back to schema version 1, the version the copy is later expected to carry.
    QVERIFY(folder->downgradeToFirstSchema());
    const QString dataFolder = folder->path();
    folder->close();

    QList<int> upgradedFrom;
    RecordingMessages messages;
    // Fields in order: data folder, state folder, day, an empty damaged-file handler, and
    // beforeUpgrade, which is filled in below.
    DataOpening::Request request{dataFolder, state.path(), today, {}, {}};
    // Records each fromVersion so the test can check the hook ran exactly once, from version 1.
    request.beforeUpgrade = [&](Database& database, int fromVersion) {
        upgradedFrom.append(fromVersion);
        QVERIFY(backups.makeBeforeChange(database, today, QStringLiteral("the upgrade")).ok());
    };
    auto data = DataOpening::open(request, messages);
    QVERIFY(data);
    QCOMPARE(messages.texts(), QStringList());
    QCOMPARE(upgradedFrom, QList<int>{1});
    QCOMPARE(data->database->userVersion(), Database::schemaVersion);

    const QString copy = QDir(backups.folder()).filePath(AutomaticBackups::fileNameFor(today));
    const auto facts = BackupStore::inspect(copy);
    QVERIFY(facts.ok());
    // Version 1 together with row 900 shows the copy was taken after the insert and before the
    // upgrade wrote anything.
    QCOMPARE(facts->userVersion, 1);
    QCOMPARE(facts->integrity, QStringLiteral("ok"));
    QCOMPARE(rowCount(copy, QStringLiteral("tips WHERE tID = 900")), 1);
    // The day's copy at start finds it made and leaves it.
    const auto again = backups.makeDaily(*data->database, today);
    QVERIFY(again.ok());
    QCOMPARE(again.value(), false);
    // An up-to-date file is not copied again at its next open.
    upgradedFrom.clear();
    // Releases the opened data before the same folder is opened again.
    data.reset();
    QVERIFY(DataOpening::open(request, messages));
    // Already at the current schema, the second open never calls beforeUpgrade, so no further copy
    // is made.
    QCOMPARE(upgradedFrom, QList<int>{});
}

void TestAutomaticBackups::fortyDaysLeaveTheKeptSet()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    const AutomaticBackups backups(folder.database().filePath());
    const QDate first(2026, 1, 1);
    // Reopening each day gives every call a fresh connection, as a new start would, and each day's
    // call must make a new copy.
    for (int day = 0; day < 40; ++day) {
        QVERIFY(folder.reopen());
        const auto made = backups.makeDaily(folder.database(), first.addDays(day));
        QVERIFY2(made.ok(), qPrintable(made.ok() ? QString() : made.error()));
        QVERIFY(made.value());
    }
    QList<QDate> left;
    for (const AutomaticBackup& backup : backups.list())
        left.append(backup.day);
    // list() is expected newest first, the order kept() returns; forty days from 1 January end on
    // 9 February, leaving 3 to 9 February daily plus the Sundays 1 February, 25, 18 and 11
    // January, eleven files.
    QCOMPARE(left, backupretention::kept(daysFrom(first, 40)));
    QCOMPARE(left.size(), 11);
    // No half-written copy is left behind.
    QCOMPARE(QDir(backups.folder()).entryList({QStringLiteral("*.partial")}, QDir::Files),
             QStringList());
}

void TestAutomaticBackups::missingFolderIsMadeAndAReadOnlyOneIsToldInWords()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    const AutomaticBackups backups(folder.database().filePath());
    // The constructor does not create the backups folder; the first copy does.
    QVERIFY(!QFileInfo::exists(backups.folder()));
    QVERIFY(backups.makeDaily(folder.database(), QDate(2026, 3, 4)).ok());
    QVERIFY(QFileInfo::exists(QDir(backups.folder()).filePath("Nutrova-2026-03-04.mdb")));

    if (::geteuid() == 0)
        QSKIP("running as root: a read-only folder can still be written");
    // Read and search only for the owner: the folder can be listed but not written into.
    QFile::setPermissions(backups.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto refused = backups.makeDaily(folder.database(), QDate(2026, 3, 5));
    // Write permission comes back before any check, because a failing QVERIFY returns at once and
    // would otherwise leave a folder the temporary directory cannot remove.
    QFile::setPermissions(backups.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!refused.ok());
    QVERIFY2(refused.error().contains(QStringLiteral("not allowed to write")),
             qPrintable(refused.error()));
}

void TestAutomaticBackups::aFileInTheFoldersPlaceIsToldInWords()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    const AutomaticBackups backups(folder.database().filePath());
    // An empty regular file takes the folder's path, so creating the folder must fail.
    QFile blocker(backups.folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto refused = backups.makeDaily(folder.database(), QDate(2026, 3, 4));
    QVERIFY(!refused.ok());
    // The path in the message uses native separators, so the expected text is built the same way.
    QCOMPARE(refused.error(), QStringLiteral("Nutrova could not make the backups folder \"%1\".")
                                  .arg(QDir::toNativeSeparators(backups.folder())));
}

void TestAutomaticBackups::copyDuringAnOpenWriteTransactionIsConsistent()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    // Committed before the second connection starts, so row 901 is part of the last committed
    // state.
    QVERIFY(folder.exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (901, 'committed')")));

    // A second connection, as another part of the program would hold, is in
    // the middle of a write when the copy is taken.
    const QString other = QStringLiteral("writer");
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), other);
        writer.setDatabaseName(folder.database().filePath());
        QVERIFY(writer.open());
        QSqlQuery q(writer);
        // BEGIN IMMEDIATE takes the write lock at once, so the insert and delete below are
        // pending, not committed, while the copy runs.
        QVERIFY(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tips (tID, tName) VALUES (902, 'open')")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM tips WHERE tID = 901")));

        const QString target = folder.filePath(QStringLiteral("copy.mdb"));
        // The copy goes through the folder's own connection while the writer still holds its open
        // transaction.
        const Status copied = databasecopy::write(folder.database(), target, true);
        QVERIFY2(copied.ok(), qPrintable(copied.ok() ? QString() : copied.error()));
        QVERIFY(q.exec(QStringLiteral("COMMIT")));
        writer.close();

        const auto facts = BackupStore::inspect(target);
        QVERIFY(facts.ok());
        QCOMPARE(facts->integrity, QStringLiteral("ok"));
        // The copy holds the committed state: 901 still present, 902 not yet.
        QCOMPARE(rowCount(target, QStringLiteral("tips WHERE tID = 901")), 1);
        QCOMPARE(rowCount(target, QStringLiteral("tips WHERE tID = 902")), 0);
        // One insert and one delete leave the live count unchanged after COMMIT, so it must equal
        // the copy's count.
        QCOMPARE(rowCount(target, QStringLiteral("tips")),
                 rowCount(folder.database().filePath(), QStringLiteral("tips")));
    }
    // Called after the block so the writer handle and its query no longer exist.
    QSqlDatabase::removeDatabase(other);
}

void TestAutomaticBackups::goodBackupsLeaveOutDamagedAndForeignFiles()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    const AutomaticBackups backups(folder.database().filePath());
    QVERIFY(backups.makeDaily(folder.database(), QDate(2026, 3, 1)).ok());
    QVERIFY(backups.makeDaily(folder.database(), QDate(2026, 3, 2)).ok());
    QVERIFY(backups.makeDaily(folder.database(), QDate(2026, 3, 3)).ok());
    const QDir dir(backups.folder());
    {
        // 3 March: a page in the middle overwritten.
        QFile file(dir.filePath(QStringLiteral("Nutrova-2026-03-03.mdb")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Starts at the fourth 4096-byte page and overwrites four such pages with one repeated
        // byte, past the file header at the start of the file.
        QVERIFY(file.seek(4096 * 3));
        QVERIFY(file.write(QByteArray(4096 * 4, '\x5a')) == 4096 * 4);
    }
    {
        // 2 March: not a database at all.
        QFile file(dir.filePath(QStringLiteral("Nutrova-2026-03-02.mdb")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Replaces the whole file with text, so it no longer opens as a database.
        file.write("a shopping list");
    }
    // Only 1 March is left: both the overwritten copy and the text file are excluded.
    const QList<AutomaticBackup> good = backups.goodBackups();
    QCOMPARE(good.size(), 1);
    QCOMPARE(good.first().day, QDate(2026, 3, 1));
}

// Core application only, since no widgets are created here.
QTEST_GUILESS_MAIN(TestAutomaticBackups)
#include "tst_automaticbackups.moc"
