#pragma once

#include "accounts/AccountForm.h"
#include "accounts/BodySex.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Daily limits suggested from the body profile: resting energy by the
// Mifflin–St Jeor equation times an activity factor, a calorie limit by the
// account's goal, and a protein, fat and carbohydrate split. The account keeps
// pounds, feet and inches; the equation wants kilograms and centimetres, so the
// figures are converted here with the converter boxes' own factors.
namespace limitsuggestion {

enum class Activity { Sedentary, LightlyActive, ModeratelyActive, VeryActive };

const QList<Activity>& activities(); // in the order the dialog offers them
double factor(Activity activity);    // 1.2, 1.375, 1.55, 1.725
QString activityName(Activity activity);

// 10 × kg + 6.25 × cm − 5 × age, + 5 for men, − 161 for women; kcal a day.
double restingEnergy(double kilograms, double centimetres, double years, BodySex sex);
// The same from the units the account keeps.
double restingEnergyFromPounds(double pounds, double heightInches, double years, BodySex sex);

// What an account's goal asks of the calories.
enum class Aim { Lose, Gain, Keep };
struct GoalPlan {
    Aim aim = Aim::Keep;
    bool buildsMuscle = false; // 1.2 g of protein per kg instead of 0.8
    friend bool operator==(const GoalPlan&, const GoalPlan&) = default;
};
// "Lose Weight" loses; "Gain Weight" and "Build Bulk" gain; "Tone" and
// "General Health" keep. "Build Bulk" and "Tone" build muscle. None for a word
// not in the goals list.
std::optional<GoalPlan> planOf(const QString& goal);

// The day's energy rounded to whole kcal, then by the aim: 500 less, never below
// 1,500 for men or 1,200 for women; 300 more; or the same.
qint64 calorieLimit(double dailyEnergy, Aim aim, BodySex sex);
qint64 calorieFloor(BodySex sex);

struct Macros {
    qint64 protein = 0; // grams
    qint64 fat = 0;
    qint64 carbohydrate = 0;
    friend bool operator==(const Macros&, const Macros&) = default;
};
// Protein 0.8 (or 1.2) g per kg, fat 30 % of the calories ÷ 9, carbohydrate
// what the rounded protein and fat leave ÷ 4 (never below 0); whole grams.
Macros split(qint64 calories, double kilograms, bool buildsMuscle);

struct Suggestion {
    double restingEnergy = 0;
    double dailyEnergy = 0;
    qint64 calories = 0;
    Macros macros;
    QString formula; // the working in words, as the dialog shows it
};

// A suggestion, or the reasons there is none, each naming its box.
struct Outcome {
    std::optional<Suggestion> suggestion;
    QStringList problems;
};

// From the form as it stands: age, sex, weight, height and the goal of the
// sex's frame. Checks every input and names each one missing or invalid.
Outcome suggest(const AccountForm& form, Activity activity);

} // namespace limitsuggestion
