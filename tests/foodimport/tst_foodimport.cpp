/*
 * Tests the food importer end to end against a temporary program database. Each test writes
 * download files from in-memory samples into a temporary directory, as a folder or a zip archive.
 * It then calls FoodImporter::inspect followed by FoodImporter::run, and reads food_Dictionary
 * back with SQL. The helpers in the anonymous namespace turn database state into strings or
 * hashes, so whole-table snapshots can be compared before and after an import. init and cleanup
 * give every test function a fresh program folder and file directory, so no test sees another's
 * rows.
 */
#include "data/FoodImportStore.h"
#include "foodimport/DictionaryCsv.h"
#include "foodimport/FdcCategories.h"
#include "foodimport/FoodImporter.h"
#include "foodimport/FoodNames.h"
#include "support/FdcFiles.h"
#include "support/TempProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One row of food_Dictionary as text: every column, numbers in their shortest form.
QStringList dictionary(Database& database)
{
    QStringList rows;
    QSqlQuery q(database.connection());
    // Ordering by rowid makes two snapshots compare row for row, so a change in insertion order
    // shows up as a difference. The column list comes from FoodImportStore::columns(), so every
    // stored column takes part in the comparison.
    q.exec(QStringLiteral("SELECT %1 FROM food_Dictionary ORDER BY rowid")
               .arg(FoodImportStore::columns().join(u',')));
    while (q.next()) {
        QStringList fields;
        for (int i = 0; i < FoodImportStore::columns().size(); ++i)
            fields << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        rows << fields.join(u'|');
    }
    return rows;
}

QString food(Database& database, const QString& name)
{
    QSqlQuery q(database.connection());
    q.prepare(QStringLiteral("SELECT food_type, amnt_per_serving, Scale, calories, protein, fat, "
                             "Carbohydrate, Dietary_Fibre, sodium, cholestorol FROM "
                             "food_Dictionary WHERE name = ?"));
    q.addBindValue(name);
    q.exec();
    // Only the first matching row is read; a second row with the same name would go unnoticed
    // here.
    if (!q.next())
        return QStringLiteral("<none>");
    QStringList fields;
    // The count must equal the number of columns in the SELECT above, or fields are dropped or
    // read out of range.
    for (int i = 0; i < 10; ++i)
        fields << q.value(i).toString();
    return fields.join(u'|');
}

int foodCount(Database& database)
{
    QSqlQuery q(database.connection());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM food_Dictionary"));
    // -1 marks a failed query, so a comparison such as before + 8 cannot pass by accident.
    return q.next() ? q.value(0).toInt() : -1;
}

// A SHA-256 of the whole file lets a test prove that the database file is byte for byte unchanged.
// An empty array is returned when the file cannot be opened.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

// Qt Test calls init before and cleanup after every test function, and once for every row of a
// data-driven test.
class TestFoodImport final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesPerServing_data();
    void valuesPerServing();
    void onlyFoodsWithEnergyAreImported();
    void categories_data();
    void categories();
    void names_data();
    void names();
    void shortenedNamesThatCollideAreMadeUnique();
    void takenNamesAreSkippedOrReplaced_data();
    void takenNamesAreSkippedOrReplaced();
    void aNewerReleaseUpdatesInPlace();
    void columnsInAnotherOrder();
    void archiveAndFolderGiveTheSameFoods();
    void aValueThatIsNotANumberSkipsItsFood();
    void exportThenImportGivesIdenticalRows();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void cancelWhileWritingLeavesTheDictionary();
    void aRefusedWriteLeavesTheDictionary_data();
    void aRefusedWriteLeavesTheDictionary();

private:
    // Runs an inspection and an import in one step. An inspection error is passed on as the
    // result's error, so callers handle a single Result.
    Result<ImportSummary> importPath(const QString& path, bool replace = false);
    // Tests that import twice pass distinct names ("old"/"new", "plain"/"turned"), so each set of
    // files gets its own folder.
    QString folderOf(const FdcFiles& files, const QString& name = QStringLiteral("fdc"));

    // Temporary program folder that holds the database the imports write to.
    std::unique_ptr<TempProgramFolder> m_folder;
    // Scratch directory for the generated download folders, archives and CSV files.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestFoodImport::init()
{
    m_folder = std::make_unique<TempProgramFolder>();
    m_files = std::make_unique<QTemporaryDir>();
    // A folder whose database failed to open would make every later check meaningless, so the test
    // stops here.
    QVERIFY(m_folder->ok());
}

