#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// One row of recipes; every value is text as typed, trimmed, and may be empty.
struct Recipe {
    QString name;
    QString ingredients;
    QString directions;
    QString calories;
    QString serving;
    QString protein;
    QString fat;
    QString carbohydrate;
    QString fibre;
    QString cholesterol;
    QString sodium;
    QString potassium;
    QString description;
};

// The shared recipe collection.
class RecipeStore final {
public:
    explicit RecipeStore(Database& database) : m_database(database) {}

    // Every recipe's name, in name order with letter case ignored.
    Result<QStringList> names() const;

    // The first recipe of the name, letter case ignored; nothing when none.
    Result<std::optional<Recipe>> find(const QString& name) const;

    // Whether a recipe other than `ownName` already carries the name, letter case
    // ignored both ways.
    Result<bool> nameTaken(const QString& name, const QString& ownName = QString()) const;

    // An empty value is stored as empty text.
    Status add(const Recipe& recipe);
    // Changes every row of the old name.
    Status update(const QString& oldName, const Recipe& recipe);
    // Deletes the first row of the name only, the one `find` gives.
    Status removeFirst(const QString& name);

private:
    Database& m_database;
};
