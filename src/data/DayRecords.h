#pragma once

#include <QDate>

// What the Trends tab reads of a day.

// One weighed day of a user.
struct DayWeight {
    QDate day;
    double weight = 0;
};

// What a day with food in the log sums to.
struct DayIntake {
    QDate day;
    double calories = 0;
    double fat = 0;
    double protein = 0;
    double carbohydrate = 0;
};
