#pragma once

#include "core/Result.h"
#include "data/FoodImportStore.h"
#include "foodimport/ImportedFood.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class QIODevice;

// The food dictionary's own file: every column of food_Dictionary as
// comma-separated UTF-8 text with a header row of the column names, quoted and
// guarded against spreadsheet formulas as the report CSV is.
namespace DictionaryCsv {

QByteArray write(const QList<DictionaryRow>& rows);

// Whether a file begins with the dictionary's header row.
bool isDictionaryFile(const QString& path);

// The foods of such a file, as written; a row with a value that is not a number
// is left out and counted.
Result<ReadFoods> read(QIODevice& device, const QString& fileName, const ImportControl& control,
                       int from = 0, int to = 1000);

} // namespace DictionaryCsv