void TestFoodImport::cleanup()
{
    // The program folder, and with it the database, is released before the scratch files are
    // removed.
    m_folder.reset();
    m_files.reset();
}

QString TestFoodImport::folderOf(const FdcFiles& files, const QString& name)
{
    const QString folder = m_files->filePath(name);
    fdcfiles::writeFolder(folder, files);
    return folder;
}

Result<ImportSummary> TestFoodImport::importPath(const QString& path, bool replace)
{
    // Inspection reads enough of the path to tell its kind and food count; the writing happens in
    // run.
    const auto what = FoodImporter::inspect(path);
    if (!what)
        return Error{what.error()};
    ImportOptions options;
    // false keeps a user's food when its name is already taken; true overwrites its values.
    options.replaceExisting = replace;
    return FoodImporter::run(m_folder->database(), what.value(), options);
}

// Each row names one food of the sample and the exact text food() should return for it after an
// import.
void TestFoodImport::valuesPerServing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    // category|amount|scale|kcal|protein|fat|carbohydrate|fibre|sodium|cholesterol
    QTest::newRow("first portion by seq_num, kept in modifier")
        << "Apples, raw, with skin"
        << "Vegetables & Fruit|1|medium (3\" dia)|94.64|0.47|0.31|25.13|4.37|1.82|0";
    QTest::newRow("egg of the dairy and egg group")
        << "Egg, whole, raw, fresh"
        << "Meat & Alternatives|1|large|71.5|6.28|4.76|0.36|0|71|186";
    QTest::newRow("name of 47 characters kept whole, missing fibre 0")
        << "Milk, whole, 3.25% milkfat, with added vitamin D"
        << "Milk Products|1|cup|148.84|7.69|7.93|11.71|0|104.92|24.4";
    // Without a portion, the values stay per 100 g, so the amount is 100 and the scale is g.
    QTest::newRow("energy in kJ only, no portion")
        << "Peanut butter, smooth style, with salt"
        << "Meat & Alternatives|100|g|588.43|22.21|51.36|0|0|0|0";
    QTest::newRow("Atwater specific before general")
        << "Hummus, commercial"
        << "Meat & Alternatives|100|g|229|7.35|17.1|0|0|0|0";
    QTest::newRow("Atwater general only") << "Kale, raw"
                                          << "Vegetables & Fruit|100|g|35|2.92|0|0|0|0|0";
    QTest::newRow("measure unit and modifier")
        << "Onions, raw"
        << "Vegetables & Fruit|1|cup, chopped|64|1.5|0|0|0|0|0";
    QTest::newRow("survey food: portion description, WWEIA category")
        << "Pizza, cheese, from restaurant or fast food"
        << "Combination Foods|1|slice|286.76|12.19|10.37|0|0|0|0";
}

// The sample is imported afresh for every row, because init gives each row an empty program
// folder.
void TestFoodImport::valuesPerServing()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    const auto summary = importPath(folderOf(fdcfiles::sample()));
    // The error text is only built when the import failed, and it is then shown as the failure
    // message.
    QVERIFY2(summary, summary ? "" : qPrintable(summary.error()));
    QCOMPARE(food(m_folder->database(), name), stored);
}

