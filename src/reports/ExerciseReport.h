#pragma once

#include "data/ReportStore.h"

#include <QDate>
#include <QList>
#include <QString>

// A day of the exercise report: its exercises in time order.
struct ExerciseReportDay {
    QDate day;
    QList<ExerciseReportRow> rows;
};

// The exercise report of one user over a range.
struct ExerciseReport {
    QString user;
    QDate first;
    QDate last;
    QList<ExerciseReportDay> days;

    int exerciseCount() const;

    // Groups the store's rows (already in report order) by day.
    static ExerciseReport build(const QString& user, const QDate& first, const QDate& last,
                                const QList<ExerciseReportRow>& rows);
};
