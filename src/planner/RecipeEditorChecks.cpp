/*
 * Validation for the recipe editor's commands. Each public check takes the boxes as typed and
 * returns the first refusal, a message with the field to mark, or nothing when the command may go
 * on. Add and update share checkTexts for the name, ingredients and directions, and end with
 * checkDescription; between them, the otherNumbers table runs one number test over the seven
 * nutrient boxes in order. Add lets number boxes stay empty, update requires each one, and both
 * refuse a + or - sign.
 */
#include "planner/RecipeEditorChecks.h"

#include "core/TextRules.h"

namespace {

bool hasNoSign(const QString& value)
{
    // Any sign anywhere refuses the value, so "-5" and "1e+3" fail even if text::isNumeric takes
    // them.
    return !value.contains(u'-') && !value.contains(u'+');
}

// The add takes an empty number box; the update does not.
bool isNumberOrEmpty(const QString& value)
{
    // Empty passes for the add; a box holding only blanks is not empty, so it goes on to
    // isNumeric.
    return (value.isEmpty() || text::isNumeric(value)) && hasNoSign(value);
}

bool isNumber(const QString& value)
{
    return text::isNumeric(value) && hasNoSign(value);
}

QString numberMessage(const char* word, const char* example)
{
    // numberMessage("Fat", "0") gives "You must enter a number for the 'Fat' field. Example 0, 41,
    // etc".
    return QStringLiteral("You must enter a number for the '%1' field. Example %2, 41, etc")
        .arg(QLatin1String(word), QLatin1String(example));
}

// The seven boxes after servings and calories, with their words in messages.
struct NumberBox {
    QString RecipeForm::*value;
    const char* word;
    RecipeField field;
};

// Order matters: the first bad box in this order is the one refused.
constexpr NumberBox otherNumbers[] = {
    {&RecipeForm::protein, "Protein", RecipeField::Protein},
    {&RecipeForm::fat, "Fat", RecipeField::Fat},
    {&RecipeForm::carbs, "Carbohydrate", RecipeField::Carbs},
    {&RecipeForm::fibre, "Fibre", RecipeField::Fibre},
    {&RecipeForm::cholesterol, "Cholesterol", RecipeField::Cholesterol},
    {&RecipeForm::sodium, "Sodium", RecipeField::Sodium},
    {&RecipeForm::potassium, "Potassium", RecipeField::Potassium},
};

// Name, ingredients and directions, as the add and the update check them.
// The name and the three required texts count as empty when they hold only
// blanks: stored trimmed, they would be ''.
std::optional<RecipeRefusal> checkTexts(const RecipeForm& f, bool focusName)
{
    if (text::isBlank(f.name)) {
        RecipeRefusal r{QStringLiteral("You must enter the recipe name"), std::nullopt};
        // The add leaves the focus where it was; the update puts it on the name box.
        if (focusName)
            r.focus = RecipeField::Name;
        return r;
    }
    // Counts characters as typed, blanks included: 49 pass and 50 are refused.
    if (f.name.size() >= 50)
        return RecipeRefusal{QStringLiteral("Recipe Name is too long"), RecipeField::Name, true};
    if (text::isBlank(f.ingredients))
        return RecipeRefusal{QStringLiteral("You must enter the ingredients for '") + f.name +
                                 QStringLiteral("'"),
                             RecipeField::Ingredients};
    if (text::isBlank(f.directions))
        return RecipeRefusal{
            QStringLiteral("You must enter the directions or instructions to prepare '") + f.name +
                QStringLiteral("' "),
            RecipeField::Directions};
    return std::nullopt;
}

std::optional<RecipeRefusal> checkDescription(const RecipeForm& f)
{
    if (text::isBlank(f.description))
        return RecipeRefusal{QStringLiteral("You must enter the description for '") + f.name +
                                 QStringLiteral("' in the 'Description of Recipe:' field"),
                             RecipeField::Description};
    return std::nullopt;
}

} // namespace