// The sample holds 9 foods of three kinds. One has no energy value, so 8 are added and 1 is
// counted as skipped.
void TestFoodImport::onlyFoodsWithEnergyAreImported()
{
    const int before = foodCount(m_folder->database());
    const auto what = FoodImporter::inspect(folderOf(fdcfiles::sample()));
    QVERIFY(what);
    // The description counts every food the files hold, including the one that will be skipped.
    QCOMPARE(what.value().description(),
             QStringLiteral("SR Legacy: 5 foods\nFoundation Foods: 3 foods\n"
                            "FNDDS (survey foods): 1 food"));
    const auto summary = FoodImporter::run(m_folder->database(), what.value(), {});
    QVERIFY(summary);
    QCOMPARE(summary.value().added, 8);
    QCOMPARE(summary.value().noEnergy, 1);
    QCOMPARE(summary.value().skipped(), 1);
    QCOMPARE(foodCount(m_folder->database()), before + 8);
    // The food without energy must leave no row at all.
    QCOMPARE(food(m_folder->database(), "Water, tap, drinking"), QStringLiteral("<none>"));
    // Samples and acquisitions are not foods.
    QCOMPARE(food(m_folder->database(), "Hummus, commercial, sample 1"), QStringLiteral("<none>"));
    QCOMPARE(food(m_folder->database(), "Kale, raw, farm 2"), QStringLiteral("<none>"));

    QSqlQuery q(m_folder->database().connection());
    q.exec(QStringLiteral("SELECT Description, amount_flag, breakfast_category, lunch_category, "
                          "Dinner_category, healthy FROM food_Dictionary WHERE name = "
                          "'Apples, raw, with skin'"));
    QVERIFY(q.next());
    // Description keeps the full description, which the name may shorten, followed by the FDC id
    // in brackets.
    QCOMPARE(q.value(0).toString(),
             QStringLiteral("Apples, raw, with skin (Includes foods for "
                            "USDA's Food Distribution Program) (FDC 171688)"));
    // Indexes 2 to 5 are the three meal categories and healthy, which an import sets to "False".
    // Index 1, amount_flag, is selected but not checked.
    for (int i = 2; i < 6; ++i)
        QCOMPARE(q.value(i).toString(), QStringLiteral("False"));
}

// A food group together with a description maps to one dictionary category. The description can
// override the group, as with eggs and eggnog. Letter case of the group does not matter, and
// survey categories are matched by whole words, so "Doughnuts" does not count as nuts.
void TestFoodImport::categories_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("category");
    QTest::newRow("dairy") << "Dairy and Egg Products"
                           << "Cheese, cheddar"
                           << "Milk Products";
    QTest::newRow("eggs") << "Dairy and Egg Products"
                          << "Egg, white, raw"
                          << "Meat & Alternatives";
    QTest::newRow("eggnog is dairy") << "Dairy and Egg Products"
                                     << "Eggnog"
                                     << "Milk Products";
    QTest::newRow("beverages") << "Beverages"
                               << "Tea, brewed"
                               << "Drinks";
    QTest::newRow("alcohol") << "Alcoholic Beverages"
                             << "Beer, regular"
                             << "Drinks";
    QTest::newRow("pasta") << "Cereal Grains and Pasta"
                           << "Rice, white"
                           << "Grain Products";
    QTest::newRow("baked") << "Baked Products"
                           << "Bread, rye"
                           << "Grain Products";
    QTest::newRow("breakfast cereals") << "Breakfast Cereals"
                                       << "Oats"
                                       << "Grain Products";
    QTest::newRow("fish") << "Finfish and Shellfish Products"
                          << "Cod"
                          << "Meat & Alternatives";
    QTest::newRow("nuts") << "Nut and Seed Products"
                          << "Almonds"
                          << "Meat & Alternatives";
    QTest::newRow("legumes") << "Legumes and Legume Products"
                             << "Tofu"
                             << "Meat & Alternatives";
    QTest::newRow("juices") << "Fruits and Fruit Juices"
                            << "Orange juice"
                            << "Vegetables & Fruit";
    QTest::newRow("soups") << "Soups, Sauces, and Gravies"
                           << "Soup, bean"
                           << "Combination Foods";
    QTest::newRow("restaurant") << "Restaurant Foods"
                                << "Tacos"
                                << "Combination Foods";
    QTest::newRow("fast foods") << "Fast Foods"
                                << "Hamburger"
                                << "Combination Foods";
    QTest::newRow("letter case of the group") << "MEALS, ENTREES, AND SIDE DISHES"
                                              << "Lasagna"
                                              << "Combination Foods";
    QTest::newRow("sweets") << "Sweets"
                            << "Honey"
                            << "Other Foods";
    QTest::newRow("WWEIA words: juice before drink") << "Citrus juice"
                                                     << "Orange juice, 100%"
                                                     << "Vegetables & Fruit";
    QTest::newRow("WWEIA words: milk") << "Milk, whole"
                                       << "Milk"
                                       << "Milk Products";
    QTest::newRow("WWEIA words: doughnuts are not nuts") << "Doughnuts, sweet rolls, pastries"
                                                         << "Doughnut"
                                                         << "Other Foods";
    QTest::newRow("no group") << ""
                              << "Something"
                              << "Other Foods";
}

