/*
 * Tests ExerciseStore against a fresh TempProgramFolder database in each test. The tests cover
 * catalogue reads, the paired Dates and tTime rows that schedule() writes, per-user day listings,
 * remove(), the rule of one entry per account, day and exercise, and what is left after a trigger
 * aborts part of a write. rowsOf flattens a query result into a single string, so a whole table
 * can be compared in one QCOMPARE. Some checks write raw SQL to show that the database schema
 * itself refuses duplicates, not just the store.
 */
#include "core/DayText.h"
#include "data/ExerciseStore.h"
#include "support/TempProgramFolder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// username and userId are passed separately, so a test can give one account two different names.
NewScheduledExercise entry(const QString& user, qint64 userId, QDate day, qint64 cId,
                           const QString& time)
{
    NewScheduledExercise e;
    e.username = user;
    e.userId = userId;
    e.day = day;
    e.cId = cId;
    e.time = time;
    return e;
}

// Cells are joined with '|' and rows with ';'. A failed statement gives "<failed>", and an empty
// result gives "".
QString rowsOf(Database& database, const QString& statement)
{
    QSqlQuery q(database.connection());
    if (!q.exec(statement))
        return QStringLiteral("<failed>");
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join(u'|');
    }
    return rows.join(u';');
}

} // namespace

class ExerciseStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void catalogue();
    void scheduleWritesBothRows();
    void dayIsTheUsersInAddedOrder();
    void removeTakesExactlyItsRows();
    void oneRowPerUserDayAndExercise_data();
    void oneRowPerUserDayAndExercise();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
};

void ExerciseStoreTest::catalogue()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const auto categories = store.categories();
    QVERIFY(categories);
    QCOMPARE(categories->size(), 5);
    QCOMPARE(categories->first().catId, 1);
    QCOMPARE(categories->first().name, QStringLiteral("Warm-up and Pulse"));

    // The two names are chosen to sort to the two ends of category 2. 'Zed''s' is SQL's escaped
    // quote, so the stored name is "Zed's Stretch".
    folder.exec("INSERT INTO choices (cID, catID, cName, cTitle, cDesc, cPic) VALUES "
                "(100, 2, 'abdominal reach', 't', 'd', ''), (101, 2, 'Zed''s Stretch', 't', "
                "'d', 'HIPS1')");
    const auto stretching = store.exercises(2);
    QVERIFY(stretching);
    QStringList names;
    for (const Exercise& e : *stretching)
        names << e.name;
    QCOMPARE(names.first(), QStringLiteral("abdominal reach")); // letter case ignored
    QCOMPARE(names.last(), QStringLiteral("Zed's Stretch"));
    QCOMPARE(stretching->last().picture, QStringLiteral("HIPS1"));

    // exercise() wraps an optional in a result. An unknown cID such as 999 succeeds with no value
    // rather than returning an error.
    const auto one = store.exercise(19);
    QVERIFY(one && one->has_value());
    QCOMPARE((*one)->name, QStringLiteral("Butterfly Stretch"));
    QVERIFY(store.exercise(999) && !store.exercise(999)->has_value());
}

void ExerciseStoreTest::scheduleWritesBothRows()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    // The time is stored twice: "7:30 PM" as shown, and 19:30:00 in tRepTime. dDate and dRepDate
    // both hold the ISO date.
    const auto id = store.schedule(entry("ann", 7, QDate(2006, 1, 5), 19, "7:30 PM"));
    QVERIFY(id);
    QCOMPARE(
        rowsOf(folder.database(), "SELECT dID, dDate, dRepDate, cID, uID, username FROM Dates"),
        QStringLiteral("%1|2006-01-05|2006-01-05|19|7|ann").arg(id.value()));
    QCOMPARE(rowsOf(folder.database(), "SELECT tTime, tRepTime, cID, dID FROM tTime"),
             QStringLiteral("7:30 PM|19:30:00|19|%1").arg(id.value()));
    // The exercise report's view sees it.
    QCOMPARE(rowsOf(folder.database(), "SELECT cName, tTime FROM ExerciseSchd"),
             QStringLiteral("Butterfly Stretch|7:30 PM"));

    // The same user, day and exercise again, this time with 24-hour text, is refused, and Dates
    // still holds one row.
    const auto refused = store.schedule(entry("ann", 7, QDate(2006, 1, 5), 19, "19:30"));
    QVERIFY(!refused);
    QCOMPARE(rowsOf(folder.database(), "SELECT COUNT(*) FROM Dates"), QStringLiteral("1"));
}

void ExerciseStoreTest::dayIsTheUsersInAddedOrder()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const QDate day(2006, 1, 5);
    // On the day, ann gets cID 25 and then cID 19. bob also gets 25, and ann gets another entry
    // the next day. day(1, day) must return only ann's two entries for that day, in the order they
    // were added, even though 8:00 AM is earlier than 9:00 PM.
    QVERIFY(store.schedule(entry("ann", 1, day, 25, "9:00 PM")));
    QVERIFY(store.schedule(entry("bob", 2, day, 25, "6:00 AM")));
    QVERIFY(store.schedule(entry("ann", 1, day, 19, "8:00 AM")));
    QVERIFY(store.schedule(entry("ann", 1, day.addDays(1), 15, "8:00 AM")));
    const auto ann = store.day(1, day);
    QVERIFY(ann);
    QCOMPARE(ann->size(), 2);
    QCOMPARE(ann->at(0).name, QStringLiteral("Double Knee Hug"));
    QCOMPARE(ann->at(0).time, QStringLiteral("9:00 PM"));
    QCOMPARE(ann->at(1).name, QStringLiteral("Butterfly Stretch"));
    QCOMPARE(ann->at(1).cId, 19);
    const auto bob = store.day(2, day);
    QVERIFY(bob);
    QCOMPARE(bob->size(), 1);
    QCOMPARE(bob->first().time, QStringLiteral("6:00 AM"));
}

