/*
 * Gives the import and export a whole-table view of food_Dictionary and two reusable write
 * statements. columns() fixes the one column order that every statement here is built from. rows()
 * selects rowid and then those columns. bindEntry binds a FoodEntry at indices 0 to 16 in that
 * same order, and replace() adds the rowid at index 17. The insert and update are prepared on the
 * first write and kept in m_add and m_replace for every later call, so a long import prepares them
 * once.
 */
#include "data/FoodImportStore.h"

#include "data/Database.h"
#include "data/Sql.h"

namespace {

// A NULL gives nothing, and so does a value that does not convert to a number, such as the text
// "n/a"; only a convertible value comes back as a double.
std::optional<double> optionalNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = v.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// An absent nutrient is written as SQL NULL, not as 0.
void bindNumber(SqliteStatement& q, int index, const std::optional<double>& value)
{
    if (value)
        q.bindNumber(index, *value);
    else
        q.bindNull(index);
}

// The values in the order of columns(); a null text is stored as "".
void bindEntry(SqliteStatement& q, const FoodEntry& f)
{
    q.bindText(0, f.name);
    q.bindText(1, f.foodType);
    bindNumber(q, 2, f.fat);
    bindNumber(q, 3, f.protein);
    bindNumber(q, 4, f.fibre);
    bindNumber(q, 5, f.carbohydrate);
    bindNumber(q, 6, f.calories);
    bindNumber(q, 7, f.sodium);
    bindNumber(q, 8, f.cholesterol);
    q.bindText(9, f.amntPerServing);
    q.bindText(10, f.scale);
    q.bindText(11, f.amountFlag);
    q.bindText(12, f.description);
    q.bindText(13, f.breakfast);
    q.bindText(14, f.lunch);
    q.bindText(15, f.dinner);
    q.bindText(16, f.healthy);
}

} // namespace

// A function-local static, built on the first call and shared by every later one. Its order is the
// binding order of bindEntry, so the two must change together.
const QStringList& FoodImportStore::columns()
{
    static const QStringList names{QStringLiteral("name"),
                                   QStringLiteral("food_type"),
                                   QStringLiteral("fat"),
                                   QStringLiteral("protein"),
                                   QStringLiteral("Dietary_Fibre"),
                                   QStringLiteral("Carbohydrate"),
                                   QStringLiteral("calories"),
                                   QStringLiteral("sodium"),
                                   QStringLiteral("cholestorol"),
                                   QStringLiteral("amnt_per_serving"),
                                   QStringLiteral("Scale"),
                                   QStringLiteral("amount_flag"),
                                   QStringLiteral("Description"),
                                   QStringLiteral("breakfast_category"),
                                   QStringLiteral("lunch_category"),
                                   QStringLiteral("Dinner_category"),
                                   QStringLiteral("healthy")};
    return names;
}

FoodImportStore::FoodImportStore(Database& database)
    : m_database(database), m_add(database), m_replace(database)
{}

Result<QList<DictionaryRow>> FoodImportStore::rows() const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, QStringLiteral("SELECT rowid, %1 FROM food_Dictionary "
                                                "ORDER BY rowid")
                                     .arg(columns().join(QStringLiteral(", "))));
        !s)
        return Error{s.error()};
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<DictionaryRow> rows;
    // A NULL text column becomes a null QString, so a caller can tell it from stored empty text.
    const auto text = [&q](int i) {
        const QVariant v = q.value(i);
        return v.isNull() ? QString() : v.toString();
    };
    while (q.next()) {
        DictionaryRow row;
        // Index 0 is the rowid, and each column of columns() sits one position later, so name is
        // at 1 and healthy at 17.
        row.rowid = q.value(0).toLongLong();
        FoodEntry& f = row.food;
        f.name = text(1);
        f.foodType = text(2);
        f.fat = optionalNumber(q.value(3));
        f.protein = optionalNumber(q.value(4));
        f.fibre = optionalNumber(q.value(5));
        f.carbohydrate = optionalNumber(q.value(6));
        f.calories = optionalNumber(q.value(7));
        f.sodium = optionalNumber(q.value(8));
        f.cholesterol = optionalNumber(q.value(9));
        f.amntPerServing = text(10);
        f.scale = text(11);
        f.amountFlag = text(12);
        f.description = text(13);
        f.breakfast = text(14);
        f.lunch = text(15);
        f.dinner = text(16);
        f.healthy = text(17);
        rows.append(row);
    }
    return rows;
}

Status FoodImportStore::prepareWrites()
{
    // m_prepared turns true only after both statements have prepared, so a failed prepare is tried
    // again on the next write.
    if (m_prepared)
        return {};
    QStringList marks;
    QStringList sets;
    for (const QString& column : columns()) {
        marks << QStringLiteral("?");
        // Each column gives one ? for the insert and one "column = ?" for the update, so both
        // statements bind the 17 values at the same indices.
        sets << column + QStringLiteral(" = ?");
    }
    if (auto s = m_add.prepare(
            QStringLiteral("INSERT INTO food_Dictionary (%1) VALUES (%2)")
                .arg(columns().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        !s)
        return s;
    if (auto s = m_replace.prepare(QStringLiteral("UPDATE food_Dictionary SET %1 "
                                                  "WHERE rowid = ?")
                                       .arg(sets.join(QStringLiteral(", "))));
        !s)
        return s;
    m_prepared = true;
    return {};
}

Status FoodImportStore::add(const FoodEntry& food)
{
    if (auto s = prepareWrites(); !s)
        return s;
    bindEntry(m_add, food);
    return m_add.run();
}

Status FoodImportStore::replace(qint64 rowid, const FoodEntry& food)
{
    if (auto s = prepareWrites(); !s)
        return s;
    bindEntry(m_replace, food);
    // The rowid's mark follows the 17 column marks, so its index is columns().size(), which is 17.
    m_replace.bindInteger(int(columns().size()), rowid);
    return m_replace.run();
}
