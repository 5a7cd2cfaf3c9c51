/*
 * Groups one user's exercise rows by day for a date range and counts all the rows across the days.
 */
#include "reports/ExerciseReport.h"

int ExerciseReport::exerciseCount() const
{
    int count = 0;
    for (const ExerciseReportDay& day : days)
        count += static_cast<int>(day.rows.size());
    return count;
}

ExerciseReport ExerciseReport::build(const QString& user, const QDate& first, const QDate& last,
                                     const QList<ExerciseReportRow>& rows)
{
    ExerciseReport report;
    report.user = user;
    report.first = first;
    report.last = last;
    for (const ExerciseReportRow& row : rows) {
        // Only neighbouring rows of the same day are merged, so rows must arrive ordered by day or
        // that day appears twice.
        if (report.days.isEmpty() || report.days.last().day != row.day)
            report.days.append(ExerciseReportDay{row.day, {}});
        report.days.last().rows.append(row);
    }
    return report;
}
