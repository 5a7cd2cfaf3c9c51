/*
 * Writes report test rows straight into the schedule, Dates and tTime tables through prepared
 * queries on the Database's connection. addFood fills one meal's column of a schedule row with
 * totals given by the caller, addAppleAndMilk builds a fixed day from it, and addExercise inserts
 * a Dates row and then a tTime row tied to it.
 */
#include "ReportFixture.h"

#include "core/DayText.h"
#include "data/Database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace reportfixture {

namespace {

// QFAIL records the failure and returns from this helper only; the caller goes on after it.
void run(QSqlQuery& q)
{
    if (!q.exec())
        QFAIL(qPrintable(q.lastError().text()));
}

} // namespace

void addFood(Database& database, const QString& user, const QDate& day, MealSlot slot,
             const QString& food, const QString& amount, const Nutrients& totals)
{
    // Indexed by the slot's underlying value, so these names must stay in the order of MealSlot's
    // enumerators.
    static const char* const columns[] = {"morning_food", "midday_food", "evening_food"};
    QSqlQuery q(database.connection());
    // A column name cannot be bound, so the slot's column goes into the text; the other two meal
    // columns are not named in the insert.
    QVERIFY(q.prepare(
        QStringLiteral("INSERT INTO schedule (username, date, dRepDate, %1, amount, total_fat, "
                       "total_calories, total_protein, total_fibre, total_carbohydrate, "
                       "total_sodium, total_cholestorol) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)")
            .arg(QLatin1String(columns[static_cast<int>(slot)]))));
    q.addBindValue(user);
    q.addBindValue(daytext::dateText(day));
    q.addBindValue(daytext::dateValue(day));
    q.addBindValue(food);
    q.addBindValue(amount);
    q.addBindValue(totals.fat);
    q.addBindValue(totals.calories);
    q.addBindValue(totals.protein);
    q.addBindValue(totals.fibre);
    q.addBindValue(totals.carbohydrate);
    q.addBindValue(totals.sodium);
    q.addBindValue(totals.cholesterol);
    run(q);
}

void addAppleAndMilk(Database& database, const QString& user, const QDate& day)
{
    // Fields run fat, calories, protein, fibre, carbohydrate, sodium, cholesterol; the day's
    // sodium is 2 x 2 + 100 = 104.
    const Nutrients apple{0.3, 95, 0.5, 4.4, 25.1, 2, 0};
    const Nutrients milk{2.5, 120, 8, 0, 12, 100, 10};
    addFood(database, user, day, MealSlot::Morning, QStringLiteral("Apple"), QStringLiteral("2"),
            apple.times(2));
    addFood(database, user, day, MealSlot::Evening, QStringLiteral("Milk"), QStringLiteral("1"),
            milk.times(1));
}

void addExercise(Database& database, const QString& user, const QDate& day, const QString& time,
                 const QString& timeOfDay, int exercise)
{
    // Each user is an account of its own (a day holds each exercise once per account):
    // its UserID where the account exists, else a number made from the name.
    qint64 userId = 0;
    QSqlQuery account(database.connection());
    QVERIFY(account.prepare(QStringLiteral("SELECT UserID FROM UserInfo WHERE username = ?")));
    account.addBindValue(user);
    QVERIFY(account.exec());
    if (account.next()) {
        userId = account.value(0).toLongLong();
    } else {
        // With no account the id is a running hash of the lowercased name, id = (id * 31 + code) %
        // 1000003, so names differing only in case share one id.
        for (const QChar c : user.toLower())
            userId = (userId * 31 + c.unicode()) % 1000003;
    }
    QSqlQuery q(database.connection());
    QVERIFY(q.prepare(QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                                     "VALUES (?, ?, ?, ?, ?)")));
    q.addBindValue(daytext::dateValue(day));
    q.addBindValue(daytext::dateValue(day));
    q.addBindValue(exercise);
    q.addBindValue(userId);
    q.addBindValue(user);
    run(q);
    // The generated id of the Dates row just inserted; it ties the tTime row to its day.
    const QVariant dID = q.lastInsertId();
    QSqlQuery t(database.connection());
    QVERIFY(t.prepare(
        QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES (?, ?, ?, ?)")));
    t.addBindValue(time);
    t.addBindValue(timeOfDay);
    t.addBindValue(exercise);
    t.addBindValue(dID);
    run(t);
}

QString exerciseName(Database& database, int exercise)
{
    QSqlQuery q(database.connection());
    q.prepare(QStringLiteral("SELECT cName FROM choices WHERE cID = ?"));
    q.addBindValue(exercise);
    // With no choices row for that cID the text names the id, so a failed lookup still shows
    // plainly in a comparison.
    if (!q.exec() || !q.next())
        return QStringLiteral("<no exercise %1>").arg(exercise);
    return q.value(0).toString();
}

Nutrients fatAndCalories(double fat, double calories)
{
    // Fields other than fat and calories keep Nutrients' defaults, which the CSV test reads back
    // as 0.
    Nutrients n;
    n.fat = fat;
    n.calories = calories;
    return n;
}

} // namespace reportfixture
