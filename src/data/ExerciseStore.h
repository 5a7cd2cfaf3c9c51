#pragma once

#include "core/Result.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

struct ExerciseCategory {
    qint64 catId = 0;
    QString name;
};

// One exercise of the catalogue (a row of choices).
struct Exercise {
    qint64 cId = 0;
    qint64 catId = 0;
    QString name;
    QString title;
    QString description;
    QString picture; // cPic: a picture's name, or empty
};

// One exercise scheduled on a day for a user: its Dates row, the exercise and
// the time text of its tTime row (empty when that row is missing).
struct ScheduledExercise {
    qint64 dId = 0;
    qint64 cId = 0;
    QString name;
    QString time;
};

// What one scheduling writes: whose, which day, which exercise, at what time.
struct NewScheduledExercise {
    QString username;
    qint64 userId = 0;
    QDate day;
    qint64 cId = 0;
    QString time; // the picker's text, "7:30 PM"
};

// The statements of the exercise tables: the catalogue (Category, choices) and
// the days planned by each user (Dates with its tTime row).
class ExerciseStore final {
public:
    explicit ExerciseStore(Database& database) : m_database(database) {}

    // Every category in catID order.
    Result<QList<ExerciseCategory>> categories() const;
    // A category's exercises by name.
    Result<QList<Exercise>> exercises(qint64 catId) const;
    Result<std::optional<Exercise>> exercise(qint64 cId) const;

    // The account's exercises of the day in the order they were added. The
    // account is its UserID, which a rename leaves as it is.
    Result<QList<ScheduledExercise>> day(qint64 userId, const QDate& day) const;

    // Writes the Dates row and its tTime row in one transaction and gives back
    // the new dID. A time text that is not a picker time is refused, and so is a
    // second row of the same account, day and exercise (duplicateText()).
    Result<qint64> schedule(const NewScheduledExercise& entry);

    // Why a second row of one account, day and exercise is refused.
    static QString duplicateText();

    // Removes the Dates row and its tTime row in one transaction.
    Status remove(qint64 dId);

private:
    Database& m_database;
};
