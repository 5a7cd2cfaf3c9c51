#pragma once

#include "data/DayRecords.h"

#include <QDate>
#include <QList>

#include <optional>

// The weight's course under the day-to-day noise: an exponentially smoothed
// moving average of the weighed days, its rate per week and where it is heading.
namespace weighttrend {

// Each day's trend moves a tenth of the way from yesterday's trend to today's weight.
inline constexpr double smoothing = 0.1;
// The rate is read off the trend of this many days up to the latest weighing.
inline constexpr int slopeDays = 28;

// One calendar day from the first weighing on: its weight, if the day was
// weighed, and the trend, carried unchanged across a day without a weight.
struct TrendDay {
    QDate day;
    std::optional<double> weight;
    double trend = 0;
};

// The trend of every day from the first weighed day to the last. The days come
// in any order; a day weighed twice counts with its first weight.
QList<TrendDay> smooth(QList<DayWeight> weighed);

// The weighed days of the trend (the points a chart draws), in order.
QList<TrendDay> weighedDays(const QList<TrendDay>& trend);

// The change of the trend per week: the least-squares slope of the trend on the
// weighed days of the last four weeks up to the latest weighing. None with fewer
// than two such days.
std::optional<double> slopePerWeek(const QList<TrendDay>& trend);

// Where the trend would meet the target at the rate it goes.
struct Projection {
    enum class Kind {
        AtTarget, // within a twentieth of a pound of it
        OnDate,   // reached on `date`
        WrongWay, // the trend moves away from the target
        Flat,     // the rate rounds to nothing at a tenth of a pound a week
        TooFar,   // more than five years away at this rate
        NoRate    // too few weighings to tell a rate
    };
    Kind kind = Kind::NoRate;
    QDate date;
};

Projection project(const QDate& latestDay, double latestTrend, std::optional<double> perWeek,
                   double target);

// The ranges the trend can be shown over.
enum class Range { LastThreeMonths, LastSixMonths, LastYear, All };

// The first day a range shows when today is `today`; an invalid date for All.
QDate rangeStart(Range range, const QDate& today);

} // namespace weighttrend
