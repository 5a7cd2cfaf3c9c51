/*
 * Reads and writes a user's per-day rows in calender_info, matched by user name and the date text
 * exactly as stored. Every save goes through write. It looks up the first row for that user and
 * date (lowest rowid) and updates only the columns passed in, or inserts a row when none exists.
 * Further rows for the same day are never touched, and day reads the same lowest-rowid row. Month
 * queries match dates with a LIKE pattern built from the month and year.
 */
#include "data/CalendarStore.h"

#include "data/Database.h"
#include "data/Sql.h"

namespace {

std::optional<double> optionalNumber(const QSqlQuery& q, const char* column)
{
    const QVariant v = q.value(QString::fromLatin1(column));
    // A NULL column and a value that does not read as a number both give no number, so an unset
    // weight stays distinct from 0.
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double value = v.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

Result<std::optional<CalendarDay>> CalendarStore::day(const QString& username,
                                                      const QString& dateText) const
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(q, QStringLiteral("SELECT weight, waist, hip, thigh, notes FROM "
                                                "calender_info WHERE UserName = ? AND date = ? "
                                                "ORDER BY rowid LIMIT 1"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    q.addBindValue(dateText);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // A day without a row is a success holding no value, not an error.
    if (!q.next())
        return std::optional<CalendarDay>();
    // Only weight is read as a number; the other measurements come back as their stored text.
    CalendarDay found;
    found.weight = optionalNumber(q, "weight");
    found.waist = sql::text(q, "waist");
    found.hip = sql::text(q, "hip");
    found.thigh = sql::text(q, "thigh");
    found.notes = sql::text(q, "notes");
    return std::optional<CalendarDay>(found);
}

Result<std::optional<qint64>> CalendarStore::firstRow(const QString& username,
                                                      const QString& dateText) const
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(q, QStringLiteral("SELECT rowid FROM calender_info WHERE UserName = "
                                                "? AND date = ? ORDER BY rowid LIMIT 1"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    q.addBindValue(dateText);
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    if (!q.next())
        return std::optional<qint64>();
    // This rowid is what write updates, so repeated saves for one day keep landing on the same
    // row.
    return std::optional<qint64>(q.value(0).toLongLong());
}

Status CalendarStore::write(const QString& username, const QString& dateText,
                            const QList<QPair<QString, QVariant>>& columns)
{
    // A failed lookup stops here, before any statement is built.
    const auto row = firstRow(username, dateText);
    if (!row)
        return Error{row.error()};
    QSqlQuery q(m_database.connection());
    // UserName and date are always written. On an update they are set to the values they were
    // matched by, so the row's key stays the same.
    QStringList names{QStringLiteral("UserName"), QStringLiteral("date")};
    QVariantList values{username, dateText};
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    QString statement;
    if (row.value()) {
        QStringList sets;
        for (const QString& name : std::as_const(names))
            sets << name + QStringLiteral(" = ?");
        statement = QStringLiteral("UPDATE calender_info SET %1 WHERE rowid = ?")
                        .arg(sets.join(QStringLiteral(", ")));
        // The rowid is bound last, matching the order of the ? marks. Saving weight 70 binds user,
        // date, 70, then the rowid.
        values << *row.value();
    } else {
        QStringList marks;
        // One ? per column, bound below in the same order as names.
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        statement = QStringLiteral("INSERT INTO calender_info (%1) VALUES (%2)")
                        .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    // Column names are written into the statement text; only the values go in as bound parameters.
    if (auto s = sql::prepare(q, statement); !s)
        return s;
    for (const QVariant& value : std::as_const(values))
        q.addBindValue(value);
    return sql::run(q);
}

Status CalendarStore::saveMeasurements(const QString& username, const QString& dateText,
                                       const Measurements& values)
{
    QList<QPair<QString, QVariant>> columns;
    // Only measurements that are set become columns. One left unset keeps what the existing row
    // holds, or is left out of a new row's INSERT.
    if (values.weight)
        columns.append({QStringLiteral("weight"), *values.weight});
    if (values.waist)
        columns.append({QStringLiteral("waist"), *values.waist});
    if (values.hip)
        columns.append({QStringLiteral("hip"), *values.hip});
    if (values.thigh)
        columns.append({QStringLiteral("thigh"), *values.thigh});
    // With no measurement set, write still inserts a row holding only the user and date when that
    // day has none.
    return write(username, dateText, columns);
}

Status CalendarStore::saveNotes(const QString& username, const QString& dateText,
                                const QString& notes)
{
    // An empty text is stored as empty notes, not as no notes.
    // Blank notes are stored as empty notes, not as no notes: a null text would
    // be bound as NULL.
    const QString stored = notes.isNull() ? QStringLiteral("") : notes;
    return write(username, dateText, {{QStringLiteral("notes"), stored}});
}

namespace {

// The month and year are matched in full: "1/__/2006" takes neither 11/05/2006
// nor 1/05/2005. The day's two digits are the only wildcards.
QString monthPattern(int month, int year)
{
    // The year is padded to four digits and the month is not: month 3 of 2006 gives "3/__/2006",
    // and each "_" matches exactly one character.
    return QStringLiteral("%1/__/%2").arg(month).arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

Result<bool> CalendarStore::hasMonthRow(const QString& username, int month, int year) const
{
    QSqlQuery q(m_database.connection());
    if (auto s = sql::prepare(q, QStringLiteral("SELECT 1 FROM calender_info WHERE UserName = ? "
                                                "AND date LIKE ? LIMIT 1"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    q.addBindValue(monthPattern(month, year));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    // true when at least one row matched; LIMIT 1 stops at the first.
    return q.next();
}

Result<QList<MonthWeight>> CalendarStore::month(const QString& username, int month, int year) const
{
    QSqlQuery q(m_database.connection());
    // ORDER BY sorts the date text. Within one month every match shares the "M/" prefix and has a
    // two-character day, so text order is day order.
    if (auto s = sql::prepare(q, QStringLiteral("SELECT date, weight FROM calender_info WHERE "
                                                "UserName = ? AND date LIKE ? ORDER BY date"));
        !s)
        return Error{s.error()};
    q.addBindValue(username);
    q.addBindValue(monthPattern(month, year));
    if (auto s = sql::run(q); !s)
        return Error{s.error()};
    QList<MonthWeight> rows;
    // A day with no weight still appears in the list, with an empty weight.
    while (q.next())
        rows.append({sql::text(q, "date"), optionalNumber(q, "weight")});
    return rows;
}
