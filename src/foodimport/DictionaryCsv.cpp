/*
 * Writes and reads the food dictionary's CSV file. write emits a header built from
 * FoodImportStore::columns() and one CRLF-ended line per row: text goes through
 * reportcsv::textField, and numbers are written in their shortest round-trip form, with an empty
 * field for no value. isDictionaryFile checks that the first record names exactly those columns,
 * case-insensitively. read skips that header, undoes the formula guard on text fields and parses
 * the seven number columns. A row whose width differs, or an unclosed quoted value, fails the
 * whole read. A row holding a non-number is only counted and dropped.
 */
#include "foodimport/DictionaryCsv.h"

#include "core/CsvStream.h"
#include "reports/ReportCsv.h"

#include <QFile>
#include <QLocale>

namespace {

// Ends every line, the header included.
const QString lineEnd = QStringLiteral("\r\n");

// For example, 0.1 is written as "0.1", not as a longer 17-digit form, and an empty optional gives
// an empty field.
QString numberField(const std::optional<double>& value)
{
    // The shortest text that reads back as the same number.
    return value ? QString::number(*value, 'g', QLocale::FloatingPointShortest) : QString();
}

// Undoes the formula guard of the report CSV: "'=x" was "=x".
QString unguarded(const QString& field)
{
    // Only a quote followed by one of = + - @ is stripped: "'=SUM(A1)" becomes "=SUM(A1)", while
    // "'abc" and a lone "'" stay as they are.
    if (field.size() >= 2 && field.front() == u'\'' && QStringLiteral("=+-@").contains(field.at(1)))
        return field.mid(1);
    return field;
}

// The outer optional is empty when the text is not a finite number; the inner one is empty for a
// blank field. For example, " 3.5 " gives 3.5, "" gives no value, and "abc" or "inf" give nullopt.
std::optional<std::optional<double>> numberOf(const QString& field)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return std::optional<double>();
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return std::optional<double>(value);
}

} // namespace

namespace DictionaryCsv {

QByteArray write(const QList<DictionaryRow>& rows)
{
    // read takes fields by position, so the field order below must follow the order of this column
    // list.
    QString out = FoodImportStore::columns().join(u',') + lineEnd;
    for (const DictionaryRow& row : rows) {
        const FoodEntry& f = row.food;
        const QStringList fields{reportcsv::textField(f.name),
                                 reportcsv::textField(f.foodType),
                                 numberField(f.fat),
                                 numberField(f.protein),
                                 numberField(f.fibre),
                                 numberField(f.carbohydrate),
                                 numberField(f.calories),
                                 numberField(f.sodium),
                                 numberField(f.cholesterol),
                                 reportcsv::textField(f.amntPerServing),
                                 reportcsv::textField(f.scale),
                                 reportcsv::textField(f.amountFlag),
                                 reportcsv::textField(f.description),
                                 reportcsv::textField(f.breakfast),
                                 reportcsv::textField(f.lunch),
                                 reportcsv::textField(f.dinner),
                                 reportcsv::textField(f.healthy)};
        out += fields.join(u',') + lineEnd;
    }
    return out.toUtf8();
}

bool isDictionaryFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CsvStream csv(file);
    // The first record must have exactly as many fields as there are columns.
    if (!csv.next() || csv.fieldCount() != FoodImportStore::columns().size())
        return false;
    for (int i = 0; i < csv.fieldCount(); ++i) {
        QString name = csv.text(i).trimmed();
        // A byte-order mark can only precede the first header name.
        if (i == 0 && name.startsWith(QChar(0xFEFF)))
            name.remove(0, 1);
        if (name.compare(FoodImportStore::columns().at(i), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

Result<ReadFoods> read(QIODevice& device, const QString& fileName, const ImportControl& control,
                       int from, int to)
{
    ReadFoods result;
    CsvStream csv(device);
    const int width = int(FoodImportStore::columns().size());
    // The header row, checked by isDictionaryFile.
    if (!csv.next())
        return result;
    for (qint64 row = 0;; ++row) {
        if (!csv.next()) {
            // A damaged record leaves the loop for the unclosed-quote error below; plain end of
            // input reports the end of this step's range and returns.
            if (csv.damaged())
                break;
            control.report(to);
            return result;
        }
        // One row of the wrong width rejects the whole file.
        if (csv.fieldCount() != width)
            return Error{QStringLiteral("Line %1 of %2 cannot be read: it does not hold the %3 "
                                        "columns of its header. Nothing was imported.")
                             .arg(csv.line())
                             .arg(fileName)
                             .arg(width)};
        // Rows 0, 1024, 2048 and so on check for cancellation, which returns the foods read so far
        // flagged as cancelled.
        if (row % 1024 == 0) {
            if (control.cancelled()) {
                result.cancelled = true;
                return result;
            }
            if (device.size() > 0)
                control.report(from + int((to - from) * csv.bytesRead() / device.size()));
        }
        const auto field = [&csv](int i) {
            return unguarded(csv.text(i));
        };
        ImportedFood food;
        FoodEntry& f = food.entry;
        f.name = field(0).trimmed();
        f.foodType = field(1).trimmed();
        // These are columns 2 to 8, in the order write puts them.
        std::optional<double>* numbers[] = {&f.fat,      &f.protein, &f.fibre,      &f.carbohydrate,
                                            &f.calories, &f.sodium,  &f.cholesterol};
        bool bad = false;
        // Number columns are read without unguarding, since numberField never guards them; a blank
        // field leaves its value empty.
        for (int i = 0; i < 7; ++i) {
            const auto value = numberOf(csv.text(2 + i));
            if (!value)
                bad = true;
            else
                *numbers[i] = *value;
        }
        if (bad) {
            ++result.badValue;
            continue;
        }
        f.amntPerServing = field(9);
        f.scale = field(10);
        f.amountFlag = field(11);
        f.description = field(12);
        f.breakfast = field(13);
        f.lunch = field(14);
        f.dinner = field(15);
        f.healthy = field(16);
        // A dictionary row has no separate long name, so the full name is the name itself.
        food.fullName = f.name;
        result.foods.push_back(std::move(food));
    }
    // Reached only through the damaged-record break above.
    return Error{QStringLiteral("Line %1 of %2 cannot be read: a quoted value is not closed "
                                "properly. Nothing was imported.")
                     .arg(csv.line())
                     .arg(fileName)};
}

} // namespace DictionaryCsv
