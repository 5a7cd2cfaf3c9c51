#pragma once

#include "core/DayText.h"
#include "data/AccountStore.h"
#include "data/Database.h"
#include "data/MealSlot.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Rows as the planner and the exercise scheduler write them, put straight
// into the tables: schedule with its date text ("1/05/2006"), Dates with ISO
// dates, tTime with the picker's text ("7:30 PM") and "HH:MM:SS".
namespace reminderfixture {

inline qint64 addUser(Database& database, const QString& username, int popstatus = 1,
                      int lastlogin = 0)
{
    UserProfile p;
    p.fname = QStringLiteral("Ann");
    p.lname = QStringLiteral("Lee");
    p.username = username;
    p.sex = QStringLiteral("Female");
    p.popstatus = popstatus;
    p.lastlogin = lastlogin;
    auto id = AccountStore(database).add(p);
    if (!id)
        qFatal("fixture account not added: %s", qPrintable(id.error()));
    return id.value();
}

inline qint64 runInsert(Database& database, const QString& statement, const QVariantList& values)
{
    QSqlQuery q(database.connection());
    if (!q.prepare(statement))
        qFatal("fixture statement: %s", qPrintable(q.lastError().text()));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        qFatal("fixture row not added: %s", qPrintable(q.lastError().text()));
    return q.lastInsertId().toLongLong();
}

// An exercise of the catalogue, found by name or added with a number of its own.
inline qint64 exercise(Database& database, const QString& name)
{
    QSqlQuery q(database.connection());
    q.prepare(QStringLiteral("SELECT cID FROM choices WHERE cName = ? ORDER BY cID"));
    q.addBindValue(name);
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    QSqlQuery max(database.connection());
    qint64 id = 9000;
    if (max.exec(QStringLiteral("SELECT MAX(cID) FROM choices")) && max.next())
        id = std::max<qint64>(id, max.value(0).toLongLong() + 1);
    runInsert(database, QStringLiteral("INSERT INTO choices (cID, catID, cName) VALUES (?, 1, ?)"),
              {id, name});
    return id;
}

// One exercise scheduled for a user on a day at a time: "7:30 PM" and "19:30:00".
inline void planExercise(Database& database, qint64 userId, const QString& username,
                         const QDate& day, const QString& time, const QString& repTime,
                         const QString& name)
{
    const qint64 cID = exercise(database, name);
    const QString iso = daytext::dateValue(day);
    const qint64 dID =
        runInsert(database,
                  QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {iso, iso, cID, userId, username});
    runInsert(database,
              QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES (?, ?, ?, ?)"),
              {time, repTime, cID, dID});
}

// One food logged in one meal of a day, as the food log adds it.
inline void planFood(Database& database, const QString& username, const QDate& day, MealSlot slot,
                     const QString& food)
{
    runInsert(database,
              QStringLiteral("INSERT INTO schedule (username, date, dRepDate, %1, amount, "
                             "total_calories) VALUES (?, ?, ?, ?, '1', 100)")
                  .arg(::mealColumn(slot)),
              {username, daytext::dateText(day), daytext::dateValue(day), food});
}

} // namespace reminderfixture
