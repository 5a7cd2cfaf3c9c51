/*
 * Checks the quick-add rules: how FoodMatcher folds text and ranks suggestions, how MealOfDay maps
 * a clock time to a meal slot, how FoodCopy plans and summarises copying foods into a day, and how
 * FoodLogStore lists recent foods and writes a batch all or nothing. The pure rules are
 * table-driven through the _data slots and QFETCH. Each store test builds its own
 * TempProgramFolder and a FoodLogStore over it, so no rows are shared between tests. Where a
 * trigger must refuse inserts, it is created before the store is built, so it is in place when
 * rows are written.
 */
#include "data/FoodLogStore.h"
#include "planner/FoodCopy.h"
#include "planner/FoodMatcher.h"
#include "planner/MealOfDay.h"
#include "support/TempProgramFolder.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// Food names shared by every matchOrder row. The mix of whole-name prefixes (Apple), word prefixes
// (Green apple), a match only in a word's middle (Pineapple juice), accents and commas lets each
// row test one ranking rule. The expected lists are sorted, not in this order: Apple pie comes
// before Apple, baked here but after it in the results.
const QStringList dictionary{"Chicken breast, roasted",
                             "Apple",
                             "Apple pie",
                             "Pineapple juice",
                             "Crème brûlée",
                             "Green apple",
                             "Chickpeas",
                             "Cheese, cheddar",
                             "Beef steak",
                             "Apple, baked",
                             "Breast of duck"};

// Builds a one-serving row for user ann on the given day and slot. dateText is derived from day
// through daytext, so the two always agree; tests that need another user overwrite username
// afterwards.
ScheduleRow logged(const QDate& day, MealSlot slot, const QString& food)
{
    ScheduleRow r;
    r.username = "ann";
    r.day = day;
    r.dateText = daytext::dateText(day);
    r.slot = slot;
    r.food = food;
    r.amount = "1";
    return r;
}

} // namespace

// QTest data columns and QFETCH need these types registered as metatypes before they can carry
// them.
Q_DECLARE_METATYPE(MealSlot)
Q_DECLARE_METATYPE(FoodToCopy)

class QuickAddRulesTest final : public QObject {
    Q_OBJECT

private slots:
    void fold_data();
    void fold();
    void matchOrder_data();
    void matchOrder();
    void slotOfTheDay_data();
    void slotOfTheDay();
    void copyPlan_data();
    void copyPlan();
    void recentFoods();
    void recentFoodsWalkTheUserIndex();
    void addAllWritesNoneOnFailure();
};

// Folding is expected to lower-case, drop accents, turn commas, parentheses and apostrophes into
// word breaks, and collapse or trim blanks to single spaces, so "O'Brien" becomes the two words "o
// brien".
void QuickAddRulesTest::fold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("case") << "APPLE Pie"
                          << "apple pie";
    QTest::newRow("accents") << "Crème Brûlée"
                             << "creme brulee";
    QTest::newRow("punctuation and blanks") << "  Cheese,  cheddar (aged) "
                                            << "cheese cheddar aged";
    QTest::newRow("quote splits words") << "O'Brien Stew"
                                        << "o brien stew";
}

void QuickAddRulesTest::fold()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(FoodMatcher::fold(text), folded);
}

