#pragma once

#include "core/Result.h"
#include "data/FoodStore.h"
#include "data/SqliteStatement.h"

#include <QList>

// One row of food_Dictionary with the row's own number, so an import can change
// exactly that row.
struct DictionaryRow {
    qint64 rowid = 0;
    FoodEntry food;
};

// The food dictionary as the import and the export see it: every row at once,
// and the writes of an import, each statement prepared once.
class FoodImportStore final {
public:
    explicit FoodImportStore(Database& database);

    // Every row in the order it was stored.
    Result<QList<DictionaryRow>> rows() const;

    Status add(const FoodEntry& food);
    // Changes the one row of that number, name included.
    Status replace(qint64 rowid, const FoodEntry& food);

    // The columns of food_Dictionary in the table's own order.
    static const QStringList& columns();

private:
    Database& m_database;
    SqliteStatement m_add;
    SqliteStatement m_replace;
    bool m_prepared = false;

    Status prepareWrites();
};
