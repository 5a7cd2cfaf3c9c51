#include "data/ExerciseStore.h"
#include "support/TempProgramFolder.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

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

    const auto one = store.exercise(19);
    QVERIFY(one && one->has_value());
    QCOMPARE((*one)->name, QStringLiteral("Butterfly Stretch"));
    QVERIFY(store.exercise(999) && !store.exercise(999)->has_value());
}

void ExerciseStoreTest::scheduleWritesBothRows()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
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

    const auto refused = store.schedule(entry("ann", 7, QDate(2006, 1, 5), 19, "19:30"));
    QVERIFY(!refused);
    QCOMPARE(rowsOf(folder.database(), "SELECT COUNT(*) FROM Dates"), QStringLiteral("1"));
}

void ExerciseStoreTest::dayIsTheUsersInAddedOrder()
{
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const QDate day(2006, 1, 5);
    QVERIFY(store.schedule(entry("ann", 1, day, 25, "9:00 PM")));
    QVERIFY(store.schedule(entry("bob", 2, day, 25, "6:00 AM")));
    QVERIFY(store.schedule(entry("ann", 1, day, 19, "8:00 AM")));
    QVERIFY(store.schedule(entry("ann", 1, day.addDays(1), 15, "8:00 AM")));
    const auto ann = store.day("ann", 1, day);
    QVERIFY(ann);
    QCOMPARE(ann->size(), 2);
    QCOMPARE(ann->at(0).name, QStringLiteral("Double Knee Hug"));
    QCOMPARE(ann->at(0).time, QStringLiteral("9:00 PM"));
    QCOMPARE(ann->at(1).name, QStringLiteral("Butterfly Stretch"));
    QCOMPARE(ann->at(1).cId, 19);
    const auto bob = store.day("BOB", 2, day); // log-in names ignore letter case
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
    QVERIFY(store.remove(gone.value()));
    QCOMPARE(rowsOf(folder.database(), "SELECT dID FROM Dates"), QString::number(keep.value()));
    QCOMPARE(rowsOf(folder.database(), "SELECT dID FROM tTime"), QString::number(keep.value()));
}

void ExerciseStoreTest::failedWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<bool>("removing");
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
