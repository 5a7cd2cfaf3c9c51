/*
 * Fills reference tables from CSV files compiled into the program's resources. seed walks a fixed
 * list of resource and table pairs in order and stops at the first failure. seedTable parses one
 * file and treats its first row as the column names, which it checks before use. It then prepares
 * one INSERT with a placeholder per column and runs it once for each remaining row.
 */
#include "data/ReferenceData.h"

#include "core/Csv.h"
#include "data/Sql.h"

#include <QFile>
#include <QRegularExpression>

namespace referencedata {

namespace {

struct SeedFile {
    const char* resource;
    const char* table;
};

// Column names come from our own compiled files; still, only plain identifiers
// are ever put into the statement text.
bool plainIdentifier(const QString& name)
{
    // \A and \z anchor the whole text, so a name holding a space, quote or comma fails instead of
    // matching on its leading part.
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z_][A-Za-z0-9_]*\\z"));
    return pattern.match(name).hasMatch();
}

Status seedTable(QSqlDatabase& db, const SeedFile& file)
{
    QFile in(QString::fromLatin1(file.resource));
    if (!in.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("The reference data %1 is missing from the program.")
                         .arg(QString::fromLatin1(file.resource))};
    const QList<QStringList> rows = csv::parse(QString::fromUtf8(in.readAll()));
    // A file with no rows seeds nothing and counts as success.
    if (rows.isEmpty())
        return {};
    const QStringList header = rows.first();
    for (const QString& column : header) {
        if (!plainIdentifier(column))
            return Error{
                QStringLiteral("Bad column name in %1").arg(QString::fromLatin1(file.resource))};
    }
    QStringList marks;
    for (qsizetype i = 0; i < header.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(db);
    if (auto s = sql::prepare(
            query, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QString::fromLatin1(file.table), header.join(u','), marks.join(u',')));
        !s)
        return s;
    // The one prepared statement is reused; every position is rebound for each row.
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        for (qsizetype c = 0; c < header.size(); ++c)
            query.bindValue(static_cast<int>(c), c < row.size() ? row[c] : QString());
        // The first failing row ends the file, and the rows already inserted are not undone here.
        if (auto s = sql::run(query); !s)
            return s;
    }
    return {};
}

} // namespace

Status seed(QSqlDatabase& db)
{
    static const SeedFile files[] = {
        {":/data/foods.csv", "food_Dictionary"},
        {":/data/categories.csv", "Category"},
        {":/data/exercises.csv", "choices"},
        {":/data/tips.csv", "tips"},
    };
    for (const SeedFile& file : files) {
        if (auto s = seedTable(db, file); !s)
            return s;
    }
    return {};
}

} // namespace referencedata
