/*
 * Answers the reminder pop-up's reads: the account it serves, the exercises that fall at one
 * minute of a day, and the foods of one meal of a day. user and userById both go through
 * firstUser, which returns the first row's UserID, username and popstatus, or an empty optional.
 * exercisesAt keeps one prepared query across calls and rebinds it each time, so it finishes the
 * query after reading. The other reads build a fresh query per call.
 */
#include "data/ReminderStore.h"

#include "core/DayText.h"
#include "data/Database.h"
#include "data/Sql.h"

ReminderStore::ReminderStore(Database& database) : m_database(database) {}

ReminderStore::~ReminderStore() = default;

Result<std::optional<ReminderUser>> ReminderStore::user(const QString& currentUser) const
{
    // With several accounts marked lastlogin = 1, the lowest UserID wins.
    if (currentUser.isEmpty())
        return firstUser(QStringLiteral("SELECT UserID, username, popstatus FROM UserInfo "
                                        "WHERE lastlogin = 1 ORDER BY UserID LIMIT 1"),
                         QVariant());
    return firstUser(QStringLiteral("SELECT UserID, username, popstatus FROM UserInfo "
                                    "WHERE username = ? ORDER BY UserID LIMIT 1"),
                     currentUser);
}

Result<std::optional<ReminderUser>> ReminderStore::userById(qint64 userId) const
{
    return firstUser(
        QStringLiteral("SELECT UserID, username, popstatus FROM UserInfo WHERE UserID = ?"),
        userId);
}

Result<std::optional<ReminderUser>> ReminderStore::firstUser(const QString& statement,
                                                             const QVariant& value) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    if (auto s = sql::prepare(q, statement); !s)
        return Error{s.error()};
    // An invalid value stands for a statement with no placeholder, as in the last-login read, so
    // nothing is bound.
    if (value.isValid())
        q.bindValue(0, value);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<ReminderUser>{};
    ReminderUser found;
    found.userId = q.value(0).toLongLong();
    found.username = q.value(1).toString();
    found.popstatus = q.value(2).toInt();
    return std::optional<ReminderUser>{found};
}

Result<QList<PlannedExercise>>
ReminderStore::exercisesAt(const ReminderUser& user, const QDate& day, const QTime& minute) const
{
    // The scheduler writes both the account's number and its log-in name (which
    // follows a rename) into Dates; the name leads to the day through an index.
    if (!m_exercisesAt) {
        // The query is kept only once preparing succeeds, so a failed prepare is tried again on
        // the next call.
        auto prepared = std::make_unique<QSqlQuery>(m_database.connection());
        prepared->setForwardOnly(true);
        if (auto s = sql::prepare(
                *prepared,
                QStringLiteral(
                    "SELECT tTime.tTime, tTime.tRepTime, choices.cName FROM Dates "
                    "INNER JOIN tTime ON tTime.dID = Dates.dID "
                    "LEFT JOIN choices ON choices.cID = tTime.cID "
                    "WHERE Dates.username = ? AND Dates.dRepDate = ? AND Dates.uID = ? "
                    "AND substr(tTime.tRepTime, 1, 5) = ? ORDER BY Dates.dID, tTime.tID"));
            !s)
            return Error{s.error()};
        m_exercisesAt = std::move(prepared);
    }
    QSqlQuery& q = *m_exercisesAt;
    // Binding by position replaces the previous call's values on the kept statement.
    q.bindValue(0, user.username);
    q.bindValue(1, daytext::dateValue(day));
    q.bindValue(2, user.userId);
    // The minute is matched against the first five characters of tRepTime: at 19:30:42 the bound
    // text is "19:30", which matches a stored "19:30:00".
    q.bindValue(3, minute.toString(QStringLiteral("HH:mm")));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<PlannedExercise> exercises;
    while (q.next()) {
        exercises.append(
            PlannedExercise{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }
    // Done with the rows: a statement left open would hold its read transaction.
    q.finish();
    return exercises;
}

Result<QStringList> ReminderStore::mealFoods(const QString& username, const QString& dateText,
                                             MealSlot slot) const
{
    QSqlQuery q(m_database.connection());
    q.setForwardOnly(true);
    // %1 is the column from mealColumn, so only its three fixed names reach the statement text.
    // Rows whose column is null or empty hold no food of this meal and are skipped.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT %1 FROM schedule WHERE username = ? AND "
                                                "date = ? AND %1 IS NOT NULL AND %1 <> '' "
                                                "ORDER BY schedule_number")
                                     .arg(mealColumn(slot)));
        !s)
        return Error{s.error()};
    q.bindValue(0, username);
    // This matches the stored date text, not dRepDate, so dateText must use the same "1/05/2006"
    // form.
    q.bindValue(1, dateText);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QStringList foods;
    while (q.next())
        foods << q.value(0).toString();
    return foods;
}
