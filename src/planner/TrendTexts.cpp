/*
 * Turns weight-trend figures into the sentences shown on the Trends tab: a weight to one decimal,
 * a summary of the latest trend and its weekly rate, and one sentence for each projection kind.
 */
#include "planner/TrendTexts.h"

#include "core/DayText.h"

#include <cmath>

namespace trendtexts {

QString pounds(double weight)
{
    // Fixed notation with one decimal rounds the value: 176.44 gives "176.4", and 180 gives
    // "180.0".
    return QString::number(weight, 'f', 1);
}

QString summary(double latestTrend, std::optional<double> perWeek)
{
    const QString trend = QStringLiteral("Trend %1 lbs").arg(pounds(latestTrend));
    if (!perWeek)
        return trend + QStringLiteral(", too few weighings in the last 4 weeks to tell a rate");
    // The rate as shown, to a tenth of a pound: what shows as 0.0 is steady.
    const double shown = std::round(*perWeek * 10) / 10;
    if (shown == 0)
        return trend + QStringLiteral(", steady over 4 weeks");
    return trend + QStringLiteral(", %1 %2 lbs a week over 4 weeks")
                       .arg(shown < 0 ? QStringLiteral("down") : QStringLiteral("up"),
                            pounds(std::abs(shown)));
}

QString projection(const weighttrend::Projection& projection, double target)
{
    using Kind = weighttrend::Projection::Kind;
    const QString goal = pounds(target);
    // NoRate, and any value outside the listed kinds, falls out of the switch to the final
    // sentence.
    switch (projection.kind) {
    case Kind::AtTarget:
        return QStringLiteral("The trend is at your target of %1 lbs.").arg(goal);
    case Kind::OnDate:
        return QStringLiteral("At this rate the trend reaches your target of %1 lbs on %2.")
            .arg(goal, daytext::dateText(projection.date));
    case Kind::WrongWay:
        return QStringLiteral("The trend is moving away from your target of %1 lbs, so it "
                              "gives no date to reach it.")
            .arg(goal);
    case Kind::Flat:
        return QStringLiteral("The trend is flat, so at this rate it will not reach your "
                              "target of %1 lbs.")
            .arg(goal);
    case Kind::TooFar:
        return QStringLiteral("At this rate the trend would take more than five years to reach "
                              "your target of %1 lbs.")
            .arg(goal);
    case Kind::NoRate:
        break;
    }
    return QStringLiteral("Weigh yourself on more days of the last 4 weeks to see when the trend "
                          "would reach your target of %1 lbs.")
        .arg(goal);
}

} // namespace trendtexts