// The mapping is tested directly, without any database.
void TestFoodImport::categories()
{
    QFETCH(QString, group);
    QFETCH(QString, description);
    QFETCH(QString, category);
    QCOMPARE(fdccategories::categoryOf(group, description), category);
}

// Names are limited to 49 characters. For example, the beef description is cut after "patty",
// which gives 44 characters, because adding ", cooked" would reach 52. Without a comma the cut
// falls before a bracket or a blank, otherwise it is a hard cut at 49. Runs of blanks collapse and
// trailing blanks go.
void TestFoodImport::names_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::newRow("fits") << "Kale, raw"
                          << "Kale, raw";
    QTest::newRow("49 characters fit") << QString(49, u'a') << QString(49, u'a');
    QTest::newRow("at the last comma that fits")
        << "Beef, ground, 85% lean meat / 15% fat, patty, cooked, broiled"
        << "Beef, ground, 85% lean meat / 15% fat, patty";
    QTest::newRow("before a bracket")
        << "Apples, raw, with skin (Includes foods for USDA's Food Distribution Program)"
        << "Apples, raw, with skin";
    QTest::newRow("no comma: before a blank")
        << "Supercalifragilistic extraordinarily long single part description here"
        << "Supercalifragilistic extraordinarily long single";
    QTest::newRow("no boundary at all") << QString(60, u'x') << QString(49, u'x');
    QTest::newRow("blanks run together") << "Kale,   raw "
                                         << "Kale, raw";
}

void TestFoodImport::names()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    const QString shortened = foodnames::shorten(description);
    QCOMPARE(shortened, name);
    // The length limit holds for every row, whatever rule produced the name.
    QVERIFY(shortened.size() <= 49);
}

// Both beef descriptions shorten to the same 44-character name; the first keeps it. The second
// gets an earlier cut plus its id, which gives 37 + 9 = 46 characters. The long kale description
// shortens onto the user's "kale, RAW" and therefore also receives its id.
void TestFoodImport::shortenedNamesThatCollideAreMadeUnique()
{
    FdcFiles files = fdcfiles::sample();
    // Two descriptions shortened to one name, and one shortened onto a food the
    // dictionary already has.
    files[QStringLiteral("food.csv")] +=
        "\"900001\",\"sr_legacy_food\",\"Beef, ground, 85% lean meat / 15% fat, patty, cooked, "
        "broiled\",\"\",\"\"\n"
        "\"900002\",\"sr_legacy_food\",\"Beef, ground, 85% lean meat / 15% fat, patty, cooked, "
        "pan-browned\",\"\",\"\"\n"
        "\"900003\",\"sr_legacy_food\",\"Kale, raw, a description long enough to be shortened "
        "here\",\"\",\"\"\n";
    // The fourth field carries each new food's energy amount; 232, 250 and 50 come back as
    // calories below.
    files[QStringLiteral("food_nutrient.csv")] +=
        "\"9001\",\"900001\",\"1008\",\"232\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
        "\"9002\",\"900002\",\"1008\",\"250\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n"
        "\"9003\",\"900003\",\"1008\",\"50\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
    // The different letter case shows that a taken name is detected without regard to case.
    m_folder->exec(QStringLiteral("INSERT INTO food_Dictionary (name, food_type, calories) "
                                  "VALUES ('kale, RAW', 'Vegetables & Fruit', 49)"));
    const auto summary = importPath(folderOf(files));
    QVERIFY2(summary, summary ? "" : qPrintable(summary.error()));
    Database& db = m_folder->database();
    // section(u'|', 3, 3) picks the calories, the fourth of food()'s ten fields.
    QCOMPARE(food(db, "Beef, ground, 85% lean meat / 15% fat, patty").section(u'|', 3, 3),
             QStringLiteral("232"));
    QCOMPARE(food(db, "Beef, ground, 85% lean meat / 15% fat (900002)").section(u'|', 3, 3),
             QStringLiteral("250"));
    QCOMPARE(food(db, "Kale, raw (900003)").section(u'|', 3, 3), QStringLiteral("50"));
    // The full name "Kale, raw" of the Foundation food is the user's own food's name.
    QCOMPARE(food(db, "kale, raw").section(u'|', 3, 3), QStringLiteral("49"));
    // Only the sample's "Kale, raw" counts as taken; the two renamed foods were added under new
    // names.
    QCOMPARE(summary.value().nameTaken, 1);
}

