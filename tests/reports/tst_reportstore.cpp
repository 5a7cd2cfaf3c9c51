// The reads of the reports over a small log: ann's foods on 2, 3, 10 and 11
// January 2006 and bob's on the 5th.
#include "ReportFixture.h"

#include "core/DayText.h"
#include "data/ReportStore.h"
#include "reports/FoodReport.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

using namespace reportfixture;

namespace {

// Every fixture date lies in January 2006, so only the day varies; jan(3) is 2006-01-03.
QDate jan(int day)
{
    return QDate(2006, 1, day);
}

// Turns each food row into "date meal food", for example "2006-01-03 Midday Apple", so a whole
// result can be checked with one QStringList comparison; the amount and the nutrients are left
// out.
QStringList describe(const QList<FoodReportRow>& rows)
{
    QStringList out;
    for (const FoodReportRow& row : rows)
        out << QStringLiteral("%1 %2 %3")
                   .arg(daytext::dateValue(row.day), mealName(row.slot), row.food);
    return out;
}

// Does the same for exercise rows, using the time as stored (such as "7:30 AM") in place of the
// meal.
QStringList describe(const QList<ExerciseReportRow>& rows)
{
    QStringList out;
    for (const ExerciseReportRow& row : rows)
        out << QStringLiteral("%1 %2 %3").arg(daytext::dateValue(row.day), row.time, row.exercise);
    return out;
}

} // namespace

class ReportStoreTest final : public QObject {
    Q_OBJECT

private slots:
    void foodRowsOfTheRange_data();
    void foodRowsOfTheRange();
    void foodRowsByDayMealAndOrderLogged();
    void exercisesByDayAndTime();
    void anyRowLooksAtTheWholeTable();
    void failedReadCarriesTheDatabaseText();

private:
    void fillLog(Database& database);
};

// Every row gets the nutrients built by fatAndCalories(1, 100). Bob's Tea on the 5th falls between
// ann's days, so any range of ann's that covers the 5th also checks that rows are kept to one
// user.
void ReportStoreTest::fillLog(Database& database)
{
    const Nutrients some = fatAndCalories(1, 100);
    addFood(database, QStringLiteral("ann"), jan(2), MealSlot::Morning, QStringLiteral("Cola"),
            QStringLiteral("1"), some);
    addFood(database, QStringLiteral("ann"), jan(3), MealSlot::Midday, QStringLiteral("Apple"),
            QStringLiteral("2"), some);
    addFood(database, QStringLiteral("ann"), jan(10), MealSlot::Evening, QStringLiteral("Milk"),
            QStringLiteral("1"), some);
    addFood(database, QStringLiteral("ann"), jan(11), MealSlot::Morning,
            QStringLiteral("Apple pie"), QStringLiteral("1"), some);
    addFood(database, QStringLiteral("bob"), jan(5), MealSlot::Morning, QStringLiteral("Tea"),
            QStringLiteral("3"), some);
}

// Both ends of a range are inclusive, as the first row shows: 3 to 10 January takes in the Apple
// on the 3rd and the Milk on the 10th.
void ReportStoreTest::foodRowsOfTheRange_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("3 to 10 January, both ends")
        << "ann" << jan(3) << jan(10)
        << QStringList{"2006-01-03 Midday Apple", "2006-01-10 Evening Milk"};
    // A reversed range is not swapped round; it gives no rows and no error.
    QTest::newRow("10 back to 3 January is empty") << "ann" << jan(10) << jan(3) << QStringList{};
    QTest::newRow("one day") << "ann" << jan(11) << jan(11)
                             << QStringList{"2006-01-11 Morning Apple pie"};
    // 4 to 9 January holds only bob's row on the 5th, so ann gets nothing.
    QTest::newRow("another user's day") << "ann" << jan(4) << jan(9) << QStringList{};
    QTest::newRow("bob sees only his")
        << "bob" << jan(1) << jan(31) << QStringList{"2006-01-05 Morning Tea"};
    // Names are compared by the database, which ignores letter case.
    QTest::newRow("log-in name in capitals")
        << "ANN" << jan(1) << jan(2) << QStringList{"2006-01-02 Morning Cola"};
    // These are the same days a year earlier, so a read that compared only the month and the day
    // would wrongly return ann's rows.
    QTest::newRow("a year apart") << "ann" << QDate(2005, 1, 3) << QDate(2005, 1, 10)
                                  << QStringList{};
}

void ReportStoreTest::foodRowsOfTheRange()
{
    QFETCH(QString, user);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, expected);
    TempProgramFolder folder;
    // Each data row gets a new folder and a new log, so one case cannot see the rows of another.
    fillLog(folder.database());
    const auto rows = ReportStore(folder.database()).foods(user, first, last);
    // error() is only read when the result failed, so the failure message carries the database
    // text.
    QVERIFY2(rows.ok(), qPrintable(rows.ok() ? QString() : rows.error()));
    QCOMPARE(describe(rows.value()), expected);
}

