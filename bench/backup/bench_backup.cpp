// Backups over ten years of daily records for eleven users: the automatic
// copy (beside sqlite3's own .backup of the same file), the checks a restore
// makes, and the export of one user's ten years.
#include "backup/DatabaseCopy.h"
#include "backup/MyDataExport.h"
#include "backup/RestorePlan.h"
#include "core/DayText.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// first and last bound an inclusive run of 3,652 days, two leap days included, which World loops
// over for every user.
const QDate first(2010, 1, 1);
const QDate last(2019, 12, 31);
// Eleven users at 3,652 days each make 40,172 user-days, so schedule gets six rows per user-day
// (241,032) and each of the other three tables gets one.
constexpr int users = 11;

QString userName(int i)
{
    // Pads the number to two digits with zeros, so 5 gives user05 and 10 gives user10;
    // BM_ExportOneUser depends on this to name a user who exists.
    return QStringLiteral("user%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Every day of ten years, for each user: two foods in each of the three
// meals, a measurement row with a note, and one exercise at a time.
class World {
public:
    // Fills the database inside one transaction, then leaves a checkpointed file and a first copy
    // of it for the restore checks.
    World()
    {
        // The database file is created in m_dir. m_dir already exists at this point because it is
        // declared before m_database.
        m_database = std::move(Database::open(m_dir.path()).value());
        QSqlDatabase db = m_database->connection();
        (void)m_database->transaction([&]() -> Status {
            // Each statement is prepared once, before the loops, and only rebound per row; values
            // that never change are written into the SQL text.
            QSqlQuery user(db);
            user.prepare(QStringLiteral("INSERT INTO UserInfo (fname, username, password, age, "
                                        "sex, weight) VALUES ('Bench', ?, 'x', '40', 'Female', "
                                        "'150')"));
            QSqlQuery food(db);
            food.prepare(QStringLiteral(
                "INSERT INTO schedule (username, date, dRepDate, morning_food, midday_food, "
                "evening_food, amount, total_fat, total_calories, total_protein, total_fibre, "
                "total_carbohydrate, total_sodium, total_cholestorol) VALUES (?, ?, ?, ?, ?, ?, "
                "'1.5', 2.5, 120, 8, 3.2, 12.4, 100, 10)"));
            QSqlQuery measure(db);
            measure.prepare(QStringLiteral(
                "INSERT INTO calender_info (UserName, date, weight, waist, hip, thigh, notes) "
                "VALUES (?, ?, 150.5, '30', '38', '22', 'Walked to work, felt fine')"));
            QSqlQuery day(db);
            day.prepare(QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                                       "VALUES (?, ?, 3, ?, ?)"));
            QSqlQuery time(db);
            time.prepare(QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES "
                                        "('7:30 AM', '07:30:00', 3, ?)"));
            const QStringList foods = {"Apple",     "Oatmeal", "Chicken Salad",
                                       "Rye Bread", "Salmon",  "Green Tea"};
            for (int u = 0; u < users; ++u) {
                const QString name = userName(u);
                user.addBindValue(name);
                user.exec();
                // The new UserInfo row's id, which every Dates row of this user carries in uID.
                const qint64 uid = user.lastInsertId().toLongLong();
                for (QDate d = first; d <= last; d = d.addDays(1)) {
                    const QString text = daytext::dateText(d);
                    const QString iso = daytext::dateValue(d);
                    for (int i = 0; i < 6; ++i) {
                        food.bindValue(0, name);
                        food.bindValue(1, text);
                        food.bindValue(2, iso);
                        // Rows i = 0..5 put their food into slot i / 2: rows 0 and 1 fill
                        // morning_food, 2 and 3 midday_food, 4 and 5 evening_food. The other two
                        // columns get a null string, stored as NULL.
                        for (int slot = 0; slot < 3; ++slot)
                            food.bindValue(3 + slot, slot == i / 2
                                                         ? QVariant(foods[i])
                                                         : QVariant(QMetaType(QMetaType::QString)));
                        food.exec();
                    }
                    measure.bindValue(0, name);
                    measure.bindValue(1, text);
                    measure.exec();
                    day.bindValue(0, iso);
                    day.bindValue(1, iso);
                    day.bindValue(2, uid);
                    day.bindValue(3, name);
                    day.exec();
                    // The id of the Dates row just inserted links this tTime row to it, so day
                    // must execute before time.
                    time.bindValue(0, day.lastInsertId());
                    time.exec();
                }
            }
            return {};
        });
        // A checkpoint, so each copy reads the file as a day's first start would.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // Made once here so BM_RestoreChecks has a finished backup to check and never times the
        // writing of it.
        m_backup = target(QStringLiteral("restore-source.mdb"));
        (void)databasecopy::write(*m_database, m_backup, false);
    }

    Database& database() { return *m_database; }
    QString target(const QString& name) const { return m_dir.filePath(name); }
    const QString& backup() const { return m_backup; }

private:
    // Declared first, so it is built before m_database opens a file in it and destroyed after
    // m_database is gone.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    QString m_backup;
};

