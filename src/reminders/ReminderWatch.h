#pragma once

#include "core/Result.h"
#include "data/MealSlot.h"
#include "data/ReminderStore.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <optional>

class Clock;

namespace reminders {

// The meal reminded last, and the day it was reminded on: the same meal is not
// reminded twice in a row on one day, and a new day starts with no mark.
struct LastMeal {
    std::optional<MealSlot> slot;
    QDate day;
};

// The meal whose window is open at the time, ends included (whole seconds):
// 8:00:00-8:01:00, 11:30:00-11:31:00, 18:00:00-18:01:00.
std::optional<MealSlot> mealWindow(const QTime& time);

// The lines of the exercises planned in the current minute: time, " - ", name.
// A switch of 0 reminds of nothing.
QStringList checkExercises(int popstatus, const QList<PlannedExercise>& atThisMinute);

// The meal to look for now, if any: its window is open, the switch is on and
// it is not the meal reminded last on this same day. Whether a reminder comes
// depends on that meal holding foods today.
std::optional<MealSlot> checkMeals(const QDateTime& now, int popstatus, const LastMeal& last);

// The local minutes the clock skipped when it was put forward within the last
// minute before now (2:00 to 2:59 at 3:00 on a spring morning); none on any
// other minute.
QList<QTime> skippedMinutes(const QDateTime& now);

// What one reminder shows.
struct Reminder {
    QStringList exercises; // List1
    QStringList foods;     // List2
};

// The reminder pop-up's watch over the clock.
//   Watching: the checks run at every check tick; a finding moves to Showing.
//   Showing:  a reminder is on screen; no check runs until it is closed.
//   Quiet:    closed; the quiet ticks count the seconds since, and after more
//             than 60 whole seconds it is Watching again.
class ReminderWatch final {
public:
    enum class State { Watching, Showing, Quiet };
    static constexpr int maxTime = 60; // seconds of the quiet period

    ReminderWatch(Database& database, const Clock& clock);

    // Finds the account to work for: the current user, or with nobody logged
    // on, the account with the last-login mark. No account means no reminder.
    Status findUser(const QString& currentUser);
    const ReminderUser& user() const { return m_user; }

    // One check tick: when watching, the exercises of this minute and then the
    // meal whose window is open; gives the reminder to show, if any.
    std::optional<Reminder> checkTick();
    // The reminder is closed (its button, or hidden from outside): the quiet
    // period starts now.
    void close();
    // One quiet tick; true when the quiet period has just ended.
    bool quietTick();

    State state() const { return m_state; }
    const LastMeal& lastMeal() const { return m_lastMeal; }

private:
    // Once a minute: the account's log-in name as stored now, so a renamed
    // account keeps its reminders.
    void followRename(const QDateTime& now);

    ReminderStore m_store;
    const Clock& m_clock;
    ReminderUser m_user;
    State m_state = State::Watching;
    LastMeal m_lastMeal;
    QDateTime m_startTime;
    qint64 m_nameCheckedMinute = -1;
    // The planned minutes ("HH:mm") already reminded today.
    QDate m_remindedDay;
    QSet<QString> m_remindedMinutes;
};

} // namespace reminders
