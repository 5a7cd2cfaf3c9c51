/*
 * Builds FoodData Central CSV fixtures as a map from file name to bytes, and writes such a map out
 * as a folder or a zip. sample() gives a small hand-made set and generated() a large one from a
 * fixed-seed generator. reordered() passes any set through rowsOf() and csvOf(), so the same rows
 * come back with the columns in another order and one unknown column added. The functions share no
 * state and can be called in any order.
 */
#include "support/FdcFiles.h"

#include "backup/ZipWriter.h"
#include "core/CsvStream.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace fdcfiles {

// Parses with the program's own CsvStream, so fixtures and imports follow the same quoting rules;
// each record the stream yields becomes one row, in order.
QList<QList<QByteArray>> rowsOf(const QByteArray& csv)
{
    // QBuffer needs a non-const byte array, so the input is copied.
    QByteArray copy = csv;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CsvStream stream(buffer);
    QList<QList<QByteArray>> rows;
    while (stream.next()) {
        QList<QByteArray> row;
        for (int i = 0; i < stream.fieldCount(); ++i)
            row << stream.field(i).toByteArray();
        rows << row;
    }
    return rows;
}

// Quotes every field and doubles any quote inside it, so medium (3" dia) comes out as "medium (3""
// dia)"; each row ends in a newline, and no rows give an empty text.
QByteArray csvOf(const QList<QList<QByteArray>>& rows)
{
    QByteArray out;
    for (const auto& row : rows) {
        QList<QByteArray> fields;
        // f is taken by value, so replace() edits a copy and not the caller's rows.
        for (QByteArray f : row)
            fields << '"' + f.replace("\"", "\"\"") + '"';
        out += fields.join(',') + "\n";
    }
    return out;
}

