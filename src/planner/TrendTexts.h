#pragma once

#include "planner/WeightTrend.h"

#include <QString>

// The sentences the Trends tab shows, and a screen reader reads, of the trend.
namespace trendtexts {

// "Trend 176.4 lbs, down 0.8 lbs a week over 4 weeks".
QString summary(double latestTrend, std::optional<double> perWeek);

// Where the trend is heading against the target, as a plain sentence.
QString projection(const weighttrend::Projection& projection, double target);

// A weight to one decimal: "176.4", "180.0".
QString pounds(double weight);

} // namespace trendtexts
