#pragma once

#include "core/Result.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

// A user's measurements and notes of one day (a row of calender_info). The
// weight is a number; the other measurements are the texts that were typed.
struct CalendarDay {
    std::optional<double> weight;
    QString waist;
    QString hip;
    QString thigh;
    QString notes;
};

// What a measurement save writes: a column is written only when it holds a value,
// so an empty box keeps what the day's row already had.
struct Measurements {
    std::optional<double> weight;
    std::optional<QString> waist;
    std::optional<QString> hip;
    std::optional<QString> thigh;
};

// One row of a month's chart: its date text and its weight, if any.
struct MonthWeight {
    QString dateText;
    std::optional<double> weight;
};

// The statements of calender_info. A user's day is looked up by (user, date
// text) and the first row found is the day's row.
class CalendarStore final {
public:
    explicit CalendarStore(Database& database) : m_database(database) {}

    Result<std::optional<CalendarDay>> day(const QString& username, const QString& dateText) const;

    // Changes the day's first row, or adds one, writing only the measurements.
    Status saveMeasurements(const QString& username, const QString& dateText,
                            const Measurements& values);

    // Changes the day's first row, or adds one, writing only the notes.
    Status saveNotes(const QString& username, const QString& dateText, const QString& notes);

    // The user's rows of one month of one year, in date-text order (the day has two
    // digits, so that is the order of the days). A row without a weight is included.
    Result<QList<MonthWeight>> month(const QString& username, int month, int year) const;

    // Whether the user has any row in that month of that year: one index probe,
    // for what needs to know no more than that.
    Result<bool> hasMonthRow(const QString& username, int month, int year) const;

private:
    // The rowid of the day's first row, if there is one.
    Result<std::optional<qint64>> firstRow(const QString& username, const QString& dateText) const;
    Status write(const QString& username, const QString& dateText,
                 const QList<QPair<QString, QVariant>>& columns);

    Database& m_database;
};
