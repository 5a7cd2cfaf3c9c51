/*
 * Runs the diet planner's statements on schedule, where each row logs one food in one meal, with
 * its amount and seven nutrient totals. A row's meal is the one meal column from mealColumn() that
 * is filled, so every read, removal and lookup of a meal adds othersEmpty() to require the other
 * columns to be NULL. meal, remove and daySums find rows by the date text the user saw. findByDay
 * and the ordering of recentFoods use the date value in dRepDate, and add() writes both. addAll()
 * wraps add() in one transaction; every other method runs a single statement.
 */
#include "data/FoodLogStore.h"

#include "core/DayText.h"
#include "data/Database.h"
#include "data/Sql.h"

namespace {

// "morning_food IS NULL AND ..." for the two meal columns other than the slot's.
QString othersEmpty(MealSlot slot)
{
    QStringList parts;
    for (MealSlot other : allMealSlots) {
        if (other != slot)
            parts << mealColumn(other) + QStringLiteral(" IS NULL");
    }
    return parts.join(QStringLiteral(" AND "));
}

std::optional<double> sum(const QSqlQuery& q, int index)
{
    const QVariant v = q.value(index);
    // SUM over no rows, or over only NULL values, returns NULL, which stays empty instead of
    // becoming 0.
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

void bindTotals(QSqlQuery& q, const Nutrients& t)
{
    q.bindValue(QStringLiteral(":fat"), t.fat);
    q.bindValue(QStringLiteral(":calories"), t.calories);
    q.bindValue(QStringLiteral(":protein"), t.protein);
    q.bindValue(QStringLiteral(":fibre"), t.fibre);
    q.bindValue(QStringLiteral(":carbohydrate"), t.carbohydrate);
    q.bindValue(QStringLiteral(":sodium"), t.sodium);
    q.bindValue(QStringLiteral(":cholesterol"), t.cholesterol);
}

} // namespace

Result<qint64> FoodLogStore::add(const ScheduleRow& row)
{
    QSqlQuery q(m_database.connection());
    // The slot picks which meal column the food goes into. The column name comes from mealColumn()
    // of the enum, and the food itself is bound as a value.
    const QString statement =
        QStringLiteral("INSERT INTO schedule (username, date, dRepDate, %1, amount, total_fat, "
                       "total_calories, total_protein, total_fibre, total_carbohydrate, "
                       "total_sodium, total_cholestorol) VALUES (:username, :date, :day, :food, "
                       ":amount, :fat, :calories, :protein, :fibre, :carbohydrate, :sodium, "
                       ":cholesterol)")
            .arg(mealColumn(row.slot));
    if (auto s = sql::prepare(q, statement); !s)
        return Error{s.error()};
    q.bindValue(QStringLiteral(":username"), row.username);
    q.bindValue(QStringLiteral(":date"), row.dateText);
    // :date gets the text shown to the user and :day the date value kept in dRepDate; both
    // describe the same day, and different methods read each one.
    q.bindValue(QStringLiteral(":day"), daytext::dateValue(row.day));
    q.bindValue(QStringLiteral(":food"), row.food);
    q.bindValue(QStringLiteral(":amount"), row.amount);
    bindTotals(q, row.totals);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    return q.lastInsertId().toLongLong();
}

Status FoodLogStore::addAll(const QList<ScheduleRow>& rows)
{
    return m_database.transaction([&]() -> Status {
        for (const ScheduleRow& row : rows) {
            // The first failing row ends the loop and its error becomes the lambda's status, so
            // later rows are not tried.
            if (auto added = add(row); !added)
                return Error{added.error()};
        }
        return {};
    });
}

Result<QStringList> FoodLogStore::recentFoods(const QString& username, int count) const
{
    // Walks the (username, dRepDate) index backwards and stops at the count, so a
    // long log costs no more than its last days.
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // COALESCE gives the food of whichever meal column is filled. Within one dRepDate,
    // schedule_number puts the newest row first.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT COALESCE(morning_food, midday_food, "
                                                "evening_food) FROM schedule WHERE username = ? "
                                                "ORDER BY dRepDate DESC, schedule_number DESC"));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QStringList foods;
    QStringList seen; // letter case ignored, as the dictionary finds a name
    // Stops as soon as count distinct foods are collected. For a count of 0 or less the size test
    // fails first, so no row is read and the list is empty.
    while (foods.size() < count && q.next()) {
        const QString food = q.value(0).toString();
        const QString key = food.toCaseFolded();
        // Blank foods are skipped, and so is a food already taken in any letter case. Rows arrive
        // newest first, so with "Apple" logged after "apple" only "Apple" is kept.
        if (food.trimmed().isEmpty() || seen.contains(key))
            continue;
        seen << key;
        foods << food;
    }
    return foods;
}

