/*
 * Reads and edits food_Dictionary for the food screens. It supplies name lists for pickers and
 * prefix searches, reads one full row by name, and adds, updates and removes rows. find, entry and
 * removeFirst all order by food_type then name and take the first row, so when a name occurs more
 * than once they agree on which row is meant. Writes bind a FoodEntry through bindEntry in the
 * order of writtenColumns, with empty text for null text and NULL for absent numbers. writeMark()
 * gives a pair that a caller can compare to notice writes to the database. allNames() reads
 * through SqliteStatement directly; the other methods use QSqlQuery.
 */
#include "data/FoodStore.h"

#include "data/Database.h"
#include "data/Sql.h"
#include "data/SqliteStatement.h"

namespace {

// Runs a query that is already prepared and bound. Each row gives its first two columns, which the
// callers' SELECTs make food_type and then name.
Result<QList<FoodName>> readNames(QSqlQuery& q)
{
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<FoodName> names;
    while (q.next())
        names.append(FoodName{q.value(0).toString(), q.value(1).toString()});
    return names;
}

// A text column is written as empty text, never as null.
QVariant textValue(const QString& value)
{
    // Also used for the WHERE values of update() and nameTaken(), where a bound null would make
    // the comparison NULL and match no row.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant numberValue(const std::optional<double>& value)
{
    // An absent number binds a NULL of type double; a present one binds its value, 0 included.
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalNumber(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QString::fromLatin1(column));
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = v.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// The columns in the order the writes bind them.
const char* const writtenColumns =
    "name, fat, calories, food_type, amount_flag, amnt_per_serving, Scale, protein, "
    "Dietary_Fibre, Carbohydrate, sodium, cholestorol, Description, breakfast_category, "
    "lunch_category, Dinner_category, healthy";

void bindEntry(QSqlQuery& q, const FoodEntry& food)
{
    // The 17 values follow writtenColumns one by one. add() and update() rely on that order, and
    // update() binds the old name after them as the 18th value.
    const QVariant values[] = {
        textValue(food.name),           numberValue(food.fat),      numberValue(food.calories),
        textValue(food.foodType),       textValue(food.amountFlag), textValue(food.amntPerServing),
        textValue(food.scale),          numberValue(food.protein),  numberValue(food.fibre),
        numberValue(food.carbohydrate), numberValue(food.sodium),   numberValue(food.cholesterol),
        textValue(food.description),    textValue(food.breakfast),  textValue(food.lunch),
        textValue(food.dinner),         textValue(food.healthy)};
    for (const QVariant& value : values)
        q.addBindValue(value);
}

} // namespace

Result<QList<QStringList>> FoodStore::namesByCategory(const QStringList& categories) const
{
    // One statement per category reads the (food_type, name) index in order: no
    // sort, and only the names are turned into texts.
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q,
            QStringLiteral("SELECT name FROM food_Dictionary WHERE food_type = ? ORDER BY name"));
        !s)
        return Error{s.error()};
    QList<QStringList> lists;
    lists.reserve(categories.size());
    for (const QString& category : categories) {
        q.bindValue(0, category);
        if (auto s = sql::run(q); !s)
            return Error{s.error()};
        QStringList names;
        while (q.next())
            names.append(q.value(0).toString());
        lists.append(names);
        // finish() drops the rows of the finished run before the next bindValue and run.
        q.finish();
    }
    // The lists run parallel to the categories: lists[i] holds the names of categories[i], is
    // empty when that category has no food, and a category given twice is read twice.
    return lists;
}

Result<QList<FoodName>> FoodStore::namesStartingWith(const QString& prefix) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, QStringLiteral("SELECT food_type, name FROM food_Dictionary "
                                                "WHERE name LIKE ? ESCAPE '\\' "
                                                "ORDER BY food_type, name"));
        !s)
        return Error{s.error()};
    // The ESCAPE clause makes a backslash in the bound pattern take the next character literally.
    // SQLite's LIKE also ignores ASCII letter case, so "ap" finds "Apple".
    q.bindValue(0, sql::likePrefix(prefix));
    return readNames(q);
}

Result<QStringList> FoodStore::allNames() const
{
    // Read straight off the handle: with a large dictionary the variant made for
    // each row of a query cost more than SQLite's own walk of the name index.
    SqliteStatement q(m_database);
    if (auto s = q.prepare(QStringLiteral("SELECT DISTINCT name FROM food_Dictionary "
                                          "WHERE name IS NOT NULL"));
        !s)
        return Error{s.error()};
    QStringList names;
    // Each next() gives a failure, the end of the rows, or a row whose column 0 is the name.
    // Without ORDER BY, the order is left to SQLite.
    for (;;) {
        auto row = q.next();
        if (!row)
            return Error{row.error()};
        if (!row.value())
            break;
        names << q.text(0);
    }
    return names;
}

std::optional<std::pair<qint64, qint64>> FoodStore::writeMark() const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT total_changes()")) || !q.next())
        return std::nullopt;
    const qint64 own = q.value(0).toLongLong();
    if (!q.exec(QStringLiteral("PRAGMA data_version")) || !q.next())
        return std::nullopt;
    return std::pair<qint64, qint64>(own, q.value(0).toLongLong());
}

Result<QList<FoodName>> FoodStore::namesInCategoryStartingWith(const QString& prefix) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // Works like namesStartingWith, but the prefix is matched against food_type, so every food of
    // the matching categories comes back.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT food_type, name FROM food_Dictionary "
                                                "WHERE food_type LIKE ? ESCAPE '\\' "
                                                "ORDER BY food_type, name"));
        !s)
        return Error{s.error()};
    q.bindValue(0, sql::likePrefix(prefix));
    return readNames(q);
}