void ExerciseStoreTest::removeTakesExactlyItsRows()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const QDate day(2006, 1, 5);
    const auto keep = store.schedule(entry("ann", 1, day, 19, "8:00 AM"));
    const auto gone = store.schedule(entry("ann", 1, day, 25, "9:00 AM"));
    QVERIFY(keep && gone);
    // Removing by the Dates id also removes the tTime row with the same dID, so both tables keep
    // only the row for keep.
    QVERIFY(store.remove(gone.value()));
    QCOMPARE(rowsOf(folder.database(), "SELECT dID FROM Dates"), QString::number(keep.value()));
    QCOMPARE(rowsOf(folder.database(), "SELECT dID FROM tTime"), QString::number(keep.value()));
}

void ExerciseStoreTest::oneRowPerUserDayAndExercise_data()
{
    QTest::addColumn<qint64>("userId");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<qint64>("cId");
    QTest::addColumn<bool>("stored");
    const QDate day(2006, 1, 5);
    // Each row tries a second schedule after ann's entry (uID 1, 2006-01-05, cID 19). stored says
    // whether the second one must be accepted.
    QTest::newRow("same user, day and exercise")
        << qint64(1) << "ann" << day << qint64(19) << false;
    // The account is its UserID: a row under another name is still the same account's.
    QTest::newRow("same account under a new name")
        << qint64(1) << "anna" << day << qint64(19) << false;
    QTest::newRow("another day") << qint64(1) << "ann" << day.addDays(1) << qint64(19) << true;
    QTest::newRow("another exercise") << qint64(1) << "ann" << day << qint64(25) << true;
    QTest::newRow("another user") << qint64(2) << "bob" << day << qint64(19) << true;
}

void ExerciseStoreTest::oneRowPerUserDayAndExercise()
{
    QFETCH(qint64, userId);
    QFETCH(QString, username);
    QFETCH(QDate, day);
    QFETCH(qint64, cId);
    QFETCH(bool, stored);
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    // This is the entry that every data row either collides with or differs from.
    QVERIFY(store.schedule(entry("ann", 1, QDate(2006, 1, 5), 19, "8:00 AM")));

    const auto second = store.schedule(entry(username, userId, day, cId, "7:30 PM"));
    QCOMPARE(bool(second), stored);
    if (!stored)
        QCOMPARE(second.error(), ExerciseStore::duplicateText());
    QCOMPARE(rowsOf(folder.database(), "SELECT COUNT(*) FROM Dates"), stored ? "2" : "1");
    QCOMPARE(rowsOf(folder.database(), "SELECT COUNT(*) FROM tTime"), stored ? "2" : "1");

    // No road past the store breaks the rule either.
    QSqlQuery q(folder.database().connection());
    // This raw insert always collides: it repeats either the store's accepted second row or, in
    // the refused cases, ann's first entry. That makes it a duplicate in every data row.
    q.prepare("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) VALUES (?, ?, ?, ?, ?)");
    for (const QVariant& v : {QVariant(daytext::dateValue(day)), QVariant(daytext::dateValue(day)),
                              QVariant(cId), QVariant(userId), QVariant(username)})
        q.addBindValue(v);
    QVERIFY(!q.exec());
    // The database error carries the store's duplicateText, so the schema is what enforces this
    // rule.
    QVERIFY(q.lastError().text().contains(ExerciseStore::duplicateText()));
    QSqlQuery move(folder.database().connection());
    QVERIFY(move.exec("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                      "VALUES ('2006-02-01', '2006-02-01', 19, 1, 'ann')"));
    // Moving an existing row onto a day where the same account already has that exercise is also
    // refused.
    QVERIFY(!move.exec("UPDATE Dates SET dDate = '2006-01-05' WHERE dDate = '2006-02-01'"));
    // The update succeeds because the rule is keyed on uID, not on username.
    QVERIFY(move.exec("UPDATE Dates SET username = 'anna' WHERE uID = 1")); // a rename
}

void ExerciseStoreTest::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("removing");
    // Each row makes one part of a write fail. A refused tTime insert must not leave a Dates row
    // behind, and a refused Dates delete must not leave the entry without its tTime row.
    QTest::newRow("time row refused") << "BEFORE INSERT ON tTime" << false;
    QTest::newRow("day row kept") << "BEFORE DELETE ON Dates" << true;
}

void ExerciseStoreTest::failedWriteLeavesNothing()
{
    QFETCH(QString, trigger);
    QFETCH(bool, removing);
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const auto first = store.schedule(entry("ann", 1, QDate(2006, 1, 5), 19, "8:00 AM"));
    QVERIFY(first);
    // RAISE(ABORT) makes SQLite abort the statement with this message, and the store's error must
    // pass the message on.
    QVERIFY(folder.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, "
                                       "'refused here'); END")
                            .arg(trigger)));
    if (removing) {
        const Status s = store.remove(first.value());
        QVERIFY(!s);
        QVERIFY(s.error().contains("refused here"));
    } else {
        const auto second = store.schedule(entry("ann", 1, QDate(2006, 1, 5), 25, "9:00 AM"));
        QVERIFY(!second);
        QVERIFY(second.error().contains("refused here"));
    }
    // Both tables hold exactly the first entry's rows.
    QCOMPARE(rowsOf(folder.database(), "SELECT cID FROM Dates"), QStringLiteral("19"));
    QCOMPARE(rowsOf(folder.database(), "SELECT cID FROM tTime"), QStringLiteral("19"));
}

QTEST_MAIN(ExerciseStoreTest)
#include "tst_exercisestore.moc"