// Rows come out by day, then by meal in the order Morning, Midday, Evening, then in the order they
// were logged within the same meal.
void ReportStoreTest::foodRowsByDayMealAndOrderLogged()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    const QString ann = QStringLiteral("ann");
    const Nutrients none;
    // Logged out of order: a later day first, the evening before the morning.
    addFood(db, ann, jan(6), MealSlot::Morning, QStringLiteral("Tea"), QStringLiteral("1"), none);
    addFood(db, ann, jan(5), MealSlot::Evening, QStringLiteral("Milk"), QStringLiteral("1"), none);
    addFood(db, ann, jan(5), MealSlot::Morning, QStringLiteral("Apple"), QStringLiteral("1"), none);
    addFood(db, ann, jan(5), MealSlot::Midday, QStringLiteral("Cola"), QStringLiteral("1"), none);
    // This second Morning row on the 5th is logged after the Apple, so it must come after it. Its
    // amount of 2 sets it apart from the Tea on the 6th.
    addFood(db, ann, jan(5), MealSlot::Morning, QStringLiteral("Tea"), QStringLiteral("2"), none);
    const auto rows = ReportStore(db).foods(ann, jan(1), jan(31));
    QVERIFY(rows.ok());
    QCOMPARE(
        describe(rows.value()),
        (QStringList{"2006-01-05 Morning Apple", "2006-01-05 Morning Tea", "2006-01-05 Midday Cola",
                     "2006-01-05 Evening Milk", "2006-01-06 Morning Tea"}));
    // Index 1 should be the Tea on the 5th; an amount of "2" proves that the later-logged Morning
    // row was not moved ahead of the Apple.
    QCOMPARE(rows.value().at(1).amount, QStringLiteral("2"));
}

// Ordering by the display text would put "1:00 PM" before "7:30 AM". The expected list has 7:30 AM
// first, so the order must follow the stored 24-hour time.
void ReportStoreTest::exercisesByDayAndTime()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    const QString ann = QStringLiteral("ann");
    // Exercise names are read from the database rather than written into the test.
    const QString first = exerciseName(db, 1);
    const QString second = exerciseName(db, 2);
    const QString third = exerciseName(db, 3);
    addExercise(db, ann, jan(6), QStringLiteral("9:00 AM"), QStringLiteral("09:00:00"), 3);
    addExercise(db, ann, jan(5), QStringLiteral("1:00 PM"), QStringLiteral("13:00:00"), 1);
    addExercise(db, ann, jan(5), QStringLiteral("7:30 AM"), QStringLiteral("07:30:00"), 2);
    addExercise(db, ann, jan(5), QStringLiteral("7:30 PM"), QStringLiteral("19:30:00"), 3);
    // Bob's row on the 5th and ann's row on the 20th are outside the user or the range asked for,
    // and must not appear.
    addExercise(db, QStringLiteral("bob"), jan(5), QStringLiteral("6:00 AM"),
                QStringLiteral("06:00:00"), 1);
    addExercise(db, ann, jan(20), QStringLiteral("6:00 AM"), QStringLiteral("06:00:00"), 1);
    const auto rows = ReportStore(db).exercises(ann, jan(5), jan(6));
    QVERIFY2(rows.ok(), qPrintable(rows.ok() ? QString() : rows.error()));
    QCOMPARE(describe(rows.value()),
             (QStringList{"2006-01-05 7:30 AM " + second, "2006-01-05 1:00 PM " + first,
                          "2006-01-05 7:30 PM " + third, "2006-01-06 9:00 AM " + third}));
}

// anyFood and anyExercise take no user and no dates: bob's single row from 1999 is enough to turn
// anyFood true. Each kind is checked on its own.
void ReportStoreTest::anyRowLooksAtTheWholeTable()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    ReportStore store(db);
    QCOMPARE(store.anyFood().value(), false);
    QCOMPARE(store.anyExercise().value(), false);
    addFood(db, QStringLiteral("bob"), QDate(1999, 12, 31), MealSlot::Midday, QStringLiteral("Tea"),
            QStringLiteral("1"), Nutrients{});
    QCOMPARE(store.anyFood().value(), true);
    QCOMPARE(store.anyExercise().value(), false);
    addExercise(db, QStringLiteral("bob"), QDate(1999, 12, 31), QStringLiteral("6:00 AM"),
                QStringLiteral("06:00:00"), 1);
    QCOMPARE(store.anyExercise().value(), true);
}

void ReportStoreTest::failedReadCarriesTheDatabaseText()
{
    TempProgramFolder folder;
    fillLog(folder.database());
    // The SQL runs directly on the test folder's database, underneath the store.
    QVERIFY(folder.exec(QStringLiteral("ALTER TABLE schedule RENAME COLUMN total_fat TO fat_old")));
    ReportStore store(folder.database());
    const auto rows = store.foods(QStringLiteral("ann"), jan(1), jan(31));
    QVERIFY(!rows.ok());
    // The failed read passes on the database's own text, which names the missing column.
    QVERIFY2(rows.error().contains(QStringLiteral("total_fat")), qPrintable(rows.error()));
    // anyFood still answers true after the rename, so it does not read the renamed column.
    QCOMPARE(store.anyFood().value(), true);
}

// The store needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(ReportStoreTest)
#include "tst_reportstore.moc"
