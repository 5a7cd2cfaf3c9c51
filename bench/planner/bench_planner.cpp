// The diet planner over a large dictionary and a long log: opening, a tab change,
// the two searches, an add and the day's totals, each beside the raw SQLite time
// of the reads it makes; and the month's weights: the query, a chart refresh and
// a tab change onto the chart; quick add's drop-down, the recent foods and a copied day;
// the Trends tab over ten years of weights and logs.
#include "app/AppContext.h"
#include "app/AppStyle.h"
#include "app/Forms.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "data/CalendarStore.h"
#include "data/Database.h"
#include "data/FoodLogStore.h"
#include "data/FoodStore.h"
#include "data/TrendStore.h"
#include "planner/CopyFoodsDialog.h"
#include "planner/DayTotals.h"
#include "planner/FoodListBuilder.h"
#include "planner/FoodMatcher.h"
#include "planner/PlannerLists.h"
#include "planner/PlannerWindows.h"
#include "planner/TrendsTab.h"
#include "planner/WeightChartTab.h"
#include "planner/WeightTrend.h"
#include "planner/frmAllShed.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Every question is answered Yes, so an add always stores.
class YesMessages final : public Messages {
public:
    MessageAnswer show(const Message& message) override
    {
        // Yes only for a YesNo question; any other set of buttons is answered Ok.
        return message.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

// The fixed clock reports this day at 10:00, so the planner opens on the same day the raw reads
// bind as dateText.
const QDate today(2010, 6, 15);
// The one user whose profile, log and weights World writes, and whom the session logs in.
const QString user = QStringLiteral("bench");

// A program folder with `foods` foods over the seven categories and a user who
// logged two foods in each meal of every day of `logYears` years.
class World {
public:
    // Data goes in before the AppContext is made, and the planner windows are registered on its
    // forms last, so openPlanner can show them by name.
    explicit World(int foods, int logYears = 5) : m_clock(QDateTime(today, QTime(10, 0)))
    {
        m_database = std::move(Database::open(m_dir.path()).value());
        // Replaces the dictionary, so it holds exactly the given number of foods.
        fillDictionary(foods);
        UserProfile p;
        p.username = user;
        p.sex = QStringLiteral("Male");
        p.calorieLimit = QStringLiteral("2500");
        p.fatLimit = QStringLiteral("70");
        (void)AccountStore(*m_database).add(p);
        fillLog(logYears);
        fillWeights();
        m_session.setCurrentUser(user);
        m_context =
            std::make_unique<AppContext>(*m_database, m_messages, m_clock, m_session, m_dir.path());
        registerPlannerWindows(m_context->forms());
    }
    // Unloads every form and delivers the deferred deletions before the context and the database
    // are destroyed.
    ~World()
    {
        m_context->forms().unloadAll();
        settle();
    }

    Database& database() { return *m_database; }
    Forms& forms() { return m_context->forms(); }
    AppContext& context() { return *m_context; }

    // Shows the planner through the forms registry, then returns the window that was made, found
    // under the same name.
    frmAllShed* openPlanner()
    {
        forms().show(QStringLiteral("frmAllShed"));
        return forms().find<frmAllShed>(QStringLiteral("frmAllShed"));
    }
    // Unloading and then settling leaves no planner window behind, so the next open builds a new
    // one.
    void closePlanner()
    {
        forms().unload(QStringLiteral("frmAllShed"));
        settle();
    }

    static void settle()
    {
        // Deletions posted by deleteLater are delivered explicitly here, because no running event
        // loop is there to deliver them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private:
    void fillDictionary(int count)
    {
        // Categories are cycled, so food i goes to category i modulo their count and each category
        // gets about the same share.
        const QStringList& categories = FoodListBuilder::categories();
        (void)m_database->transaction([&]() -> Status {
            QSqlQuery q(m_database->connection());
            q.exec(QStringLiteral("DELETE FROM food_Dictionary"));
            q.prepare(QStringLiteral(
                "INSERT INTO food_Dictionary (name, food_type, fat, protein, Dietary_Fibre, "
                "Carbohydrate, calories, sodium, cholestorol, healthy) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'True')"));
            for (int i = 0; i < count; ++i) {
                // Six-digit numbers padded with zeros: i = 42 gives Food 000042, and 10,000 foods
                // end at Food 009999.
                q.addBindValue(QStringLiteral("Food %1").arg(i, 6, 10, QLatin1Char('0')));
                q.addBindValue(categories[i % categories.size()]);
                // Bound in the column order above, fat through cholestorol, so every food gets the
                // same values.
                for (double v : {1.5, 3.0, 2.0, 20.0, 150.0, 80.0, 5.0})
                    q.addBindValue(v);
                q.exec();
            }
            return {};
        });
    }

    void fillLog(int years)
    {
        FoodLogStore log(*m_database);
        (void)m_database->transaction([&]() -> Status {
            // Every day from `years` years before today through today, both ends included.
            for (QDate day = today.addYears(-years); day <= today; day = day.addDays(1)) {
                int n = 0;
                // n numbers the day's rows across all meals, so each row of a day gets a different
                // food.
                for (MealSlot slot : allMealSlots) {
                    for (int k = 0; k < 2; ++k, ++n) {
                        ScheduleRow row;
                        row.username = user;
                        row.day = day;
                        row.dateText = daytext::dateText(day);
                        row.slot = slot;
                        // (dayOfYear × 7 + n) mod 9000. On day 166, row 3 gives 1165 and so Food
                        // 001165. The result never passes 8999, so Food 009999 never appears in
                        // the log.
                        row.food = QStringLiteral("Food %1").arg((day.dayOfYear() * 7 + n) % 9000,
                                                                 6, 10, QLatin1Char('0'));
                        row.amount = QStringLiteral("1");
                        row.totals = Nutrients{1.5, 150, 3, 2, 20, 80, 5};
                        (void)log.add(row);
                    }
                }
            }
            return {};
        });
    }

    // Ten years of daily weights (with notes on every fifth day) for the user and
    // for ten other users.
    void fillWeights()
    {
        (void)m_database->transaction([&]() -> Status {
            QSqlQuery q(m_database->connection());
            q.prepare(QStringLiteral("INSERT INTO calender_info (UserName, date, weight, waist, "
                                     "notes) VALUES (?, ?, ?, '34', ?)"));
            // u = 0 is the bench user and u = 1..10 are other1 to other10, eleven users in all.
            for (int u = 0; u <= 10; ++u) {
                const QString name = u == 0 ? user : QStringLiteral("other%1").arg(u);
                int n = 0;
                // From ten years before today through today, with n counting the days from 0.
                for (QDate day = today.addYears(-10); day <= today; day = day.addDays(1), ++n) {
                    q.addBindValue(name);
                    q.addBindValue(daytext::dateText(day));
                    // Weights cycle from 150.0 to 169.5 in half steps and repeat every 40 days: n
                    // = 41 gives 150.5.
                    q.addBindValue(150.0 + (n % 40) * 0.5);
                    // A note on days where n is a multiple of five, NULL on all the others.
                    q.addBindValue(n % 5 == 0 ? QVariant(QStringLiteral("walked"))
                                              : QVariant(QMetaType(QMetaType::QString)));
                    q.exec();
                }
            }
            return {};
        });
    }

    // Members are destroyed in reverse order. m_context, declared last, goes before the session,
    // clock, messages and database it was given, and m_dir goes last.
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_database;
    YesMessages m_messages;
    FixedClock m_clock;
    Session m_session;
    std::unique_ptr<AppContext> m_context;
};

World& world10k()
{
    // 10,000 foods and five years of log. Built on first use, outside any timed loop, and shared
    // by every benchmark that calls this.
    static World world(10000);
    return world;
}

// The reads of opening and of a tab change, straight on the connection.
void rawPlannerReads(Database& db)
{
    const QString dateText = daytext::dateText(today);
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    // One statement serves every category: each category is bound and run in turn, and every name
    // is read.
    q.prepare(QStringLiteral("SELECT name FROM food_Dictionary WHERE food_type = ? ORDER BY name"));
    for (const QString& category : FoodListBuilder::categories()) {
        q.addBindValue(category);
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(0).toString());
    }
    // A column name can't be bound, so it is put into the SQL text; both %1 take the same column.
    for (const char* column : {"morning_food", "midday_food", "evening_food"}) {
        q.prepare(QStringLiteral("SELECT %1, amount FROM schedule WHERE username = ? AND date = ? "
                                 "AND %1 IS NOT NULL")
                      .arg(QLatin1String(column)));
        q.addBindValue(user);
        q.addBindValue(dateText);
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(0).toString());
    }
    // The day's fat and calorie sums. The single result row is fetched but left unread.
    q.prepare(QStringLiteral("SELECT SUM(total_fat), SUM(total_calories) FROM schedule "
                             "WHERE username = ? AND date = ?"));
    q.addBindValue(user);
    q.addBindValue(dateText);
    q.exec();
    q.next();
}

// Only showing the planner is timed; closing it happens while timing is paused.
void BM_OpenPlanner(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.openPlanner());
        state.PauseTiming();
        w.closePlanner();
        state.ResumeTiming();
    }
}

