#pragma once

#include "core/Result.h"
#include "data/MealSlot.h"
#include "data/Nutrients.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// One logged food as the food report lists it.
struct FoodReportRow {
    QDate day;
    MealSlot slot = MealSlot::Morning;
    QString food;
    QString amount; // as typed
    Nutrients totals;
};

// One scheduled exercise as the exercise report lists it.
struct ExerciseReportRow {
    QDate day;
    QString time;      // as the time picker wrote it: "7:30 AM"
    QString timeOfDay; // "07:30:00", the order within a day
    QString exercise;
};

// The reads of the reports: a user's rows between two days, both included, and
// whether the food log or the exercise schedule holds any row at all.
class ReportStore final {
public:
    explicit ReportStore(Database& database) : m_database(database) {}

    // By day, then morning, midday, evening, then in the order logged. A first
    // day after the last gives no row.
    Result<QList<FoodReportRow>> foods(const QString& username, const QDate& first,
                                       const QDate& last) const;

    // By day, then by time of day, then in the order scheduled.
    Result<QList<ExerciseReportRow>> exercises(const QString& username, const QDate& first,
                                               const QDate& last) const;

    // Any row of schedule, for any user and day.
    Result<bool> anyFood() const;
    // Any row of ExerciseSchd, for any user and day.
    Result<bool> anyExercise() const;

private:
    Result<bool> anyRow(const QString& statement) const;

    Database& m_database;
};
