/*
 * Tests ReminderWatch without any window. Each Watch has a temporary program folder whose database
 * holds the users ann and bob, a fixed clock, and a watch started for one user. Rows are written
 * before start() is called. tick() sets the clock and runs the quiet tick and then the check,
 * returning a reminder when one is due. The cases cover matching an exercise's minute, grouping
 * exercises of one minute, the reminder switch, the morning and evening food windows once a day,
 * the quiet period after a close, picking the user when nobody is logged on, renamed accounts, and
 * daylight-saving changes.
 */
#include "ReminderFixture.h"

#include "core/Clock.h"
#include "data/ExerciseTime.h"
#include "reminders/ReminderWatch.h"
#include "support/TempProgramFolder.h"

#include <QTimeZone>
#include <QtTest>

using namespace reminderfixture;
using reminders::Reminder;
using reminders::ReminderWatch;

namespace {

const QDate today(2006, 1, 5);

// Builds a local date and time on the given day, which defaults to today.
QDateTime at(const QTime& time, const QDate& day = today)
{
    return QDateTime(day, time);
}

// A program folder with the users "ann" and "bob", and a watch for one of them.
struct Watch {
    // The clock starts at 10:00 today unless another moment is given. Both users are added at once
    // so their ids can go into exercise rows.
    explicit Watch(const QDateTime& now = at(QTime(10, 0))) : clock(now)
    {
        ann = addUser(folder.database(), QStringLiteral("ann"));
        bob = addUser(folder.database(), QStringLiteral("bob"));
    }

    ReminderWatch& start(const QString& user = QStringLiteral("ann"))
    {
        // Each call replaces the earlier watch, so a second start() begins again from nothing. A
        // user who is not found only gives a warning, and the test's own checks then fail.
        watch = std::make_unique<ReminderWatch>(folder.database(), clock);
        if (!watch->findUser(user))
            qWarning("user not found");
        return *watch;
    }

    // One round of the timers at the given moment: the quiet tick, then the check.
    std::optional<Reminder> tick(const QDateTime& now)
    {
        // The quiet tick runs first, so a quiet period that has ended by this moment does not
        // block the check in the same round.
        clock.set(now);
        watch->quietTick();
        return watch->checkTick();
    }

    // Rounds every `stepMs` from `from` to `to` inclusive; "hh:mm:ss" of each reminder.
    QStringList run(const QDateTime& from, const QDateTime& to, int stepMs = 250)
    {
        QStringList times;
        // The loop includes `to`. Times are kept with milliseconds so that moments late in a
        // second, such as 08:01:00.900, can be told apart.
        for (QDateTime now = from; now <= to; now = now.addMSecs(stepMs)) {
            if (tick(now))
                times << now.time().toString(QStringLiteral("hh:mm:ss.zzz"));
        }
        return times;
    }

    Database& db() { return folder.database(); }

    // The temporary folder owns the database that the watch and the fixture rows use.
    TempProgramFolder folder;
    // The watch reads the time from this clock. tick() sets it, and so do the tests before a
    // close().
    FixedClock clock;
    qint64 ann = 0;
    qint64 bob = 0;
    // Created only by start(), so tick() and run() need start() to be called first.
    std::unique_ptr<ReminderWatch> watch;
};

} // namespace

class TestReminderWatch final : public QObject {
    Q_OBJECT

private slots:
    void exerciseAtItsMinute_data();
    void exerciseAtItsMinute();
    void twoExercisesOfOneMinuteInOneReminder();
    void switchOffRemindsOfNothing();
    void morningFoodsOncePerMorningAndAgainNextDay();
    void mealWindows_data();
    void mealWindows();
    void exerciseAndMorningFoodsInOneReminder();
    void quietPeriodLastsMoreThanSixtySeconds();
    void nobodyLoggedOnMeansTheLastLoginMark();
    void renamedAccountKeepsItsReminders();
    void clockChanges_data();
    void clockChanges();
};

