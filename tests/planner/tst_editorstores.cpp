/*
 * Tests the food and recipe stores against a temporary program folder's database. Rows are seeded
 * with raw SQL and read back through the rows helper in rowid order. The tests cover how update,
 * removeFirst, find and names treat names that differ only in case, quotes or percent signs, and
 * how nameTaken checks case-insensitively with an exception for the entry's own name. Each test
 * builds its own TempProgramFolder, so no rows carry over between tests.
 */
#include "data/FoodStore.h"
#include "data/RecipeStore.h"
#include "support/TempProgramFolder.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// "table|name|calories" of every row, in the order stored.
QStringList rows(TempProgramFolder& folder, const QString& table)
{
    QSqlQuery q(folder.database().connection());
    QStringList out;
    // Ordering by rowid keeps the list in insertion order, so a test can tell which of two
    // same-named rows was touched.
    q.exec(QStringLiteral("SELECT name, calories FROM %1 ORDER BY rowid").arg(table));
    while (q.next())
        out << q.value(0).toString() + u'|' + q.value(1).toString();
    return out;
}

} // namespace

// A file written before names were kept unique may hold two rows of one name:
// an update changes both, a delete takes the first only.
class EditorStoresTest final : public QObject {
    Q_OBJECT

private slots:
    void foodRowsOfOneName();
    void recipeRowsOfOneName();
    void namesTakenIgnoreCase_data();
    void namesTakenIgnoreCase();
};

void EditorStoresTest::foodRowsOfOneName()
{
    TempProgramFolder folder;
    // Emptying the seeded dictionary leaves only the three rows inserted below.
    QVERIFY(folder.exec("DELETE FROM food_Dictionary"));
    QVERIFY(folder.exec("INSERT INTO food_Dictionary (name, food_type, calories) VALUES "
                        "('Stew', 'Combination Foods', 1), ('50% Cream', 'Milk Products', 2), "
                        "('stew', 'Combination Foods', 3)"));
    FoodStore store(folder.database());
    FoodEntry food;
    food.name = QStringLiteral("Stew");
    food.foodType = QStringLiteral("Combination Foods");
    food.calories = 9;
    // "STEW" matches both "Stew" and "stew" regardless of case, and both rows take the new name
    // and calories.
    QVERIFY(store.update(QStringLiteral("STEW"), food));
    QCOMPARE(rows(folder, "food_Dictionary"), (QStringList{"Stew|9", "50% Cream|2", "Stew|9"}));
    // Of the two matching rows, only the one with the lower rowid goes.
    QVERIFY(store.removeFirst(QStringLiteral("stew")));
    QCOMPARE(rows(folder, "food_Dictionary"), (QStringList{"50% Cream|2", "Stew|9"}));
    // A percent sign is a letter like any other.
    QVERIFY(store.removeFirst(QStringLiteral("50%")));
    // The count stays at 2, so "50%" matched no row even though "50% Cream" starts with it, and
    // removeFirst still returned true.
    QCOMPARE(rows(folder, "food_Dictionary").size(), 2);
}

void EditorStoresTest::recipeRowsOfOneName()
{
    TempProgramFolder folder;
    // The doubled quote is SQL's escape for one apostrophe, and calories are stored as text here.
    QVERIFY(folder.exec("INSERT INTO recipes (name, calories) VALUES "
                        "('O''Brien Stew', '1'), ('Pancakes', '2'), ('o''brien stew', '3')"));
    RecipeStore store(folder.database());
    // Both seeded spellings match, and the lookup returns the first row, with calories "1".
    QCOMPARE(store.find(QStringLiteral("O'BRIEN STEW")).value()->calories, QStringLiteral("1"));
    Recipe recipe;
    recipe.name = QStringLiteral("O'Brien Stew");
    recipe.calories = QStringLiteral("9");
    QVERIFY(store.update(QStringLiteral("o'brien stew"), recipe));
    QCOMPARE(rows(folder, "recipes"),
             (QStringList{"O'Brien Stew|9", "Pancakes|2", "O'Brien Stew|9"}));
    QVERIFY(store.removeFirst(QStringLiteral("O'Brien Stew")));
    QCOMPARE(rows(folder, "recipes"), (QStringList{"Pancakes|2", "O'Brien Stew|9"}));
    // The names come back in name order, not rowid order, since Pancakes sits first in the table.
    QCOMPARE(store.names().value(), (QStringList{"O'Brien Stew", "Pancakes"}));
}

void EditorStoresTest::namesTakenIgnoreCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("own");
    QTest::addColumn<bool>("taken");
    // own is the name of the entry being edited, and an empty own stands for a new entry.
    QTest::newRow("free") << "Waffles"
                          << "" << false;
    QTest::newRow("taken") << "pancakes"
                           << "" << true;
    QTest::newRow("own name") << "PANCAKES"
                              << "Pancakes" << false;
    QTest::newRow("another's name") << "Apple Crumble"
                                    << "Pancakes" << true;
    // An underscore must match only itself, so "Apple_Crumble" is not taken by "apple crumble".
    QTest::newRow("underscore is a letter") << "Apple_Crumble"
                                            << "" << false;
}

void EditorStoresTest::namesTakenIgnoreCase()
{
    QFETCH(QString, name);
    QFETCH(QString, own);
    QFETCH(bool, taken);
    TempProgramFolder folder;
    QVERIFY(folder.exec("DELETE FROM food_Dictionary"));
    // Both tables get the same two names, so both stores face the same data.
    QVERIFY(folder.exec("INSERT INTO recipes (name) VALUES ('Pancakes'), ('apple crumble')"));
    QVERIFY(folder.exec("INSERT INTO food_Dictionary (name) VALUES ('Pancakes'), "
                        "('apple crumble')"));
    QCOMPARE(RecipeStore(folder.database()).nameTaken(name, own).value(), taken);
    QCOMPARE(FoodStore(folder.database()).nameTaken(name, own).value(), taken);
}

QTEST_MAIN(EditorStoresTest)
#include "tst_editorstores.moc"
