/*
 * Builds the food report. Rows are grouped into days as they arrive, and each day's nutrient
 * totals are summed column by column. The range totals are then summed from those day totals. The
 * averages divide the range totals by the logged days and give a default Nutrients when there are
 * no days.
 */
#include "reports/FoodReport.h"

namespace {

void add(Nutrients& sum, const Nutrients& value)
{
    // nutrientColumns holds a member pointer for each column, so sums and averages cover every
    // column listed there without naming any of them here.
    for (const NutrientColumn& column : nutrientColumns)
        sum.*column.value += value.*column.value;
}

} // namespace

Nutrients FoodReport::averages() const
{
    Nutrients result;
    if (days.isEmpty())
        return result;
    for (const NutrientColumn& column : nutrientColumns)
        result.*column.value = totals.*column.value / loggedDays();
    return result;
}

FoodReport FoodReport::build(const QString& user, const QDate& first, const QDate& last,
                             const QList<FoodReportRow>& rows)
{
    FoodReport report;
    report.user = user;
    report.first = first;
    report.last = last;
    for (const FoodReportRow& row : rows) {
        // As in the exercise report, a new day starts whenever the date differs from the last
        // row's date, so rows must arrive ordered by day.
        if (report.days.isEmpty() || report.days.last().day != row.day)
            report.days.append(FoodReportDay{row.day, {}, {}});
        FoodReportDay& day = report.days.last();
        day.rows.append(row);
        add(day.totals, row.totals);
    }
    // The range's totals from the day totals, so the two always agree.
    for (const FoodReportDay& day : std::as_const(report.days))
        add(report.totals, day.totals);
    return report;
}

QString mealName(MealSlot slot)
{
    switch (slot) {
    case MealSlot::Morning:
        return QStringLiteral("Morning");
    case MealSlot::Midday:
        return QStringLiteral("Midday");
    case MealSlot::Evening:
        break;
    }
    // Evening, and any value that is none of the three named cases, gives "Evening".
    return QStringLiteral("Evening");
}
