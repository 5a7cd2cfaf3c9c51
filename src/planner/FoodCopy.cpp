#include "planner/FoodCopy.h"

#include "planner/FoodLogChecks.h"
#include "planner/FoodLogRoad.h"

#include <QLocale>

// Works out, without writing anything, what copying foods to the target day would add. Each food
// runs the add's checks against the target meal, then needs per-serving values, then becomes a row
// whose totals are summed. Each accepted name joins a working copy of the target meals, so a food
// given twice is skipped the second time.
CopyPlan FoodCopy::plan(const Input& input)
{
    CopyPlan plan;
    std::array<QStringList, 3> names = input.targetNames;
    for (const FoodToCopy& food : input.foods) {
        QStringList& meal = names[static_cast<int>(food.slot)];
        const QString name = food.food.trimmed();
        // The add's own checks; the one that finds the food in the meal already
        // makes a skip, any other a refusal.
        if (auto refused = FoodLogChecks::checkAdd({name, food.amount, std::nullopt, meal})) {
            // Rerunning the check against an empty meal tells the two cases apart: if that passes,
            // only the name already in the meal refused the food.
            if (!FoodLogChecks::checkAdd({name, food.amount, std::nullopt, {}}))
                plan.skipped << name;
            else
                plan.refused << name + QStringLiteral(": ") + refused->message.trimmed();
            continue;
        }
        // A missing perServing function is treated like a name the dictionary lacks.
        const auto perServing = input.perServing ? input.perServing(name) : std::nullopt;
        if (!perServing) {
            plan.refused << name + QStringLiteral(": Please click on a food name.");
            continue;
        }
        const ScheduleRow row =
            FoodLogRoad::row(input.target, food.slot, name, food.amount.trimmed(), *perServing);
        const Nutrients& t = row.totals;
        Nutrients& a = plan.added;
        a = {a.fat + t.fat,
             a.calories + t.calories,
             a.protein + t.protein,
             a.fibre + t.fibre,
             a.carbohydrate + t.carbohydrate,
             a.sodium + t.sodium,
             a.cholesterol + t.cholesterol};
        plan.rows << row;
        meal << name;
    }
    return plan;
}

QString FoodCopy::summary(const CopyPlan& plan, const QDate& target)
{
    // QLocale::c() keeps the day and month names in English whatever the system locale.
    QString text = QStringLiteral("Copy to %1: %2 copied, %3 skipped (already in that meal), "
                                  "%4 refused.")
                       .arg(QLocale::c().toString(target, QStringLiteral("dddd d MMMM yyyy")))
                       .arg(plan.rows.size())
                       .arg(plan.skipped.size())
                       .arg(plan.refused.size());
    if (!plan.skipped.isEmpty())
        text += QStringLiteral("\nSkipped: ") + plan.skipped.join(QStringLiteral(", "));
    for (const QString& why : plan.refused)
        text += QStringLiteral("\nRefused: ") + why;
    return text;
}
