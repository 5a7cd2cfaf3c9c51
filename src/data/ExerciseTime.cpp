#include "data/ExerciseTime.h"

#include <QRegularExpression>

#include <algorithm>

namespace exercisetime {

QString pickerText(const QString& hour, const QString& minutes, const QString& amPm)
{
    return hour + u':' + minutes + u' ' + amPm;
}

std::optional<QTime> toTime(const QString& text)
{
    // \A and \z: "$" would let a final line break through.
    static const QRegularExpression form(
        QStringLiteral("\\A([1-9]|1[0-2]):([0-5][0-9]) (AM|PM)\\z"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt() % 12;
    if (m.captured(3) == QLatin1String("PM"))
        hour += 12;
    return QTime(hour, m.captured(2).toInt());
}

QString repTime(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

void sortByTime(QList<ScheduledExercise>& day)
{
    // Minutes of the day; a text that reads as no time sorts after the last minute.
    const auto key = [](const ScheduledExercise& e) {
        const auto time = toTime(e.time);
        return time ? time->msecsSinceStartOfDay() : 24 * 60 * 60 * 1000;
    };
    std::stable_sort(
        day.begin(), day.end(),
        [&](const ScheduledExercise& a, const ScheduledExercise& b) { return key(a) < key(b); });
}

} // namespace exercisetime