// Expected order: recent foods that match come first, as logged and in their logged spelling; then
// whole-name prefixes; then word prefixes; abbreviations come last. Within a group, names are
// sorted. A recent name is never repeated from the dictionary, compared after folding, and limit
// cuts the tail. Trace of the second row: Beef steak does not match and is dropped; Green apple
// and apple pie stay in front; Apple and Apple, baked follow; Apple pie and Green apple are not
// listed again.
void QuickAddRulesTest::matchOrder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("prefix before word prefix, names in order")
        << "appl" << QStringList{} << 10
        << QStringList{"Apple", "Apple, baked", "Apple pie", "Green apple"};
    QTest::newRow("recent first, as logged, not twice")
        << "appl" << QStringList{"Green apple", "Beef steak", "apple pie"} << 10
        << QStringList{"Green apple", "apple pie", "Apple", "Apple, baked"};
    // Pineapple juice holds "apple" only inside a word, so "apple j" finds nothing.
    QTest::newRow("word prefix does not take a word's middle")
        << "apple j" << QStringList{} << 10 << QStringList{};
    QTest::newRow("word prefix over two words")
        << "breast ro" << QStringList{} << 10 << QStringList{"Chicken breast, roasted"};
    QTest::newRow("abbreviated words in order")
        << "chk brst" << QStringList{} << 10 << QStringList{"Chicken breast, roasted"};
    QTest::newRow("abbreviations come last")
        << "ch" << QStringList{} << 10
        << QStringList{"Cheese, cheddar", "Chicken breast, roasted", "Chickpeas"};
    // Abbreviations are typed words whose letters appear in order in the name's words, with the
    // words kept in order. "chs chdr" fits cheese and cheddar, while "brst chk" in reverse order
    // fits nothing.
    QTest::newRow("abbreviation using a letter as often as the name holds it")
        << "chs chdr" << QStringList{} << 10 << QStringList{"Cheese, cheddar"};
    // Apple pie holds p three times. "app p" uses three p's and matches; "appp pi" asks for four
    // and finds nothing.
    QTest::newRow("abbreviation using a letter three times")
        << "app p" << QStringList{} << 10 << QStringList{"Apple pie"};
    QTest::newRow("a letter typed more often than the name holds it")
        << "appp pi" << QStringList{} << 10 << QStringList{};
    QTest::newRow("recent food kept out of the abbreviations")
        << "chk brst" << QStringList{"chicken BREAST, roasted"} << 10
        << QStringList{"chicken BREAST, roasted"};
    QTest::newRow("words out of order do not match")
        << "brst chk" << QStringList{} << 10 << QStringList{};
    QTest::newRow("accents and case ignored both ways")
        << "CREME BRU" << QStringList{} << 10 << QStringList{"Crème brûlée"};
    QTest::newRow("accented typing finds plain names")
        << "Ápple pi" << QStringList{} << 10 << QStringList{"Apple pie"};
    QTest::newRow("limit cuts the tail")
        << "appl" << QStringList{"Green apple"} << 2 << QStringList{"Green apple", "Apple"};
    QTest::newRow("recent that does not match is left out")
        << "beef" << QStringList{"Apple"} << 10 << QStringList{"Beef steak"};
    QTest::newRow("blank text finds nothing")
        << "  " << QStringList{"Apple"} << 10 << QStringList{};
}

// Each row builds a fresh matcher over the shared dictionary, so no row's result depends on
// another row.
void QuickAddRulesTest::matchOrder()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, recent);
    QFETCH(int, limit);
    QFETCH(QStringList, found);
    const FoodMatcher matcher(dictionary);
    QCOMPARE(matcher.matches(typed, recent, limit), found);
}

// The boundaries expected are: Morning before 11:00, Midday from 11:00 until before 17:00, Evening
// from 17:00. The rows sit on each side of each boundary, down to the second.
void QuickAddRulesTest::slotOfTheDay_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<MealSlot>("slot");
    QTest::newRow("midnight") << QTime(0, 0) << MealSlot::Morning;
    QTest::newRow("10:59") << QTime(10, 59, 59) << MealSlot::Morning;
    QTest::newRow("11:00") << QTime(11, 0) << MealSlot::Midday;
    QTest::newRow("16:59") << QTime(16, 59, 59) << MealSlot::Midday;
    QTest::newRow("17:00") << QTime(17, 0) << MealSlot::Evening;
    QTest::newRow("23:59") << QTime(23, 59) << MealSlot::Evening;
}

