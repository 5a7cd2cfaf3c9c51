#pragma once

#include "data/Nutrients.h"
#include "data/ReportStore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// One of the seven values as the reports show it, in the summary tab's order
// and with its units.
struct NutrientColumn {
    const char* caption; // "Carbohydrates"
    const char* heading; // "Carbs", short enough for a column of the food table
    const char* csvName; // "fat"
    const char* unit;    // "g", "mg" or none
    double Nutrients::*value;
};

inline constexpr std::array<NutrientColumn, 7> nutrientColumns{{
    {"Fat", "Fat", "fat", "g", &Nutrients::fat},
    {"Calories", "Calories", "calories", "", &Nutrients::calories},
    {"Proteins", "Protein", "protein", "g", &Nutrients::protein},
    {"Carbohydrates", "Carbs", "carbohydrate", "g", &Nutrients::carbohydrate},
    {"Dietary Fibre", "Fibre", "fibre", "g", &Nutrients::fibre},
    {"Sodium", "Sodium", "sodium", "mg", &Nutrients::sodium},
    {"Cholesterol", "Cholest.", "cholesterol", "mg", &Nutrients::cholesterol},
}};

// A day of the food report: its foods, meal by meal, and the day's totals.
struct FoodReportDay {
    QDate day;
    QList<FoodReportRow> rows; // morning, midday, evening, each in the order logged
    Nutrients totals;
};

// The food report of one user over a range: the days with logged food, the
// range's totals and the daily averages over those days.
struct FoodReport {
    QString user;
    QDate first;
    QDate last;
    QList<FoodReportDay> days;
    Nutrients totals;

    // The days that have logged food; the averages are taken over them.
    int loggedDays() const { return static_cast<int>(days.size()); }
    Nutrients averages() const;

    // Groups the store's rows (already in report order) by day and sums them.
    static FoodReport build(const QString& user, const QDate& first, const QDate& last,
                            const QList<FoodReportRow>& rows);
};

// The text of a meal slot as the reports write it: "Morning", "Midday", "Evening".
QString mealName(MealSlot slot);
