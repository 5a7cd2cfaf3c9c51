/*
 * Opens the program's Database on the object's folder and lets a test run raw SQL on its
 * connection. downgradeToFirstSchema() runs firstSchemaStatements(), which drop a set of triggers,
 * indexes, a view and a table and set user_version to 1. After that, reopen() opens the folder
 * again with that lower version.
 */
#include "support/TempProgramFolder.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

TempProgramFolder::TempProgramFolder()
{
    reopen();
}

bool TempProgramFolder::reopen()
{
    // The old handle is released before the folder is opened again. On failure m_database stays
    // empty and m_error keeps the message.
    m_database.reset();
    auto opened = Database::open(m_dir.path());
    if (!opened) {
        m_error = opened.error();
        qWarning("%s", qPrintable(m_error));
        return false;
    }
    m_database = std::move(opened.value());
    return true;
}

bool TempProgramFolder::exec(const QString& statement)
{
    QSqlQuery query(m_database->connection());
    // A failure logs the statement together with the driver's error text.
    if (!query.exec(statement)) {
        qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

QStringList TempProgramFolder::firstSchemaStatements()
{
    return {QStringLiteral("DROP TRIGGER UserInfo_delete_target"),
            QStringLiteral("DROP TABLE weight_target"),
            QStringLiteral("DROP TRIGGER Dates_one_per_day_insert"),
            QStringLiteral("DROP TRIGGER Dates_one_per_day_update"),
            QStringLiteral("DROP INDEX Dates_user_day_exercise"),
            QStringLiteral("DROP VIEW ExerciseSchd"),
            QStringLiteral("DROP INDEX UserInfo_username"),
            QStringLiteral("DROP INDEX schedule_user_date"),
            QStringLiteral("DROP INDEX schedule_user_repdate"),
            QStringLiteral("DROP INDEX food_name"),
            QStringLiteral("DROP INDEX food_type_name"),
            QStringLiteral("DROP INDEX recipes_name"),
            QStringLiteral("DROP INDEX calender_user_date"),
            QStringLiteral("DROP INDEX choices_cat_name"),
            QStringLiteral("DROP INDEX Dates_user_date"),
            QStringLiteral("DROP INDEX Dates_user_repdate"),
            QStringLiteral("DROP INDEX tTime_dID"),
            QStringLiteral("PRAGMA user_version = 1")};
}

bool TempProgramFolder::downgradeToFirstSchema()
{
    // Stops at the first failing statement; the statements before it stay applied, since nothing
    // wraps them in a transaction.
    for (const QString& statement : firstSchemaStatements()) {
        if (!exec(statement))
            return false;
    }
    return true;
}