void QuickAddRulesTest::slotOfTheDay()
{
    QFETCH(QTime, time);
    QFETCH(MealSlot, slot);
    QCOMPARE(MealOfDay::at(time), slot);
}

// morningThere lists the names already in the target day's Morning meal. Calories are servings
// times calories per serving over the copied rows only. In the first row, Apple 2×95 plus Milk
// 1×120 gives 310, and the skipped Tea adds nothing. In the third row, Milk 1.5×120 gives 180,
// while the amount "abc" and the unknown "Gone food" are refused. In the last row, only the first
// Apple (1×95) is copied.
void QuickAddRulesTest::copyPlan_data()
{
    QTest::addColumn<QList<FoodToCopy>>("foods");
    QTest::addColumn<QStringList>("morningThere");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<int>("refused");
    QTest::addColumn<double>("calories");
    const auto m = MealSlot::Morning;
    const auto e = MealSlot::Evening;
    QTest::newRow("one already there")
        << QList<FoodToCopy>{{m, "Apple", "2"}, {m, "Tea", "1"}, {m, "Milk", "1"}}
        << QStringList{"Tea"} << QStringList{"Apple", "Milk"} << QStringList{"Tea"} << 0 << 310.0;
    // A name counts as already there only within its own meal: Tea sits in Morning, but this copy
    // goes to Evening.
    QTest::newRow("same name in another meal is copied")
        << QList<FoodToCopy>{{e, "Tea", "1"}} << QStringList{"Tea"} << QStringList{"Tea"}
        << QStringList{} << 0 << 2.0;
    QTest::newRow("refused: bad amount, unknown food")
        << QList<FoodToCopy>{{m, "Apple", "abc"}, {m, "Gone food", "1"}, {m, "Milk", "1.5"}}
        << QStringList{} << QStringList{"Milk"} << QStringList{} << 2 << 180.0;
    QTest::newRow("a food twice in the copy goes once")
        << QList<FoodToCopy>{{m, "Apple", "1"}, {m, "Apple", "3"}} << QStringList{}
        << QStringList{"Apple"} << QStringList{"Apple"} << 0 << 95.0;
}

// Runs one copy plan against the calorie table below and checks the rows, skipped names, refused
// count, total calories and the start of the summary.
void QuickAddRulesTest::copyPlan()
{
    QFETCH(QList<FoodToCopy>, foods);
    QFETCH(QStringList, morningThere);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, skipped);
    QFETCH(int, refused);
    QFETCH(double, calories);
    FoodCopy::Input input;
    input.target.user = "ann";
    input.target.take(QDate(2006, 1, 6));
    input.foods = foods;
    // Index 0 takes the Morning names, matching the morningThere column; the other meals start
    // empty.
    input.targetNames[0] = morningThere;
    // A name missing from this table yields nullopt, which the third row expects to be refused
    // rather than copied.
    input.perServing = [](const QString& name) -> std::optional<Nutrients> {
        const QHash<QString, double> perFood{{"Apple", 95}, {"Tea", 2}, {"Milk", 120}};
        if (!perFood.contains(name))
            return std::nullopt;
        Nutrients n;
        n.calories = perFood[name];
        return n;
    };
    const CopyPlan plan = FoodCopy::plan(input);
    // Every planned row must carry the target's user and date text, whatever meal or amount it
    // came from.
    QStringList rows;
    for (const ScheduleRow& r : plan.rows) {
        rows << r.food;
        QCOMPARE(r.dateText, QStringLiteral("1/06/2006"));
        QCOMPARE(r.username, QStringLiteral("ann"));
    }
    QCOMPARE(rows, copied);
    QCOMPARE(plan.skipped, skipped);
    QCOMPARE(plan.refused.size(), refused);
    QCOMPARE(plan.added.calories, calories);
    // Only the start of the summary is fixed, with the three counts in order; any text after the
    // refused count is not checked.
    const QString summary = FoodCopy::summary(plan, QDate(2006, 1, 6));
    QVERIFY2(summary.startsWith(QStringLiteral("Copy to Friday 6 January 2006: %1 copied, %2 "
                                               "skipped (already in that meal), %3 refused.")
                                    .arg(copied.size())
                                    .arg(skipped.size())
                                    .arg(refused)),
             qPrintable(summary));
}

