#pragma once

#include "core/Result.h"
#include "data/Nutrients.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// A food's name with the category it is stored under.
struct FoodName {
    QString foodType;
    QString name;
};

// One row of food_Dictionary as the planner shows and multiplies it.
struct FoodItem {
    QString name;
    QString foodType;
    Nutrients perServing;
    QString amntPerServing;
    QString scale;
    QString amountFlag;
    QString description;
    QString healthy;
    // The nutrient columns of the row that hold no value: they count as 0 in
    // the sums, and the properties window shows them empty.
    QStringList unsetNutrients;
};

// One row of food_Dictionary as the food editor shows and writes it. A number
// column that holds nothing reads as no value, so the editor shows it empty.
struct FoodEntry {
    QString name;
    QString foodType;
    std::optional<double> fat;
    std::optional<double> calories;
    std::optional<double> protein;
    std::optional<double> fibre;
    std::optional<double> carbohydrate;
    std::optional<double> sodium;
    std::optional<double> cholesterol;
    QString amountFlag;
    QString amntPerServing;
    QString scale;
    QString description;
    // The yes/no marks as stored: "True" or "False"; empty when the column is null.
    QString breakfast;
    QString lunch;
    QString dinner;
    QString healthy;
};

// The planner's reads of food_Dictionary and the food editor's writes.
class FoodStore final {
public:
    explicit FoodStore(Database& database) : m_database(database) {}

    // The names of each category's foods, sorted ignoring letter case, one list
    // per category in the order given.
    Result<QList<QStringList>> namesByCategory(const QStringList& categories) const;

    // The foods whose name begins with the text as typed: "50%" finds only names
    // beginning "50%", never "500 g".
    Result<QList<FoodName>> namesStartingWith(const QString& prefix) const;

    // Every food name once, read off the name index.
    Result<QStringList> allNames() const;

    // A mark of every write to the file so far: this connection's changes and
    // SQLite's count of what other connections committed (an import's own
    // thread). While it stays the same, no name can have changed; a write to
    // any table moves it. Empty when it cannot be read.
    std::optional<std::pair<qint64, qint64>> writeMark() const;

    // The foods whose category begins with the text, by name.
    Result<QList<FoodName>> namesInCategoryStartingWith(const QString& prefix) const;

    // The first food of the name, letter case ignored; nothing when none.
    Result<std::optional<FoodItem>> find(const QString& name) const;

    // The first food of the name as the editor shows it; nothing when none.
    Result<std::optional<FoodEntry>> entry(const QString& name) const;

    // Whether a food other than `ownName` already carries the name, letter case
    // ignored both ways, so a food may keep its own name in another case.
    Result<bool> nameTaken(const QString& name, const QString& ownName = QString()) const;

    Status add(const FoodEntry& food);
    // Changes every row of the old name.
    Status update(const QString& oldName, const FoodEntry& food);
    // Deletes the first row of the name only, the one `find` and `entry` give.
    Status removeFirst(const QString& name);

private:
    Database& m_database;
};
