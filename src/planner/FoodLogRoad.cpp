/*
 * Handles what comes after a food log entry's input checks: limitsAccepted reads the day's sums
 * and the user's profile, then asks LimitCheck's questions through Messages, and row turns a
 * picked food into the schedule row to store.
 */
#include "planner/FoodLogRoad.h"

#include "core/Messages.h"
#include "data/AccountStore.h"
#include "planner/DayTotals.h"
#include "planner/FoodLogChecks.h"
#include "planner/LimitCheck.h"
#include "planner/PlannerDay.h"

std::optional<bool> FoodLogRoad::limitsAccepted(const QString& user, const QString& dateText,
                                                const Nutrients& adding, double quantity,
                                                MealSlot slot)
{
    const auto sums = FoodLogStore(m_database).daySums(user, dateText);
    if (!sums) {
        m_messages.inform(sums.error(), MessageIcon::Critical);
        return std::nullopt;
    }
    const auto profile = AccountStore(m_database).find(user);
    if (!profile) {
        m_messages.inform(profile.error(), MessageIcon::Critical);
        return std::nullopt;
    }
    // When the user has no profile the limits keep DailyLimits' defaults.
    DailyLimits limits;
    if (profile.value()) {
        const UserProfile& p = *profile.value();
        limits = {p.calorieLimit, p.fatLimit, p.proteinLimit, p.carbsLimit};
    }
    bool proceed = true;
    // The day's sums are converted to nutrients so the questions weigh the food against the day as
    // it stands.
    const auto questions = LimitCheck::questions(
        {limits, DayTotals::asNutrients(sums.value()), adding, quantity, slot});
    for (const LimitQuestion& question : questions) {
        // Every question is asked; the food is logged only when each is answered Yes.
        if (!m_messages.ask(question.text, MessageIcon::Exclamation, MessageAnswer::No,
                            question.title))
            proceed = false;
    }
    return proceed;
}

ScheduleRow FoodLogRoad::row(const PlannerDay& day, MealSlot slot, const QString& food,
                             const QString& amount, const Nutrients& perServing)
{
    ScheduleRow row;
    row.username = day.user;
    row.dateText = day.texts.dateText;
    row.day = day.date;
    row.slot = slot;
    row.food = food;
    row.amount = amount;
    // Totals scale the per-serving values by the quantity FoodLogChecks reads from the amount
    // text, e.g. a quantity of 2 doubles each value.
    row.totals = perServing.times(FoodLogChecks::quantityOf(amount));
    return row;
}