// The user's 'KALE, raw' has 30 calories and the sample's kale has 35, so the stored calories show
// which side won.
void TestFoodImport::takenNamesAreSkippedOrReplaced_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("calories");
    QTest::addColumn<QString>("marks");
    QTest::newRow("skipped by default") << false << "30"
                                        << "True|kept";
    QTest::newRow("replaced when ticked") << true << "35"
                                          << "True|kept";
}

void TestFoodImport::takenNamesAreSkippedOrReplaced()
{
    QFETCH(bool, replace);
    QFETCH(QString, calories);
    QFETCH(QString, marks);
    m_folder->exec(QStringLiteral(
        "INSERT INTO food_Dictionary (name, food_type, calories, healthy, Description) VALUES "
        "('KALE, raw', 'Other Foods', 30, 'True', 'kept')"));
    const int before = foodCount(m_folder->database());
    const auto summary = importPath(folderOf(fdcfiles::sample()), replace);
    QVERIFY(summary);
    QCOMPARE(summary.value().replaced, replace ? 1 : 0);
    QCOMPARE(summary.value().nameTaken, replace ? 0 : 1);
    // 8 foods minus the kale, which is either skipped or written over the existing row, gives 7
    // new rows in both cases.
    QCOMPARE(foodCount(m_folder->database()), before + 7);
    QSqlQuery q(m_folder->database().connection());
    q.exec(QStringLiteral("SELECT name, calories, healthy, Description FROM food_Dictionary "
                          "WHERE name = 'kale, raw'"));
    QVERIFY(q.next());
    // Even when replaced, the row keeps the user's spelling of the name.
    QCOMPARE(q.value(0).toString(), QStringLiteral("KALE, raw"));
    QCOMPARE(q.value(1).toString(), calories);
    // The user's own mark stays; the description says where the values came from.
    QCOMPARE(q.value(2).toString(), marks.section(u'|', 0, 0));
    if (!replace)
        QCOMPARE(q.value(3).toString(), QStringLiteral("kept"));
    else
        QCOMPARE(q.value(3).toString(), QStringLiteral("Kale, raw (FDC 323505)"));
    // Replacing updates the existing row rather than adding a second one with the same name.
    QVERIFY(!q.next());
}

// The first import's foods are recognised again although the user renamed one. The rename shows
// that the match does not go by name: all 8 are replaced in place and none is added.
void TestFoodImport::aNewerReleaseUpdatesInPlace()
{
    QVERIFY(importPath(folderOf(fdcfiles::sample(), "old")));
    const int after = foodCount(m_folder->database());
    // The user marks an imported food and renames it.
    m_folder->exec(QStringLiteral("UPDATE food_Dictionary SET healthy = 'True', name = 'My kale' "
                                  "WHERE name = 'Kale, raw'"));
    FdcFiles newer = fdcfiles::sample();
    // The amount 35 after "2047" is kale's calories (see "Atwater general only" above), so the
    // renamed row must read 36 afterwards.
    newer[QStringLiteral("food_nutrient.csv")].replace("\"2047\",\"35\"", "\"2047\",\"36\"");
    const auto summary = importPath(folderOf(newer, "new"));
    QVERIFY(summary);
    QCOMPARE(summary.value().added, 0);
    QCOMPARE(summary.value().replaced, 8);
    QCOMPARE(foodCount(m_folder->database()), after);
    QSqlQuery q(m_folder->database().connection());
    q.exec(QStringLiteral("SELECT calories, healthy FROM food_Dictionary WHERE name = 'My kale'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDouble(), 36.0);
    // The user's mark survives the update of the values.
    QCOMPARE(q.value(1).toString(), QStringLiteral("True"));
}

// The same files with their columns reordered must give identical rows, so columns are found by
// header name and not by position.
void TestFoodImport::columnsInAnotherOrder()
{
    QVERIFY(importPath(folderOf(fdcfiles::sample(), "plain")));
    const QStringList plain = dictionary(m_folder->database());
    // Imported rows carry "(FDC " in Description, so this removes exactly what the first import
    // added. Any other rows stay, keeping the snapshots comparable.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM food_Dictionary WHERE Description LIKE "
                                          "'%(FDC %'")));
    const auto summary = importPath(folderOf(fdcfiles::reordered(fdcfiles::sample()), "turned"));
    QVERIFY2(summary, summary ? "" : qPrintable(summary.error()));
    QCOMPARE(summary.value().added, 8);
    QCOMPARE(dictionary(m_folder->database()), plain);
}

