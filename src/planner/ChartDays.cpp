/*
 * Converts calendar days to axis times and back in whole-day arithmetic, and thins long lines by
 * pixel column through columnOf. dayAt undoes axisTime.
 */
#include "planner/ChartDays.h"

#include <algorithm>
#include <cmath>

namespace chartdays {

namespace {

constexpr qint64 julianDayOf1970 = 2440588;

} // namespace

qreal axisTime(const QDate& day)
{
    // Example: a day three days past the 1970 count gives (3 + 0.5) × 86,400,000 = 302,400,000,
    // and dayAt floors 3.5 back to 3.
    return (static_cast<qreal>(day.toJulianDay() - julianDayOf1970) + 0.5) * msPerDay;
}

QDate dayAt(qreal time)
{
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(time / msPerDay)) + julianDayOf1970);
}

QDateTime axisDate(qreal time)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time), Qt::UTC);
}

int columnOf(qreal x, qreal from, qreal to, int columns)
{
    // The span is kept at least 1 so the division cannot blow up. The clamp puts times outside the
    // range into the end columns: x = 100 of 0–100 in 10 columns gives 10, clamped to 9.
    const qreal span = std::max<qreal>(1, to - from);
    return std::clamp(static_cast<int>((x - from) / span * columns), 0, columns - 1);
}

QList<QPointF> thinned(const QList<QPointF>& line, qreal from, qreal to, int columns)
{
    if (line.size() <= 2 * columns)
        return line;
    QList<QPointF> kept;
    kept.reserve(2 * columns);
    int column = -1;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const int c = columnOf(line[i].x(), from, to, columns);
        const bool lastOfColumn =
            i + 1 == line.size() || columnOf(line[i + 1].x(), from, to, columns) != c;
        if (c != column || lastOfColumn)
            kept.append(line[i]);
        column = c;
    }
    return kept;
}

} // namespace chartdays
