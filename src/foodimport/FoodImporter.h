#pragma once

#include "core/Result.h"
#include "foodimport/ImportedFood.h"

#include <QList>
#include <QPair>
#include <QString>

class Database;

// What the user picked, as the import dialog shows it before anything is written.
struct ImportInspection {
    enum class Kind { FoodDataCentral, Dictionary };
    Kind kind = Kind::FoodDataCentral;
    // The folder or archive of a download (a food.csv picked means its folder),
    // or the dictionary file.
    QString path;
    // Each kind of food found and how many: {"SR Legacy", 7793}.
    QList<QPair<QString, int>> found;
    int foods() const;
    // "SR Legacy: 7,793 foods" lines for the dialog.
    QString description() const;
};

struct ImportOptions {
    // A food whose name the dictionary already holds gets the new values.
    bool replaceExisting = false;
};

struct ImportSummary {
    int added = 0;
    int replaced = 0;
    int nameTaken = 0;
    int noEnergy = 0;
    int badValue = 0;
    // Refused by the food editor's own checks (a name of a foreign file, say).
    int refused = 0;
    bool cancelled = false;
    int skipped() const { return nameTaken + noEnergy + badValue + refused; }
};

// Imports foods into the food dictionary from a FoodData Central download (ZIP
// archive or folder) or from a file the dictionary's export wrote. Every food
// passes the food editor's checks; everything is written in one transaction,
// so a cancel or a failure leaves the dictionary as it was.
namespace FoodImporter {

// What the path holds, without writing anything; a download or file that cannot
// be imported gives the reason.
Result<ImportInspection> inspect(const QString& path);

Result<ImportSummary> run(Database& database, const ImportInspection& what,
                          const ImportOptions& options, const ImportControl& control = {});

// Writes foods already read; run() ends here. Progress runs from `from` to 1000.
Result<ImportSummary> write(Database& database, const ReadFoods& read, const ImportOptions& options,
                            const ImportControl& control, int from = 0);

// The summary as the user reads it at the end.
QString summaryText(const ImportSummary& summary, qint64 milliseconds);

} // namespace FoodImporter