// The same sample read from a zip archive must produce exactly the rows read from a folder.
void TestFoodImport::archiveAndFolderGiveTheSameFoods()
{
    QVERIFY(importPath(folderOf(fdcfiles::sample())));
    const QStringList fromFolder = dictionary(m_folder->database());
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM food_Dictionary WHERE Description LIKE "
                                          "'%(FDC %'")));
    const QString zip = m_files->filePath(QStringLiteral("download.zip"));
    QVERIFY(fdcfiles::writeZip(zip, fdcfiles::sample()));
    const auto summary = importPath(zip);
    QVERIFY2(summary, summary ? "" : qPrintable(summary.error()));
    QCOMPARE(dictionary(m_folder->database()), fromFolder);
    // A food.csv picked in an unpacked folder stands for its folder.
    const QString folder = folderOf(fdcfiles::sample(), "unpacked");
    const auto what = FoodImporter::inspect(folder + QStringLiteral("/food.csv"));
    QVERIFY(what);
    QCOMPARE(what.value().path, folder);
    // foods() counts all 9 foods, the one without energy included.
    QCOMPARE(what.value().foods(), 9);
}

void TestFoodImport::aValueThatIsNotANumberSkipsItsFood()
{
    FdcFiles files = fdcfiles::sample();
    // "2,9" uses a comma as its decimal sign and is not read as a number. Kale's protein (2.92
    // above) becomes that value, so only kale is dropped: 7 of the 8 foods are added.
    files[QStringLiteral("food_nutrient.csv")].replace("\"1003\",\"2.92\"", "\"1003\",\"2,9\"");
    const auto summary = importPath(folderOf(files));
    QVERIFY(summary);
    QCOMPARE(summary.value().badValue, 1);
    QCOMPARE(summary.value().added, 7);
    QCOMPARE(food(m_folder->database(), "Kale, raw"), QStringLiteral("<none>"));
}

