/*
 * Turns weighed days into a smoothed daily trend, then reads a weekly rate and a target date off
 * that trend. smooth fills every calendar day from the first weighing to the last, and weighedDays
 * keeps only the days that have a weight. slopePerWeek fits a line to the trend of the recent
 * weighed days. project turns that rate and the latest trend into an arrival date, or a kind that
 * says why there is none. rangeStart gives the first day a display range covers.
 */
#include "planner/WeightTrend.h"

#include <algorithm>
#include <cmath>

namespace weighttrend {

QList<TrendDay> smooth(QList<DayWeight> weighed)
{
    QList<TrendDay> days;
    if (weighed.isEmpty())
        return days;
    // Stable: of two weights of one day, the first stays first.
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const DayWeight& a, const DayWeight& b) { return a.day < b.day; });
    const QDate first = weighed.first().day;
    days.reserve(first.daysTo(weighed.last().day) + 1);
    // The trend starts at the first weight, so the first day's trend equals its own weight.
    double trend = weighed.first().weight;
    qsizetype next = 0;
    for (QDate day = first; day <= weighed.last().day; day = day.addDays(1)) {
        TrendDay today{day, std::nullopt, trend};
        if (next < weighed.size() && weighed.at(next).day == day) {
            const double weight = weighed.at(next).weight;
            // A trend of 150 and a weight of 160 give a trend of 151.
            trend += smoothing * (weight - trend);
            today.weight = weight;
            today.trend = trend;
            // Skips any further weights of the same day, so only the first one moves the trend.
            while (next < weighed.size() && weighed.at(next).day == day)
                ++next;
        }
        days.append(today);
    }
    return days;
}

QList<TrendDay> weighedDays(const QList<TrendDay>& trend)
{
    QList<TrendDay> weighed;
    for (const TrendDay& day : trend) {
        if (day.weight)
            weighed.append(day);
    }
    return weighed;
}

std::optional<double> slopePerWeek(const QList<TrendDay>& trend)
{
    if (trend.isEmpty())
        return std::nullopt;
    // The list ends on the latest weighing; x counts days back from it.
    const QDate last = trend.last().day;
    double n = 0;
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumXY = 0;
    for (auto it = trend.crbegin(); it != trend.crend(); ++it) {
        const qint64 back = it->day.daysTo(last);
        // The days run in ascending order, so once one is 28 or more days back, every earlier day
        // is too; the window covers 0 to 27 days back.
        if (back >= slopeDays)
            break;
        if (!it->weight)
            continue;
        // The latest weighing sits at x 0 and earlier days are negative, so a falling trend gives
        // a negative slope.
        const double x = -static_cast<double>(back);
        n += 1;
        sumX += x;
        sumY += it->trend;
        sumXX += x * x;
        sumXY += x * it->trend;
    }
    const double spread = n * sumXX - sumX * sumX;
    // The spread is zero when every x is the same, and a slope cannot be fitted then.
    if (n < 2 || spread <= 0)
        return std::nullopt;
    // The fitted slope is per day; multiplying by 7 gives the change per week.
    return 7.0 * (n * sumXY - sumX * sumY) / spread;
}

Projection project(const QDate& latestDay, double latestTrend, std::optional<double> perWeek,
                   double target)
{
    const double distance = target - latestTrend;
    if (std::abs(distance) < 0.05)
        return {Projection::Kind::AtTarget, {}};
    if (!perWeek)
        return {Projection::Kind::NoRate, {}};
    // The rate is shown to a tenth of a pound: what shows as 0.0 is flat.
    if (std::abs(*perWeek) < 0.05)
        return {Projection::Kind::Flat, {}};
    // A target of 140, a trend of 150 and a rate of +0.5 move apart, so no date is given.
    if ((distance > 0) != (*perWeek > 0))
        return {Projection::Kind::WrongWay, {}};
    // A distance of -10 at -1 a week gives 70 days; partial days round up.
    const double days = std::ceil(distance * 7.0 / *perWeek);
    // More than 1830 days counts as too far.
    if (days > 5 * 366)
        return {Projection::Kind::TooFar, {}};
    return {Projection::Kind::OnDate, latestDay.addDays(static_cast<qint64>(days))};
}

QDate rangeStart(Range range, const QDate& today)
{
    // Today counts as the range's last day: "last 3 months" from 15 June is
    // 16 March to 15 June.
    switch (range) {
    case Range::LastThreeMonths:
        return today.addMonths(-3).addDays(1);
    case Range::LastSixMonths:
        return today.addMonths(-6).addDays(1);
    case Range::LastYear:
        return today.addYears(-1).addDays(1);
    case Range::All:
        break;
    }
    return {};
}

} // namespace weighttrend
