#pragma once

#include "core/Result.h"
#include "data/DayRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// What the Trends tab keeps of an account: its calorie limit as stored and the
// target weight set on the tab.
struct TrendSettings {
    QString calorieLimit;
    std::optional<double> targetWeight;
};

// The reads of the Trends tab and its one write, the account's target weight.
class TrendStore final {
public:
    explicit TrendStore(Database& database) : m_database(database) {}

    // Every weighed day of the user (a weight above 0), in day order; a day with
    // two rows keeps the first row's weight first.
    Result<QList<DayWeight>> weights(const QString& username) const;

    // The sums of each day with food from `from` (an invalid date: the first day
    // logged) to `to`, in day order.
    Result<QList<DayIntake>> intakes(const QString& username, const QDate& from,
                                     const QDate& to) const;

    // None when there is no such account.
    Result<std::optional<TrendSettings>> settings(const QString& username) const;

    // A target of none clears it.
    Status setTargetWeight(const QString& username, std::optional<double> target);

private:
    Database& m_database;
};
