#pragma once

#include "core/Result.h"
#include "data/MealSlot.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <memory>
#include <optional>

class Database;
class QSqlQuery;

// The account the reminders work for.
struct ReminderUser {
    qint64 userId = 0;
    QString username;
    int popstatus = 0;
};

// One exercise planned at a time of day (a tTime row of a Dates row).
struct PlannedExercise {
    QString time;    // tTime as the time picker wrote it: "7:30 PM"
    QString repTime; // tRepTime: "19:30:00"
    QString name;    // cName of the exercise
};

// The reads of the reminder pop-up: its account, the exercises of a day at one
// minute, and the foods of one meal of a day.
class ReminderStore final {
public:
    explicit ReminderStore(Database& database);
    ~ReminderStore();
    Q_DISABLE_COPY_MOVE(ReminderStore)

    // The account of the log-in name; with an empty name, the account that
    // carries the last-login mark. No row gives an empty optional.
    Result<std::optional<ReminderUser>> user(const QString& currentUser) const;
    // The account of a UserID, as it is stored now (its log-in name may have changed).
    Result<std::optional<ReminderUser>> userById(qint64 userId) const;

    // The account's exercises of the day whose time falls in the minute of
    // `minute` (seconds ignored), in the order they were scheduled.
    Result<QList<PlannedExercise>> exercisesAt(const ReminderUser& user, const QDate& day,
                                               const QTime& minute) const;

    // The food names of one meal of the day (date text "1/05/2006"), in the
    // order they were added.
    Result<QStringList> mealFoods(const QString& username, const QString& dateText,
                                  MealSlot slot) const;

private:
    Result<std::optional<ReminderUser>> firstUser(const QString& statement,
                                                  const QVariant& value) const;

    Database& m_database;
    // The exercise read runs ten times a second: it is prepared once.
    mutable std::unique_ptr<QSqlQuery> m_exercisesAt;
};
