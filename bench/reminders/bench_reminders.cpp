// The reminder pop-up's ticks over five years of daily meals and exercises for
// the user and ten other users: an idle tick, a tick in a meal window, a tick at
// an exercise's minute, and the CPU the loaded pop-up takes while it waits.
#include "app/AppContext.h"
#include "app/AppStyle.h"
#include "app/Forms.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "data/Database.h"
#include "data/ReminderStore.h"
#include "reminders/ReminderWatch.h"
#include "reminders/ReminderWindows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <tuple>

namespace {

// Answers every message with Ok without showing anything, so no call made during setup or a tick
// can stop the run waiting on a dialog.
class NoMessages final : public Messages {
public:
    MessageAnswer show(const Message& message) override
    {
        Q_UNUSED(message);
        return MessageAnswer::Ok;
    }
};

// The clock is set to this date for every tick, and the five years of rows are centred on it.
const QDate today(2010, 6, 15);
const QString user = QStringLiteral("bench");
constexpr int otherUsers = 10;
// 1826 days: fill runs d from 0 to 1825 and subtracts days / 2 = 913, so the rows span 913 days
// before today to 912 days after it.
constexpr int days = 5 * 365 + 1;

// Meal column names are spliced into the schedule insert with arg(), one prepared statement per
// column.
const char* const mealColumns[] = {"morning_food", "midday_food", "evening_food"};

// Every user logged two foods in each meal and scheduled two exercises (7:30 AM
// and 7:30 PM) on every day of five years around today.
class World {
public:
    // Members are built in declaration order, so m_dir exists before Database::open reads its
    // path. The context is made only after every row is written and the session has its user.
    World() : m_clock(QDateTime(today, QTime(10, 0)))
    {
        m_database = std::move(Database::open(m_dir.path()).value());
        QStringList names{user};
        for (int i = 1; i <= otherUsers; ++i)
            names << QStringLiteral("user%1").arg(i);
        for (const QString& name : names) {
            UserProfile p;
            p.username = name;
            p.sex = QStringLiteral("Male");
            // Only the benchmarked user gets lastlogin 1; the ten others get 0.
            p.lastlogin = name == user ? 1 : 0;
            // m_ids keeps account ids in the order of names, so m_ids.at(u) in fill pairs with
            // names.at(u); value() takes each add's success for granted.
            m_ids << AccountStore(*m_database).add(p).value();
        }
        fill(names);
        m_session.setCurrentUser(user);
        m_context =
            std::make_unique<AppContext>(*m_database, m_messages, m_clock, m_session, m_dir.path());
        // Registers the reminder windows with the context's forms before any benchmark or
        // idleShare uses them.
        registerReminderWindows(m_context->forms());
    }
    ~World()
    {
        // Unloading can post deferred deletions, and sendPostedEvents runs them here rather than
        // leaving them queued.
        m_context->forms().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Database& database() { return *m_database; }
    FixedClock& clock() { return m_clock; }
    Forms& forms() { return m_context->forms(); }

    // Built on first call, which main makes before any benchmark runs, so the bulk insert never
    // falls inside a timed loop.
    static World& instance()
    {
        static World world;
        return world;
    }

private:
    void fill(const QStringList& names)
    {
        (void)m_database->transaction([&]() -> Status {
            QSqlQuery food(m_database->connection());
            QSqlQuery date(m_database->connection());
            QSqlQuery time(m_database->connection());
            // The Dates and tTime statements are prepared once and reused; each row's values are
            // bound again with addBindValue, starting from the first placeholder after every exec.
            date.prepare(QStringLiteral(
                "INSERT INTO Dates (dDate, dRepDate, cID, uID, username) VALUES (?, ?, ?, ?, ?)"));
            time.prepare(QStringLiteral(
                "INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES (?, ?, ?, ?)"));
            for (int u = 0; u < names.size(); ++u) {
                for (int d = 0; d < days; ++d) {
                    const QDate day = today.addDays(d - days / 2);
                    const QString text = daytext::dateText(day);
                    const QString iso = daytext::dateValue(day);
                    for (const char* column : mealColumns) {
                        // The schedule statement is prepared again for each meal column, since the
                        // column name is part of the SQL text rather than a bound value.
                        food.prepare(QStringLiteral("INSERT INTO schedule (username, date, "
                                                    "dRepDate, %1, amount) VALUES (?, ?, ?, ?, "
                                                    "'1')")
                                         .arg(QLatin1String(column)));
                        // Two rows per meal, named Food 0 and Food 1; the amount is the literal
                        // '1' in the SQL.
                        for (int k = 0; k < 2; ++k) {
                            food.addBindValue(names.at(u));
                            food.addBindValue(text);
                            food.addBindValue(iso);
                            food.addBindValue(QStringLiteral("Food %1").arg(k));
                            food.exec();
                        }
                    }
                    // Two exercises a day (a day holds each exercise once).
                    for (const auto& [picker, rep, exercise] :
                         {std::tuple{"7:30 AM", "07:30:00", 1},
                          std::tuple{"7:30 PM", "19:30:00", 2}}) {
                        // dDate and dRepDate both get the ISO text, and the exercise number 1 or 2
                        // goes into cID.
                        date.addBindValue(iso);
                        date.addBindValue(iso);
                        date.addBindValue(exercise);
                        date.addBindValue(m_ids.at(u));
                        date.addBindValue(names.at(u));
                        date.exec();
                        time.addBindValue(QString::fromLatin1(picker));
                        time.addBindValue(QString::fromLatin1(rep));
                        time.addBindValue(exercise);
                        // The tTime row points at the Dates row just inserted through
                        // lastInsertId, so the Dates exec must come first; for the evening
                        // exercise, tRepTime is 19:30:00 and dID is that row's id.
                        time.addBindValue(date.lastInsertId());
                        time.exec();
                    }
                }
            }
            return {};
        });
    }

    // Declared first, so it is constructed first and destroyed last, keeping the folder alive
    // while the database and context use it.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    NoMessages m_messages;
    FixedClock m_clock;
    Session m_session;
    // Declared after everything it is given, so it is destroyed before the database, clock,
    // session and messages it was built from.
    std::unique_ptr<AppContext> m_context;
    QList<qint64> m_ids;
};

// A watch for the user at the given time of today.
std::unique_ptr<reminders::ReminderWatch> watchAt(World& world, const QTime& time)
{
    // The clock is shared through World, so setting it here changes the time for everything that
    // reads it; each benchmark therefore sets it before use.
    world.clock().set(QDateTime(today, time));
    auto watch = std::make_unique<reminders::ReminderWatch>(world.database(), world.clock());
    (void)watch->findUser(user);
    return watch;
}

// The tick nearly every tick is: no meal window, no exercise this minute.
void BM_Tick_Idle(benchmark::State& state)
{
    World& world = World::instance();
    // One watch serves every iteration here, so repeated ticks on the same watch at 10:00 are
    // timed.
    auto watch = watchAt(world, QTime(10, 0, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(watch->checkTick());
}

// In the morning window: the exercise check and the morning foods are read.
void BM_Tick_MealWindow(benchmark::State& state)
{
    World& world = World::instance();
    for (auto _ : state) {
        // A new watch is built every iteration with timing paused, so each timed checkTick is the
        // first on its watch, and construction and findUser are left out of the figure.
        state.PauseTiming();
        auto watch = watchAt(world, QTime(8, 0, 30));
        state.ResumeTiming();
        benchmark::DoNotOptimize(watch->checkTick());
    }
}

// At an exercise's minute: the exercise is found and its line made.
void BM_Tick_ExerciseMinute(benchmark::State& state)
{
    World& world = World::instance();
    for (auto _ : state) {
        state.PauseTiming();
        // 19:30:00 matches the evening exercise's tRepTime of 19:30:00 written by fill.
        auto watch = watchAt(world, QTime(19, 30, 0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(watch->checkTick());
    }
}

// The exercise read alone, as a reference for the tick.
void BM_ExercisesAt(benchmark::State& state)
{
    World& world = World::instance();
    ReminderStore store(world.database());
    // The nested value() calls take for granted that both the read and the user lookup succeed.
    const auto found = store.user(user).value().value();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.exercisesAt(found, today, QTime(10, 0)));
}

// Logs the plan SQLite picks for a query shaped like the exercise check, with its literals written
// in; column 3 of EXPLAIN QUERY PLAN output is the detail text.
void printPlan(World& world)
{
    QSqlQuery q(world.database().connection());
    q.exec(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT tTime.tTime, tTime.tRepTime, choices.cName FROM Dates "
        "INNER JOIN tTime ON tTime.dID = Dates.dID LEFT JOIN choices ON choices.cID = tTime.cID "
        "WHERE Dates.username = 'bench' AND Dates.dRepDate = '2010-06-15' AND Dates.uID = 1 "
        "AND substr(tTime.tRepTime, 1, 5) = '10:00' ORDER BY Dates.dID, tTime.tID"));
    while (q.next())
        qInfo("exercise check plan: %s", qPrintable(q.value(3).toString()));
}

double processCpuSeconds()
{
    timespec ts{};
    // CLOCK_PROCESS_CPUTIME_ID counts the CPU time of the whole process across all threads; 2 s
    // and 500000000 ns give 2.5.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// CPU share of the event loop over `seconds` of waiting, with or without the
// pop-up loaded and its 100 ms check timer running against the system clock's
// stand-in (10:00, no meal window, no exercise).
double idleShare(World& world, bool withPopup, int seconds)
{
    world.clock().set(QDateTime(today, QTime(10, 0)));
    if (withPopup)
        world.forms().load(QStringLiteral("popupMsg"));
    QEventLoop loop;
    // The loop quits itself after the given seconds, and the timer is tied to the loop object as
    // its context.
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double before = processCpuSeconds();
    loop.exec();
    const double cpu = processCpuSeconds() - before;
    // Percent of one core: 0.05 s of CPU over 10000 ms of wall time gives 100 × 0.05 / 10 = 0.5.
    const double share = 100.0 * cpu / (static_cast<double>(wall.elapsed()) / 1000.0);
    // Unload runs whether or not the pop-up was loaded, and flushing deferred deletes lets the
    // next measurement start without it.
    world.forms().unload(QStringLiteral("popupMsg"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return share;
}

} // namespace

BENCHMARK(BM_Tick_Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_MealWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_ExerciseMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExercisesAt)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform when none is set, so the widgets need no display; an
    // explicit setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppStyle::install();
    benchmark::Initialize(&argc, argv);
    // Built here, after QApplication and before any benchmark, so the fill is not timed and
    // printPlan has data to plan against.
    World& world = World::instance();
    printPlan(world);
    benchmark::RunSpecifiedBenchmarks();
    // NUTROVA_IDLE_SECONDS sets the wait. Zero, a negative number, or text that does not parse as
    // an integer (which Qt reads as 0) skips the idle measurement.
    const int seconds = qEnvironmentVariableIsSet("NUTROVA_IDLE_SECONDS")
                            ? qEnvironmentVariableIntValue("NUTROVA_IDLE_SECONDS")
                            : 10;
    if (seconds > 0) {
        // The run without the pop-up comes first and gives a baseline over the same length of
        // wait.
        const double without = idleShare(world, false, seconds);
        const double with = idleShare(world, true, seconds);
        qInfo("idle CPU over %d s: %.3f %% of a core without the pop-up, %.3f %% with it", seconds,
              without, with);
    }
    benchmark::Shutdown();
    return 0;
}