void BM_OpenPlanner_RawReads(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state)
        rawPlannerReads(w.database());
}

// Where the opening time goes: the reads and lines of both lists, building the
// window, and loading it without showing it.
void BM_Open_BuildLines(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        // valueOr gives an empty list on error, so the lines are then built from no names.
        const auto names =
            FoodStore(w.database()).namesByCategory(FoodListBuilder::categories()).valueOr({});
        // Builds the whole list once for each target, from the same names.
        benchmark::DoNotOptimize(
            FoodListBuilder::whole(names, FoodListBuilder::Target::FoodLog, true));
        benchmark::DoNotOptimize(
            FoodListBuilder::whole(names, FoodListBuilder::Target::Editor, true));
    }
}

void BM_Open_ConstructOnly(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        // Only construction is timed. The window is deleted directly, with timing paused, and the
        // forms registry is not involved.
        auto* window = new frmAllShed(w.context());
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}

void BM_Open_LoadWithoutShow(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        // load builds the window without showing it; closePlanner then unloads it just as it does
        // after a show.
        benchmark::DoNotOptimize(w.forms().load(QStringLiteral("frmAllShed")));
        state.PauseTiming();
        w.closePlanner();
        state.ResumeTiming();
    }
}

void BM_TabChange(benchmark::State& state)
{
    World& w = world10k();
    // One planner serves every iteration. SSTab1_Click is called directly, without the tab
    // changing.
    frmAllShed* planner = w.openPlanner();
    for (auto _ : state)
        planner->SSTab1_Click();
    w.closePlanner();
}

