/*
 * Reads what the trends view plots for one user, and writes or clears that user's target weight.
 * The reads are the dated weighings from calender_info, the daily food totals from schedule over a
 * range, and the account's calorie limit and target weight. Each method prepares, binds and runs
 * one statement, and a failure is handed on as the store sentence. Rows whose day or number cannot
 * be read are skipped, not reported.
 */
#include "data/TrendStore.h"

#include "core/DayText.h"
#include "data/Database.h"
#include "data/Sql.h"

#include <algorithm>

namespace {

// "1/05/2006" (month without, day with a leading zero) as a date; QDate's
// format parser costs more than the whole read of ten years.
QDate fromDateText(const QString& text)
{
    // Both slashes must be found; a text with one slash or none gives an invalid date.
    const qsizetype first = text.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'/', first + 1);
    if (second < 0)
        return {};
    bool okMonth = false;
    bool okDay = false;
    bool okYear = false;
    // toInt fails on an empty part, so "/5/2006" is rejected.
    const int month = QStringView(text).left(first).toInt(&okMonth);
    const int day = QStringView(text).mid(first + 1, second - first - 1).toInt(&okDay);
    // Trimming lets spaces around the year pass.
    const int year = QStringView(text).mid(second + 1).trimmed().toInt(&okYear);
    if (!okMonth || !okDay || !okYear)
        return {};
    // "1/05/2006" gives month 1, day 5, year 2006. An impossible day such as 2/30/2006 gives an
    // invalid QDate, which the caller drops.
    return QDate(year, month, day);
}

} // namespace

Result<QList<DayWeight>> TrendStore::weights(const QString& username) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // The (UserName, date) index gives the rows of one date text in rowid order.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT date, weight FROM calender_info WHERE "
                                                "UserName = ? AND weight > 0 ORDER BY date"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<DayWeight> rows;
    while (q.next()) {
        const QDate day = fromDateText(q.value(0).toString());
        bool ok = false;
        // The weight must parse as a number and be above zero. A text that is not a number fails
        // ok.
        const double weight = q.value(1).toDouble(&ok);
        // A row whose date or weight cannot be read is no weighing.
        if (day.isValid() && ok && weight > 0)
            rows.append({day, weight});
    }
    // next() returns false both at the end and on an error; lastError tells the two apart.
    if (q.lastError().isValid())
        return Error{sql::errorOf(q).text};
    // ORDER BY date sorts the text, where "10/1/2006" comes before "2/1/2006". This sort puts the
    // parsed days in order, and because it is stable, the rows of one day keep the order they were
    // read in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.day < b.day; });
    return rows;
}

Result<QList<DayIntake>> TrendStore::intakes(const QString& username, const QDate& from,
                                             const QDate& to) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // The (username, dRepDate) index walks the range in day order: no sort.
    if (auto s = sql::prepare(
            q, QStringLiteral("SELECT dRepDate, SUM(total_calories), SUM(total_fat), "
                              "SUM(total_protein), SUM(total_carbohydrate) FROM schedule "
                              "WHERE username = ? AND dRepDate >= ? AND dRepDate <= ? "
                              "GROUP BY dRepDate ORDER BY dRepDate"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    // An invalid from binds "0000-01-01" as the lower bound of the text comparison.
    q.addBindValue(from.isValid() ? daytext::dateValue(from) : QStringLiteral("0000-01-01"));
    q.addBindValue(daytext::dateValue(to));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<DayIntake> days;
    while (q.next()) {
        const QDate day = daytext::fromDateValue(q.value(0).toString());
        if (!day.isValid())
            continue;
        days.append({day, q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                     q.value(4).toDouble()});
    }
    if (q.lastError().isValid())
        return Error{sql::errorOf(q).text};
    return days;
}

Result<std::optional<TrendSettings>> TrendStore::settings(const QString& username) const
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(q, QStringLiteral("SELECT u.calorie_limit, t.target FROM UserInfo u "
                                                "LEFT JOIN weight_target t ON t.UserID = u.UserID "
                                                "WHERE u.username = ?"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // A missing account gives an empty optional rather than an error, so a caller can tell it
    // apart from a failed read.
    if (!q.next())
        return std::optional<TrendSettings>();
    TrendSettings found;
    found.calorieLimit = q.value(0).isNull() ? QString() : q.value(0).toString();
    bool ok = false;
    // The LEFT JOIN leaves target Null when no target is set; only a positive number becomes
    // targetWeight.
    const double target = q.value(1).toDouble(&ok);
    if (!q.value(1).isNull() && ok && target > 0)
        found.targetWeight = target;
    return std::optional<TrendSettings>(found);
}

Status TrendStore::setTargetWeight(const QString& username, std::optional<double> target)
{
    QSqlQuery q(m_database.connection());
    // INSERT OR REPLACE on the UserID key keeps one target per account. The SELECT finds the
    // account by name, so an unknown name inserts nothing.
    const QString statement =
        target ? QStringLiteral("INSERT OR REPLACE INTO weight_target (UserID, target) "
                                "SELECT UserID, ? FROM UserInfo WHERE username = ?")
               : QStringLiteral("DELETE FROM weight_target WHERE UserID IN "
                                "(SELECT UserID FROM UserInfo WHERE username = ?)");
    if (auto s = sql::prepare(q, statement); !s)
        return s;
    // Values are bound in placeholder order: the target first, then the name.
    if (target)
        q.addBindValue(*target);
    q.addBindValue(username);
    if (auto s = sql::run(q); !s)
        return s;
    // Only setting a target checks the count. Clearing a target that was never set is not an
    // error.
    if (target && q.numRowsAffected() < 1)
        return Error{QStringLiteral("The account \"%1\" was not found; the target weight was "
                                    "not saved.")
                         .arg(username)};
    return {};
}