FdcFiles sample()
{
    FdcFiles f;
    // The last two rows are a sub-sample and an acquisition rather than foods. The pizza's
    // category 3802 has no row in food_category.csv and is named only in wweia_food_category.csv.
    f[QStringLiteral("food.csv")] =
        "\"fdc_id\",\"data_type\",\"description\",\"food_category_id\",\"publication_date\"\n"
        "\"171688\",\"sr_legacy_food\",\"Apples, raw, with skin (Includes foods for USDA's Food "
        "Distribution Program)\",\"9\",\"2019-04-01\"\n"
        "\"171287\",\"sr_legacy_food\",\"Egg, whole, raw, fresh\",\"1\",\"2019-04-01\"\n"
        "\"171265\",\"sr_legacy_food\",\"Milk, whole, 3.25% milkfat, with added vitamin "
        "D\",\"1\",\"2019-04-01\"\n"
        "\"172470\",\"sr_legacy_food\",\"Peanut butter, smooth style, with "
        "salt\",\"16\",\"2019-04-01\"\n"
        "\"171881\",\"sr_legacy_food\",\"Water, tap, drinking\",\"14\",\"2019-04-01\"\n"
        "\"321358\",\"foundation_food\",\"Hummus, commercial\",\"16\",\"2019-04-01\"\n"
        "\"323505\",\"foundation_food\",\"Kale, raw\",\"11\",\"2019-12-16\"\n"
        "\"790646\",\"foundation_food\",\"Onions, raw\",\"11\",\"2020-04-01\"\n"
        "\"2708398\",\"survey_fndds_food\",\"Pizza, cheese, from restaurant or fast food, medium "
        "crust\",\"3802\",\"2022-10-28\"\n"
        "\"321359\",\"sub_sample_food\",\"Hummus, commercial, sample 1\",\"16\",\"2019-04-01\"\n"
        "\"323506\",\"agricultural_acquisition\",\"Kale, raw, farm 2\",\"11\",\"2019-12-16\"\n";
    f[QStringLiteral("food_category.csv")] =
        "\"id\",\"code\",\"description\"\n"
        "\"1\",\"0100\",\"Dairy and Egg Products\"\n"
        "\"9\",\"0900\",\"Fruits and Fruit Juices\"\n"
        "\"11\",\"1100\",\"Vegetables and Vegetable Products\"\n"
        "\"14\",\"1400\",\"Beverages\"\n"
        "\"16\",\"1600\",\"Legumes and Legume Products\"\n";
    f[QStringLiteral("wweia_food_category.csv")] =
        "\"wweia_food_category\",\"wweia_food_category_description\"\n"
        "\"3802\",\"Pizza\"\n";
    // Energy comes in four ids (1008 kcal, 1062 kJ, 2047 and 2048 Atwater kcal), and the foods
    // below mix them so each energy case has a food.
    f[QStringLiteral("nutrient.csv")] =
        "\"id\",\"name\",\"unit_name\",\"nutrient_nbr\",\"rank\"\n"
        "\"1003\",\"Protein\",\"G\",\"203\",\"600\"\n"
        "\"1004\",\"Total lipid (fat)\",\"G\",\"204\",\"800\"\n"
        "\"1005\",\"Carbohydrate, by difference\",\"G\",\"205\",\"1110\"\n"
        "\"1008\",\"Energy\",\"KCAL\",\"208\",\"300\"\n"
        "\"1062\",\"Energy\",\"kJ\",\"268\",\"400\"\n"
        "\"1079\",\"Fiber, total dietary\",\"G\",\"291\",\"1200\"\n"
        "\"1093\",\"Sodium, Na\",\"MG\",\"307\",\"5800\"\n"
        "\"1253\",\"Cholesterol\",\"MG\",\"601\",\"15700\"\n"
        "\"2047\",\"Energy (Atwater General Factors)\",\"KCAL\",\"957\",\"280\"\n"
        "\"2048\",\"Energy (Atwater Specific Factors)\",\"KCAL\",\"958\",\"290\"\n";
    QByteArray n = "\"id\",\"fdc_id\",\"nutrient_id\",\"amount\",\"data_points\","
                   "\"derivation_id\",\"min\",\"max\",\"median\",\"footnote\","
                   "\"min_year_acquired\"\n";
    // Numbers the food_nutrient rows 1, 2, 3 in call order; amounts stay text, so "0.26" is
    // written exactly, and the last seven columns stay empty.
    int id = 1;
    const auto add = [&n, &id](const char* fdc, int nutrient, const char* amount) {
        n += QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n")
                 .arg(id++)
                 .arg(QLatin1String(fdc))
                 .arg(nutrient)
                 .arg(QLatin1String(amount))
                 .toUtf8();
    };
    // Apples, raw, with skin
    add("171688", 1008, "52");
    add("171688", 1062, "218");
    add("171688", 1003, "0.26");
    add("171688", 1004, "0.17");
    add("171688", 1005, "13.81");
    add("171688", 1079, "2.4");
    add("171688", 1093, "1");
    add("171688", 1253, "0");
    // Nutrient 1087 has no row in nutrient.csv.
    add("171688", 1087, "6"); // calcium: not used
    // Egg, whole, raw, fresh
    add("171287", 1008, "143");
    add("171287", 1003, "12.56");
    add("171287", 1004, "9.51");
    add("171287", 1005, "0.72");
    add("171287", 1079, "0");
    add("171287", 1093, "142");
    add("171287", 1253, "372");
    // Milk, whole
    add("171265", 1008, "61");
    add("171265", 1003, "3.15");
    add("171265", 1004, "3.25");
    add("171265", 1005, "4.8");
    add("171265", 1093, "43");
    add("171265", 1253, "10");
    // Peanut butter: energy in kJ only
    add("172470", 1062, "2462");
    add("172470", 1003, "22.21");
    add("172470", 1004, "51.36");
    // Water: no energy
    add("171881", 1093, "4");
    // Hummus: both Atwater energies
    add("321358", 2047, "241");
    add("321358", 2048, "229");
    add("321358", 1003, "7.35");
    add("321358", 1004, "17.1");
    // Kale: the general Atwater energy only
    add("323505", 2047, "35");
    add("323505", 1003, "2.92");
    // Onions
    add("790646", 2047, "40");
    add("790646", 1003, "0.94");
    // Pizza
    add("2708398", 1008, "268");
    add("2708398", 1003, "11.39");
    add("2708398", 1004, "9.69");
    // A sample, not a food: never read
    add("321359", 1008, "999");
    f[QStringLiteral("food_nutrient.csv")] = n;
    f[QStringLiteral("measure_unit.csv")] = "\"id\",\"name\"\n"
                                            "\"1000\",\"cup\"\n"
                                            "\"1001\",\"tablespoon\"\n"
                                            "\"9999\",\"undetermined\"\n";
    // The apple's rows are out of seq_num order: seq_num 2 (125 g) stands first and seq_num 1
    // (medium, 182 g) second. Onions use measure unit 1000, a cup. The pizza rows leave amount
    // empty and carry their text in portion_description with a number in modifier.
    f[QStringLiteral("food_portion.csv")] =
        "\"id\",\"fdc_id\",\"seq_num\",\"amount\",\"measure_unit_id\",\"portion_description\","
        "\"modifier\",\"gram_weight\",\"data_points\",\"footnote\",\"min_year_acquired\"\n"
        "\"1\",\"171688\",\"2\",\"1\",\"9999\",\"\",\"cup, quartered or chopped\",\"125\",\"\","
        "\"\",\"\"\n"
        "\"2\",\"171688\",\"1\",\"1\",\"9999\",\"\",\"medium (3\"\" dia)\",\"182\",\"\",\"\",\"\"\n"
        "\"3\",\"171287\",\"1\",\"1\",\"9999\",\"\",\"large\",\"50\",\"\",\"\",\"\"\n"
        "\"4\",\"171265\",\"1\",\"1\",\"9999\",\"\",\"cup\",\"244\",\"\",\"\",\"\"\n"
        "\"5\",\"790646\",\"1\",\"1\",\"1000\",\"\",\"chopped\",\"160\",\"\",\"\",\"\"\n"
        "\"6\",\"2708398\",\"1\",\"\",\"9999\",\"1 slice\",\"58014\",\"107\",\"\",\"\",\"\"\n"
        "\"7\",\"2708398\",\"2\",\"\",\"9999\",\"1 pizza (12\"\" dia)\",\"58015\",\"856\",\"\","
        "\"\",\"\"\n";
    return f;
}