namespace RecipeEditorChecks {

bool allEmpty(const RecipeForm& f)
{
    // Uses isEmpty, not isBlank, so a box holding only a blank counts as filled here.
    for (const QString* box :
         {&f.name, &f.ingredients, &f.directions, &f.servings, &f.calories, &f.protein, &f.fat,
          &f.carbs, &f.fibre, &f.cholesterol, &f.sodium, &f.potassium, &f.description}) {
        if (!box->isEmpty())
            return false;
    }
    return true;
}

std::optional<RecipeRefusal> checkAdd(const RecipeForm& f)
{
    if (allEmpty(f))
        return RecipeRefusal{QStringLiteral("You cannot leave all fields empty"), std::nullopt};
    if (auto refused = checkTexts(f, false))
        return refused;
    if (!isNumberOrEmpty(f.servings))
        return RecipeRefusal{numberMessage("Servings", "10"), RecipeField::Servings};
    if (!isNumberOrEmpty(f.calories))
        return RecipeRefusal{numberMessage("Calories", "10"), RecipeField::Calories};
    for (const NumberBox& box : otherNumbers) {
        if (!isNumberOrEmpty(f.*box.value)) {
            RecipeRefusal r{numberMessage(box.word, "0"), box.field};
            // A refused protein box is only repainted; the focus stays where it was.
            if (box.field == RecipeField::Protein)
                r.focus.reset();
            return r;
        }
    }
    return checkDescription(f);
}

std::optional<RecipeRefusal> checkUpdate(const RecipeForm& f)
{
    // Looks at only five boxes, so a form with just nutrient or description text goes on to the
    // fuller checks.
    if (f.name.isEmpty() && f.ingredients.isEmpty() && f.directions.isEmpty() &&
        f.calories.isEmpty() && f.servings.isEmpty())
        return RecipeRefusal{QStringLiteral("You cannot update empty fields"), RecipeField::Name};
    if (auto refused = checkTexts(f, true))
        return refused;
    // Empty calories get their own message before servings are tested, so empty servings together
    // with empty calories report the calories.
    if (f.calories.isEmpty())
        return RecipeRefusal{
            QStringLiteral(
                "You either left 'Calorie' blank or you've entered alphabets such as 'abc' "),
            RecipeField::Calories};
    if (!isNumber(f.servings))
        return RecipeRefusal{numberMessage("Servings", "0"), RecipeField::Servings};
    if (!isNumber(f.calories))
        return RecipeRefusal{numberMessage("Calories", "0"), RecipeField::Calories};
    for (const NumberBox& box : otherNumbers) {
        const QString& value = f.*box.value;
        // An empty box gets the "left blank" message; a box with text that is not a number gets
        // numberMessage with example 0.
        if (value.isEmpty())
            return RecipeRefusal{QStringLiteral("You either left '%1' field blank or you've "
                                                "entered alphabets such as 'abc' ")
                                     .arg(QLatin1String(box.word)),
                                 box.field};
        if (!isNumber(value))
            return RecipeRefusal{numberMessage(box.word, "0"), box.field};
    }
    return checkDescription(f);
}

std::optional<RecipeRefusal> checkDelete(const RecipeForm& f)
{
    if (allEmpty(f))
        return RecipeRefusal{QStringLiteral("You cannot delete empty fields"), RecipeField::Name};
    // Runs after allEmpty, so it catches a form with other boxes filled but a blank name.
    if (text::isBlank(f.name))
        return RecipeRefusal{QStringLiteral("Provide the name of the recipe you want to delete"),
                             RecipeField::Name};
    return std::nullopt;
}

std::optional<RecipeRefusal> checkClear(const RecipeForm& f)
{
    // Checks six boxes only, so text in the nutrient boxes alone still counts as an empty form.
    if (f.name.isEmpty() && f.ingredients.isEmpty() && f.directions.isEmpty() &&
        f.calories.isEmpty() && f.servings.isEmpty() && f.description.isEmpty())
        return RecipeRefusal{QStringLiteral("Please fill out the form"), RecipeField::Name};
    return std::nullopt;
}

} // namespace RecipeEditorChecks
