/*
 * Reads the exercise catalogue (Category and choices) and a user's planned days, and writes or
 * deletes planned rows. Each method runs its own prepared statement on the Database's connection.
 * A failed prepare or run becomes an Error carrying the statement's message, never a partial
 * result. Scheduling and removal go through Database::transaction so a Dates row and its tTime row
 * are handled together. Scheduling also checks, inside that transaction, that the day does not
 * already hold the exercise.
 */
#include "data/ExerciseStore.h"

#include "core/DayText.h"
#include "data/Database.h"
#include "data/ExerciseTime.h"
#include "data/Sql.h"

namespace {

// Reads the six choices columns by name, so it serves any SELECT that names cID, catID, cName,
// cTitle, cDesc and cPic, whatever their order.
Exercise exerciseOf(const QSqlQuery& q)
{
    Exercise e;
    e.cId = q.value(QStringLiteral("cID")).toLongLong();
    e.catId = q.value(QStringLiteral("catID")).toLongLong();
    e.name = sql::text(q, "cName");
    e.title = sql::text(q, "cTitle");
    e.description = sql::text(q, "cDesc");
    e.picture = sql::text(q, "cPic");
    return e;
}

} // namespace

Result<QList<ExerciseCategory>> ExerciseStore::categories() const
{
    QSqlQuery q(m_database.connection());
    if (auto s =
            sql::prepare(q, QStringLiteral("SELECT catID, cName FROM Category ORDER BY catID"));
        !s)
        return Error{s.error()};
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<ExerciseCategory> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), sql::text(q, "cName")});
    return out;
}

Result<QList<Exercise>> ExerciseStore::exercises(qint64 catId) const
{
    QSqlQuery q(m_database.connection());
    if (auto s =
            sql::prepare(q, QStringLiteral("SELECT cID, catID, cName, cTitle, cDesc, cPic "
                                           "FROM choices WHERE catID = ? ORDER BY cName, cID"));
        !s)
        return Error{s.error()};
    q.bindValue(0, catId);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<Exercise> out;
    while (q.next())
        out.append(exerciseOf(q));
    return out;
}

Result<std::optional<Exercise>> ExerciseStore::exercise(qint64 cId) const
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(q, QStringLiteral("SELECT cID, catID, cName, cTitle, cDesc, cPic "
                                                "FROM choices WHERE cID = ?"));
        !s)
        return Error{s.error()};
    q.bindValue(0, cId);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // An unknown cID is not an error: the result succeeds with an empty optional, so callers can
    // tell an absent exercise from a failed query.
    if (!q.next())
        return std::optional<Exercise>();
    return std::optional<Exercise>(exerciseOf(q));
}

QString ExerciseStore::duplicateText()
{
    return QStringLiteral("You cannot choose the same exercise, twice in the same day");
}

Result<QList<ScheduledExercise>> ExerciseStore::day(qint64 userId, const QDate& day) const
{
    // For each Dates row, the subquery takes the tTime row with the lowest tID; when there is none
    // it yields NULL, which becomes the empty time text. The inner join leaves out any Dates row
    // whose cID has no choices row.
    QSqlQuery q(m_database.connection());
    // By UserID on the (uID, dDate, cID) index: a renamed account keeps its days.
    if (auto s = sql::prepare(
            q, QStringLiteral(
                   "SELECT Dates.dID, Dates.cID, choices.cName, "
                   "(SELECT tTime.tTime FROM tTime WHERE tTime.dID = Dates.dID ORDER BY tTime.tID "
                   "LIMIT 1) AS tTime "
                   "FROM Dates INNER JOIN choices ON choices.cID = Dates.cID "
                   "WHERE Dates.uID = ? AND Dates.dDate = ? ORDER BY Dates.dID"));
        !s)
        return Error{s.error()};
    q.bindValue(0, userId);
    // dDate is matched against the same date value that schedule() writes, so a day is found only
    // in that form.
    q.bindValue(1, daytext::dateValue(day));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<ScheduledExercise> out;
    while (q.next()) {
        out.append({q.value(0).toLongLong(), q.value(1).toLongLong(), sql::text(q, "cName"),
                    sql::text(q, "tTime")});
    }
    return out;
}

Result<qint64> ExerciseStore::schedule(const NewScheduledExercise& entry)
{
    // The time is checked before the day and before any statement runs. "7:30 PM" passes and reads
    // as 19:30, while "19:30" or "7:30 pm" return the error with no row written.
    const auto time = exercisetime::toTime(entry.time);
    if (!time)
        return Error{QStringLiteral("\"%1\" is not a time of day.").arg(entry.time)};
    if (!entry.day.isValid())
        return Error{QStringLiteral("No day is selected.")};
    // Set inside the transaction once the Dates insert has run; it is returned only when the whole
    // transaction reports success.
    qint64 dId = 0;
    const QString dayValue = daytext::dateValue(entry.day);
    const Status s = m_database.transaction([&]() -> Status {
        // A day holds each exercise once, whatever list the caller has seen.
        QSqlQuery taken(m_database.connection());
        if (auto p = sql::prepare(taken, QStringLiteral("SELECT 1 FROM Dates WHERE uID = ? AND "
                                                        "dDate = ? AND cID = ? LIMIT 1"));
            !p)
            return p;
        taken.addBindValue(entry.userId);
        taken.addBindValue(dayValue);
        taken.addBindValue(entry.cId);
        if (auto r = sql::run(taken); !r)
            return r;
        if (taken.next())
            return Error{duplicateText()};

        QSqlQuery q(m_database.connection());
        if (auto p = sql::prepare(q, QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, "
                                                    "username) VALUES (?, ?, ?, ?, ?)"));
            !p)
            return p;
        q.addBindValue(dayValue);
        q.addBindValue(dayValue);
        q.addBindValue(entry.cId);
        q.addBindValue(entry.userId);
        q.addBindValue(entry.username);
        if (auto r = sql::run(q); !r)
            return r;
        dId = q.lastInsertId().toLongLong();

        QSqlQuery t(m_database.connection());
        if (auto p = sql::prepare(
                t, QStringLiteral(
                       "INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES (?, ?, ?, ?)"));
            !p)
            return p;
        // tTime keeps both forms: the picker text as typed goes in tTime and the 24-hour text in
        // tRepTime, so "7:30 PM" is stored beside "19:30:00".
        t.addBindValue(entry.time);
        t.addBindValue(exercisetime::repTime(*time));
        t.addBindValue(entry.cId);
        t.addBindValue(dId);
        return sql::run(t);
    });
    if (!s)
        return Error{s.error()};
    return dId;
}

Status ExerciseStore::remove(qint64 dId)
{
    // The tTime rows of the dID are deleted before its Dates row, both in one transaction. A dID
    // with no rows deletes nothing and still succeeds.
    return m_database.transaction([&]() -> Status {
        for (const char* statement :
             {"DELETE FROM tTime WHERE dID = ?", "DELETE FROM Dates WHERE dID = ?"}) {
            QSqlQuery q(m_database.connection());
            if (auto p = sql::prepare(q, QLatin1String(statement)); !p)
                return p;
            q.bindValue(0, dId);
            if (auto r = sql::run(q); !r)
                return r;
        }
        return {};
    });
}
