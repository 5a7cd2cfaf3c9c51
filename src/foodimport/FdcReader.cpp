/*
 * Reads a FoodData Central CSV download into ImportedFood entries. checkFiles first rejects
 * missing, branded or header-deficient files. read then loads food.csv, keeping the three wanted
 * data types, and indexes those foods by FDC number. It reads the category, WWEIA and measure-unit
 * names, keeps one portion per food from food_portion.csv and fills ten nutrient slots from
 * food_nutrient.csv. Finally it converts each food that has an energy value into an entry scaled
 * to its portion. Progress runs in permille, 0–50 for foods, 50–150 for portions and 150–1000 for
 * nutrients, mapped onto [from, to]. The portion and nutrient files are checked for cancellation
 * every 4096 lines.
 */
#include "foodimport/FdcReader.h"

#include "core/CsvStream.h"
#include "core/TextRules.h"
#include "foodimport/FdcCategories.h"
#include "foodimport/FoodNames.h"
#include "foodimport/ImportSource.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// File names inside the download, opened through ImportSource by name.
const QString foodFile = QStringLiteral("food.csv");
const QString nutrientFile = QStringLiteral("food_nutrient.csv");
const QString portionFile = QStringLiteral("food_portion.csv");
const QString categoryFile = QStringLiteral("food_category.csv");
const QString wweiaFile = QStringLiteral("wweia_food_category.csv");
const QString unitFile = QStringLiteral("measure_unit.csv");

// The nutrients used, by their FoodData Central number.
enum Slot {
    // Each slot indexes both FdcFood::values and nutrientNumbers.
    Kcal,
    Atwater2048,
    Atwater2047,
    Kilojoules,
    Protein,
    Fat,
    Carbs,
    Fibre,
    Sodium,
    Cholesterol,
    SlotCount
};
// Parallel to Slot: a nutrient line counts only if its nutrient_id equals one of these.
constexpr int nutrientNumbers[SlotCount] = {1008, 2048, 2047, 1062, 1003,
                                            1004, 1005, 1079, 1093, 1253};

// Marks a nutrient that no line supplied; energyOf and the value lambda test for it with isnan.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();
constexpr int checkEvery = 4096;

// Of a food's portions, the one with the lowest seq_num is kept, and on equal numbers the first
// one read.
struct Portion {
    qint64 seq = std::numeric_limits<qint64>::max();
    QString amount;
    QByteArray unitId;
    QString description;
    QString modifier;
    double gramWeight = 0;
};

// values hold amounts per 100 g; badValue is set by an unparsable amount or gram weight, and such
// a food is dropped at the end.
struct FdcFood {
    qint64 id = 0;
    QString description;
    QByteArray categoryId;
    double values[SlotCount];
    bool badValue = false;
    bool hasPortion = false;
    Portion portion;
};

QByteArrayView trimmed(QByteArrayView v)
{
    return v.trimmed();
}

