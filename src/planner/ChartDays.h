#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPointF>

// Days placed on a chart's date axis, and lines thinned to the plot's pixels.
namespace chartdays {

inline constexpr qreal msPerDay = 24.0 * 3600 * 1000;

// A day on a date axis: its noon, so a day's point stands in the middle of it.
// Counted in whole days from 1970, never through the local time zone, whose
// look-up for each of ten years of days cost more than drawing them.
qreal axisTime(const QDate& day);
QDate dayAt(qreal time);

// The axes show days in UTC, as the times are counted.
QDateTime axisDate(qreal time);

// The pixel column a time falls in, of `columns` between `from` and `to`.
int columnOf(qreal x, qreal from, qreal to, int columns);

// A line of more vertices than twice the plot's pixel columns keeps the first
// and the last vertex of each column: it looks the same, and Qt Charts outlines
// the whole line again at each change, which for ten years of days took longer
// than anything else the Trends tab does. A shorter line comes back as it is.
QList<QPointF> thinned(const QList<QPointF>& line, qreal from, qreal to, int columns);

} // namespace chartdays
