/*
 * Turns a chosen path into an import. inspect decides whether the path is an exported dictionary
 * CSV or a FoodData Central download, and counts its foods. run reads the foods and gives reading
 * the first 800 per mille of progress, then passes them to write. write matches each food against
 * the dictionary as it stood before the import, first by the FDC number an earlier import left in
 * the description, then by name key. It then adds, replaces or skips the food, all inside one
 * database transaction. Every skip is counted in ImportSummary, which summaryText turns into lines
 * for the user.
 */
#include "foodimport/FoodImporter.h"

#include "core/TextRules.h"
#include "core/ZipReader.h"
#include "data/Database.h"
#include "data/FoodImportStore.h"
#include "foodimport/DictionaryCsv.h"
#include "foodimport/FdcReader.h"
#include "foodimport/FoodNames.h"
#include "foodimport/ImportSource.h"
#include "planner/FoodEditorChecks.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

namespace {

// Sentinel error text returned from the transaction on cancel; write compares the transaction's
// error against it to report a cancel rather than a failure.
const QString cancelledText = QStringLiteral("\x01cancelled");

// The FDC number an earlier import wrote at the end of the description.
qint64 fdcIdOf(const QString& description)
{
    // Matches a trailing "(FDC n)", so "Oats (FDC 123)" gives 123; a description without the mark
    // gives 0, which the callers treat as having no number.
    static const QRegularExpression mark(QStringLiteral("\\(FDC (\\d+)\\)\\s*$"));
    const auto m = mark.match(description);
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

QString checkText(const std::optional<double>& value)
{
    // An empty number column of a dictionary file stays empty; the editor's
    // check sees it as the 0 its note asks for.
    return value ? QString::number(*value, 'g', QLocale::FloatingPointShortest)
                 : QStringLiteral("0");
}

// Builds the editor's form from an entry so that imported foods pass the same field checks as
// foods typed in by hand; each number becomes text through checkText.
FoodForm formOf(const FoodEntry& f)
{
    FoodForm form;
    form.name = f.name;
    form.fat = checkText(f.fat);
    form.calories = checkText(f.calories);
    form.category = f.foodType;
    form.amountPerServing = f.amntPerServing;
    form.scale = f.scale;
    form.protein = checkText(f.protein);
    form.fibre = checkText(f.fibre);
    form.carbs = checkText(f.carbohydrate);
    form.sodium = checkText(f.sodium);
    form.cholesterol = checkText(f.cholesterol);
    form.description = f.description;
    return form;
}

// English digit grouping for counts in messages, so 1234 becomes "1,234".
QString count(int n)
{
    return QLocale(QLocale::English).toString(n);
}

} // namespace

// Sums the counts of every data type found; used as the total number of foods offered.
int ImportInspection::foods() const
{
    int n = 0;
    for (const auto& each : found)
        n += each.second;
    return n;
}

// One line per data type: words w with 1 gives "w: 1 food", and with 2 gives "w: 2 foods".
QString ImportInspection::description() const
{
    QStringList lines;
    for (const auto& [words, n] : found)
        lines << QStringLiteral("%1: %2 %3")
                     .arg(words, count(n),
                          n == 1 ? QStringLiteral("food") : QStringLiteral("foods"));
    return lines.join(u'\n');
}

namespace FoodImporter {

Result<ImportInspection> inspect(const QString& path)
{
    ImportInspection what;
    const QFileInfo info(path);
    if (!info.exists())
        return Error{QStringLiteral("\"%1\" does not exist.").arg(path)};
    what.path = path;
    // A plain file that is not a ZIP is either a dictionary export or one CSV of an unpacked
    // download; ZIP archives and folders go straight to ImportSource.
    if (info.isFile() && !ZipReader::looksLikeZip(path)) {
        if (DictionaryCsv::isDictionaryFile(path)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return Error{QStringLiteral("%1 cannot be read: %2")
                                 .arg(info.fileName(), file.errorString())};
            // The whole dictionary is read with a default control only to count it; foods with a
            // bad value are added to the count because they are still rows of the file.
            auto foods = DictionaryCsv::read(file, info.fileName(), {});
            if (!foods)
                return Error{foods.error()};
            what.kind = ImportInspection::Kind::Dictionary;
            what.found.append({QStringLiteral("Nutrova food dictionary"),
                               int(foods.value().foods.size()) + foods.value().badValue});
            return what;
        }
        // A file of an unpacked download stands for its folder.
        what.path = info.absolutePath();
    }
    auto source = ImportSource::open(what.path);
    if (!source)
        return Error{source.error()};
    // The counts come back in FdcReader's data-type order and become the inspection's lines
    // unchanged.
    auto found = FdcReader::inspect(*source.value());
    if (!found)
        return Error{found.error()};
    what.found = found.value();
    return what;
}

Result<ImportSummary> run(Database& database, const ImportInspection& what,
                          const ImportOptions& options, const ImportControl& control)
{
    // Reading fills progress from 0 to 800 per mille and writing fills the rest, so the bar never
    // moves backwards between the two phases.
    constexpr int readShare = 800;
    Result<ReadFoods> foods = ReadFoods{};
    if (what.kind == ImportInspection::Kind::Dictionary) {
        QFile file(what.path);
        if (!file.open(QIODevice::ReadOnly))
            return Error{QStringLiteral("%1 cannot be read: %2")
                             .arg(QFileInfo(what.path).fileName(), file.errorString())};
        foods = DictionaryCsv::read(file, QFileInfo(what.path).fileName(), control, 0, readShare);
    } else {
        auto source = ImportSource::open(what.path);
        if (!source)
            return Error{source.error()};
        foods = FdcReader::read(*source.value(), control, 0, readShare);
    }
    if (!foods)
        return Error{foods.error()};
    // A cancel during reading returns a summary with only the cancelled flag set, before the
    // database is touched.
    if (foods.value().cancelled) {
        ImportSummary summary;
        summary.cancelled = true;
        return summary;
    }
    // write starts its progress at readShare, where reading stopped.
    return write(database, foods.value(), options, control, readShare);
}

Result<ImportSummary> write(Database& database, const ReadFoods& read, const ImportOptions& options,
                            const ImportControl& control, int from)
{
    ImportSummary summary;
    // Foods dropped while reading are carried into the summary so they appear among the skips.
    summary.noEnergy = read.noEnergy;
    summary.badValue = read.badValue;

    FoodImportStore store(database);
    const auto rows = store.rows();
    if (!rows)
        return Error{rows.error()};
    // The dictionary before the import: rows by name and by the FDC number of an
    // earlier import.
    QHash<QString, int> byName;
    QHash<qint64, int> byFdc;
    // If two rows share a name key or an FDC number, insert keeps the later row's index.
    for (int i = 0; i < rows.value().size(); ++i) {
        const FoodEntry& f = rows.value().at(i).food;
        byName.insert(foodnames::key(f.name), i);
        if (const qint64 id = fdcIdOf(f.description))
            byFdc.insert(id, i);
    }
    // addedNames holds the keys of rows this import added, and replacedRows the indexes of rows it
    // replaced, so no name or row is written twice.
    QSet<QString> addedNames;
    QSet<int> replacedRows;

    // Every add and replace runs in one transaction; an error or the cancel sentinel returned from
    // the lambda makes the batch fail as a whole, which the error message below reports as leaving
    // the dictionary unchanged.
    const Status written = database.transaction([&]() -> Status {
        const size_t total = read.foods.size();
        for (size_t i = 0; i < total; ++i) {
            // Cancel is polled and progress reported once every 256 foods. For example, with from
            // 800, 1000 foods and i 512, the report is 800 + 200*512/1000 = 902. max(total, 1)
            // keeps an empty list from dividing by zero.
            if (i % 256 == 0) {
                if (control.cancelled())
                    return Error{cancelledText};
                control.report(from + int((1000 - from) * i / std::max<size_t>(total, 1)));
            }
            const ImportedFood& food = read.foods[i];
            FoodEntry entry = food.entry;
            // A food is refused when the editor's field checks return anything; it is counted and
            // never written.
            if (FoodEditorChecks::fieldChecks(formOf(entry))) {
                ++summary.refused;
                continue;
            }
            // A food of an earlier import is brought up to date in place: its row
            // keeps its name and the marks the user gave it.
            if (food.fdcId != 0) {
                if (const auto it = byFdc.constFind(food.fdcId); it != byFdc.constEnd()) {
                    // A second food carrying the FDC number of an already replaced row is skipped
                    // as a taken name.
                    if (replacedRows.contains(it.value())) {
                        ++summary.nameTaken;
                        continue;
                    }
                    const DictionaryRow& row = rows.value().at(it.value());
                    entry.name = row.food.name;
                    entry.amountFlag = row.food.amountFlag;
                    entry.breakfast = row.food.breakfast;
                    entry.lunch = row.food.lunch;
                    entry.dinner = row.food.dinner;
                    entry.healthy = row.food.healthy;
                    // A failed store write returns its status from the lambda, which ends the
                    // transaction.
                    if (auto s = store.replace(row.rowid, entry); !s)
                        return s;
                    replacedRows.insert(it.value());
                    ++summary.replaced;
                    continue;
                }
            }
            // Names are compared through foodnames::key, never as typed.
            QString key = foodnames::key(entry.name);
            const bool takenByImport = addedNames.contains(key);
            const bool inDictionary = byName.contains(key);
            // A name made here, by shortening or shared with another food of the
            // download, is made unique; a food's own full name is the user's call.
            if (food.fdcId != 0 && (takenByImport || (inDictionary && food.shortened))) {
                // The new name is built from the food's full name and FDC number; if that name is
                // taken as well, the food is skipped.
                entry.name = foodnames::uniqueName(food.fullName, food.fdcId);
                key = foodnames::key(entry.name);
                if (addedNames.contains(key) || byName.contains(key)) {
                    ++summary.nameTaken;
                    continue;
                }
            } else if (takenByImport) {
                ++summary.nameTaken;
                continue;
            } else if (inDictionary) {
                const int at = byName.value(key);
                // Replacing an existing row by name needs the replaceExisting option, and each row
                // is replaced at most once.
                if (!options.replaceExisting || replacedRows.contains(at)) {
                    ++summary.nameTaken;
                    continue;
                }
                const DictionaryRow& row = rows.value().at(at);
                // A food with an FDC number keeps the row's name and user marks, as in the FDC
                // match above; a food without a number overwrites them with its own.
                if (food.fdcId != 0) {
                    entry.name = row.food.name;
                    entry.amountFlag = row.food.amountFlag;
                    entry.breakfast = row.food.breakfast;
                    entry.lunch = row.food.lunch;
                    entry.dinner = row.food.dinner;
                    entry.healthy = row.food.healthy;
                }
                if (auto s = store.replace(row.rowid, entry); !s)
                    return s;
                replacedRows.insert(at);
                ++summary.replaced;
                continue;
            }
            // Any other food is new; its key is remembered so that later foods of this import see
            // the name as taken.
            if (auto s = store.add(entry); !s)
                return s;
            addedNames.insert(key);
            ++summary.added;
        }
        // The last moment a cancel can still undo everything.
        if (control.cancelled())
            return Error{cancelledText};
        return {};
    });
    if (!written) {
        // The sentinel turns a cancel into a summary with only the cancelled flag set, instead of
        // an error.
        if (written.error() == cancelledText) {
            ImportSummary cancelled;
            cancelled.cancelled = true;
            return cancelled;
        }
        return Error{QStringLiteral("The foods could not be written, so the food dictionary has "
                                    "been left as it was: %1")
                         .arg(written.error())};
    }
    // Full progress is reported only after the transaction has succeeded.
    control.report(1000);
    return summary;
}

// Lists the three totals, then an indented line for each non-zero cause of skipping, then the time
// in seconds to one decimal, so 1234 ms shows as "1.2 s".
QString summaryText(const ImportSummary& s, qint64 milliseconds)
{
    QStringList lines;
    lines << QStringLiteral("Foods added: %1").arg(count(s.added));
    lines << QStringLiteral("Foods replaced: %1").arg(count(s.replaced));
    lines << QStringLiteral("Foods skipped: %1").arg(count(s.skipped()));
    if (s.nameTaken)
        lines << QStringLiteral("    name already in the dictionary: %1").arg(count(s.nameTaken));
    if (s.noEnergy)
        lines << QStringLiteral("    no energy value: %1").arg(count(s.noEnergy));
    if (s.badValue)
        lines << QStringLiteral("    a value that is not a number: %1").arg(count(s.badValue));
    if (s.refused)
        lines
            << QStringLiteral("    refused by the food editor's checks: %1").arg(count(s.refused));
    lines << QStringLiteral("Time taken: %1 s")
                 .arg(QLocale(QLocale::English).toString(double(milliseconds) / 1000.0, 'f', 1));
    return lines.join(u'\n');
}

} // namespace FoodImporter