// The whole trimmed text must parse: "12abc" stops at "a" and gives nullopt, as does blank text.
// For floating types a non-finite result is refused too.
template <class T> std::optional<T> numberOf(QByteArrayView text)
{
    const QByteArrayView v = trimmed(text);
    if (v.isEmpty())
        return std::nullopt;
    T value{};
    const char* end = v.data() + v.size();
    const auto [ptr, ec] = std::from_chars(v.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// Where each food is among those read, by its FDC number. A download numbers its
// foods nearly one after another (SR Legacy: about 8,000 numbers in a span of
// 8,000), so a table by number serves the 650,000 nutrient lines without hashing;
// scattered numbers go into a hash. A number given twice means its last food.
class FoodIndex {
public:
    // The table is used when the span is below 4 · count + 1024. For example, 8,000 foods numbered
    // 167,512 to 175,300 have a span of 7,788, so a 7,789-entry table is used. Three foods
    // numbered 1, 5,000 and 1,000,000 have a span far above 1,036, so they go into the hash.
    void build(const std::vector<FdcFood>& foods)
    {
        if (foods.empty())
            return;
        qint64 low = foods.front().id;
        qint64 high = low;
        for (const FdcFood& f : foods) {
            low = std::min(low, f.id);
            high = std::max(high, f.id);
        }
        const auto count = qint64(foods.size());
        // Counted without sign: any two numbers' distance fits.
        const quint64 span = quint64(high) - quint64(low);
        m_dense = span < quint64(4 * count + 1024);
        m_low = low;
        if (m_dense)
            m_table.assign(size_t(span + 1), -1);
        for (qsizetype i = 0; i < count; ++i) {
            const qint64 id = foods[size_t(i)].id;
            if (m_dense)
                m_table[size_t(quint64(id) - quint64(low))] = int(i);
            else
                m_hash.insert(id, int(i));
        }
    }
    // The food's place, or -1.
    int find(qint64 id) const
    {
        if (!m_dense)
            return m_hash.value(id, -1);
        // Numbers below the lowest are rejected here, and numbers above the highest by the size
        // test.
        if (id < m_low)
            return -1;
        const quint64 at = quint64(id) - quint64(m_low);
        return at < m_table.size() ? m_table[size_t(at)] : -1;
    }

private:
    bool m_dense = false;
    qint64 m_low = 0;
    std::vector<int> m_table;
    QHash<qint64, int> m_hash;
};

Error damaged(const QString& file, qint64 line)
{
    return Error{QStringLiteral("Line %1 of %2 cannot be read: it is not a line of "
                                "comma-separated values as the file's header promises. "
                                "Nothing was imported.")
                     .arg(line)
                     .arg(file)};
}

// An open file with its header read: the position of each wanted column.
struct Table {
    // csv reads from *device, and members are destroyed in reverse order, so csv goes before the
    // device it reads.
    std::unique_ptr<QIODevice> device;
    std::unique_ptr<CsvStream> csv;
    QString file;
    int width = 0;
    std::vector<int> columns;

    // The next data line; a damaged line or one of another width is an error.
    Result<bool> next()
    {
        if (!csv->next()) {
            if (csv->damaged())
                return damaged(file, csv->line() + (csv->line() == 0 ? 1 : 0));
            return false;
        }
        // width is the header's field count, set in openTable.
        if (csv->fieldCount() != width)
            return damaged(file, csv->line());
        return true;
    }
    // Visits every data line. After each checkEvery lines it asks whether the
    // import was cancelled and reports how far the file is read, as a permille
    // of [from, to]. True when cancelled; an error for a damaged line.
    template <class Report, class Visit>
    Result<bool> eachLine(const ImportControl& control, int from, int to, Report&& report,
                          Visit&& visit)
    {
        for (qint64 row = 0;; ++row) {
            auto more = next();
            if (!more)
                return Error{more.error()};
            if (!more.value())
                return false;
            // The check comes before visit, so a cancel seen at row 0 stops before any line is
            // used; reports follow at rows 4096, 8192 and so on.
            if (row % checkEvery == 0) {
                if (control.cancelled())
                    return true;
                report(permille(from, to));
            }
            visit();
        }
    }

    QByteArrayView at(int column) const { return csv->field(columns[column]); }
    QString text(int column) const { return csv->text(columns[column]); }
    int permille(int from, int to) const
    {
        const qint64 size = device->size();
        // An unknown size gives from. Otherwise bytesRead is clamped to the size: from 150 to 1000
        // with 40 % read gives 150 + 340 = 490.
        if (size <= 0)
            return from;
        return from + int((to - from) * std::min<qint64>(csv->bytesRead(), size) / size);
    }
};

// Opens the file, reads its header and records where each wanted column is; the caller reads
// fields by position in names, not in the file.
Result<Table> openTable(const ImportSource& source, const QString& file, const QStringList& names)
{
    auto device = source.openFile(file);
    if (!device)
        return Error{device.error()};
    Table table;
    table.file = file;
    table.device = std::move(device.value());
    table.csv = std::make_unique<CsvStream>(*table.device);
    if (!table.csv->next()) {
        if (table.csv->damaged())
            return damaged(file, 1);
        return Error{QStringLiteral("%1 is empty: it has not even its header row. Nothing was "
                                    "imported.")
                         .arg(file)};
    }
    QStringList header;
    for (int i = 0; i < table.csv->fieldCount(); ++i) {
        QString name = table.csv->text(i).trimmed();
        // A byte-order mark can only precede the first header name; names are lower-cased, so the
        // lookup below ignores case.
        if (i == 0 && name.startsWith(QChar(0xFEFF)))
            name.remove(0, 1);
        header << name.toLower();
    }
    table.width = table.csv->fieldCount();
    for (const QString& name : names) {
        // With a repeated header name, the first column of that name is used.
        const qsizetype at = header.indexOf(name);
        if (at < 0)
            return Error{QStringLiteral("%1 has no column \"%2\", so it cannot be read. Nothing "
                                        "was imported.")
                             .arg(file, name)};
        table.columns.push_back(int(at));
    }
    // The other columns are split and counted but never copied out.
    table.csv->keepOnly(table.columns);
    return table;
}

// Column lists whose order fixes the at and text indexes: in foodColumns, 0 is the id, 1 the data
// type, 2 the description and 3 the category id.
const QStringList foodColumns{QStringLiteral("fdc_id"), QStringLiteral("data_type"),
                              QStringLiteral("description"), QStringLiteral("food_category_id")};
const QStringList nutrientColumns{QStringLiteral("fdc_id"), QStringLiteral("nutrient_id"),
                                  QStringLiteral("amount")};
const QStringList portionColumns{QStringLiteral("fdc_id"),
                                 QStringLiteral("seq_num"),
                                 QStringLiteral("amount"),
                                 QStringLiteral("measure_unit_id"),
                                 QStringLiteral("portion_description"),
                                 QStringLiteral("modifier"),
                                 QStringLiteral("gram_weight")};
const QStringList idDescription{QStringLiteral("id"), QStringLiteral("description")};
const QStringList unitColumns{QStringLiteral("id"), QStringLiteral("name")};
const QStringList wweiaColumns{QStringLiteral("wweia_food_category"),
                               QStringLiteral("wweia_food_category_description")};

Status notFdc()
{
    return Error{QStringLiteral("This is not a FoodData Central download: food.csv is missing")};
}

Status branded()
{
    return Error{QStringLiteral(
        "This is a Branded Foods download. Its several hundred thousand packaged products are "
        "too many for the food dictionary, so Nutrova does not import it. Please download "
        "\"SR Legacy\", \"Foundation Foods\" or \"FNDDS\" instead. Nothing was imported.")};
}

// Every file the import reads must have its columns, or nothing is read at all.
Status checkFiles(const ImportSource& source)
{
    // food.csv decides whether this is a FoodData Central download at all, before the branded
    // check and the nutrient file.
    if (!source.has(foodFile))
        return notFdc();
    if (source.has(QStringLiteral("branded_food.csv")))
        return branded();
    if (!source.has(nutrientFile))
        return Error{QStringLiteral("This FoodData Central download is not complete: %1 is "
                                    "missing. Nothing was imported.")
                         .arg(nutrientFile)};
    const QPair<QString, const QStringList*> files[] = {
        {foodFile, &foodColumns},       {nutrientFile, &nutrientColumns},
        {portionFile, &portionColumns}, {categoryFile, &idDescription},
        {wweiaFile, &wweiaColumns},     {unitFile, &unitColumns}};
    for (const auto& [file, columns] : files) {
        if (!source.has(file))
            continue;
        // Each present file is opened only to read its header; the table is then discarded, so a
        // missing column is caught before any data is read.
        if (auto table = openTable(source, file, *columns); !table)
            return Error{table.error()};
    }
    return {};
}

// A small id → text file read whole: categories and measure units.
Result<QHash<QByteArray, QString>> readNames(const ImportSource& source, const QString& file,
                                             const QStringList& columns)
{
    QHash<QByteArray, QString> names;
    // An absent file gives an empty map, not an error; a repeated id keeps its last name.
    if (!source.has(file))
        return names;
    auto table = openTable(source, file, columns);
    if (!table)
        return Error{table.error()};
    for (;;) {
        auto more = table.value().next();
        if (!more)
            return Error{more.error()};
        if (!more.value())
            break;
        names.insert(table.value().at(0).trimmed().toByteArray(), table.value().text(1).trimmed());
    }
    return names;
}

// "2 cup" → "2", "cup"; a text without a leading number gives no amount.
QPair<QString, QString> splitLeadingNumber(const QString& measure)
{
    const qsizetype blank = measure.indexOf(u' ');
    if (blank > 0) {
        const QString head = measure.left(blank);
        if (auto n = text::toNumber(head); n && *n > 0)
            return {text::formatNumber(*n), measure.mid(blank + 1).trimmed()};
    }
    return {QString(), measure};
}

double rounded(double value)
{
    // Rounds to hundredths through text::roundHalfEven on the value times 100.
    return double(text::roundHalfEven(value * 100.0)) / 100.0;
}

std::optional<double> energyOf(const double* values)
{
    // The first present of the three kilocalorie slots wins; only without any of them is energy
    // derived from kilojoules, so 418.4 kJ gives 100.
    for (const int slot : {Kcal, Atwater2048, Atwater2047}) {
        if (!std::isnan(values[slot]))
            return values[slot];
    }
    if (!std::isnan(values[Kilojoules]))
        return values[Kilojoules] / 4.184;
    return std::nullopt;
}

ImportedFood toImported(const FdcFood& f, const QHash<QByteArray, QString>& categories,
                        const QHash<QByteArray, QString>& units)
{
    ImportedFood out;
    out.fdcId = f.id;
    out.fullName = f.description.simplified();
    FoodEntry& e = out.entry;
    e.name = foodnames::shorten(out.fullName);
    out.shortened = e.name != out.fullName;
    e.foodType = fdccategories::categoryOf(categories.value(f.categoryId), out.fullName);

    // FDC values are per 100 g, so a portion of 240 g gives factor 2.4, and 3.3 g of protein per
    // 100 g becomes 7.92.
    double factor = 1.0;
    if (f.hasPortion) {
        const Portion& p = f.portion;
        factor = p.gramWeight / 100.0;
        QString measure = p.description.trimmed();
        // The portion's own description wins; otherwise the unit name is used unless it is unit
        // 9999, empty or "undetermined", followed by any modifier.
        if (measure.isEmpty()) {
            const QString unit = units.value(p.unitId);
            if (p.unitId != "9999" && !unit.isEmpty() &&
                unit.compare(QLatin1String("undetermined"), Qt::CaseInsensitive) != 0)
                measure = unit;
            const QString modifier = p.modifier.trimmed();
            if (!modifier.isEmpty())
                measure = measure.isEmpty() ? modifier : measure + QStringLiteral(", ") + modifier;
        }
        QString amount;
        // A valid amount is used as is; otherwise a leading number is taken from the measure, and
        // failing that the amount is "1".
        if (auto n = text::toNumber(p.amount.trimmed()); n && *n > 0) {
            amount = text::formatNumber(*n);
            // "1" with "1 cup": the number is said once.
            if (measure.startsWith(amount + u' '))
                measure = measure.mid(amount.size() + 1);
        } else {
            const auto [number, rest] = splitLeadingNumber(measure);
            amount = number.isEmpty() ? QStringLiteral("1") : number;
            measure = rest;
        }
        e.amntPerServing = amount;
        e.scale = measure;
    } else {
        // Without a portion the values stay per 100 g, with factor 1.
        e.amntPerServing = QStringLiteral("100");
        e.scale = QStringLiteral("g");
    }

    const auto value = [&](double per100g) {
        // A nutrient no line supplied becomes 0.
        return std::isnan(per100g) ? 0.0 : rounded(per100g * factor);
    };
    // Only foods whose energy was found reach this point, so the dereference has a value.
    e.calories = rounded(*energyOf(f.values) * factor);
    e.protein = value(f.values[Protein]);
    e.fat = value(f.values[Fat]);
    e.carbohydrate = value(f.values[Carbs]);
    e.fibre = value(f.values[Fibre]);
    e.sodium = value(f.values[Sodium]);
    e.cholesterol = value(f.values[Cholesterol]);
    e.amountFlag = QStringLiteral("0");
    // The full name with its FDC number.
    e.description = out.fullName + QStringLiteral(" (FDC %1)").arg(f.id);
    e.breakfast = e.lunch = e.dinner = e.healthy = QStringLiteral("False");
    return out;
}

} // namespace

namespace FdcReader {

const QList<QPair<QString, QString>>& foodDataTypes()
{
    // data_type values wanted from food.csv, with their labels.
    static const QList<QPair<QString, QString>> types{
        {QStringLiteral("sr_legacy_food"), QStringLiteral("SR Legacy")},
        {QStringLiteral("foundation_food"), QStringLiteral("Foundation Foods")},
        {QStringLiteral("survey_fndds_food"), QStringLiteral("FNDDS (survey foods)")}};
    return types;
}

// Counts the foods of each data type in food.csv. Any branded food is an error. The result holds
// labels with counts, in foodDataTypes order, leaving out types with no foods.
Result<QList<QPair<QString, int>>> inspect(const ImportSource& source)
{
    if (auto s = checkFiles(source); !s)
        return Error{s.error()};
    auto table = openTable(source, foodFile, foodColumns);
    if (!table)
        return Error{table.error()};
    QHash<QByteArray, int> counts;
    bool anyBranded = false;
    for (;;) {
        auto more = table.value().next();
        if (!more)
            return Error{more.error()};
        if (!more.value())
            break;
        const QByteArray type = table.value().at(1).trimmed().toByteArray();
        if (type == "branded_food")
            anyBranded = true;
        ++counts[type];
    }
    if (anyBranded)
        return Error{branded().error()};
    QList<QPair<QString, int>> found;
    for (const auto& [type, words] : foodDataTypes()) {
        if (const int n = counts.value(type.toLatin1()); n > 0)
            found.append({words, n});
    }
    if (found.isEmpty())
        return Error{QStringLiteral("This FoodData Central download holds no foods of SR Legacy, "
                                    "Foundation Foods or FNDDS. Nothing was imported.")};
    return found;
}

Result<ReadFoods> read(const ImportSource& source, const ImportControl& control, int from, int to)
{
    if (auto s = checkFiles(source); !s)
        return Error{s.error()};
    // Maps a permille onto [from, to]: from 0, to 500 and permille 150 give 75.
    const auto step = [from, to](int permille) {
        return from + (to - from) * permille / 1000;
    };

    ReadFoods result;
    std::vector<FdcFood> foods;
    FoodIndex index;
    {
        auto table = openTable(source, foodFile, foodColumns);
        if (!table)
            return Error{table.error()};
        Table& t = table.value();
        QList<QByteArray> wanted;
        for (const auto& type : foodDataTypes())
            wanted << type.first.toLatin1();
        for (;;) {
            auto more = t.next();
            if (!more)
                return Error{more.error()};
            if (!more.value())
                break;
            const QByteArrayView type = t.at(1).trimmed();
            // A branded row stops the read even though no branded_food.csv was present.
            if (type == "branded_food")
                return Error{branded().error()};
            if (!wanted.contains(type.toByteArray()))
                continue;
            // A food with an unreadable number is counted as bad and never indexed.
            const auto id = numberOf<qint64>(t.at(0));
            if (!id) {
                ++result.badValue;
                continue;
            }
            FdcFood food;
            food.id = *id;
            food.description = t.text(2);
            food.categoryId = t.at(3).trimmed().toByteArray();
            // Every slot starts missing until a nutrient line fills it.
            std::fill(std::begin(food.values), std::end(food.values), missing);
            foods.push_back(std::move(food));
        }
        // Indexes are positions in foods, which no longer grows, so they stay valid.
        index.build(foods);
    }
    control.report(step(50));

    auto categories = readNames(source, categoryFile, idDescription);
    if (!categories)
        return Error{categories.error()};
    // Survey foods name their WWEIA category; the food groups come first.
    if (auto wweia = readNames(source, wweiaFile, wweiaColumns); !wweia) {
        return Error{wweia.error()};
    } else {
        for (auto it = wweia.value().cbegin(); it != wweia.value().cend(); ++it) {
            if (!categories.value().contains(it.key()))
                categories.value().insert(it.key(), it.value());
        }
    }
    auto units = readNames(source, unitFile, unitColumns);
    if (!units)
        return Error{units.error()};

    // Without a portion file, every food stays per 100 g.
    if (source.has(portionFile)) {
        auto table = openTable(source, portionFile, portionColumns);
        if (!table)
            return Error{table.error()};
        Table& t = table.value();
        const auto walked = t.eachLine(
            control, 50, 150, [&](int permille) { control.report(step(permille)); },
            [&] {
                const auto id = numberOf<qint64>(t.at(0));
                const int at = id ? index.find(*id) : -1;
                if (at < 0)
                    return;
                FdcFood& food = foods[size_t(at)];
                // A blank or non-positive weight skips the line; a weight that is not a number
                // marks the food bad.
                const QByteArrayView grams = t.at(6).trimmed();
                if (grams.isEmpty())
                    return;
                const auto weight = numberOf<double>(grams);
                if (!weight) {
                    food.badValue = true;
                    return;
                }
                if (*weight <= 0)
                    return;
                // A missing seq_num sorts after any present one, yet still beats the initial
                // maximum.
                const qint64 seq =
                    numberOf<qint64>(t.at(1)).value_or(std::numeric_limits<qint64>::max() - 1);
                if (food.hasPortion && seq >= food.portion.seq)
                    return;
                food.hasPortion = true;
                food.portion = Portion{seq,       t.text(2), t.at(3).trimmed().toByteArray(),
                                       t.text(4), t.text(5), *weight};
            });
        if (!walked)
            return Error{walked.error()};
        if (walked.value()) {
            result.cancelled = true;
            return result;
        }
    }
    control.report(step(150));

    {
        auto table = openTable(source, nutrientFile, nutrientColumns);
        if (!table)
            return Error{table.error()};
        Table& t = table.value();
        const auto walked = t.eachLine(
            control, 150, 1000, [&](int permille) { control.report(step(permille)); },
            [&] {
                // The nutrient is filtered first, so lines for unused nutrients skip the id
                // lookup.
                const auto nutrient = numberOf<int>(t.at(1));
                if (!nutrient)
                    return;
                int slot = 0;
                while (slot < SlotCount && nutrientNumbers[slot] != *nutrient)
                    ++slot;
                if (slot == SlotCount)
                    return;
                const auto id = numberOf<qint64>(t.at(0));
                const int at = id ? index.find(*id) : -1;
                if (at < 0)
                    return;
                FdcFood& food = foods[size_t(at)];
                const QByteArrayView amount = t.at(2).trimmed();
                // A blank amount leaves the slot missing; a later line for the same slot
                // overwrites an earlier one.
                if (amount.isEmpty())
                    return;
                const auto value = numberOf<double>(amount);
                if (!value)
                    food.badValue = true;
                else
                    food.values[slot] = *value;
            });
        if (!walked)
            return Error{walked.error()};
        // On cancel no food has been converted yet, so the result holds only the counts and the
        // flag.
        if (walked.value()) {
            result.cancelled = true;
            return result;
        }
    }

    result.foods.reserve(foods.size());
    for (const FdcFood& food : foods) {
        // Bad foods and foods without energy are counted apart and left out.
        if (food.badValue) {
            ++result.badValue;
            continue;
        }
        if (!energyOf(food.values)) {
            ++result.noEnergy;
            continue;
        }
        result.foods.push_back(toImported(food, categories.value(), units.value()));
    }
    control.report(to);
    return result;
}

} // namespace FdcReader
