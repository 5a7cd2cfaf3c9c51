// What the start-up's integrity check costs on a file ten years old: opening
// the database as every start does, against opening it with SQLite's quick
// check first. Ten years of one person's daily use: six foods a day, a
// calendar row with notes, two planned exercises.
#include "core/DayText.h"
#include "data/CalendarStore.h"
#include "data/Database.h"
#include "data/ExerciseStore.h"
#include "data/FoodLogStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString user = QStringLiteral("bench");
const QDate first(2016, 1, 1);
const QDate last(2025, 12, 31);

class TenYears {
public:
    TenYears()
    {
        auto database = std::move(Database::open(m_dir.path()).value());
        FoodLogStore log(*database);
        CalendarStore calendar(*database);
        ExerciseStore exercises(*database);
        const QStringList foods = {"Apple",     "Oatmeal", "Chicken Salad",
                                   "Rye Bread", "Salmon",  "Green Tea"};
        (void)database->transaction([&]() -> Status {
            for (QDate day = first; day <= last; day = day.addDays(1)) {
                for (int i = 0; i < 6; ++i) {
                    ScheduleRow row;
                    row.username = user;
                    row.day = day;
                    row.dateText = daytext::dateText(day);
                    row.slot = allMealSlots[static_cast<size_t>(i / 2)];
                    row.food = foods[i];
                    row.amount = QStringLiteral("1.5");
                    row.totals = Nutrients{2.5 + i, 120.0 + 10 * i, 8, 3.2, 12.4, 100, 10};
                    if (auto added = log.add(row); !added)
                        return Error{added.error()};
                }
                (void)calendar.saveNotes(user, daytext::dateText(day),
                                         QStringLiteral("Walked to work; slept well."));
                for (const char* time : {"7:00 AM", "6:30 PM"})
                    (void)exercises.schedule(
                        NewScheduledExercise{user, 1, day, 19, QString::fromLatin1(time)});
            }
            return {};
        });
    }
    QString folder() const { return m_dir.path(); }
    qint64 size() const { return QFileInfo(m_dir.filePath(Database::fileName())).size(); }

private:
    QTemporaryDir m_dir;
};

TenYears& world()
{
    static TenYears w;
    return w;
}

void openAsEveryStart(benchmark::State& state)
{
    for (auto _ : state) {
        auto db = Database::open(world().folder());
        benchmark::DoNotOptimize(db.ok());
    }
    state.counters["file_MB"] = double(world().size()) / (1024 * 1024);
}
BENCHMARK(openAsEveryStart)->Unit(benchmark::kMillisecond);

void openWithQuickCheck(benchmark::State& state)
{
    Database::Options options;
    options.checkIntegrity = true;
    for (auto _ : state) {
        auto db = Database::open(world().folder(), options);
        benchmark::DoNotOptimize(db.ok());
    }
}
BENCHMARK(openWithQuickCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
