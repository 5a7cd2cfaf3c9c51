// What the start-up's integrity check costs on a file ten years old: opening
// the database as every start does, against opening it with SQLite's quick
// check first. Ten years of one person's daily use: six foods a day, a
// calendar row with notes, two planned exercises.
#include "core/DayText.h"
#include "data/Database.h"
#include "data/DatabaseFile.h"
#include "data/FoodLogStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <benchmark/benchmark.h>

namespace {

const QString user = QStringLiteral("bench");
const QDate first(2016, 1, 1);
const QDate last(2025, 12, 31);

// Prepares the statement, binds values by index, runs it, and returns lastInsertId as a 64-bit
// integer, which the Dates rows pass on to tTime.
qint64 insert(Database& database, const QString& statement, const QVariantList& values)
{
    QSqlQuery q(database.connection());
    q.prepare(statement);
    for (qsizetype i = 0; i < values.size(); ++i)
        q.bindValue(int(i), values.at(i));
    q.exec();
    return q.lastInsertId().toLongLong();
}

class TenYears {
public:
    TenYears()
    {
        // The handle used for filling is local, so it is destroyed when the constructor ends,
        // before any benchmark opens the folder.
        auto database = std::move(Database::open(m_dir.path()).value());
        FoodLogStore log(*database);
        const QStringList foods = {"Apple",     "Oatmeal", "Chicken Salad",
                                   "Rye Bread", "Salmon",  "Green Tea"};
        (void)database->transaction([&]() -> Status {
            // 2016 to 2025 holds 3653 days, three of the years being leap years. That gives 21918
            // food rows, 3653 calendar rows and 7306 rows each in Dates and tTime.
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
                // The calendar and the scheduler commit each save on their own,
                // so their rows go in here as they store them.
                insert(
                    *database,
                    QStringLiteral("INSERT INTO calender_info (UserName, date, weight, waist, "
                                   "notes) VALUES (?, ?, 150.5, '32', ?)"),
                    {user, daytext::dateText(day), QStringLiteral("Walked to work; slept well.")});
                // Two exercises a day. The first character picks the stored time, so 7:00 AM gives
                // 07:00:00 and 6:30 PM gives 18:30:00.
                for (const char* time : {"7:00 AM", "6:30 PM"}) {
                    const QString iso = daytext::dateValue(day);
                    const qint64 dID = insert(
                        *database,
                        QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                                       "VALUES (?, ?, 19, 1, ?)"),
                        {iso, iso, user});
                    // dID links this tTime row to the Dates row inserted just before it.
                    insert(*database,
                           QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES "
                                          "(?, ?, 19, ?)"),
                           {QString::fromLatin1(time),
                            QString::fromLatin1(time[0] == '7' ? "07:00:00" : "18:30:00"), dID});
                }
            }
            return {};
        });
    }
    QString folder() const { return m_dir.path(); }
    // The size in bytes of the database file in the folder, read when the counter is set.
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
        // Each iteration opens the file and drops the handle when the iteration ends, so each
        // timed round is a complete open.
        auto db = Database::open(world().folder());
        benchmark::DoNotOptimize(db.ok());
    }
    // Bytes divided by 1048576: 20971520 bytes gives 20.0.
    state.counters["file_MB"] = double(world().size()) / (1024 * 1024);
}
BENCHMARK(openAsEveryStart)->Unit(benchmark::kMillisecond);

void openWithQuickCheck(benchmark::State& state)
{
    databasefile::Options options;
    // Same folder and file as the plain open, but with checkIntegrity set, so the two figures
    // compare opens of one file with and without the check.
    options.checkIntegrity = true;
    for (auto _ : state) {
        auto db = databasefile::open(world().folder(), options);
        benchmark::DoNotOptimize(db.ok());
    }
}
BENCHMARK(openWithQuickCheck)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A QCoreApplication is enough here, as this run creates no widgets.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    world(); // made before the clock runs
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