Result<std::optional<FoodItem>> FoodStore::find(const QString& name) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q, QStringLiteral("SELECT name, food_type, fat, calories, protein, Dietary_Fibre, "
                              "Carbohydrate, sodium, cholestorol, amnt_per_serving, Scale, "
                              "amount_flag, Description, healthy FROM food_Dictionary "
                              "WHERE name = ? ORDER BY food_type, name LIMIT 1"));
        !s)
        return Error{s.error()};
    q.bindValue(0, name);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<FoodItem>();
    FoodItem food;
    food.name = sql::text(q, "name");
    food.foodType = sql::text(q, "food_type");
    food.perServing.fat = sql::number(q, "fat");
    food.perServing.calories = sql::number(q, "calories");
    food.perServing.protein = sql::number(q, "protein");
    food.perServing.fibre = sql::number(q, "Dietary_Fibre");
    food.perServing.carbohydrate = sql::number(q, "Carbohydrate");
    food.perServing.sodium = sql::number(q, "sodium");
    food.perServing.cholesterol = sql::number(q, "cholestorol");
    food.amntPerServing = sql::text(q, "amnt_per_serving");
    food.scale = sql::text(q, "Scale");
    food.amountFlag = sql::text(q, "amount_flag");
    food.description = sql::text(q, "Description");
    food.healthy = sql::text(q, "healthy");
    // unsetNutrients names each nutrient column that is NULL in this row, so a caller can tell a
    // missing value from whatever sql::number gave for it.
    for (const char* column :
         {"fat", "calories", "protein", "Dietary_Fibre", "Carbohydrate", "sodium", "cholestorol"}) {
        if (q.value(QString::fromLatin1(column)).isNull())
            food.unsetNutrients << QString::fromLatin1(column);
    }
    return std::optional<FoodItem>(food);
}

Result<std::optional<FoodEntry>> FoodStore::entry(const QString& name) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // Selects writtenColumns, the same 17 columns the writes bind, so an entry read here holds
    // every field that a write sets.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT %1 FROM food_Dictionary WHERE name = ? "
                                                "ORDER BY food_type, name LIMIT 1")
                                     .arg(QLatin1String(writtenColumns)));
        !s)
        return Error{s.error()};
    q.bindValue(0, name);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<FoodEntry>();
    FoodEntry food;
    food.name = sql::text(q, "name");
    food.foodType = sql::text(q, "food_type");
    food.fat = optionalNumber(q, "fat");
    food.calories = optionalNumber(q, "calories");
    food.protein = optionalNumber(q, "protein");
    food.fibre = optionalNumber(q, "Dietary_Fibre");
    food.carbohydrate = optionalNumber(q, "Carbohydrate");
    food.sodium = optionalNumber(q, "sodium");
    food.cholesterol = optionalNumber(q, "cholestorol");
    food.amountFlag = sql::text(q, "amount_flag");
    food.amntPerServing = sql::text(q, "amnt_per_serving");
    food.scale = sql::text(q, "Scale");
    food.description = sql::text(q, "Description");
    food.breakfast = sql::text(q, "breakfast_category");
    food.lunch = sql::text(q, "lunch_category");
    food.dinner = sql::text(q, "Dinner_category");
    food.healthy = sql::text(q, "healthy");
    return std::optional<FoodEntry>(food);
}

Result<bool> FoodStore::nameTaken(const QString& name, const QString& ownName) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // A row counts as taken only when it has the name and that name differs from ownName. Checking
    // "Soup" with own name "Soup" gives false; checking "Soup" with own name "Stew" gives true if
    // a Soup row exists.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT 1 FROM food_Dictionary "
                                                "WHERE name = ? AND name <> ? LIMIT 1"));
        !s)
        return Error{s.error()};
    q.addBindValue(name);
    q.addBindValue(textValue(ownName));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    return q.next();
}

Status FoodStore::add(const FoodEntry& food)
{
    QSqlQuery q(m_database.connection());
    if (auto s =
            sql::prepare(q, QStringLiteral("INSERT INTO food_Dictionary (%1) VALUES "
                                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                .arg(QLatin1String(writtenColumns)));
        !s)
        return s;
    bindEntry(q, food);
    return sql::run(q);
}

Status FoodStore::update(const QString& oldName, const FoodEntry& food)
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(
            q, QStringLiteral("UPDATE food_Dictionary SET name = ?, fat = ?, calories = ?, "
                              "food_type = ?, amount_flag = ?, amnt_per_serving = ?, Scale = ?, "
                              "protein = ?, Dietary_Fibre = ?, Carbohydrate = ?, sodium = ?, "
                              "cholestorol = ?, Description = ?, breakfast_category = ?, "
                              "lunch_category = ?, Dinner_category = ?, healthy = ? "
                              "WHERE name = ?"));
        !s)
        return s;
    bindEntry(q, food);
    // oldName is the 18th value, and every row with that name is changed, not only the first.
    q.addBindValue(textValue(oldName));
    return sql::run(q);
}

Status FoodStore::removeFirst(const QString& name)
{
    QSqlQuery q(m_database.connection());
    // The subquery picks one rowid in the same order as find() and entry(), so only the row those
    // would return is deleted. A name with no row deletes nothing.
    if (auto s = sql::prepare(
            q, QStringLiteral("DELETE FROM food_Dictionary WHERE rowid = (SELECT rowid FROM "
                              "food_Dictionary WHERE name = ? ORDER BY food_type, name LIMIT 1)"));
        !s)
        return s;
    q.addBindValue(name);
    return sql::run(q);
}
