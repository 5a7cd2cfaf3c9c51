#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The CSV files of a FoodData Central download, by file name, for fixtures and
// the benchmark.
using FdcFiles = QMap<QString, QByteArray>;

namespace fdcfiles {

// A small download of hand-made rows with real values per 100 g:
//   Apples, raw, with skin (SR Legacy, 52 kcal; first portion 1 medium, 182 g)
//   Egg, whole, raw, fresh (SR Legacy, dairy and egg group; 1 large, 50 g)
//   Milk, whole, 3.25% milkfat, with added vitamin D (SR Legacy; 1 cup, 244 g)
//   Peanut butter, smooth style, with salt (SR Legacy, energy in kJ only, no portion)
//   Water, tap, drinking (SR Legacy, no energy at all)
//   Hummus, commercial (Foundation, Atwater 2048 and 2047, no portion)
//   Kale, raw (Foundation, Atwater 2047 only, no portion)
//   Onions, raw (Foundation, 1 cup, chopped, 160 g by measure unit)
//   Pizza, cheese, from restaurant or fast food, medium crust (FNDDS, "1 slice", 107 g)
//   a sub-sample of the hummus and an agricultural acquisition, not foods
FdcFiles sample();

// The files with their columns in another order and extra columns added.
FdcFiles reordered(const FdcFiles& files);

// A made-up download of the given size (SR Legacy), the same on every run.
FdcFiles generated(int foods, int nutrientRows, int portions);

void writeFolder(const QString& folder, const FdcFiles& files);
// The files in a folder inside the archive, as FDC packs them; false on failure.
bool writeZip(const QString& path, const FdcFiles& files,
              const QString& inner = QStringLiteral("FoodData_Central_csv_2024-04/"));

// Lines of a CSV text as fields (quotes removed), and back.
QList<QList<QByteArray>> rowsOf(const QByteArray& csv);
QByteArray csvOf(const QList<QList<QByteArray>>& rows);

} // namespace fdcfiles
