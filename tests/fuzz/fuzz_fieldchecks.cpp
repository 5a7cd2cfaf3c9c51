// The field checks of the account form, the food log's quantity checks and the
// calendar's measurement checks, fed every box from the input: each either
// passes or refuses with a message, and a quantity it lets through is a
// finite, positive number of servings.
#include "FuzzInput.h"

#include "accounts/AccountValidation.h"
#include "planner/BodyChecks.h"
#include "planner/FoodLogChecks.h"

#include <cmath>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fields come from the input split at NUL bytes.
    const QStringList f = fuzzFields(data, size);
    qsizetype i = 0;
    // Hands out the fields in order, and empty texts once the input runs out, so a short input
    // leaves the later boxes blank.
    auto next = [&]() {
        return fieldAt(f, i++);
    };

    AccountForm form;
    // Fills the 23 account boxes in this fixed order, one field each.
    for (QString* box : {&form.fname,
                         &form.lname,
                         &form.age,
                         &form.sex,
                         &form.username,
                         &form.password1,
                         &form.password2,
                         &form.weight,
                         &form.height1,
                         &form.height2,
                         &form.waist,
                         &form.calorieLimit,
                         &form.fatLimit,
                         &form.proteinLimit,
                         &form.carbsLimit,
                         &form.bodyTypeMen,
                         &form.desiredBodyTypeMen,
                         &form.goalMen,
                         &form.stomachMen,
                         &form.armsMen,
                         &form.chestWomen,
                         &form.hipWomen,
                         &form.thighWomen})
        *box = next();
    // A name counts as taken only when it equals the first name, so inputs can reach both the
    // taken and the free path of the username check.
    const NameTaken taken = [&](const QString& name) {
        return name == form.fname;
    };
    // Runs the first-account check, the account check and the account check that keeps the
    // password when both boxes are empty; any failure must carry a message.
    for (const auto& failure :
         {validation::checkFirstAccount(form, taken), validation::checkAccount(form, taken),
          validation::checkAccount(form, taken, validation::PasswordRule::KeepWhenBothEmpty)}) {
        if (failure)
            FUZZ_CHECK(!failure->message.isEmpty());
    }

    FoodLogChecks::AddInput add;
    // The food log's add input reuses fields 0 to 6 instead of continuing from next, so the same
    // texts also hit these checks.
    add.pickedLine = fieldAt(f, 0);
    add.quantity = fieldAt(f, 1);
    add.selectedName = fieldAt(f, 2);
    add.mealNames = f.mid(3, 4);
    if (const auto refusal = FoodLogChecks::checkAdd(add))
        FUZZ_CHECK(!refusal->message.isEmpty());
    for (const QString& value : f) {
        // When the new quantity passes its check, the servings read from it must be finite and
        // above zero.
        if (!FoodLogChecks::checkNewQuantity(value)) {
            const double servings = FoodLogChecks::quantityOf(value);
            FUZZ_CHECK(std::isfinite(servings) && servings > 0);
        }
    }

    // The measurement form reuses fields 0 to 3; any refusal must carry a message and name the box
    // it is about.
    const MeasurementForm body{fieldAt(f, 0), fieldAt(f, 1), fieldAt(f, 2), fieldAt(f, 3)};
    for (const auto& refusal : {bodychecks::checkMan(body), bodychecks::checkWoman(body)}) {
        if (refusal)
            FUZZ_CHECK(!refusal->message.isEmpty() && refusal->box != MeasurementBox::None);
    }
    (void)bodychecks::checkNotes(fieldAt(f, 4));
    return 0;
}
