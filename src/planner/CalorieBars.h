#pragma once

#include "data/DayRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The calories of each day against the account's calorie limit, and the weekly
// averages of what was eaten.
namespace caloriebars {

// The limit line: the stored limit as a number, none when it is empty, not a
// number, or 0 (no limit, as the food log's limit questions take it).
std::optional<double> limitLine(const QString& storedLimit);

enum class Colour { WithinLimit, OverLimit };

// A day is over the limit as the food log's limit question sees it: the day's
// whole calories above the whole limit. Without a limit every day is within.
Colour barColour(double calories, std::optional<double> limit);

// The daily average of one week (Monday to Sunday) over the days with food.
struct WeekAverage {
    QDate monday;
    int daysWithFood = 0;
    double calories = 0;
    double fat = 0;
    double protein = 0;
    double carbohydrate = 0;
};

// One average per week that has a day with food, oldest first; days in any order.
QList<WeekAverage> weeklyAverages(const QList<DayIntake>& days);

} // namespace caloriebars
