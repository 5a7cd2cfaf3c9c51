/*
 * Checks that one exercise time picked on a schedule reads back the same way through the reminder
 * store and the report store. Each data row pairs a picked clock text with a moment within that
 * minute. The test adds an account and schedules the first catalogue exercise for that account. It
 * then asks the reminders for that minute, the next minute and the next day, and reads the report
 * for that day. All three stores share one temporary program folder's database.
 */
#include "data/AccountStore.h"
#include "data/ExerciseStore.h"
#include "data/ReminderStore.h"
#include "data/ReportStore.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

// The scheduler writes the exercise days; the reminders and the reports read
// them back. This holds the three stores to one stored form of day and time.
class ExerciseReadsTest final : public QObject {
    Q_OBJECT

private slots:
    void scheduledTimeIsRemindedAndReported_data();
    void scheduledTimeIsRemindedAndReported();
};

void ExerciseReadsTest::scheduledTimeIsRemindedAndReported_data()
{
    // The clock text as a person picks it; the scheduled row and both reads must return it
    // unchanged.
    QTest::addColumn<QString>("picked");
    // A moment inside the picked minute; the seconds vary so that a due check must match the whole
    // minute, e.g. 19:30:59 still counts for "7:30 PM".
    QTest::addColumn<QTime>("minute");
    QTest::newRow("evening") << "7:30 PM" << QTime(19, 30, 59);
    // The 12 o'clock edge cases: "12:00 AM" must read as 00:00, and "12:05 PM" as 12:05 rather
    // than 00:05.
    QTest::newRow("midnight") << "12:00 AM" << QTime(0, 0, 0);
    QTest::newRow("just after noon") << "12:05 PM" << QTime(12, 5, 30);
    QTest::newRow("morning") << "9:05 AM" << QTime(9, 5, 0);
}

void ExerciseReadsTest::scheduledTimeIsRemindedAndReported()
{
    QFETCH(QString, picked);
    QFETCH(QTime, minute);
    TempProgramFolder folder;
    QVERIFY2(folder.ok(), qPrintable(folder.error()));
    UserProfile ann;
    ann.fname = QStringLiteral("Ann");
    ann.lname = QStringLiteral("Lee");
    ann.username = QStringLiteral("ann");
    ann.passwordHash = QStringLiteral("$argon2id$stub");
    ann.sex = QStringLiteral("Female");
    const auto userId = AccountStore(folder.database()).add(ann);
    QVERIFY(userId);

    ExerciseStore exercises(folder.database());
    const auto categories = exercises.categories();
    // The new database must already hold a non-empty catalogue; the test takes the first exercise
    // of the first category.
    QVERIFY(categories && !categories.value().isEmpty());
    const auto catalogue = exercises.exercises(categories.value().first().catId);
    QVERIFY(catalogue && !catalogue.value().isEmpty());
    const Exercise exercise = catalogue.value().first();
    const QDate day(2006, 1, 5);
    const auto dId =
        exercises.schedule({QStringLiteral("ann"), userId.value(), day, exercise.cId, picked});
    QVERIFY(dId);

    ReminderStore reminders(folder.database());
    const auto user = reminders.user(QStringLiteral("ann"));
    // Both the lookup must succeed and the user must be found before it is dereferenced below.
    QVERIFY(user && user.value());
    const auto due = reminders.exercisesAt(*user.value(), day, minute);
    QVERIFY(due);
    QCOMPARE(due.value().size(), 1);
    QCOMPARE(due.value().first().time, picked);
    QCOMPARE(due.value().first().name, exercise.name);
    // A minute later, and on another day, nothing is due.
    QVERIFY(reminders.exercisesAt(*user.value(), day, minute.addSecs(60)).value().isEmpty());
    QVERIFY(reminders.exercisesAt(*user.value(), day.addDays(1), minute).value().isEmpty());

    const auto reported = ReportStore(folder.database()).exercises(QStringLiteral("ann"), day, day);
    QVERIFY(reported);
    QCOMPARE(reported.value().size(), 1);
    QCOMPARE(reported.value().first().day, day);
    QCOMPARE(reported.value().first().time, picked);
    // The report keeps a 24-hour form with the seconds dropped, e.g. "7:30 PM" with 19:30:59 gives
    // "19:30:00".
    QCOMPARE(reported.value().first().timeOfDay,
             QTime(minute.hour(), minute.minute()).toString(QStringLiteral("HH:mm:ss")));
    QCOMPARE(reported.value().first().exercise, exercise.name);
}

QTEST_GUILESS_MAIN(ExerciseReadsTest)
#include "tst_exercisereads.moc"
