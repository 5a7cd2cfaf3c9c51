#include "backup/BackupRetention.h"

#include <algorithm>

namespace backupretention {

QList<QDate> kept(QList<QDate> days)
{
    std::sort(days.begin(), days.end(), std::greater<>());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    QList<QDate> keep = days.mid(0, dailyCopies);
    if (days.size() <= dailyCopies)
        return keep;
    const auto mondayOf = [](const QDate& day) {
        return day.addDays(1 - day.dayOfWeek());
    };
    // The week of the oldest daily copy is not over for the backups yet: its
    // last copy becomes its weekly copy once the daily ones have moved on.
    QDate lastWeek = mondayOf(keep.constLast());
    int weeks = 0;
    for (qsizetype i = dailyCopies; i < days.size() && weeks < weeklyCopies; ++i) {
        const QDate monday = mondayOf(days.at(i));
        if (monday == lastWeek)
            continue; // an older copy of a week already kept
        lastWeek = monday;
        keep.append(days.at(i));
        ++weeks;
    }
    return keep;
}

} // namespace backupretention
