#pragma once

#include "data/FoodLogStore.h"
#include "data/MealSlot.h"
#include "data/Nutrients.h"

#include <optional>

class Database;
class Messages;
struct PlannerDay;

// What every food logged on the food log goes through once its input checks
// passed, whichever way it was added: the day's limits asked about against the
// day's sums, and the row it is stored as.
class FoodLogRoad final {
public:
    FoodLogRoad(Database& database, Messages& messages) : m_database(database), m_messages(messages)
    {}

    // Asks every limit question that adding `adding` times the quantity to the
    // day raises; true when each was answered Yes (or none was asked). Without the
    // day's sums or the profile the limits cannot be checked: the failure is shown
    // and nothing is given back.
    std::optional<bool> limitsAccepted(const QString& user, const QString& dateText,
                                       const Nutrients& adding, double quantity, MealSlot slot);

    // The schedule row of a food logged on the day.
    static ScheduleRow row(const PlannerDay& day, MealSlot slot, const QString& food,
                           const QString& amount, const Nutrients& perServing);

private:
    Database& m_database;
    Messages& m_messages;
};