// Row 0 of each file is taken as the header. Each row's fields are reversed and a column is
// inserted second, named added_in_a_later_release in row 0 and holding x below it. For example,
// the food.csv header becomes publication_date, added_in_a_later_release, food_category_id,
// description, data_type, fdc_id.
FdcFiles reordered(const FdcFiles& files)
{
    FdcFiles out;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const auto rows = rowsOf(it.value());
        QList<QList<QByteArray>> turned;
        for (int r = 0; r < rows.size(); ++r) {
            // The columns reversed, and one more the import does not know.
            QList<QByteArray> row(rows[r].crbegin(), rows[r].crend());
            row.insert(1, r == 0 ? QByteArray("added_in_a_later_release") : QByteArray("x"));
            turned << row;
        }
        out.insert(it.key(), csvOf(turned));
    }
    return out;
}

// The fixed seed gives the same bytes on every run. The draws interleave food descriptions,
// nutrient amounts and portion weights, so changing one count changes the random values in the
// files written after it. The map gets no nutrient.csv and no wweia_food_category.csv.
FdcFiles generated(int foods, int nutrientRows, int portions)
{
    QRandomGenerator random(8000);
    // Every id here has a row in the food_category.csv below; food i takes groups[i % 10].
    static const int groups[] = {1, 5, 9, 11, 14, 16, 18, 20, 22, 25};
    static const int nutrients[] = {1008, 1062, 1003, 1004, 1005, 1079, 1093, 1253,
                                    1087, 1089, 1090, 1091, 1092, 1095, 1098, 1101};
    FdcFiles f;
    QByteArray food = "\"fdc_id\",\"data_type\",\"description\",\"food_category_id\","
                      "\"publication_date\"\n";
    food.reserve(foods * 120);
    // Ids start at 100000, and the index is padded to five digits, so food 42 is described as Food
    // 00042.
    for (int i = 0; i < foods; ++i) {
        food += QStringLiteral("\"%1\",\"sr_legacy_food\",\"Food %2, generated, part %3, with "
                               "a long description to shorten\",\"%4\",\"2019-04-01\"\n")
                    .arg(100000 + i)
                    .arg(i, 5, 10, QLatin1Char('0'))
                    .arg(random.bounded(1000))
                    .arg(groups[i % 10])
                    .toUtf8();
    }
    f[QStringLiteral("food.csv")] = food;
    f[QStringLiteral("food_category.csv")] = "\"id\",\"code\",\"description\"\n"
                                             "\"1\",\"0100\",\"Dairy and Egg Products\"\n"
                                             "\"5\",\"0500\",\"Poultry Products\"\n"
                                             "\"9\",\"0900\",\"Fruits and Fruit Juices\"\n"
                                             "\"11\",\"1100\",\"Vegetables and Vegetable "
                                             "Products\"\n"
                                             "\"14\",\"1400\",\"Beverages\"\n"
                                             "\"16\",\"1600\",\"Legumes and Legume Products\"\n"
                                             "\"18\",\"1800\",\"Baked Products\"\n"
                                             "\"20\",\"2000\",\"Cereal Grains and Pasta\"\n"
                                             "\"22\",\"2200\",\"Meals, Entrees, and Side "
                                             "Dishes\"\n"
                                             "\"25\",\"2500\",\"Snacks\"\n";
    f[QStringLiteral("measure_unit.csv")] = "\"id\",\"name\"\n\"9999\",\"undetermined\"\n";
    QByteArray n = "\"id\",\"fdc_id\",\"nutrient_id\",\"amount\",\"data_points\","
                   "\"derivation_id\",\"min\",\"max\",\"median\",\"footnote\","
                   "\"min_year_acquired\"\n";
    // The cast comes before the multiply, so a large row count cannot overflow int.
    n.reserve(qsizetype(nutrientRows) * 80);
    // The rows walk all foods once per nutrient: with 1000 foods, row 2500 goes to food 100500
    // with nutrients[2], which is 1003. After 16 passes the nutrients repeat, so a food gets the
    // same nutrient twice. Amounts run from 0 to 999.99, and foods must be above zero.
    for (int r = 0; r < nutrientRows; ++r) {
        const int foodIndex = r % foods;
        const int nutrient = nutrients[(r / foods) % 16];
        n += QStringLiteral("\"%1\",\"%2\",\"%3\",\"%4\",\"5\",\"1\",\"\",\"\",\"\",\"\",\"\"\n")
                 .arg(r + 1)
                 .arg(100000 + foodIndex)
                 .arg(nutrient)
                 .arg(double(random.bounded(100000)) / 100.0)
                 .toUtf8();
    }
    f[QStringLiteral("food_nutrient.csv")] = n;
    QByteArray p = "\"id\",\"fdc_id\",\"seq_num\",\"amount\",\"measure_unit_id\","
                   "\"portion_description\",\"modifier\",\"gram_weight\",\"data_points\","
                   "\"footnote\",\"min_year_acquired\"\n";
    // The same walk gives each food seq_num 2 on the second pass over the foods; gram weights run
    // from 50 to 249.
    for (int i = 0; i < portions; ++i) {
        p += QStringLiteral("\"%1\",\"%2\",\"%3\",\"1\",\"9999\",\"\",\"cup, chopped\",\"%4\","
                            "\"\",\"\",\"\"\n")
                 .arg(i + 1)
                 .arg(100000 + i % foods)
                 .arg(i / foods + 1)
                 .arg(50 + random.bounded(200))
                 .toUtf8();
    }
    f[QStringLiteral("food_portion.csv")] = p;
    return f;
}

// Creates the folder with any missing parents and writes each file under its key, replacing a file
// already there. A file that fails to open or is written short only logs a warning, and the rest
// are still written.
void writeFolder(const QString& folder, const FdcFiles& files)
{
    QDir().mkpath(folder);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(QDir(folder).filePath(it.key()));
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            qWarning("fixture file %s not written", qPrintable(it.key()));
    }
}

// Each entry is named inner plus the file name, so inner "dl/" gives "dl/food.csv", and an empty
// inner puts the files at the archive's root. Returns false when finish() fails, the file cannot
// be opened, or fewer bytes are written than the archive holds.
bool writeZip(const QString& path, const FdcFiles& files, const QString& inner)
{
    ZipWriter zip;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        zip.add(inner + it.key(), it.value());
    const auto archive = zip.finish();
    if (!archive)
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(archive.value()) == archive.value().size();
}

} // namespace fdcfiles
