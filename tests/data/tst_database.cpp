#include "data/Database.h"
#include "support/TempProgramFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Names are lower-cased so comparisons ignore the case used in the schema; the ExerciseSchd row
// relies on record() listing a view's columns as well.
QStringList columnsOf(Database& db, const QString& table)
{
    QStringList names;
    const QSqlRecord record = db.connection().record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i).toLower();
    return names;
}

QVariant scalar(Database& db, const QString& statement)
{
    QSqlQuery q(db.connection());
    // A failed statement or an empty result gives an invalid QVariant, which converts to 0 or an
    // empty string and so fails the comparisons.
    if (!q.exec(statement) || !q.next())
        return QVariant();
    return q.value(0);
}

// Covers the name and contents of every file, hidden ones included, in name order, so a created,
// removed or changed file such as a -wal changes the digest.
QByteArray digestOfFolder(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        hash.addData(name.toUtf8());
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result();
}

} // namespace

class DatabaseTest final : public QObject {
    Q_OBJECT

private slots:
    void newFileHoldsTheDataModel_data();
    void newFileHoldsTheDataModel();
    void referenceData();
    void columnNamesIgnoreCase();
    void comparisonsIgnoreCase();
    void valueForms();
    void newDatesRowNumberIsKnown();
    void reopenKeepsRows();
    void olderVersionIsMigrated();
    void twinExercisesOfAnOlderFileStay();
    void rowsUnderAnOldNameFollowTheirAccount();
    void targetWeightJoinsAnOlderFile();
    void foreignFilesAreRefusedUntouched_data();
    void foreignFilesAreRefusedUntouched();
    void zeroByteFileIsLeftAsItIs();
    void killedWriterLosesNoCommittedRow();
    void failedTransactionWritesNothing();
};

void DatabaseTest::newFileHoldsTheDataModel_data()
{
    // Each row names a table or view and columns it must hold; extra columns are allowed and case
    // is ignored.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("UserInfo") << "UserInfo"
                              << QStringList{"UserID",
                                             "fname",
                                             "lname",
                                             "username",
                                             "password",
                                             "age",
                                             "sex",
                                             "height_feet",
                                             "height_inch",
                                             "weight",
                                             "waist",
                                             "bodytype",
                                             "bodytype_desired",
                                             "Stomach",
                                             "Arms",
                                             "Goal",
                                             "Chest",
                                             "hip",
                                             "thigh",
                                             "calorie_limit",
                                             "fat_limit",
                                             "protein_limit",
                                             "carbs_limit",
                                             "popstatus",
                                             "musstatus",
                                             "tipstatus",
                                             "lastlogin",
                                             "loginstatus"};
    QTest::newRow("weight_target") << "weight_target" << QStringList{"UserID", "target"};
    QTest::newRow("schedule") << "schedule"
                              << QStringList{
                                     "schedule_number",    "username",      "date",
                                     "dRepDate",           "morning_food",  "midday_food",
                                     "evening_food",       "amount",        "total_fat",
                                     "total_calories",     "total_protein", "total_fibre",
                                     "total_carbohydrate", "total_sodium",  "total_cholestorol"};
    QTest::newRow("food_Dictionary") << "food_Dictionary"
                                     << QStringList{"name",
                                                    "food_type",
                                                    "fat",
                                                    "protein",
                                                    "Dietary_Fibre",
                                                    "Carbohydrate",
                                                    "calories",
                                                    "sodium",
                                                    "cholestorol",
                                                    "amnt_per_serving",
                                                    "Scale",
                                                    "amount_flag",
                                                    "Description",
                                                    "breakfast_category",
                                                    "lunch_category",
                                                    "Dinner_category",
                                                    "healthy"};
    QTest::newRow("recipes") << "recipes"
                             << QStringList{"name",        "ingredients", "Directions",
                                            "Description", "serving",     "calories",
                                            "protein",     "fat",         "Carbohydrate",
                                            "fibre",       "cholesterol", "sodium",
                                            "potasium"};
    QTest::newRow("calender_info")
        << "calender_info"
        << QStringList{"UserName", "date", "weight", "waist", "hip", "thigh", "notes"};
    QTest::newRow("Category") << "Category" << QStringList{"catID", "cName"};
    QTest::newRow("choices") << "choices"
                             << QStringList{"cID", "catID", "cName", "cTitle", "cDesc", "cPic"};
    QTest::newRow("Dates") << "Dates"
                           << QStringList{"dID", "dDate", "dRepDate", "cID", "uID", "username"};
    QTest::newRow("tTime") << "tTime" << QStringList{"tID", "tTime", "tRepTime", "cID", "dID"};
    QTest::newRow("tips") << "tips" << QStringList{"tID", "tName"};
    QTest::newRow("ExerciseSchd view")
        << "ExerciseSchd"
        << QStringList{"dRepDate", "username", "tTime", "tRepTime", "cID", "cName"};
}