// Rows written by DictionaryCsv and read back must match the table exactly, NULLs and long
// decimals included.
void TestFoodImport::exportThenImportGivesIdenticalRows()
{
    // Texts a spreadsheet would take for formulas, quotes, commas, line breaks,
    // letters beyond ASCII and an empty number column.
    QVERIFY(m_folder->exec(QStringLiteral(
        "INSERT INTO food_Dictionary (name, food_type, fat, protein, Dietary_Fibre, Carbohydrate, "
        "calories, sodium, cholestorol, amnt_per_serving, Scale, amount_flag, Description, "
        "breakfast_category, lunch_category, Dinner_category, healthy) VALUES "
        "('=SUM(A1)', 'Other Foods', 0.1, 1, 2, 3, 0.30000000000000004, 5, 6, '1/2', 'cup', "
        "'1', 'a \"quoted\", text\nover two lines', 'True', 'False', 'True', 'False'),"
        "('Crème brûlée', 'Other Foods', NULL, 1, 2, 3, 4, 5, 6, '', '', '0', '-minus', "
        "'False', 'False', 'False', 'True')")));
    const QStringList before = dictionary(m_folder->database());
    // Reads every dictionary row through the store that the export uses.
    const auto rows = FoodImportStore(m_folder->database()).rows();
    QVERIFY(rows);
    const QString file = m_files->filePath(QStringLiteral("dictionary.csv"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(DictionaryCsv::write(rows.value()));
    }
    // The table is emptied so that every row after the import comes from the file alone.
    QVERIFY(m_folder->exec(QStringLiteral("DELETE FROM food_Dictionary")));
    const auto what = FoodImporter::inspect(file);
    QVERIFY2(what, what ? "" : qPrintable(what.error()));
    // A file with the dictionary's own header is recognised as a dictionary export, not as an FDC
    // download.
    QCOMPARE(what.value().kind, ImportInspection::Kind::Dictionary);
    const auto summary = FoodImporter::run(m_folder->database(), what.value(), {});
    QVERIFY2(summary, summary ? "" : qPrintable(summary.error()));
    QCOMPARE(summary.value().added, before.size());
    QCOMPARE(dictionary(m_folder->database()), before);
}

// Each row names a kind of damaged input and the start of the error it must give.
void TestFoodImport::badInputWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("archive without food.csv")
        << "zip-no-food"
        << "This is not a FoodData Central download: food.csv is missing";
    QTest::newRow("folder without food.csv")
        << "folder-no-food"
        << "This is not a FoodData Central download: food.csv is missing";
    QTest::newRow("missing column")
        << "no-amount"
        << "food_nutrient.csv has no column \"amount\", so it cannot be read. Nothing was "
           "imported.";
    QTest::newRow("unclosed quote")
        << "open-quote"
        << "Line 5 of food_nutrient.csv cannot be read: it is not a line of "
           "comma-separated values as the file's header promises. Nothing was "
           "imported.";
    QTest::newRow("short line")
        << "short-line"
        << "Line 3 of food_portion.csv cannot be read: it is not a line of "
           "comma-separated values as the file's header promises. Nothing was "
           "imported.";
    QTest::newRow("branded foods") << "branded"
                                   << "This is a Branded Foods download.";
    QTest::newRow("not an archive")
        << "not-zip"
        << "This is not a FoodData Central download: food.csv is missing";
    QTest::newRow("dictionary file with a short line")
        << "dictionary-short"
        << "Line 2 of mine.csv cannot be read: it does not hold the 17 "
           "columns of its header. Nothing was imported.";
}

