/*
 * Shapes a day's calorie intake for the bar chart: it turns the stored limit text into an optional
 * line, colours each bar against that line, and groups day totals into weeks starting on Monday,
 * with per-day averages.
 */
#include "planner/CalorieBars.h"

#include "core/TextRules.h"

#include <QMap>

namespace caloriebars {

std::optional<double> limitLine(const QString& storedLimit)
{
    const auto number = text::toNumber(storedLimit);
    // A limit of 0 or one that cannot be read draws no line, so every bar stays within the limit.
    if (!number || *number == 0)
        return std::nullopt;
    return *number;
}

Colour barColour(double calories, std::optional<double> limit)
{
    if (!limit)
        return Colour::WithinLimit;
    // Both values pass through text::roundHalfEven first, so a bar counts as over only when its
    // rounded calories exceed the rounded limit.
    return text::roundHalfEven(calories) > text::roundHalfEven(*limit) ? Colour::OverLimit
                                                                       : Colour::WithinLimit;
}

QList<WeekAverage> weeklyAverages(const QList<DayIntake>& days)
{
    QMap<QDate, WeekAverage> weeks;
    for (const DayIntake& day : days) {
        // Qt numbers Monday as 1, so a Wednesday (3) moves back two days.
        const QDate monday = day.day.addDays(1 - day.day.dayOfWeek());
        WeekAverage& week = weeks[monday];
        week.monday = monday;
        ++week.daysWithFood;
        week.calories += day.calories;
        week.fat += day.fat;
        week.protein += day.protein;
        week.carbohydrate += day.carbohydrate;
    }
    QList<WeekAverage> averages;
    averages.reserve(weeks.size());
    // QMap keeps its keys sorted, so weeks come out in date order. Each week's count is at least
    // one, so the division never has a zero divisor.
    for (WeekAverage week : std::as_const(weeks)) {
        const double n = week.daysWithFood;
        week.calories /= n;
        week.fat /= n;
        week.protein /= n;
        week.carbohydrate /= n;
        averages.append(week);
    }
    return averages;
}

} // namespace caloriebars