void DatabaseTest::newFileHoldsTheDataModel()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TempProgramFolder folder;
    QVERIFY2(folder.ok(), qPrintable(folder.error()));
    const QStringList present = columnsOf(folder.database(), table);
    // The failure message names table.column, so the missing column is clear.
    for (const QString& column : columns)
        QVERIFY2(present.contains(column.toLower()), qPrintable(table + u'.' + column));
}

void DatabaseTest::referenceData()
{
    TempProgramFolder folder;
    QVERIFY(folder.ok());
    Database& db = folder.database();
    // Exactly 28 tips, the lowest numbered 1 and the highest 28.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM tips").toInt(), 28);
    QCOMPARE(scalar(db, "SELECT MIN(tID) || '-' || MAX(tID) FROM tips").toString(),
             QStringLiteral("1-28"));
    // At least 200 foods in 7 types, and the smallest type still has at least 15 foods.
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM food_Dictionary").toInt() >= 200);
    QCOMPARE(scalar(db, "SELECT COUNT(DISTINCT food_type) FROM food_Dictionary").toInt(), 7);
    QVERIFY(scalar(db, "SELECT MIN(n) FROM (SELECT COUNT(*) AS n FROM food_Dictionary GROUP BY "
                       "food_type)")
                .toInt() >= 15);
    // No food name contains '*' or is longer than 49 characters.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM food_Dictionary WHERE name LIKE '%*%' OR "
                        "length(name) > 49")
                 .toInt(),
             0);
    // The count minus the distinct count is the number of repeated names, which must be zero.
    QCOMPARE(scalar(db, "SELECT COUNT(*) - COUNT(DISTINCT name) FROM food_Dictionary").toInt(), 0);
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM Category").toInt() >= 4);
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM choices").toInt() >= 45);
    // Each picture must be used by some choice; they are checked one by one so a failure names the
    // missing picture.
    const QStringList pictures{"ARM_BEHIND_HEAD",
                               "ARM_CHEST1A",
                               "ARM_CHEST1B",
                               "ARM_CHEST2A",
                               "ARM_CHEST2B",
                               "BACK_STRETCH",
                               "CRUNCH1A",
                               "CRUNCH1B",
                               "CRUNCH1C",
                               "FOOT_STRETCH1",
                               "FOOT_STRETCH2",
                               "HIPBACK1",
                               "HIPS1",
                               "HIPS1B",
                               "HIPS2A",
                               "HIPS2B",
                               "INNER_THIGHSTRETCH",
                               "KNEELING",
                               "LOWERBACK_1",
                               "NECKLEFTRIGHT",
                               "NECK_FORWARD",
                               "PULSENECK",
                               "PULSEWRIST",
                               "QUADRICEPS",
                               "SITUP1A",
                               "SITUP1B",
                               "STAND_LEGSTRETCH",
                               "STRETCH_LIEBENTLEGS",
                               "STRETCH_LIEGRABKNEE",
                               "STRETCH_LIEONBACK",
                               "STRETCH_TWISTTORSO",
                               "THIGH_STRETCH",
                               "TRICEPS_SHOULDER",
                               "WEIGHT_LIFT1",
                               "WEIGHT_LIFT1B",
                               "WEIGHT_LIFT2",
                               "WEIGHT_LIFT2B",
                               "WEIGHT_TRICEPS"};
    for (const QString& picture : pictures) {
        QSqlQuery q(db.connection());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM choices WHERE cPic = ?"));
        q.addBindValue(picture);
        QVERIFY(q.exec() && q.next());
        QVERIFY2(q.value(0).toInt() > 0, qPrintable(picture));
    }
    // At least one choice has no picture.
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM choices WHERE cPic IS NULL OR cPic = ''").toInt() > 0);
}