void BM_SearchByName(benchmark::State& state)
{
    World& w = world10k();
    frmAllShed* planner = w.openPlanner();
    // Set before the loop, so every click searches for the same text.
    planner->findChild<QLineEdit*>(QStringLiteral("txtSearch"))
        ->setText(QStringLiteral("Food 001"));
    auto* search = planner->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
    for (auto _ : state)
        search->click();
    // The number of lines left in List_Foods after the last click.
    state.counters["lines"] = static_cast<double>(
        PlannerLists::lines(planner->findChild<QListView*>(QStringLiteral("List_Foods"))).size());
    w.closePlanner();
}

void BM_SearchByName_RawReads(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT food_type, name FROM food_Dictionary WHERE name LIKE ? "
                                 "ESCAPE '\\' ORDER BY food_type, name"));
        // Matches the 1,000 names Food 001000 to Food 001999.
        q.addBindValue(QStringLiteral("Food 001%"));
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(1).toString());
    }
}

void BM_SearchByCategory(benchmark::State& state)
{
    World& w = world10k();
    frmAllShed* planner = w.openPlanner();
    // The category text goes into the combo's edit field, and each click of the button runs the
    // search with it.
    planner->findChild<QComboBox*>(QStringLiteral("Combo_ComSearchByFdCat"))
        ->setEditText(QStringLiteral("Milk Products"));
    auto* go = planner->findChild<QPushButton*>(QStringLiteral("ComSearchByFdCat"));
    for (auto _ : state)
        go->click();
    state.counters["lines"] = static_cast<double>(
        PlannerLists::lines(planner->findChild<QListView*>(QStringLiteral("List_Foods"))).size());
    w.closePlanner();
}

void BM_SearchByCategory_RawReads(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT food_type, name FROM food_Dictionary WHERE food_type "
                                 "LIKE ? ESCAPE '\\' ORDER BY food_type, name"));
        // The trailing % lets the pattern match any food_type that starts with Milk Products.
        q.addBindValue(QStringLiteral("Milk Products%"));
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(1).toString());
    }
}

