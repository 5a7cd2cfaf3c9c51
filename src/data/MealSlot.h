#pragma once

#include <QString>

#include <array>

// The three meals of a day; each logged food lies in exactly one of them.
enum class MealSlot { Morning, Midday, Evening };

inline constexpr std::array<MealSlot, 3> allMealSlots{MealSlot::Morning, MealSlot::Midday,
                                                      MealSlot::Evening};

// The column of `schedule` that holds a food logged in the slot.
inline QString mealColumn(MealSlot slot)
{
    switch (slot) {
    case MealSlot::Morning:
        return QStringLiteral("morning_food");
    case MealSlot::Midday:
        return QStringLiteral("midday_food");
    case MealSlot::Evening:
        break;
    }
    return QStringLiteral("evening_food");
}