void TestReminderWatch::exerciseAtItsMinute_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QStringList>("lines");

    const QStringList line{QStringLiteral("7:30 PM - Jumping Jacks")};
    // A reminder comes anywhere within 19:30, from 19:30:00 up to 19:30:59.900, and not a second
    // before or at 19:31.
    QTest::newRow("at the minute") << "ann" << today << QTime(19, 30, 0) << line;
    QTest::newRow("end of the minute") << "ann" << today << QTime(19, 30, 59, 900) << line;
    QTest::newRow("a second before") << "ann" << today << QTime(19, 29, 59) << QStringList();
    QTest::newRow("next minute") << "ann" << today << QTime(19, 31, 0) << QStringList();
    QTest::newRow("7:30 AM is not 7:30 PM") << "ann" << today << QTime(7, 30, 0) << QStringList();
    QTest::newRow("scheduled yesterday")
        << "ann" << today.addDays(-1) << QTime(19, 30, 0) << QStringList();
    // This is a later day of the same month whose number also ends in 5. It gives no reminder
    // today.
    QTest::newRow("scheduled on the 15th")
        << "ann" << QDate(2006, 1, 15) << QTime(19, 30, 0) << QStringList();
    // The row is bob's, but the watch is for ann.
    QTest::newRow("another user's") << "bob" << today << QTime(19, 30, 0) << QStringList();
}

void TestReminderWatch::exerciseAtItsMinute()
{
    QFETCH(QString, owner);
    QFETCH(QDate, day);
    QFETCH(QTime, now);
    QFETCH(QStringList, lines);

    Watch w;
    const qint64 id = owner == QLatin1String("ann") ? w.ann : w.bob;
    planExercise(w.db(), id, owner, day, QStringLiteral("7:30 PM"), QStringLiteral("19:30:00"),
                 QStringLiteral("Jumping Jacks"));
    w.start(QStringLiteral("ann"));

    const auto reminder = w.tick(at(now));
    QCOMPARE(reminder.has_value(), !lines.isEmpty());
    if (reminder) {
        QCOMPARE(reminder->exercises, lines);
        QCOMPARE(reminder->foods, QStringList());
        // While a reminder is out, the watch is in the Showing state.
        QCOMPARE(w.watch->state(), ReminderWatch::State::Showing);
    }
}

void TestReminderWatch::twoExercisesOfOneMinuteInOneReminder()
{
    Watch w;
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Push Ups"));
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:45 PM"),
                 QStringLiteral("19:45:00"), QStringLiteral("Sit Ups"));
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Neck Stretch"));
    w.start();

    const auto reminder = w.tick(at(QTime(19, 30, 0)));
    QVERIFY(reminder);
    // Both 7:30 exercises come in one reminder, in the order they were planned. The 7:45 one is
    // left out.
    QCOMPARE(reminder->exercises, (QStringList{"7:30 PM - Push Ups", "7:30 PM - Neck Stretch"}));
    // While it is shown, nothing else is checked.
    QVERIFY(!w.tick(at(QTime(19, 30, 1))));
    QVERIFY(!w.tick(at(QTime(19, 45, 0))));
}