// Checks, limit questions, the stored row and the meal's refill; the row is taken
// away again outside the timing.
void BM_Add(benchmark::State& state)
{
    World& w = world10k();
    frmAllShed* planner = w.openPlanner();
    auto* foods = planner->findChild<QListView*>(QStringLiteral("List_Foods"));
    // Finds Food 009999 in the list and makes it current. A missing food gives row -1, an invalid
    // index, and false.
    auto pick = [foods] {
        const qsizetype row = PlannerLists::lines(foods).indexOf(QStringLiteral("Food 009999"));
        foods->setCurrentIndex(foods->model()->index(static_cast<int>(row), 0));
        return row >= 0;
    };
    // Without the food selected, the add would have nothing to store.
    if (!pick()) {
        state.SkipWithError("the food to add is not listed");
        return;
    }
    // The morning meal's add button, whose list is List_Morning.
    auto* add = planner->findChild<QPushButton*>(QStringLiteral("Com_Morning"));
    auto* morning = planner->findChild<QListWidget*>(QStringLiteral("List_Morning"));
    FoodLogStore log(w.database());
    const QString dateText = daytext::dateText(today);
    for (auto _ : state) {
        add->click();
        state.PauseTiming();
        // Counts an add as stored when the food shows in the morning list. The log never holds
        // Food 009999 beforehand, so it can only come from this add.
        if (!morning->findItems(QStringLiteral("Food 009999"), Qt::MatchExactly).isEmpty())
            state.counters["stored"] += 1;
        (void)log.remove(user, dateText, MealSlot::Morning, QStringLiteral("Food 009999"));
        // Refills the lists, which is why the food is selected again after it.
        planner->SSTab1_Click();
        pick();
        state.ResumeTiming();
    }
    // kAvgIterations divides the count by the iterations, so a value of 1 means every add stored.
    state.counters["stored"] =
        benchmark::Counter(state.counters["stored"], benchmark::Counter::kAvgIterations);
    w.closePlanner();
}

void BM_Add_RawReads(benchmark::State& state)
{
    World& w = world10k();
    const QString dateText = daytext::dateText(today);
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        // Reads that match the add's work: the food, the day's sums, the user's profile and the
        // morning meal's refill.
        q.prepare(QStringLiteral("SELECT * FROM food_Dictionary WHERE name = ?"));
        q.addBindValue(QStringLiteral("Food 009999"));
        q.exec();
        q.next();
        q.prepare(QStringLiteral("SELECT SUM(total_fat), SUM(total_calories) FROM schedule "
                                 "WHERE username = ? AND date = ?"));
        q.addBindValue(user);
        q.addBindValue(dateText);
        q.exec();
        q.next();
        q.prepare(QStringLiteral("SELECT * FROM UserInfo WHERE username = ?"));
        q.addBindValue(user);
        q.exec();
        q.next();
        q.prepare(QStringLiteral("SELECT morning_food, amount FROM schedule WHERE username = ? "
                                 "AND date = ? AND morning_food IS NOT NULL"));
        q.addBindValue(user);
        q.addBindValue(dateText);
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(0).toString());
    }
}

void BM_DayTotals(benchmark::State& state)
{
    World& w = world10k();
    FoodLogStore log(w.database());
    const QString dateText = daytext::dateText(today);
    for (auto _ : state)
        benchmark::DoNotOptimize(DayTotals::texts(log.daySums(user, dateText).valueOr({})));
}

void BM_DayTotals_RawReads(benchmark::State& state)
{
    World& w = world10k();
    const QString dateText = daytext::dateText(today);
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.prepare(QStringLiteral("SELECT SUM(total_fat), SUM(total_calories), "
                                 "SUM(total_protein), SUM(total_carbohydrate), SUM(total_fibre), "
                                 "SUM(total_sodium), SUM(total_cholestorol) FROM schedule "
                                 "WHERE username = ? AND date = ?"));
        q.addBindValue(user);
        q.addBindValue(dateText);
        q.exec();
        q.next();
        // Reads one sum so the fetched row is used.
        benchmark::DoNotOptimize(q.value(1).toDouble());
    }
}

// The month's weights of the user (30 of the 40,000 rows), through the store.
void BM_MonthQuery(benchmark::State& state)
{
    World& w = world10k();
    CalendarStore store(w.database());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.month(user, today.month(), today.year()));
}

