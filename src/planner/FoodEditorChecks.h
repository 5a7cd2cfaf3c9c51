#pragma once

#include "planner/EditorRefusal.h"

#include <QString>

#include <optional>

// The food editor's boxes as typed and its five ticks.
struct FoodForm {
    QString name;
    QString fat;
    QString calories;
    QString category;
    QString amountPerServing;
    QString scale;
    QString protein;
    QString fibre;
    QString carbs;
    QString sodium;
    QString cholesterol;
    QString description;
    bool amountFlag = false;
    bool breakfast = false;
    bool lunch = false;
    bool dinner = false;
    bool healthy = false;
};

enum class FoodField { Name, Fat, Calories, Category, Protein, Fibre, Carbs, Sodium, Cholesterol };

using FoodRefusal = EditorRefusal<FoodField>;

// The food editor's checks, in the order its commands run them.
namespace FoodEditorChecks {

// A plain number without a sign: "5.5" and "0" pass; "", "-5", "+5" and "abc" do not.
bool isValidNumber(const QString& value);

// The add, the update and the delete see an empty form: every box but the
// amount per serving and the scale empty, and all five boxes unticked.
bool isEmptyForm(const FoodForm& form);

// "Create New Food" has nothing to clear: the nine text boxes empty (the
// category does not count here) and all five boxes unticked.
bool isNothingToClear(const FoodForm& form);

// The name, the category and the seven numbers, in order; the first failure.
std::optional<FoodRefusal> fieldChecks(const FoodForm& form);

} // namespace FoodEditorChecks
