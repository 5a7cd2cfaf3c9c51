/*
 * Reads one account's rows for a personal export, each as an ExportTable of column names and raw
 * values. Every public read hands one statement, with a single placeholder for the log-in name, to
 * select. select runs it forward-only, copies the result's column names, then each row, keeping
 * nulls as invalid QVariants. profile then removes the password column from its table; the other
 * reads return select's table unchanged. A failure at prepare, at run or while stepping through
 * rows comes back as an Error, never as a partial table.
 */
#include "data/MyDataStore.h"

#include "data/Database.h"
#include "data/Sql.h"

#include <QSqlRecord>

// The username is bound once, by position, so the statement must carry one ? for it.
Result<ExportTable> MyDataStore::select(const QString& statement, const QString& username) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, statement); !s)
        return Error{s.error()};
    q.addBindValue(username);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    ExportTable table;
    // The record is read before the first next(), so the header is filled even when no row matches
    // and an empty export still has its columns.
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        table.columns << record.fieldName(i);
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << (q.isNull(i) ? QVariant() : q.value(i));
        table.rows.append(row);
    }
    // next() returning false looks the same at the end of the rows and on a step error; this check
    // keeps a failed read from passing as a short table.
    if (q.lastError().isValid())
        return sql::errorOf(q);
    return table;
}

Result<ExportTable> MyDataStore::profile(const QString& username) const
{
    // The account's row, then its target weight of the Trends tab (none: empty).
    auto table = select(QStringLiteral("SELECT u.*, t.target AS target_weight FROM UserInfo u "
                                       "LEFT JOIN weight_target t ON t.UserID = u.UserID "
                                       "WHERE u.username = ? LIMIT 1"),
                        username);
    if (!table)
        return table;
    // The hash is dropped here, by name, so a column added later still leaves it out.
    ExportTable& t = table.value();
    // With columns UserID, username, password, …, index 2 is removed from the header and from
    // every row, so each row stays aligned with its header; with no such column nothing changes.
    const qsizetype at = t.columns.indexOf(QStringLiteral("password"));
    if (at >= 0) {
        t.columns.removeAt(at);
        for (QVariantList& row : t.rows)
            row.removeAt(at);
    }
    return table;
}

// A schedule row holds its food in one slot column. The CASE tests morning, midday, evening in the
// same order COALESCE uses for the name, so slot and food always agree. The MIN(rowid) subquery
// joins a single dictionary row, so a duplicated food name still gives one export row per log
// entry.
Result<ExportTable> MyDataStore::foodLog(const QString& username) const
{
    // The first dictionary row of a name is the one every window shows.
    return select(
        QStringLiteral("SELECT s.dRepDate AS day, "
                       "CASE WHEN s.morning_food IS NOT NULL THEN 'morning' "
                       "WHEN s.midday_food IS NOT NULL THEN 'midday' ELSE 'evening' END AS slot, "
                       "COALESCE(s.morning_food, s.midday_food, s.evening_food) AS food, "
                       "s.amount AS quantity, f.amnt_per_serving AS serving, f.Scale AS unit, "
                       "f.calories, f.fat, f.protein, f.Carbohydrate AS carbohydrate, "
                       "f.Dietary_Fibre AS fibre, f.sodium, f.cholestorol AS cholesterol "
                       "FROM schedule s LEFT JOIN food_Dictionary f ON f.rowid = "
                       "(SELECT MIN(d.rowid) FROM food_Dictionary d WHERE d.name = "
                       "COALESCE(s.morning_food, s.midday_food, s.evening_food)) "
                       "WHERE s.username = ? "
                       "AND COALESCE(s.morning_food, s.midday_food, s.evening_food) IS NOT NULL "
                       "ORDER BY s.dRepDate, "
                       "CASE WHEN s.morning_food IS NOT NULL THEN 0 "
                       "WHEN s.midday_food IS NOT NULL THEN 1 ELSE 2 END, s.schedule_number"),
        username);
}

// rowid order keeps rows in the order they were written; the m/dd/yyyy text would not sort by day.
Result<ExportTable> MyDataStore::measurements(const QString& username) const
{
    return select(QStringLiteral("SELECT date AS day, weight, waist, hip, thigh, notes "
                                 "FROM calender_info WHERE UserName = ? ORDER BY rowid"),
                  username);
}

// The LEFT JOIN keeps an exercise whose catID matches no Category row, with an empty category;
// tRepTime then tID order the rows within a day.
Result<ExportTable> MyDataStore::exercises(const QString& username) const
{
    return select(QStringLiteral("SELECT e.dRepDate AS day, e.tTime AS time, e.cName AS exercise, "
                                 "c.cName AS category FROM ExerciseSchd e "
                                 "LEFT JOIN Category c ON c.catID = e.catID "
                                 "WHERE e.username = ? ORDER BY e.dRepDate, e.tRepTime, e.tID"),
                  username);
}