void DatabaseTest::columnNamesIgnoreCase()
{
    TempProgramFolder folder;
    // The column is written as Date here and read below as date and DATE, from SCHEDULE, with
    // UserName for username.
    QVERIFY(folder.exec("INSERT INTO schedule (username, Date) VALUES ('amy', '1/05/2006')"));
    QCOMPARE(scalar(folder.database(), "SELECT date FROM schedule").toString(),
             QStringLiteral("1/05/2006"));
    QCOMPARE(
        scalar(folder.database(), "SELECT DATE FROM SCHEDULE WHERE UserName = 'amy'").toString(),
        QStringLiteral("1/05/2006"));
}

void DatabaseTest::comparisonsIgnoreCase()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    // 'APPLE' matches exactly one stored food, and LIKE with mixed case finds it as well.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM food_Dictionary WHERE name = 'APPLE'").toInt(), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM food_Dictionary WHERE name LIKE 'aPpLe'").toInt(), 1);
    // A prefix pattern finds at least two foods that start with app, whatever their case.
    QVERIFY(scalar(db, "SELECT COUNT(*) FROM food_Dictionary WHERE name LIKE 'app%'").toInt() >= 2);
}

void DatabaseTest::valueForms()
{
    TempProgramFolder folder;
    QSqlQuery q(folder.database().connection());
    // Every value is bound as text, to show what each column keeps.
    QVERIFY(
        q.prepare("INSERT INTO calender_info (UserName, date, weight, waist) VALUES (?,?,?,?)"));
    q.addBindValue(QStringLiteral("amy"));
    q.addBindValue(QStringLiteral("1/05/2006"));
    q.addBindValue(QStringLiteral("150.5")); // number text
    q.addBindValue(QStringLiteral(".5"));    // typed text
    QVERIFY(q.exec());
    QVERIFY(q.exec("SELECT weight, waist, typeof(weight) FROM calender_info"));
    QVERIFY(q.next());
    // Weight, given the text '150.5', is stored as real, while waist keeps '.5' as text.
    QCOMPARE(q.value(2).toString(), QStringLiteral("real"));
    QCOMPARE(q.value(0).toDouble(), 150.5);
    QCOMPARE(q.value(1).toString(), QStringLiteral(".5"));

    QVERIFY(q.prepare("INSERT INTO UserInfo (username, age) VALUES (?, ?)"));
    q.addBindValue(QStringLiteral("bob"));
    // Age keeps '120.50' with its trailing zero, so it is stored as text and not converted to a
    // number.
    q.addBindValue(QStringLiteral("120.50"));
    QVERIFY(q.exec());
    QCOMPARE(scalar(folder.database(), "SELECT age FROM UserInfo").toString(),
             QStringLiteral("120.50"));
}

void DatabaseTest::newDatesRowNumberIsKnown()
{
    TempProgramFolder folder;
    QSqlQuery q(folder.database().connection());
    QVERIFY(q.exec("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) VALUES "
                   "('2006-01-05', '2006-01-05', 1, 1, 'amy')"));
    // lastInsertId gives the new dID, which links the tTime row to this day.
    const qint64 dID = q.lastInsertId().toLongLong();
    QVERIFY(dID > 0);
    QVERIFY(q.prepare("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES ('8:05 PM', "
                      "'20:05:00', 1, ?)"));
    q.addBindValue(dID);
    QVERIFY(q.exec());
    // The view joins the two rows, and username 'AMY' matches 'amy', so the view's comparison
    // ignores case too.
    QCOMPARE(scalar(folder.database(),
                    "SELECT COUNT(*) FROM ExerciseSchd WHERE username = 'AMY' AND "
                    "dRepDate = '2006-01-05'")
                 .toInt(),
             1);
}

