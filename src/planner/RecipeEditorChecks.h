#pragma once

#include "planner/EditorRefusal.h"

#include <QString>

#include <optional>

// The recipe editor's thirteen boxes as typed.
struct RecipeForm {
    QString name;
    QString ingredients;
    QString directions;
    QString servings;
    QString calories;
    QString protein;
    QString fat;
    QString carbs;
    QString fibre;
    QString cholesterol;
    QString sodium;
    QString potassium;
    QString description;
};

enum class RecipeField {
    Name,
    Ingredients,
    Directions,
    Servings,
    Calories,
    Protein,
    Fat,
    Carbs,
    Fibre,
    Cholesterol,
    Sodium,
    Potassium,
    Description
};

using RecipeRefusal = EditorRefusal<RecipeField>;

// The recipe editor's checks, in the order its commands run them. "The name" in
// messages is the name box as typed.
namespace RecipeEditorChecks {

bool allEmpty(const RecipeForm& form);

// The add's checks after its look for the name: empty form, name, ingredients,
// directions, numbers (each may be empty) and description.
std::optional<RecipeRefusal> checkAdd(const RecipeForm& form);

// The update's checks: every number box must hold a number.
std::optional<RecipeRefusal> checkUpdate(const RecipeForm& form);

// The delete's checks after its look for the name.
std::optional<RecipeRefusal> checkDelete(const RecipeForm& form);

// "Create New Recipe" with nothing in the six boxes it looks at.
std::optional<RecipeRefusal> checkClear(const RecipeForm& form);

} // namespace RecipeEditorChecks
