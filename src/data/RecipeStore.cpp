/*
 * Reads and writes the recipes table on the shared connection. add and update both go through
 * bindRecipe, which binds the thirteen Recipe fields in the column order that their INSERT and SET
 * lists share, turning a null QString into empty text. find takes the lowest rowid of a name and
 * removeFirst deletes that same row, so the two act on one record when names repeat. Each method
 * reports a failed prepare or run as an Error or failed Status; a name with no row is a success
 * with an empty optional.
 */
#include "data/RecipeStore.h"

#include "data/Database.h"
#include "data/Sql.h"

namespace {

// A null QString would bind as SQL NULL, and `name <> NULL` is never true, so nameTaken with the
// default ownName would always answer false; empty text avoids that.
QVariant textValue(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

void bindRecipe(QSqlQuery& q, const Recipe& r)
{
    // This order must match the column lists of add's INSERT and of update's SET; update binds the
    // old name after these thirteen, for its WHERE.
    for (const QString* value :
         {&r.name, &r.ingredients, &r.directions, &r.calories, &r.serving, &r.protein, &r.fat,
          &r.carbohydrate, &r.fibre, &r.cholesterol, &r.sodium, &r.potassium, &r.description})
        q.addBindValue(textValue(*value));
}

} // namespace

Result<QStringList> RecipeStore::names() const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // rowid settles ties between equal names, so duplicates come in the order they were added.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT name FROM recipes WHERE name IS NOT NULL "
                                                "ORDER BY name, rowid"));
        !s)
        return Error{s.error()};
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QStringList names;
    while (q.next())
        names.append(q.value(0).toString());
    return names;
}

Result<std::optional<Recipe>> RecipeStore::find(const QString& name) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q, QStringLiteral("SELECT name, ingredients, Directions, calories, serving, protein, "
                              "fat, Carbohydrate, fibre, cholesterol, sodium, potasium, "
                              "Description FROM recipes WHERE name = ? ORDER BY rowid LIMIT 1"));
        !s)
        return Error{s.error()};
    q.bindValue(0, name);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<Recipe>();
    // Fields are read by column name, so they do not depend on the position of each column in the
    // SELECT list.
    Recipe r;
    r.name = sql::text(q, "name");
    r.ingredients = sql::text(q, "ingredients");
    r.directions = sql::text(q, "Directions");
    r.calories = sql::text(q, "calories");
    r.serving = sql::text(q, "serving");
    r.protein = sql::text(q, "protein");
    r.fat = sql::text(q, "fat");
    r.carbohydrate = sql::text(q, "Carbohydrate");
    r.fibre = sql::text(q, "fibre");
    r.cholesterol = sql::text(q, "cholesterol");
    r.sodium = sql::text(q, "sodium");
    r.potassium = sql::text(q, "potasium");
    r.description = sql::text(q, "Description");
    return std::optional<Recipe>(r);
}

Result<bool> RecipeStore::nameTaken(const QString& name, const QString& ownName) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q, QStringLiteral("SELECT 1 FROM recipes WHERE name = ? AND name <> ? LIMIT 1"));
        !s)
        return Error{s.error()};
    q.addBindValue(name);
    // With ownName empty, `name <> ''` leaves every non-empty row in, so any row of the name
    // counts as taken. Renaming 'Soup' to 'Soup' binds ownName 'Soup', which excludes that row,
    // and the answer is false.
    q.addBindValue(textValue(ownName));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // One fetched row means the name is taken; none means it is free.
    return q.next();
}

Status RecipeStore::add(const Recipe& recipe)
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(
            q, QStringLiteral("INSERT INTO recipes (name, ingredients, Directions, calories, "
                              "serving, protein, fat, Carbohydrate, fibre, cholesterol, sodium, "
                              "potasium, Description) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        !s)
        return s;
    bindRecipe(q, recipe);
    return sql::run(q);
}

Status RecipeStore::update(const QString& oldName, const Recipe& recipe)
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(
            q, QStringLiteral("UPDATE recipes SET name = ?, ingredients = ?, Directions = ?, "
                              "calories = ?, serving = ?, protein = ?, fat = ?, Carbohydrate = ?, "
                              "fibre = ?, cholesterol = ?, sodium = ?, potasium = ?, "
                              "Description = ? WHERE name = ?"));
        !s)
        return s;
    bindRecipe(q, recipe);
    // oldName fills the WHERE, so every row of that name gets the same thirteen values.
    q.addBindValue(textValue(oldName));
    return sql::run(q);
}

Status RecipeStore::removeFirst(const QString& name)
{
    QSqlQuery q(m_database.connection());
    // The subquery picks the lowest rowid of the name, so one row goes even when several share the
    // name; when none matches nothing is deleted and the run still succeeds.
    if (auto s = sql::prepare(q, QStringLiteral("DELETE FROM recipes WHERE rowid = (SELECT rowid "
                                                "FROM recipes WHERE name = ? ORDER BY rowid "
                                                "LIMIT 1)"));
        !s)
        return s;
    q.addBindValue(name);
    return sql::run(q);
}
