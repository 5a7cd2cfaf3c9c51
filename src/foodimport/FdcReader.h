#pragma once

#include "core/Result.h"
#include "foodimport/ImportedFood.h"

#include <QList>
#include <QPair>
#include <QString>

class ImportSource;

// Reads a FoodData Central download (the CSV files of SR Legacy, Foundation
// Foods or FNDDS) into foods for the dictionary. Columns are found by their
// header names; food_nutrient.csv is streamed, keeping only the nutrients used.
namespace FdcReader {

// The data types of food.csv that are foods (the rest are samples and
// acquisitions), with the words the import shows for them.
const QList<QPair<QString, QString>>& foodDataTypes();

// The number of foods of each data type, in the order of foodDataTypes();
// checks every file's columns before anything is read in full.
Result<QList<QPair<QString, int>>> inspect(const ImportSource& source);

// Every food with an energy value, its values per serving. Progress runs from
// `from` to `to` per mille.
Result<ReadFoods> read(const ImportSource& source, const ImportControl& control, int from = 0,
                       int to = 1000);

} // namespace FdcReader
