/*
 * Reads one account's food and exercise log over a range of days for reports. It also tells
 * whether any food or exercise has been logged at all, in any account. foods and exercises bind
 * the username and both ends of the range as ISO date texts, step through the rows and turn the
 * stored day back into a QDate. anyFood and anyExercise share anyRow, which reads one EXISTS flag
 * over the whole table. A read error found after the rows end is returned as an Error instead of a
 * partial list.
 */
#include "data/ReportStore.h"

#include "core/DayText.h"
#include "data/Database.h"
#include "data/Sql.h"

Result<QList<FoodReportRow>> ReportStore::foods(const QString& username, const QDate& first,
                                                const QDate& last) const
{
    // Date values are ISO texts, so BETWEEN compares them as days.
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q, QStringLiteral(
                   "SELECT dRepDate, morning_food, midday_food, evening_food, amount, total_fat, "
                   "total_calories, total_protein, total_fibre, total_carbohydrate, total_sodium, "
                   "total_cholestorol, CASE WHEN morning_food IS NOT NULL THEN 0 "
                   "WHEN midday_food IS NOT NULL THEN 1 ELSE 2 END AS slot FROM schedule "
                   "WHERE username = ? AND dRepDate BETWEEN ? AND ? "
                   "AND COALESCE(morning_food, midday_food, evening_food) IS NOT NULL "
                   "ORDER BY dRepDate, slot, schedule_number"));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    // BETWEEN includes both ends, so rows on the first day and on the last day are both kept.
    q.bindValue(1, daytext::dateValue(first));
    q.bindValue(2, daytext::dateValue(last));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<FoodReportRow> rows;
    while (q.next()) {
        FoodReportRow row;
        row.day = daytext::fromDateValue(q.value(0).toString());
        // Column 12 is 0, 1 or 2 after the first non-null of morning, midday and evening food, and
        // it chooses both the MealSlot and the food column: slot 1 gives Midday and reads column
        // 2, midday_food.
        const int slot = q.value(12).toInt();
        row.slot = allMealSlots[static_cast<size_t>(slot)];
        row.food = q.value(1 + slot).toString();
        row.amount = q.value(4).isNull() ? QString() : q.value(4).toString();
        row.totals.fat = q.value(5).toDouble();
        row.totals.calories = q.value(6).toDouble();
        row.totals.protein = q.value(7).toDouble();
        row.totals.fibre = q.value(8).toDouble();
        row.totals.carbohydrate = q.value(9).toDouble();
        row.totals.sodium = q.value(10).toDouble();
        row.totals.cholesterol = q.value(11).toDouble();
        rows.append(row);
    }
    // The end of next() looks the same as a step error; this check keeps a failed read from
    // returning a short list.
    if (q.lastError().isValid())
        return sql::errorOf(q);
    return rows;
}

Result<QList<ExerciseReportRow>> ReportStore::exercises(const QString& username, const QDate& first,
                                                        const QDate& last) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // tRepTime is 24-hour text, so within a day "21:00:00" sorts after "10:00:00"; tID orders
    // equal times.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT dRepDate, tTime, tRepTime, cName "
                                                "FROM ExerciseSchd WHERE username = ? AND "
                                                "dRepDate BETWEEN ? AND ? "
                                                "ORDER BY dRepDate, tRepTime, tID"));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    q.bindValue(1, daytext::dateValue(first));
    q.bindValue(2, daytext::dateValue(last));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<ExerciseReportRow> rows;
    while (q.next()) {
        ExerciseReportRow row;
        row.day = daytext::fromDateValue(q.value(0).toString());
        row.time = sql::text(q, "tTime");
        row.timeOfDay = sql::text(q, "tRepTime");
        row.exercise = sql::text(q, "cName");
        rows.append(row);
    }
    if (q.lastError().isValid())
        return sql::errorOf(q);
    return rows;
}

Result<bool> ReportStore::anyFood() const
{
    return anyRow(QStringLiteral("SELECT EXISTS (SELECT 1 FROM schedule)"));
}

Result<bool> ReportStore::anyExercise() const
{
    return anyRow(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ExerciseSchd)"));
}

Result<bool> ReportStore::anyRow(const QString& statement) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, statement); !s)
        return Error{s.error()};
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // No row and a zero flag both give false.
    return q.next() && q.value(0).toInt() != 0;
}