void DatabaseTest::reopenKeepsRows()
{
    TempProgramFolder folder;
    QVERIFY(folder.exec("INSERT INTO UserInfo (username) VALUES ('amy')"));
    // After the reopen the row is still there and the tip count is still 28, not a second set.
    QVERIFY(folder.reopen());
    QCOMPARE(scalar(folder.database(), "SELECT username FROM UserInfo").toString(),
             QStringLiteral("amy"));
    QCOMPARE(scalar(folder.database(), "SELECT COUNT(*) FROM tips").toInt(), 28);
}

void DatabaseTest::olderVersionIsMigrated()
{
    TempProgramFolder folder;
    QVERIFY(folder.exec("INSERT INTO UserInfo (username) VALUES ('amy')"));
    // Take the file back to version 1: tables only.
    QVERIFY(folder.downgradeToFirstSchema());
    QVERIFY(folder.reopen());
    // Reopening migrates the file up to schemaVersion and keeps its rows.
    QCOMPARE(folder.database().userVersion(), Database::schemaVersion);
    QCOMPARE(scalar(folder.database(), "SELECT username FROM UserInfo").toString(),
             QStringLiteral("amy"));
    QCOMPARE(scalar(folder.database(), "SELECT COUNT(*) FROM tips").toInt(), 28);
    // The restored uniqueness ignores case: 'AMY' clashes with 'amy'.
    QVERIFY(!folder.exec("INSERT INTO UserInfo (username) VALUES ('AMY')")); // unique again
    // The view exists again after migration and is empty, since no exercises were stored.
    QCOMPARE(scalar(folder.database(), "SELECT COUNT(*) FROM ExerciseSchd").toInt(), 0);
}

void DatabaseTest::twinExercisesOfAnOlderFileStay()
{
    // A version 2 file could hold one exercise twice on a day, each with its own time.
    TempProgramFolder folder;
    // Dropping the one-per-day triggers and index lets two identical rows for exercise 19 be
    // stored, as a version 2 file could.
    for (const char* statement :
         {"DROP TRIGGER Dates_one_per_day_insert", "DROP TRIGGER Dates_one_per_day_update",
          "DROP INDEX Dates_user_day_exercise",
          "INSERT INTO Dates (dID, dDate, dRepDate, cID, uID, username) VALUES "
          "(1, '2006-01-05', '2006-01-05', 19, 1, 'amy'), "
          "(2, '2006-01-05', '2006-01-05', 19, 1, 'amy')",
          "INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES "
          "('8:00 AM', '08:00:00', 19, 1), ('7:30 PM', '19:30:00', 19, 2)",
          "PRAGMA user_version = 2"})
        QVERIFY2(folder.exec(QString::fromLatin1(statement)), statement);
    QVERIFY(folder.reopen());
    QCOMPARE(folder.database().userVersion(), Database::schemaVersion);
    // Both stay with their times; a third cannot join them.
    QCOMPARE(scalar(folder.database(), "SELECT group_concat(tTime, '|') FROM "
                                       "(SELECT tTime FROM ExerciseSchd ORDER BY dID)")
                 .toString(),
             QStringLiteral("8:00 AM|7:30 PM"));
    // After migration, a third row for the same account, day and exercise is refused.
    QVERIFY(!folder.exec("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) VALUES "
                         "('2006-01-05', '2006-01-05', 19, 1, 'amy')"));
    // Deleting one twin is allowed, which leaves one row.
    QVERIFY(folder.exec("DELETE FROM Dates WHERE dID = 2"));
    QCOMPARE(scalar(folder.database(), "SELECT COUNT(*) FROM Dates").toInt(), 1);
    // The day is found by the account's number through the new index.
    QSqlQuery plan(folder.database().connection());
    // Column 3 of EXPLAIN QUERY PLAN is the detail text; all rows are joined and searched for the
    // index name.
    QVERIFY(plan.exec("EXPLAIN QUERY PLAN SELECT dID FROM Dates WHERE uID = 1 AND "
                      "dDate = '2006-01-05'"));
    QString detail;
    while (plan.next())
        detail += plan.value(3).toString();
    QVERIFY2(detail.contains("Dates_user_day_exercise"), qPrintable(detail));
}