void TestReminderWatch::switchOffRemindsOfNothing()
{
    Watch w;
    // cy's switch is off. Rows are written for each meal slot and for two exercise times, and
    // one-second runs across every window give nothing.
    const qint64 off = addUser(w.db(), QStringLiteral("cy"), 0);
    planExercise(w.db(), off, QStringLiteral("cy"), today, QStringLiteral("8:00 AM"),
                 QStringLiteral("08:00:00"), QStringLiteral("Push Ups"));
    planExercise(w.db(), off, QStringLiteral("cy"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Sit Ups"));
    for (MealSlot slot : allMealSlots)
        planFood(w.db(), QStringLiteral("cy"), today, slot, QStringLiteral("Apple"));
    w.start(QStringLiteral("cy"));
    QCOMPARE(w.watch->user().popstatus, 0);

    QCOMPARE(w.run(at(QTime(7, 59, 0)), at(QTime(8, 2, 0)), 1000), QStringList());
    QCOMPARE(w.run(at(QTime(11, 30, 0)), at(QTime(11, 31, 0)), 1000), QStringList());
    QCOMPARE(w.run(at(QTime(18, 0, 0)), at(QTime(18, 1, 0)), 1000), QStringList());
    QCOMPARE(w.run(at(QTime(19, 30, 0)), at(QTime(19, 31, 0)), 1000), QStringList());
}

void TestReminderWatch::morningFoodsOncePerMorningAndAgainNextDay()
{
    Watch w;
    const QDate tomorrow = today.addDays(1);
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Morning, QStringLiteral("Oatmeal"));
    planFood(w.db(), QStringLiteral("ann"), today.addDays(-1), MealSlot::Morning,
             QStringLiteral("Yesterday's toast"));
    planFood(w.db(), QStringLiteral("ann"), QDate(2006, 1, 15), MealSlot::Morning,
             QStringLiteral("Toast of the 15th"));
    planFood(w.db(), QStringLiteral("bob"), today, MealSlot::Morning, QStringLiteral("Bob's egg"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Morning, QStringLiteral("Milk"));
    planFood(w.db(), QStringLiteral("ann"), tomorrow, MealSlot::Morning, QStringLiteral("Tea"));
    w.start();

    // Running every 250 ms up to 7:59:59.750 gives nothing before the morning window opens.
    QCOMPARE(w.run(at(QTime(7, 59, 0)), at(QTime(7, 59, 59, 750))), QStringList());
    const auto reminder = w.tick(at(QTime(8, 0, 0)));
    QVERIFY(reminder);
    // Only ann's foods for today's morning are listed, in the order they were logged. Yesterday's,
    // the 15th's, tomorrow's and bob's foods are left out.
    QCOMPARE(reminder->foods, (QStringList{"Oatmeal", "Milk"}));
    QCOMPARE(reminder->exercises, QStringList());

    // The reminder is closed at 8:00:05. The run to 8:03 spans the quiet period and the rest of
    // the window, and the morning is not reminded again.
    w.clock.set(at(QTime(8, 0, 5)));
    w.watch->close();
    QCOMPARE(w.run(at(QTime(8, 0, 5)), at(QTime(8, 3, 0))), QStringList());
    // The midday and evening windows pass without foods: nothing to remind.
    QCOMPARE(w.run(at(QTime(11, 29, 0)), at(QTime(11, 32, 0))), QStringList());
    QCOMPARE(w.run(at(QTime(17, 59, 0)), at(QTime(18, 2, 0))), QStringList());

    // Tomorrow's morning is a morning of its own.
    const auto next = w.tick(at(QTime(8, 0, 0), tomorrow));
    QVERIFY(next);
    QCOMPARE(next->foods, QStringList{"Tea"});
}

void TestReminderWatch::mealWindows_data()
{
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("to");
    QTest::addColumn<QStringList>("reminded");

    // Foods in the morning and the evening only.
    QTest::newRow("morning opens at 8:00:00")
        << QTime(7, 59, 50) << QTime(8, 0, 10) << QStringList{"08:00:00.000"};
    QTest::newRow("morning, last second 8:01:00")
        << QTime(8, 1, 0) << QTime(8, 1, 5) << QStringList{"08:01:00.000"};
    // Stepping by 100 ms from 8:01:00.900 reminds at 8:01:00.900, so all of the second 8:01:00
    // belongs to the window.
    QTest::newRow("morning, late in the last second")
        << QTime(8, 1, 0, 900) << QTime(8, 1, 1, 100) << QStringList{"08:01:00.900"};
    QTest::newRow("no midday foods") << QTime(11, 29, 0) << QTime(11, 32, 0) << QStringList();
    QTest::newRow("evening opens at 18:00:00")
        << QTime(17, 59, 50) << QTime(18, 0, 10) << QStringList{"18:00:00.000"};
    QTest::newRow("evening, last second 18:01:00")
        << QTime(18, 1, 0) << QTime(18, 1, 5) << QStringList{"18:01:00.000"};
    QTest::newRow("evening closed at 18:01:01")
        << QTime(18, 1, 1) << QTime(18, 5, 0) << QStringList();
    QTest::newRow("morning closed at 8:01:01") << QTime(8, 1, 1) << QTime(8, 5, 0) << QStringList();
}

void TestReminderWatch::mealWindows()
{
    QFETCH(QTime, from);
    QFETCH(QTime, to);
    QFETCH(QStringList, reminded);

    Watch w;
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Morning, QStringLiteral("Oatmeal"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Evening, QStringLiteral("Stew"));
    w.start();
    // Each run ticks every 100 ms. The reminder time in each row is the first tick inside the
    // window.
    QCOMPARE(w.run(at(from), at(to), 100), reminded);
}

void TestReminderWatch::exerciseAndMorningFoodsInOneReminder()
{
    Watch w;
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("8:00 AM"),
                 QStringLiteral("08:00:00"), QStringLiteral("Push Ups"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Morning, QStringLiteral("Oatmeal"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Midday, QStringLiteral("Soup"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Evening, QStringLiteral("Stew"));
    w.start();

    // The 8:00 exercise and the morning foods come in one reminder. The midday and evening foods
    // stay out of it.
    const auto reminder = w.tick(at(QTime(8, 0, 0)));
    QVERIFY(reminder);
    QCOMPARE(reminder->exercises, QStringList{"8:00 AM - Push Ups"});
    QCOMPARE(reminder->foods, QStringList{"Oatmeal"});
}

void TestReminderWatch::quietPeriodLastsMoreThanSixtySeconds()
{
    Watch w;
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Push Ups"));
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:31 PM"),
                 QStringLiteral("19:31:00"), QStringLiteral("Sit Ups"));
    w.start();
    QVERIFY(w.tick(at(QTime(19, 30, 0))));

    // The reminder is closed at 19:30:10. Ticks every 100 ms until 19:31:10.900 give nothing
    // although 7:31 PM is due, and the state stays Quiet. At 19:31:11, 61 seconds after the close,
    // the 7:31 exercise comes.
    w.clock.set(at(QTime(19, 30, 10)));
    w.watch->close();
    QCOMPARE(w.watch->state(), ReminderWatch::State::Quiet);
    QCOMPARE(w.run(at(QTime(19, 30, 10)), at(QTime(19, 31, 10, 900)), 100), QStringList());
    QCOMPARE(w.watch->state(), ReminderWatch::State::Quiet);
    const auto reminder = w.tick(at(QTime(19, 31, 11)));
    QVERIFY(reminder);
    QCOMPARE(reminder->exercises, QStringList{"7:31 PM - Sit Ups"});
}

void TestReminderWatch::nobodyLoggedOnMeansTheLastLoginMark()
{
    Watch w;
    // The last-login mark is put on bob. Starting with an empty user name then picks bob.
    QVERIFY(AccountStore(w.db()).markLastLogin(QStringLiteral("bob")).ok());
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Ann's Run"));
    planExercise(w.db(), w.bob, QStringLiteral("bob"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Bob's Swim"));

    w.start(QString());
    QCOMPARE(w.watch->user().username, QStringLiteral("bob"));
    auto reminder = w.tick(at(QTime(19, 30, 0)));
    QVERIFY(reminder);
    QCOMPARE(reminder->exercises, QStringList{"7:30 PM - Bob's Swim"});

    // A current user is the user, mark or not.
    w.start(QStringLiteral("ann"));
    reminder = w.tick(at(QTime(19, 30, 0)));
    QVERIFY(reminder);
    QCOMPARE(reminder->exercises, QStringList{"7:30 PM - Ann's Run"});
}

void TestReminderWatch::renamedAccountKeepsItsReminders()
{
    Watch w;
    planExercise(w.db(), w.ann, QStringLiteral("ann"), today, QStringLiteral("7:30 PM"),
                 QStringLiteral("19:30:00"), QStringLiteral("Push Ups"));
    planFood(w.db(), QStringLiteral("ann"), today, MealSlot::Morning, QStringLiteral("Oatmeal"));
    w.start();
    // At 7:00, before the morning window, there is nothing to remind, but the watch has already
    // run once under the old name.
    QVERIFY(!w.tick(at(QTime(7, 0, 0))));

    // The account window renames the account; its rows follow the new name.
    AccountStore accounts(w.db());
    // ann's stored profile is loaded, renamed to "anna" and saved. After that, the 8:00 foods and
    // the 7:30 PM exercise still reach the watch that was started for ann.
    UserProfile profile = accounts.find(QStringLiteral("ann")).value().value();
    profile.username = QStringLiteral("anna");
    QVERIFY(accounts.update(profile).ok());

    auto reminder = w.tick(at(QTime(8, 0, 0)));
    QVERIFY(reminder);
    QCOMPARE(reminder->foods, QStringList{"Oatmeal"});
    w.clock.set(at(QTime(8, 0, 5)));
    w.watch->close();
    reminder = w.tick(at(QTime(19, 30, 0)));
    QVERIFY(reminder);
    QCOMPARE(reminder->exercises, QStringList{"7:30 PM - Push Ups"});
}

void TestReminderWatch::clockChanges_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("planned");   // picker texts, one exercise each
    QTest::addColumn<QStringList>("reminders"); // "hh:mm local: lines"

    // Berlin puts the clock forward at 2:00 on 26 March 2006 and back at 3:00
    // on 29 October 2006.
    const QDate spring(2006, 3, 26);
    const QDate autumn(2006, 10, 29);
    // In autumn the hour from 2:00 to 2:59 comes twice, but each exercise in it is reminded only
    // once.
    QTest::newRow("put back: the hour that comes twice is reminded once")
        << autumn << QStringList{"2:30 AM"} << QStringList{"02:30: 2:30 AM - E0"};
    QTest::newRow("put back: the minute the change starts")
        << autumn << QStringList{"2:00 AM"} << QStringList{"02:00: 2:00 AM - E0"};
    QTest::newRow("put back: before and after the hour")
        << autumn << QStringList{"1:59 AM", "3:00 AM"}
        << QStringList{"01:59: 1:59 AM - E0", "03:00: 3:00 AM - E1"};
    // In spring the times from 2:00 to 2:59 do not happen. Their exercises come at 3:00, joined
    // with any exercise planned for 3:00.
    QTest::newRow("put forward: a time that does not exist comes at 3:00")
        << spring << QStringList{"2:30 AM"} << QStringList{"03:00: 2:30 AM - E0"};
    QTest::newRow("put forward: the gap and 3:00 in one reminder")
        << spring << QStringList{"2:00 AM", "2:59 AM", "3:00 AM"}
        << QStringList{"03:00: 2:00 AM - E0|2:59 AM - E1|3:00 AM - E2"};
    QTest::newRow("put forward: around the gap as on any day")
        << spring << QStringList{"1:59 AM", "3:01 AM"}
        << QStringList{"01:59: 1:59 AM - E0", "03:01: 3:01 AM - E1"};
}

void TestReminderWatch::clockChanges()
{
    QFETCH(QDate, day);
    QFETCH(QStringList, planned);
    QFETCH(QStringList, reminders);

    // The system's time-zone data must know Berlin. Otherwise the test fails here.
    const QTimeZone berlin("Europe/Berlin");
    QVERIFY(berlin.isValid());
    Watch w(QDateTime(day, QTime(0, 30), berlin));
    for (int i = 0; i < planned.size(); ++i) {
        // The picker text is parsed to a time, and repTime() gives the matching "HH:MM:SS" text
        // for the row.
        const auto time = exercisetime::toTime(planned.at(i));
        QVERIFY(time);
        planExercise(w.db(), w.ann, QStringLiteral("ann"), day, planned.at(i),
                     exercisetime::repTime(*time), QStringLiteral("E%1").arg(i));
    }
    w.start();
    QStringList seen;
    const QDateTime end(day, QTime(4, 0), berlin);
    // addSecs moves through elapsed time in the Berlin zone. So stepping every 10 seconds passes
    // the wall-clock hour 2:00 twice in autumn and skips it in spring, as a running clock would.
    for (QDateTime now(day, QTime(0, 30), berlin); now <= end; now = now.addSecs(10)) {
        const auto reminder = w.tick(now);
        if (!reminder)
            continue;
        seen << now.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(": ") +
                    reminder->exercises.join(u'|');
        // Each reminder is closed one second after it shows, so later reminders are still reached
        // after the quiet period.
        w.clock.set(now.addSecs(1));
        w.watch->close();
    }
    QCOMPARE(seen, reminders);
}

// Runs with a core application only, since the watch needs no widgets.
QTEST_GUILESS_MAIN(TestReminderWatch)
#include "tst_reminderwatch.moc"