void BM_MonthQuery_RawReads(benchmark::State& state)
{
    World& w = world10k();
    // Prepared once, outside the loop; each iteration binds the user and the pattern again.
    QSqlQuery q(w.database().connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT date, weight FROM calender_info WHERE UserName = ? AND "
                             "date LIKE ? ORDER BY date"));
    for (auto _ : state) {
        q.addBindValue(user);
        // The month and the year around two single-character wildcards: month 6 gives 6/__/
        // followed by the year.
        q.addBindValue(QStringLiteral("%1/__/%2").arg(today.month()).arg(today.year()));
        q.exec();
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0).toString());
            benchmark::DoNotOptimize(q.value(1).toDouble());
        }
    }
}

// A chart refresh: the month's query and the series, axes and labels redrawn.
void BM_ChartRefresh(benchmark::State& state)
{
    World& w = world10k();
    // Shown at a fixed size so the redraw has real axes and labels to lay out.
    WeightChartTab chart;
    chart.resize(900, 600);
    chart.show();
    CalendarStore store(w.database());
    for (auto _ : state) {
        const auto rows = store.month(user, today.month(), today.year());
        benchmark::DoNotOptimize(chart.showRows(rows.value()));
        // Delivers the paint and layout events the refresh queued, so the drawing is timed too.
        QCoreApplication::processEvents();
    }
}

// Choosing the chart tab from the food log: the whole refresh, the chart shown.
void BM_TabChangeOntoChart(benchmark::State& state)
{
    World& w = world10k();
    frmAllShed* planner = w.openPlanner();
    auto* tabs = planner->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the food log with timing paused, so only the switch onto the chart is timed.
        tabs->setCurrentIndex(frmAllShed::FoodLog);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentIndex(frmAllShed::WeightAnalyzer);
        QCoreApplication::processEvents();
    }
    w.closePlanner();
}

World& world100k()
{
    // 100,000 foods, Food 000000 to Food 099999, with the same five years of log.
    static World world(100000);
    return world;
}

void BM_OpenPlanner_100kFoods(benchmark::State& state)
{
    World& w = world100k();
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.openPlanner());
        state.PauseTiming();
        w.closePlanner();
        state.ResumeTiming();
    }
}

void BM_OpenPlanner_100kFoods_RawReads(benchmark::State& state)
{
    World& w = world100k();
    for (auto _ : state)
        rawPlannerReads(w.database());
}

// Quick add: a key typed into the box, the drop-down's matches found and shown.
const char* const quickKeys[] = {"food 0999", "0999", "fd 0999"};

QLineEdit* quickBox(frmAllShed* planner)
{
    // The quick-add box named txtQuickAdd.
    return planner->findChild<QLineEdit*>(QStringLiteral("txtQuickAdd"));
}

// Types the last character of the text into the box holding the rest.
void typeLast(QLineEdit* box, const QString& text)
{
    // For food 0999, the box is set to food 099 and then a 9 is typed.
    box->setText(text.chopped(1));
    // Key code 0 with the character as the event's text, so the line edit inserts it as typing
    // would.
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text.right(1));
    QApplication::sendEvent(box, &key);
}

// The drop-down's lines: the completer's model, shown or not.
QStringList shownMatches(frmAllShed* planner)
{
    // The first completer among the planner's children; when there is none, the list stays empty.
    const auto* completer = planner->findChild<QCompleter*>();
    const QAbstractItemModel* model = completer ? completer->model() : nullptr;
    QStringList out;
    for (int i = 0; model && i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString();
    return out;
}

void BM_QuickAddKey_100kFoods(benchmark::State& state)
{
    World& w = world100k();
    frmAllShed* planner = w.openPlanner();
    QLineEdit* box = quickBox(planner);
    // state.range(0) picks one of the three keys, 0 to 2.
    const QString text = QString::fromLatin1(quickKeys[state.range(0)]);
    typeLast(box, text); // the first key reads the dictionary
    for (auto _ : state)
        typeLast(box, text);
    state.SetLabel(text.toStdString());
    // The drop-down's line count after the last key.
    state.counters["matches"] = static_cast<double>(shownMatches(planner).size());
    w.closePlanner();
}

// The same matches read one by one off the name index.
void BM_QuickAddKey_100kFoods_RawReads(benchmark::State& state)
{
    World& w = world100k();
    frmAllShed* planner = w.openPlanner();
    QLineEdit* box = quickBox(planner);
    const QString text = QString::fromLatin1(quickKeys[state.range(0)]);
    // Collects the planner's matches and then closes it, so only the lookups are timed.
    typeLast(box, text);
    const QStringList names = shownMatches(planner);
    w.closePlanner();
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.setForwardOnly(true);
        // One exact-name lookup per match, each a separate read.
        q.prepare(QStringLiteral("SELECT name FROM food_Dictionary WHERE name = ?"));
        for (const QString& name : names) {
            q.addBindValue(name);
            q.exec();
            while (q.next())
                benchmark::DoNotOptimize(q.value(0).toString());
        }
    }
    state.SetLabel(text.toStdString());
    state.counters["matches"] = static_cast<double>(names.size());
}

