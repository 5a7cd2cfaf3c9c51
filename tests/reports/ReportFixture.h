#pragma once

#include "data/MealSlot.h"
#include "data/Nutrients.h"

#include <QDate>
#include <QString>

class Database;

// Rows of the food log and the exercise schedule written straight into the
// tables, in the forms the planner and the scheduler store.
namespace reportfixture {

// One schedule row; the totals are the food's values times the amount.
void addFood(Database& database, const QString& user, const QDate& day, MealSlot slot,
             const QString& food, const QString& amount, const Nutrients& totals);

// Apple x 2 (fat 0.6, 190 calories) in the morning and Milk x 1 (fat 2.5,
// 120 calories) in the evening: fat 3.1 and 310 calories for the day.
void addAppleAndMilk(Database& database, const QString& user, const QDate& day);

// One Dates row and its tTime row: time as the picker writes it ("7:30 PM") and
// as a time of day ("19:30:00"); exercise is a cID of choices.
void addExercise(Database& database, const QString& user, const QDate& day, const QString& time,
                 const QString& timeOfDay, int exercise);

// The name choices gives the exercise.
QString exerciseName(Database& database, int exercise);

Nutrients fatAndCalories(double fat, double calories);

} // namespace reportfixture