void DatabaseTest::rowsUnderAnOldNameFollowTheirAccount()
{
    // A version 2 scheduler kept the name it opened with: after a rename it stored
    // rows under the old name, which a later account may have taken.
    TempProgramFolder folder;
    // Account 1 is now 'anna' and account 2 later took 'ann'. The Dates rows name 'ann' under uID
    // 1, 'ann' under its own account 2, 'anna' under 1, 'ann' under uID 0, and 'gone' under uID 7,
    // which matches no account.
    for (const char* statement :
         {"DROP TRIGGER Dates_one_per_day_insert", "DROP TRIGGER Dates_one_per_day_update",
          "DROP INDEX Dates_user_day_exercise",
          "INSERT INTO UserInfo (UserID, username) VALUES (1, 'anna'), (2, 'ann')",
          "INSERT INTO Dates (dDate, dRepDate, cID, uID, username) VALUES "
          "('2006-01-05', '2006-01-05', 19, 1, 'ann'), ('2006-01-05', '2006-01-05', 25, 2, 'ann'), "
          "('2006-01-06', '2006-01-06', 19, 1, 'anna'), ('2006-01-06', '2006-01-06', 19, 0, "
          "'ann'), "
          "('2006-01-07', '2006-01-07', 19, 7, 'gone')",
          "PRAGMA user_version = 2"})
        QVERIFY2(folder.exec(QString::fromLatin1(statement)), statement);
    QVERIFY(folder.reopen());
    QSqlQuery q(folder.database().connection());
    QVERIFY(q.exec("SELECT uID, username FROM Dates ORDER BY dID"));
    // Migration rewrites each row's name from the account its uID points to, so the first row
    // becomes anna while rows with no matching account are left alone.
    QStringList rows;
    while (q.next())
        rows << q.value(0).toString() + u'|' + q.value(1).toString();
    // A row of no known account keeps its name.
    QCOMPARE(rows, (QStringList{"1|anna", "2|ann", "1|anna", "0|ann", "7|gone"}));
}

void DatabaseTest::targetWeightJoinsAnOlderFile()
{
    // A version 3 file has no target weights: its accounts keep every value, and
    // a target set later belongs to its account, which takes it along when deleted.
    TempProgramFolder folder;
    // Dropping the table and its delete trigger gives the file the shape of version 3.
    for (const char* statement :
         {"DROP TRIGGER UserInfo_delete_target", "DROP TABLE weight_target",
          "INSERT INTO UserInfo (UserID, username, weight) VALUES (1, 'amy', '150'), "
          "(2, 'bo', '190')",
          "PRAGMA user_version = 3"})
        QVERIFY2(folder.exec(QString::fromLatin1(statement)), statement);
    QVERIFY(folder.reopen());
    QCOMPARE(folder.database().userVersion(), Database::schemaVersion);
    // Both accounts keep their weights unchanged through the migration.
    QCOMPARE(scalar(folder.database(), "SELECT group_concat(username || weight, '|') FROM "
                                       "UserInfo")
                 .toString(),
             QStringLiteral("amy150|bo190"));
    // Migration creates weight_target empty and does not take targets from UserInfo.
    QCOMPARE(scalar(folder.database(), "SELECT COUNT(*) FROM weight_target").toInt(), 0);
    QVERIFY(folder.exec("INSERT INTO weight_target (UserID, target) VALUES (1, 140.5), (2, 180)"));
    // The delete runs after a reopen, so the trigger that removes amy's target is part of the
    // stored schema.
    QVERIFY(folder.reopen());
    QVERIFY(folder.exec("DELETE FROM UserInfo WHERE username = 'amy'"));
    // Only bo's target remains; target reads back as 180.0, so the 180 was stored as a real
    // number.
    QCOMPARE(scalar(folder.database(), "SELECT group_concat(UserID || ':' || target) FROM "
                                       "weight_target")
                 .toString(),
             QStringLiteral("2:180.0"));
}

void DatabaseTest::foreignFilesAreRefusedUntouched_data()
{
    QTest::addColumn<QString>("kind");
    // Each kind builds a different file that Database::open must refuse.
    QTest::newRow("random bytes") << "random";
    QTest::newRow("foreign SQLite") << "sqlite";
    QTest::newRow("newer Nutrova") << "newer";
}