// Lets the event loop run for a while, as a person does between two keys.
void idleFor(int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    // Handles up to 5 ms of events per call, repeated until the time has passed.
    while (waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The first key after the food lists were filled: typed at once (/0), so the
// dictionary is read and indexed on the key, or a moment later (/1), when the
// index was made while the window was idle.
void BM_QuickAddFirstKey_100kFoods(benchmark::State& state)
{
    World& w = world100k();
    frmAllShed* planner = w.openPlanner();
    QLineEdit* box = quickBox(planner);
    auto* all = planner->findChild<QPushButton*>(QStringLiteral("ComDisplayAllFoods"));
    for (auto _ : state) {
        state.PauseTiming();
        // Refills the food lists while timing is paused.
        all->click();
        // With argument 1, the window idles for 200 ms before the key.
        if (state.range(0) == 1)
            idleFor(200);
        state.ResumeTiming();
        // Only this key is timed.
        typeLast(box, QStringLiteral("food 0999"));
    }
    w.closePlanner();
}

// What the idle window does after a refill: the names read and indexed.
void BM_QuickAddIndexBuild_100kFoods(benchmark::State& state)
{
    World& w = world100k();
    for (auto _ : state) {
        // Reads every name, then builds the matcher over all of them.
        const auto names = FoodStore(w.database()).allNames();
        const FoodMatcher matcher(names.value());
        benchmark::DoNotOptimize(matcher.size());
    }
}

// The names read alone, for comparison.
void BM_QuickAddIndexBuild_100kFoods_RawReads(benchmark::State& state)
{
    World& w = world100k();
    for (auto _ : state)
        benchmark::DoNotOptimize(FoodStore(w.database()).allNames());
}

void BM_RecentFoods(benchmark::State& state)
{
    World& w = world10k();
    FoodLogStore log(w.database());
    // The 20 most recent distinct foods.
    for (auto _ : state)
        benchmark::DoNotOptimize(log.recentFoods(user, 20));
}

void BM_RecentFoods_RawReads(benchmark::State& state)
{
    World& w = world10k();
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.setForwardOnly(true);
        // Each row names its food in exactly one meal column, which COALESCE picks. Rows come
        // newest first by dRepDate, then by schedule_number.
        q.prepare(QStringLiteral("SELECT COALESCE(morning_food, midday_food, evening_food) FROM "
                                 "schedule WHERE username = ? ORDER BY dRepDate DESC, "
                                 "schedule_number DESC"));
        q.addBindValue(user);
        q.exec();
        QSet<QString> seen;
        // Stops once 20 distinct names are seen, without reading further rows.
        while (seen.size() < 20 && q.next())
            seen.insert(q.value(0).toString());
    }
}

// "Copy this day to…" for a day of twelve foods onto an empty day.
void BM_CopyDay_12Foods(benchmark::State& state)
{
    World& w = world10k();
    // Six years back lies before the five-year log, so this day and the next one start empty.
    const QDate from = today.addYears(-6);
    FoodLogStore log(w.database());
    for (int n = 0; n < 12; ++n) {
        ScheduleRow row;
        row.username = user;
        row.day = from;
        row.dateText = daytext::dateText(from);
        // Twelve rows spread over the meals in turn, with foods Food 000000, 000007 and so on up
        // to 000077.
        row.slot = allMealSlots[n % 3];
        row.food = QStringLiteral("Food %1").arg(n * 7, 6, 10, QLatin1Char('0'));
        row.amount = QStringLiteral("1");
        row.totals = Nutrients{1.5, 150, 3, 2, 20, 80, 5};
        (void)log.add(row);
    }
    frmAllShed* planner = w.openPlanner();
    planner->findChild<QCalendarWidget*>(QStringLiteral("Diet_Calendar"))->setSelectedDate(from);
    // Makes the planner take the calendar's selected day as the day to copy from.
    planner->takeCalendarDay();
    auto* copy = planner->findChild<QPushButton*>(QStringLiteral("cmdCopyDay"));
    // The copy lands on the day after.
    const QString target = daytext::dateText(from.addDays(1));
    for (auto _ : state) {
        copy->click();
        // The dialog the click created, found among the planner's children and then accepted.
        auto* dialog = planner->findChild<CopyFoodsDialog*>();
        dialog->accept();
        state.PauseTiming();
        QSqlQuery q(w.database().connection());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM schedule WHERE username = ? AND date = ?"));
        q.addBindValue(user);
        q.addBindValue(target);
        q.exec();
        q.next();
        // Overwritten on every iteration, so it shows the row count of the last copy.
        state.counters["copied"] = q.value(0).toDouble();
        // Clears the target day so the next copy lands on an empty day again.
        q.prepare(QStringLiteral("DELETE FROM schedule WHERE username = ? AND date = ?"));
        q.addBindValue(user);
        q.addBindValue(target);
        q.exec();
        // Runs the deferred deletions and pending events before the next copy.
        World::settle();
        state.ResumeTiming();
    }
    w.closePlanner();
    (void)w.database().transaction([&]() -> Status {
        QSqlQuery q(w.database().connection());
        q.prepare(QStringLiteral("DELETE FROM schedule WHERE username = ? AND date = ?"));
        q.addBindValue(user);
        q.addBindValue(daytext::dateText(from));
        q.exec();
        return {};
    });
}

// The Trends tab: ten years of daily weights and of logs (six foods a day,
// 900 calories, under the user's limit of 2,500), over 1,000 foods.
World& worldTrends()
{
    // Ten years of log instead of five, over a dictionary of 1,000 foods.
    static World world(1000, 10);
    return world;
}

// The trend of ten years of daily weights, its rate and a projection.
void BM_TrendCore_All(benchmark::State& state)
{
    World& w = worldTrends();
    // Read once, outside the loop, so only the computation is timed.
    const QList<DayWeight> weights = TrendStore(w.database()).weights(user).value();
    for (auto _ : state) {
        const auto trend = weighttrend::smooth(weights);
        const auto rate = weighttrend::slopePerWeek(trend);
        // Projects from the last smoothed day and value at the weekly rate just computed.
        benchmark::DoNotOptimize(
            weighttrend::project(trend.last().day, trend.last().trend, rate, 140));
    }
    // The number of weight days read.
    state.counters["days"] = static_cast<double>(weights.size());
}

// Labels in the order of the range argument, 0 to 3, which is also the combo index and the
// weighttrend::Range value the raw reads cast to.
const char* const trendRanges[] = {"Last 3 months", "Last 6 months", "Last year", "All"};

// A refresh of the tab: the reads, the trend, both charts' series and axes, the
// weekly table, and the redraw.
void BM_TrendsRefresh(benchmark::State& state)
{
    World& w = worldTrends();
    TrendsTab tab(w.context());
    tab.resize(1000, 700);
    tab.show();
    // An untimed first refresh, made before the range is chosen.
    tab.refresh(user);
    tab.findChild<QComboBox*>(QStringLiteral("cmbTrendRange"))
        ->setCurrentIndex(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        tab.refresh(user);
        // repaint draws at once instead of waiting for the event loop.
        tab.repaint();
        QCoreApplication::processEvents();
    }
    state.SetLabel(trendRanges[state.range(0)]);
}

// The same rows read straight on the connection.
void BM_TrendsRefresh_RawReads(benchmark::State& state)
{
    World& w = worldTrends();
    // Turns the range argument into its start day counted back from today; the raw read only binds
    // it.
    const QDate start =
        weighttrend::rangeStart(static_cast<weighttrend::Range>(state.range(0)), today);
    for (auto _ : state) {
        QSqlQuery q(w.database().connection());
        q.setForwardOnly(true);
        // Reads all of the user's weights whatever the range; only the log sums below are bounded
        // by it.
        q.prepare(QStringLiteral("SELECT date, weight FROM calender_info WHERE UserName = ? AND "
                                 "weight > 0 ORDER BY date"));
        q.addBindValue(user);
        q.exec();
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0).toString());
            benchmark::DoNotOptimize(q.value(1).toDouble());
        }
        q.prepare(QStringLiteral("SELECT dRepDate, SUM(total_calories), SUM(total_fat), "
                                 "SUM(total_protein), SUM(total_carbohydrate) FROM schedule "
                                 "WHERE username = ? AND dRepDate >= ? AND dRepDate <= ? "
                                 "GROUP BY dRepDate ORDER BY dRepDate"));
        q.addBindValue(user);
        // An invalid start falls back to 0000-01-01 as a fixed lower bound, so only today bounds
        // the read.
        q.addBindValue(start.isValid() ? daytext::dateValue(start) : QStringLiteral("0000-01-01"));
        q.addBindValue(daytext::dateValue(today));
        q.exec();
        while (q.next())
            benchmark::DoNotOptimize(q.value(1).toDouble());
    }
    state.SetLabel(trendRanges[state.range(0)]);
}

