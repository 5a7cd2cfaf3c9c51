/*
 * Validates the food editor's typed form. isValidNumber is the number test, isEmptyForm and
 * isNothingToClear decide whether a command has anything to act on, and fieldChecks returns the
 * first failing field with its message and the box to focus.
 */
#include "planner/FoodEditorChecks.h"

#include "core/TextRules.h"
#include "planner/FoodListBuilder.h"

namespace FoodEditorChecks {

bool isValidNumber(const QString& value)
{
    // A sign anywhere in the text is refused even where isNumeric would accept it, so "-5" and
    // "+5" fail.
    return text::isNumeric(value) && !value.contains(u'-') && !value.contains(u'+');
}

bool isEmptyForm(const FoodForm& f)
{
    // A name of blanks is no name.
    FoodForm named = f;
    // Clearing a blank name lets a form whose only text is spaces in the name count as empty.
    if (text::isBlank(named.name))
        named.name.clear();
    return f.category.isEmpty() && isNothingToClear(named);
}

bool isNothingToClear(const FoodForm& f)
{
    for (const QString* box : {&f.name, &f.fat, &f.calories, &f.protein, &f.fibre, &f.carbs,
                               &f.sodium, &f.cholesterol, &f.description}) {
        if (!box->isEmpty())
            return false;
    }
    // The amount per serving and the scale are not looked at, so a form holding only those has
    // nothing to clear.
    return !f.amountFlag && !f.breakfast && !f.lunch && !f.dinner && !f.healthy;
}

std::optional<FoodRefusal> fieldChecks(const FoodForm& f)
{
    // A name of blanks would be stored as '', again and again.
    if (text::isBlank(f.name))
        return FoodRefusal{QStringLiteral("Food Name required"), FoodField::Name};
    if (f.name.size() > 49)
        return FoodRefusal{QStringLiteral("Food Name is too long"), FoodField::Name, true};

    const auto number = [](const char* word, FoodField field) {
        return FoodRefusal{
            QStringLiteral("You must enter a number for the '%1' field. Example 10, 41, etc")
                .arg(QLatin1String(word)),
            field};
    };
    if (!isValidNumber(f.fat))
        return number("Fat", FoodField::Fat);
    if (!isValidNumber(f.calories))
        return number("Calories (Energy)", FoodField::Calories);
    if (f.category.isEmpty())
        return FoodRefusal{QStringLiteral("'Food Category' is required."), FoodField::Category};
    // Exactly one of the seven, letter case counting.
    if (!FoodListBuilder::categories().contains(f.category))
        return FoodRefusal{QStringLiteral("Invalid 'Food Category'. Please choose from the list."),
                           FoodField::Category};
    const struct {
        const QString* value;
        const char* word;
        FoodField field;
    } numbers[] = {{&f.protein, "Protein", FoodField::Protein},
                   {&f.fibre, "Dietary-Fibre", FoodField::Fibre},
                   {&f.carbs, "Carbohydrate", FoodField::Carbs},
                   {&f.sodium, "Sodium", FoodField::Sodium},
                   {&f.cholesterol, "Cholestorol", FoodField::Cholesterol}};
    for (const auto& n : numbers) {
        if (!isValidNumber(*n.value))
            return number(n.word, n.field);
    }
    return std::nullopt;
}

} // namespace FoodEditorChecks