void DatabaseTest::foreignFilesAreRefusedUntouched()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Database::fileName() is the name that open looks for inside the folder.
    const QString path = dir.filePath(Database::fileName());
    if (kind == QLatin1String("random")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray bytes;
        // 4096 bytes from a fixed formula, so every run writes the same non-database file.
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919 + 13) & 0xff));
        f.write(bytes);
    } else {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "foreign");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE t (x)"));
            QVERIFY(q.exec("INSERT INTO t VALUES (1)"));
            // The newer case carries the program's application_id, so the file is its own, with a
            // user_version of 99, above the versions this build knows.
            if (kind == QLatin1String("newer")) {
                QVERIFY(q.exec(
                    QStringLiteral("PRAGMA application_id = %1").arg(Database::applicationId)));
                QVERIFY(q.exec("PRAGMA user_version = 99"));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
    }
    // A snapshot of file names and contents before opening; a refused open must add no file and
    // change no byte.
    const QByteArray before = digestOfFolder(dir.path());
    const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    auto opened = Database::open(dir.path());
    QVERIFY(!opened.ok());
    // The message is checked for the path only for the random and foreign files.
    if (kind != QLatin1String("newer"))
        QVERIFY2(opened.error().contains(QDir::toNativeSeparators(path)),
                 qPrintable(opened.error()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    QCOMPARE(digestOfFolder(dir.path()), before);
}

// An empty file is most likely a database that lost its bytes: it is reported,
// not silently replaced by a new one (which would greet the person as a first run).
void DatabaseTest::zeroByteFileIsLeftAsItIs()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(Database::fileName()));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    auto opened = Database::open(dir.path());
    QVERIFY(!opened.ok());
    QVERIFY2(opened.error().contains(QStringLiteral("is empty (0 bytes)")),
             qPrintable(opened.error()));
    // The file stays at zero bytes and no other file appears beside it.
    QCOMPARE(QFileInfo(f.fileName()).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{Database::fileName()});
}

void DatabaseTest::killedWriterLosesNoCommittedRow()
{
    TempProgramFolder folder;
    // Closed first, so this process holds no connection while the writer runs.
    folder.close();
    QProcess writer;
    // NUTROVA_DB_WRITER is a path fixed at build time; the writer gets the folder, and each
    // non-blank line it prints is read as a count of committed rows.
    writer.start(QStringLiteral(NUTROVA_DB_WRITER), {folder.path()});
    QVERIFY(writer.waitForStarted());
    int lastCommitted = 0;
    QElapsedTimer timer;
    timer.start();
    // Reading stops once 40 commits are reported, after 60 s in all, or when no output arrives for
    // 10 s; lastCommitted keeps the last number seen.
    while (lastCommitted < 40 && timer.elapsed() < 60000) {
        if (!writer.waitForReadyRead(10000))
            break;
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        for (const QByteArray& line : lines) {
            if (!line.trimmed().isEmpty())
                lastCommitted = line.trimmed().toInt();
        }
    }
    // The writer is killed, not asked to stop, so any transaction in progress is cut off.
    writer.kill();
    writer.waitForFinished();
    QVERIFY(lastCommitted >= 40);
    QVERIFY(folder.reopen());
    // At least as many rows as were reported committed must be there after reopen, and the
    // integrity check must return ok.
    QVERIFY(scalar(folder.database(), "SELECT COUNT(*) FROM calender_info").toInt() >=
            lastCommitted);
    QCOMPARE(scalar(folder.database(), "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void DatabaseTest::failedTransactionWritesNothing()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    // The first insert succeeds and the second fails on a missing table; returning an Error must
    // roll back both.
    const Status s = db.transaction([&]() -> Status {
        QSqlQuery q(db.connection());
        q.exec("INSERT INTO UserInfo (username) VALUES ('amy')");
        if (!q.exec("INSERT INTO nosuchtable VALUES (1)"))
            return Error{q.lastError().text()};
        return {};
    });
    QVERIFY(!s.ok());
    QVERIFY(s.error().contains(QStringLiteral("nosuchtable")));
    // The successful insert of amy is gone as well.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM UserInfo").toInt(), 0);
}

QTEST_GUILESS_MAIN(DatabaseTest)
#include "tst_database.moc"
