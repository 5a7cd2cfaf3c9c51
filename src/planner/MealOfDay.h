#pragma once

#include "data/MealSlot.h"

#include <QTime>

// The meal a time of day belongs to, where the quick-add box starts.
class MealOfDay final {
public:
    static MealSlot at(const QTime& time)
    {
        if (time < QTime(11, 0))
            return MealSlot::Morning;
        if (time < QTime(17, 0))
            return MealSlot::Midday;
        return MealSlot::Evening;
    }
};