World& world()
{
    // Built on the first call, which each benchmark makes before its timed loop, and shared by all
    // four benchmarks.
    static World instance;
    return instance;
}

void BM_AutomaticBackup(benchmark::State& state)
{
    World& w = world();
    const QString target = w.target(QStringLiteral("daily.mdb"));
    for (auto _ : state) {
        // Each timed copy starts with no file at the target.
        QFile::remove(target);
        if (auto s = databasecopy::write(w.database(), target, false); !s)
            state.SkipWithError(qPrintable(s.error()));
    }
    // Size of the last copy, in decimal megabytes.
    state.counters["MB"] = static_cast<double>(QFileInfo(target).size()) / 1e6;
}
// Wall-clock time, since much of a copy's cost is file writing rather than CPU time on this
// thread.
BENCHMARK(BM_AutomaticBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

// sqlite3's own online backup of the same live file, for comparison.
void BM_Sqlite3CliBackup(benchmark::State& state)
{
    World& w = world();
    const QString target = w.target(QStringLiteral("cli.mdb"));
    for (auto _ : state) {
        QFile::remove(target);
        QProcess cli;
        // Runs sqlite3 on the live file with a .backup command that names the target in single
        // quotes.
        cli.start(QStringLiteral("sqlite3"),
                  {w.database().filePath(), QStringLiteral(".backup '%1'").arg(target)});
        // Waits up to 60 seconds. A timeout or a nonzero exit marks the benchmark as failed, but
        // the loop goes on.
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            state.SkipWithError("sqlite3 failed (is the sqlite3 package installed?)");
    }
}
BENCHMARK(BM_Sqlite3CliBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything a restore does before it asks: header, copy, integrity check,
// schema check; the prepared copy is then thrown away.
void BM_RestoreChecks(benchmark::State& state)
{
    World& w = world();
    // Built once, outside the loop, so only preparing and discarding are timed.
    const RestorePlan plan(w.database());
    for (auto _ : state) {
        auto candidate = plan.prepare(w.backup());
        if (!candidate) {
            state.SkipWithError(qPrintable(candidate.error()));
            // One failure ends the loop, because every later prepare reads the same backup.
            break;
        }
        // Throws the prepared copy away so every iteration starts from the same state.
        plan.discard(*candidate);
    }
}
BENCHMARK(BM_RestoreChecks)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportOneUser(benchmark::State& state)
{
    World& w = world();
    const QString target = w.target(QStringLiteral("export.zip"));
    for (auto _ : state) {
        // Exports user05 over the same target file on each iteration.
        if (auto s = mydataexport::write(w.database(), userName(5), target); !s)
            state.SkipWithError(qPrintable(s.error()));
    }
    state.counters["KB"] = static_cast<double>(QFileInfo(target).size()) / 1e3;
}
BENCHMARK(BM_ExportOneUser)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The application object exists for the whole run, before the first World is built.
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own command-line flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