// Expects ann's distinct foods newest first, compared without case. "apple" from the day before
// repeats Apple and is dropped, and bob's Beer never appears. A limit of 2 cuts after Tea and
// Apple, and an unknown user gives an empty list, not an error.
void QuickAddRulesTest::recentFoods()
{
    TempProgramFolder folder;
    FoodLogStore store(folder.database());
    const QDate d(2006, 1, 5);
    // Logged out of day order: the later day counts first, whatever was typed last.
    for (const ScheduleRow& r :
         {logged(d, MealSlot::Morning, "Apple"), logged(d, MealSlot::Evening, "Tea"),
          logged(d.addDays(-3), MealSlot::Midday, "Milk"),
          logged(d.addDays(-1), MealSlot::Midday, "apple"),
          logged(d.addDays(-1), MealSlot::Morning, "Cola")})
        QVERIFY(store.add(r).ok());
    ScheduleRow other = logged(d, MealSlot::Morning, "Beer");
    other.username = "bob";
    QVERIFY(store.add(other).ok());
    QCOMPARE(store.recentFoods("ann", 20).value(), (QStringList{"Tea", "Apple", "Cola", "Milk"}));
    QCOMPARE(store.recentFoods("ann", 2).value(), (QStringList{"Tea", "Apple"}));
    QCOMPARE(store.recentFoods("nobody", 20).value(), QStringList{});
}

// Asks SQLite how it would run a recent-foods query ordered by date and row number. The plan must
// use the schedule_user_repdate index and need no temporary B-tree for sorting. Column 3 of
// EXPLAIN QUERY PLAN is the detail text.
void QuickAddRulesTest::recentFoodsWalkTheUserIndex()
{
    TempProgramFolder folder;
    QSqlQuery q(folder.database().connection());
    QVERIFY(q.exec("EXPLAIN QUERY PLAN SELECT COALESCE(morning_food, midday_food, evening_food) "
                   "FROM schedule WHERE username = 'ann' ORDER BY dRepDate DESC, "
                   "schedule_number DESC"));
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    QVERIFY2(plan.contains("schedule_user_repdate"), qPrintable(plan));
    QVERIFY2(!plan.contains("TEMP B-TREE"), qPrintable(plan));
}

// The trigger aborts only the Milk insert, the third row. The expected result is an error carrying
// the trigger's text and none of the batch left behind, not even Apple and Tea written before it.
// A second batch without Milk then writes both of its rows.
void QuickAddRulesTest::addAllWritesNoneOnFailure()
{
    TempProgramFolder folder;
    // The third row of the copy fails to write.
    QVERIFY(folder.exec("CREATE TRIGGER refuse BEFORE INSERT ON schedule WHEN "
                        "NEW.morning_food = 'Milk' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    FoodLogStore store(folder.database());
    const QDate d(2006, 1, 6);
    const auto added =
        store.addAll({logged(d, MealSlot::Morning, "Apple"), logged(d, MealSlot::Morning, "Tea"),
                      logged(d, MealSlot::Morning, "Milk")});
    QVERIFY(!added);
    QVERIFY2(added.error().contains("disk full"), qPrintable(added.error()));
    QCOMPARE(store.recentFoods("ann", 20).value(), QStringList{});
    QVERIFY(
        store.addAll({logged(d, MealSlot::Morning, "Apple"), logged(d, MealSlot::Midday, "Tea")}));
    QCOMPARE(store.recentFoods("ann", 20).value(), (QStringList{"Tea", "Apple"}));
}

QTEST_GUILESS_MAIN(QuickAddRulesTest)
#include "tst_quickaddrules.moc"