// Choosing the Trends tab from the food log (range "Last 3 months"): the
// planner's refresh and the tab's, the first time with the page built.
void BM_TabChangeOntoTrends(benchmark::State& state)
{
    World& w = worldTrends();
    frmAllShed* planner = w.openPlanner();
    auto* tabs = planner->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the food log without timing, so each iteration times only the switch onto
        // Trends.
        tabs->setCurrentIndex(frmAllShed::FoodLog);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentIndex(frmAllShed::Trends);
        QCoreApplication::processEvents();
    }
    w.closePlanner();
}

// The first showing, when the page builds its controls and charts.
void BM_FirstTabChangeOntoTrends(benchmark::State& state)
{
    World& w = worldTrends();
    for (auto _ : state) {
        state.PauseTiming();
        // A new planner on every iteration, opened and closed without timing, so each timed switch
        // is the page's first showing.
        frmAllShed* planner = w.openPlanner();
        auto* tabs = planner->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tabs->setCurrentIndex(frmAllShed::Trends);
        QCoreApplication::processEvents();
        state.PauseTiming();
        w.closePlanner();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenPlanner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPlanner_RawReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_BuildLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_ConstructOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open_LoadWithoutShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByName_RawReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByCategory_RawReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add_RawReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayTotals_RawReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthQuery_RawReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabChangeOntoChart)->Unit(benchmark::kMillisecond);
// A fixed ten iterations, since each open fills lists from 100,000 foods.
BENCHMARK(BM_OpenPlanner_100kFoods)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OpenPlanner_100kFoods_RawReads)->Unit(benchmark::kMillisecond);
// Three runs, one for each quick-add key.
BENCHMARK(BM_QuickAddKey_100kFoods)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);
BENCHMARK(BM_QuickAddKey_100kFoods_RawReads)->Unit(benchmark::kMillisecond)->DenseRange(0, 2);
// Five iterations for each of the two cases, typed at once and typed after idling.
BENCHMARK(BM_QuickAddFirstKey_100kFoods)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->DenseRange(0, 1);
BENCHMARK(BM_QuickAddIndexBuild_100kFoods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickAddIndexBuild_100kFoods_RawReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecentFoods)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecentFoods_RawReads)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopyDay_12Foods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrendCore_All)->Unit(benchmark::kMicrosecond);
// One run for each range, 0 to 3.
BENCHMARK(BM_TrendsRefresh)->Unit(benchmark::kMillisecond)->DenseRange(0, 3);
BENCHMARK(BM_TrendsRefresh_RawReads)->Unit(benchmark::kMillisecond)->DenseRange(0, 3);
BENCHMARK(BM_TabChangeOntoTrends)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstTabChangeOntoTrends)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // When no platform is chosen, the offscreen one is used, so the windows need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication rather than a QCoreApplication, because widgets are built.
    QApplication app(argc, argv);
    // The application's style, installed before any window is built.
    AppStyle::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
