#pragma once

#include "core/Result.h"

#include <QHash>
#include <QIODevice>
#include <QString>

#include <memory>

class ZipReader;

// The CSV files of a download, from a ZIP archive as downloaded or from the
// folder it was unpacked into. Files are found by their own name, in whatever
// folder of the archive they lie ("FoodData_Central_sr_legacy_food_csv_2018-04/
// food.csv"); the shallowest wins.
class ImportSource final {
public:
    // A ZIP archive or a folder.
    static Result<std::unique_ptr<ImportSource>> open(const QString& path);
    ~ImportSource();
    Q_DISABLE_COPY_MOVE(ImportSource)

    bool has(const QString& fileName) const;
    Result<std::unique_ptr<QIODevice>> openFile(const QString& fileName) const;

private:
    ImportSource() = default;

    QString m_folder;
    std::unique_ptr<ZipReader> m_zip;
    // Lower-case file name → entry of the archive.
    QHash<QString, QString> m_entries;
};
