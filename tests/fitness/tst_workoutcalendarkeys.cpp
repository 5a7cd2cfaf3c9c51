/*
 * Checks one key per data row. Each row schedules exercise 100 for ann on the fixture's today at
 * 8:00 AM and exercise 101 on the target day at 7:30 PM. It opens the scheduler, sends the key to
 * the calendar's inner table view and checks that the date label and both lists now show the
 * target day.
 */
#include "FitnessFixture.h"

#include "core/DayText.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QTableView>
#include <QtTest>

// The scheduler's calendar loads the day the keyboard moves it to, as it loads a
// clicked day: the date label and the day's exercises with their times.
class WorkoutCalendarKeysTest final : public QObject {
    Q_OBJECT

private slots:
    void keysLoadTheDay_data();
    void keysLoadTheDay();
};

void WorkoutCalendarKeysTest::keysLoadTheDay_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("day");

    // From Thursday 5 January 2006.
    QTest::newRow("Right") << int(Qt::Key_Right) << QDate(2006, 1, 6);
    QTest::newRow("Left") << int(Qt::Key_Left) << QDate(2006, 1, 4);
    // Down moves a week, 5 + 7 = 12; PageDown keeps the day number in the next month; End goes to
    // the month's last day.
    QTest::newRow("Down") << int(Qt::Key_Down) << QDate(2006, 1, 12);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << QDate(2006, 2, 5);
    QTest::newRow("End") << int(Qt::Key_End) << QDate(2006, 1, 31);
}

void WorkoutCalendarKeysTest::keysLoadTheDay()
{
    QFETCH(int, key);
    QFETCH(QDate, day);
    FitnessFixture f;
    f.schedule("ann", f.today(), 100, "8:00 AM");
    // Both exercise ids show as Twin Stretch, so only the time list tells which day is loaded.
    f.schedule("ann", day, 101, "7:30 PM");
    f.open();
    QCOMPARE(f.lines("catList"), QStringList{"Twin Stretch"});
    QCOMPARE(f.lines("tLIst"), QStringList{"8:00 AM"});

    auto* view =
        f.control<QCalendarWidget>("CalYoga")->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(view);
    view->setFocus();
    // Waits until focus has actually moved, so the key is not lost.
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key(key));

    QCOMPARE(f.control<QCalendarWidget>("CalYoga")->selectedDate(), day);
    QCOMPARE(f.control<QLabel>("lbldate")->text(), daytext::shortDateText(day));
    QCOMPARE(f.lines("catList"), QStringList{"Twin Stretch"});
    QCOMPARE(f.lines("tLIst"), QStringList{"7:30 PM"});
    QVERIFY(f.messages().shown().isEmpty());
}

QTEST_MAIN(WorkoutCalendarKeysTest)
#include "tst_workoutcalendarkeys.moc"
