/*
 * Decides on each tick whether the reminder pop-up should show and what it holds: the exercises
 * planned for the current minute and the foods of a meal whose short window is open. The free
 * functions keep the plain rules: meal windows, the on/off switch, and minutes skipped by a
 * forward clock change. ReminderWatch adds the stored user, the store reads and the Watching,
 * Showing, Quiet cycle. findUser runs first; checkTick moves to Showing on a finding, close moves
 * to Quiet, and quietTick goes back to Watching once the quiet period is over.
 */
#include "reminders/ReminderWatch.h"

#include "core/Clock.h"
#include "core/DayText.h"

namespace reminders {

std::optional<MealSlot> mealWindow(const QTime& time)
{
    // Compared at whole seconds, so 8:01:00.900 still belongs to the window.
    const QTime t(time.hour(), time.minute(), time.second());
    struct Window {
        MealSlot slot;
        QTime from;
        QTime to;
    };
    static const Window windows[] = {
        {MealSlot::Morning, QTime(8, 0, 0), QTime(8, 1, 0)},
        {MealSlot::Midday, QTime(11, 30, 0), QTime(11, 31, 0)},
        {MealSlot::Evening, QTime(18, 0, 0), QTime(18, 1, 0)},
    };
    for (const Window& w : windows) {
        // Both ends are included, so each window covers 61 whole seconds, 8:00:00 through 8:01:00
        // for the morning.
        if (t >= w.from && t <= w.to)
            return w.slot;
    }
    return std::nullopt;
}

QStringList checkExercises(int popstatus, const QList<PlannedExercise>& atThisMinute)
{
    QStringList lines;
    if (popstatus == 0)
        return lines;
    for (const PlannedExercise& exercise : atThisMinute) {
        // An exercise with an empty repTime gives no line; time "09:15" and name "Push-ups" give
        // "09:15 - Push-ups".
        if (!exercise.repTime.isEmpty())
            lines << exercise.time + QStringLiteral(" - ") + exercise.name;
    }
    return lines;
}

std::optional<MealSlot> checkMeals(const QDateTime& now, int popstatus, const LastMeal& last)
{
    if (popstatus == 0)
        return std::nullopt;
    const std::optional<MealSlot> slot = mealWindow(now.time());
    if (!slot)
        return std::nullopt;
    if (last.slot == slot && last.day == now.date())
        return std::nullopt;
    return slot;
}

QList<QTime> skippedMinutes(const QDateTime& now)
{
    const QDateTime before = now.addSecs(-60);
    // The jump is the change in UTC offset over the last minute, positive only when the clock went
    // forward. At 3:00 after a one-hour change it is 3600, and the loop steps back 3600, 3540 … 60
    // seconds, giving 2:00 through 2:59. A change across midnight gives no minutes.
    const int jump = now.offsetFromUtc() - before.offsetFromUtc();
    if (jump <= 0 || before.date() != now.date())
        return {};
    const QTime thisMinute(now.time().hour(), now.time().minute());
    QList<QTime> minutes;
    for (int back = jump; back > 0; back -= 60)
        minutes << thisMinute.addSecs(-back);
    return minutes;
}

ReminderWatch::ReminderWatch(Database& database, const Clock& clock)
    : m_store(database), m_clock(clock)
{}

Status ReminderWatch::findUser(const QString& currentUser)
{
    // Reset first, so that a failed lookup or a missing account never leaves the previous account
    // in place.
    m_user = ReminderUser{};
    auto found = m_store.user(currentUser.trimmed());
    if (!found)
        return Error{found.error()};
    if (found.value())
        m_user = *found.value();
    return {};
}

std::optional<Reminder> ReminderWatch::checkTick()
{
    if (m_state != State::Watching || m_user.popstatus == 0)
        return std::nullopt;
    const QDateTime now = m_clock.now();
    followRename(now);
    Reminder reminder;

    // A failed read during a tick reminds of nothing; the next tick asks again.
    // A minute is reminded once a day: when the clock is put back, the hour
    // that comes twice is not reminded twice. When it is put forward, the
    // minutes it skipped are reminded at the first minute after the gap.
    if (m_remindedDay != now.date()) {
        m_remindedDay = now.date();
        m_remindedMinutes.clear();
    }
    QList<QTime> minutes = skippedMinutes(now);
    minutes << QTime(now.time().hour(), now.time().minute());
    QStringList remindedNow;
    for (const QTime& minute : std::as_const(minutes)) {
        const QString key = minute.toString(QStringLiteral("HH:mm"));
        if (m_remindedMinutes.contains(key))
            continue;
        // A failed read leaves the minute unmarked, so the next tick in the same minute asks
        // again.
        if (auto rows = m_store.exercisesAt(m_user, now.date(), minute)) {
            const QStringList lines = checkExercises(m_user.popstatus, rows.value());
            if (!lines.isEmpty()) {
                reminder.exercises << lines;
                // A minute is marked only when it gave lines, so a minute whose exercises gave no
                // line is checked again on later ticks.
                remindedNow << key;
            }
        }
    }

    if (const std::optional<MealSlot> slot = checkMeals(now, m_user.popstatus, m_lastMeal)) {
        auto foods = m_store.mealFoods(m_user.username, daytext::dateText(now.date()), *slot);
        if (foods && !foods.value().isEmpty()) {
            reminder.foods = foods.value();
            // The mark is set only when foods were found, so a meal with no foods is looked up
            // again on every tick while its window is open.
            m_lastMeal = LastMeal{slot, now.date()};
        }
    }

    if (reminder.exercises.isEmpty() && reminder.foods.isEmpty())
        return std::nullopt;
    // The minutes are marked only once a reminder is actually returned.
    for (const QString& key : std::as_const(remindedNow))
        m_remindedMinutes.insert(key);
    m_state = State::Showing;
    return reminder;
}

void ReminderWatch::followRename(const QDateTime& now)
{
    // Whole minutes since the epoch, so the store is read at most once per minute; userId 0 means
    // no account was found, and nothing is read.
    const qint64 minute = now.toSecsSinceEpoch() / 60;
    if (m_user.userId == 0 || minute == m_nameCheckedMinute)
        return;
    m_nameCheckedMinute = minute;
    auto stored = m_store.userById(m_user.userId);
    if (stored && stored.value())
        m_user.username = stored.value()->username;
}

void ReminderWatch::close()
{
    if (m_state != State::Showing)
        return;
    m_startTime = m_clock.now();
    m_state = State::Quiet;
}

bool ReminderWatch::quietTick()
{
    if (m_state != State::Quiet)
        return false;
    // Milliseconds are truncated to whole seconds, so 60.9 s counts as 60 and Watching resumes
    // only after 61 whole seconds have passed.
    const qint64 seconds = m_startTime.msecsTo(m_clock.now()) / 1000;
    if (seconds <= maxTime)
        return false;
    m_state = State::Watching;
    return true;
}

} // namespace reminders
