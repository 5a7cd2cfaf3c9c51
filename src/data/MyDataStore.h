#pragma once

#include "core/Result.h"

#include <QList>
#include <QStringList>
#include <QVariant>

class Database;

// A table read for the person's own export: column names and rows of values as
// stored (a null is an invalid QVariant).
struct ExportTable {
    QStringList columns;
    QList<QVariantList> rows;
};

// The reads of "Export My Data": one account's rows of every table that holds
// them. The password hash never leaves this store.
class MyDataStore final {
public:
    explicit MyDataStore(Database& database) : m_database(database) {}

    // The account's row, every column but the password hash.
    Result<ExportTable> profile(const QString& username) const;
    // day (ISO), slot ("morning", "midday", "evening"), food, quantity as typed,
    // then the food's serving and nutrients per serving as the dictionary holds
    // them now (empty when the food has left the dictionary).
    Result<ExportTable> foodLog(const QString& username) const;
    // date text as stored ("m/dd/yyyy"), weight, waist, hip, thigh, notes.
    Result<ExportTable> measurements(const QString& username) const;
    // day (ISO), time as picked, exercise, category.
    Result<ExportTable> exercises(const QString& username) const;

private:
    Result<ExportTable> select(const QString& statement, const QString& username) const;

    Database& m_database;
};
