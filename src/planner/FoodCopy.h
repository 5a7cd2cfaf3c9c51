#pragma once

#include "data/FoodLogStore.h"
#include "data/MealSlot.h"
#include "planner/PlannerDay.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// A logged food to copy, with the meal it goes into on the target day.
struct FoodToCopy {
    MealSlot slot = MealSlot::Morning;
    QString food;
    QString amount;
};

// What a copy of a meal or a day comes to before anything is written.
struct CopyPlan {
    QList<ScheduleRow> rows; // the rows to add, in the order given
    QStringList skipped;     // already in the target meal
    QStringList refused;     // refused by a check: "name: why"
    Nutrients added;         // the sums of the rows' totals
};

// Copying logged foods to another day: each food passes the add's checks against
// the target meal (a food already there is skipped), and one summary tells what
// came of it.
class FoodCopy final {
public:
    struct Input {
        PlannerDay target;
        QList<FoodToCopy> foods;
        // Each meal's food names on the target day, in slot order.
        std::array<QStringList, 3> targetNames;
        // A food's values per serving; nothing for a name the dictionary lacks.
        std::function<std::optional<Nutrients>(const QString&)> perServing;
    };

    static CopyPlan plan(const Input& input);

    static QString summary(const CopyPlan& plan, const QDate& target);
};