Result<QList<LoggedFood>> FoodLogStore::meal(const QString& username, const QString& dateText,
                                             MealSlot slot, bool everyRow) const
{
    // everyRow example: two rows of toast with amount "2" give two entries; grouped, they give
    // one, placed where the first of them was logged.
    const QString col = mealColumn(slot);
    // Grouping by food and amount keeps one line per pair, in the order first logged.
    const QString statement =
        everyRow ? QStringLiteral("SELECT %1, amount FROM schedule WHERE username = ? AND date = ? "
                                  "AND %1 IS NOT NULL AND %2 ORDER BY schedule_number")
                       .arg(col, othersEmpty(slot))
                 : QStringLiteral("SELECT %1, amount FROM schedule WHERE username = ? AND date = ? "
                                  "AND %1 IS NOT NULL AND %2 GROUP BY %1, amount "
                                  "ORDER BY MIN(schedule_number)")
                       .arg(col, othersEmpty(slot));
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, statement); !s)
        return Error{s.error()};
    q.bindValue(0, username);
    q.bindValue(1, dateText);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<LoggedFood> foods;
    while (q.next()) {
        const QString food = q.value(0).toString();
        // An empty food text is dropped here as well, because IS NOT NULL lets "" through.
        if (food.isEmpty())
            continue;
        const QVariant amount = q.value(1);
        foods.append(LoggedFood{food, amount.isNull() ? QString() : amount.toString()});
    }
    return foods;
}

Result<int> FoodLogStore::remove(const QString& username, const QString& dateText, MealSlot slot,
                                 const QString& food)
{
    QSqlQuery q(m_database.connection());
    // The food is matched exactly, so every row of that food in that meal and date text is
    // removed, whatever its amount.
    if (auto s = sql::prepare(q, QStringLiteral("DELETE FROM schedule WHERE username = ? AND "
                                                "date = ? AND %1 = ? AND %2")
                                     .arg(mealColumn(slot), othersEmpty(slot)));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    q.bindValue(1, dateText);
    q.bindValue(2, food);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // Gives 0 when nothing matched, and that is still a success.
    return q.numRowsAffected();
}

Result<std::optional<qint64>> FoodLogStore::findByDay(const QString& username, const QDate& day,
                                                      MealSlot slot, const QString& food) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // Looks up by dRepDate rather than by the date text. When the food was logged more than once,
    // the earliest schedule_number wins.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT schedule_number FROM schedule WHERE "
                                                "username = ? AND dRepDate = ? AND %1 = ? AND %2 "
                                                "ORDER BY schedule_number LIMIT 1")
                                     .arg(mealColumn(slot), othersEmpty(slot)));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    q.bindValue(1, daytext::dateValue(day));
    q.bindValue(2, food);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<qint64>();
    return std::optional<qint64>(q.value(0).toLongLong());
}

Status FoodLogStore::changeQuantity(qint64 scheduleNumber, const QString& amount,
                                    const Nutrients& totals)
{
    QSqlQuery q(m_database.connection());
    // Only the amount and the totals change; the row's food, meal and dates stay. An unknown
    // schedule_number updates nothing and still runs successfully.
    if (auto s = sql::prepare(
            q, QStringLiteral("UPDATE schedule SET amount = :amount, total_fat = :fat, "
                              "total_calories = :calories, total_protein = :protein, "
                              "total_fibre = :fibre, total_carbohydrate = :carbohydrate, "
                              "total_sodium = :sodium, total_cholestorol = :cholesterol "
                              "WHERE schedule_number = :number"));
        !s)
        return s;
    q.bindValue(QStringLiteral(":amount"), amount);
    bindTotals(q, totals);
    q.bindValue(QStringLiteral(":number"), scheduleNumber);
    return sql::run(q);
}

Result<DaySums> FoodLogStore::daySums(const QString& username, const QString& dateText) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(
            q, QStringLiteral("SELECT SUM(total_fat), SUM(total_calories), SUM(total_protein), "
                              "SUM(total_carbohydrate), SUM(total_fibre), SUM(total_sodium), "
                              "SUM(total_cholestorol) FROM schedule "
                              "WHERE username = ? AND date = ?"));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    q.bindValue(1, dateText);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    DaySums sums;
    // An aggregate without GROUP BY returns one row even when nothing was logged that day; its
    // sums are then NULL and stay empty.
    if (q.next()) {
        sums.fat = sum(q, 0);
        sums.calories = sum(q, 1);
        sums.protein = sum(q, 2);
        sums.carbohydrate = sum(q, 3);
        sums.fibre = sum(q, 4);
        sums.sodium = sum(q, 5);
        sums.cholesterol = sum(q, 6);
    }
    return sums;
}