// For every kind of damage, the import must fail with its message and leave the database file
// unchanged, without even a leftover -wal file.
void TestFoodImport::badInputWritesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    FdcFiles files = fdcfiles::sample();
    QString path;
    if (kind == QLatin1String("zip-no-food")) {
        files.remove(QStringLiteral("food.csv"));
        path = m_files->filePath(QStringLiteral("a.zip"));
        QVERIFY(fdcfiles::writeZip(path, files));
    } else if (kind == QLatin1String("folder-no-food")) {
        files.remove(QStringLiteral("food.csv"));
        path = folderOf(files);
    } else if (kind == QLatin1String("no-amount")) {
        files[QStringLiteral("food_nutrient.csv")].replace("\"amount\"", "\"amnt\"");
        path = folderOf(files);
    } else if (kind == QLatin1String("open-quote")) {
        // Line 5 opens a quote that nothing closes.
        files[QStringLiteral("food_nutrient.csv")].replace("\"4\",\"171688\",\"1004\",\"0.17\"",
                                                           "\"4\",\"171688\",\"1004\",\"0.17");
        path = folderOf(files);
    } else if (kind == QLatin1String("short-line")) {
        // The portion line loses its middle fields, so it has fewer values than the header names.
        files[QStringLiteral("food_portion.csv")].replace(
            "\"2\",\"171688\",\"1\",\"1\",\"9999\",\"\",", "\"2\",\"171688\",");
        path = folderOf(files);
    } else if (kind == QLatin1String("branded")) {
        files[QStringLiteral("food.csv")] +=
            "\"1105000\",\"branded_food\",\"CHOCOLATE BAR\",\"\",\"2020-11-13\"\n";
        path = folderOf(files);
    } else if (kind == QLatin1String("not-zip")) {
        path = m_files->filePath(QStringLiteral("notes.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("just,some,text\n1,2,3\n");
    } else if (kind == QLatin1String("dictionary-short")) {
        path = m_files->filePath(QStringLiteral("mine.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The dictionary file uses CRLF line ends, like the export.
        f.write(FoodImportStore::columns().join(u',').toUtf8() + "\r\nApple,Drinks,1\r\n");
    }

    // The hash is taken while the database is closed, so everything is written out to the main
    // file.
    const QString mdb = m_folder->filePath(Database::fileName());
    m_folder->close();
    const QByteArray before = fileHash(mdb);
    QVERIFY(m_folder->reopen());

    const auto what = FoodImporter::inspect(path);
    QString shown;
    // Some damage is found by inspect, other damage only by run; either error is shown.
    if (!what) {
        shown = what.error();
    } else {
        // Some damage is only met while reading the whole file.
        const auto summary = FoodImporter::run(m_folder->database(), what.value(), {});
        QVERIFY(!summary);
        shown = summary.error();
    }
    // Only the start of the message is compared, so details appended after it do not break the
    // test.
    QVERIFY2(shown.startsWith(message), qPrintable(shown));

    m_folder->close();
    QCOMPARE(fileHash(mdb), before);
    QVERIFY(!QFile::exists(mdb + QStringLiteral("-wal")));
    QVERIFY(m_folder->reopen());
}

// A cancelled import must report success with cancelled set and leave both the rows and the file
// bytes as they were.
void TestFoodImport::cancelWhileWritingLeavesTheDictionary()
{
    const QString mdb = m_folder->filePath(Database::fileName());
    const QStringList before = dictionary(m_folder->database());
    m_folder->close();
    const QByteArray hash = fileHash(mdb);
    QVERIFY(m_folder->reopen());

    const auto what = FoodImporter::inspect(folderOf(fdcfiles::generated(600, 6000, 600)));
    QVERIFY(what);
    // The importer reads the flag through control.cancel while the progress callback sets it, so
    // it is atomic.
    std::atomic<bool> cancel{false};
    ImportControl control;
    control.cancel = &cancel;
    // Past the reading, half way through the writing.
    control.progress = [&cancel](int permille) {
        if (permille >= 900)
            cancel = true;
    };
    const auto summary = FoodImporter::run(m_folder->database(), what.value(), {}, control);
    QVERIFY(summary);
    QVERIFY(summary.value().cancelled);
    QCOMPARE(dictionary(m_folder->database()), before);
    m_folder->close();
    QCOMPARE(fileHash(mdb), hash);
    QVERIFY(m_folder->reopen());
}

// A trigger aborts the statement for 'Kale, raw'. In one case it refuses the insert of a new food,
// in the other the update of a food an earlier import added.
void TestFoodImport::aRefusedWriteLeavesTheDictionary_data()
{
    // The database refuses one row half way through: a new food's insert, or the
    // update in place of a food a first import brought.
    QTest::addColumn<bool>("importedBefore");
    QTest::addColumn<QString>("trigger");
    QTest::newRow("insert refused") << false
                                    << "CREATE TRIGGER refuse BEFORE INSERT ON food_Dictionary "
                                       "WHEN NEW.name = 'Kale, raw' BEGIN "
                                       "SELECT RAISE(ABORT, 'kale refused'); END";
    QTest::newRow("update in place refused")
        << true
        << "CREATE TRIGGER refuse BEFORE UPDATE ON food_Dictionary "
           "WHEN NEW.name = 'Kale, raw' BEGIN SELECT RAISE(ABORT, 'kale refused'); END";
}

// Whichever statement is refused, the import as a whole fails and every row written before kale is
// undone.
void TestFoodImport::aRefusedWriteLeavesTheDictionary()
{
    QFETCH(bool, importedBefore);
    QFETCH(QString, trigger);
    if (importedBefore)
        QVERIFY(importPath(folderOf(fdcfiles::sample(), "old")));
    // The trigger is created after the first import, so only the second import is refused.
    m_folder->exec(trigger);
    const QStringList before = dictionary(m_folder->database());

    const auto summary = importPath(folderOf(fdcfiles::sample(), "new"));
    QVERIFY(!summary);
    // The message says the dictionary was left as it was and carries the database's error, so the
    // trigger's text appears in it.
    QVERIFY2(summary.error().startsWith(QStringLiteral(
                 "The foods could not be written, so the food dictionary has been left as it "
                 "was: Nutrova could not save your change: the database refused the request")),
             qPrintable(summary.error()));
    QVERIFY2(summary.error().contains(QStringLiteral("kale refused")), qPrintable(summary.error()));
    QCOMPARE(dictionary(m_folder->database()), before);
}

// Runs the tests with a QCoreApplication, since no GUI is needed.
QTEST_GUILESS_MAIN(TestFoodImport)
#include "tst_foodimport.moc"
