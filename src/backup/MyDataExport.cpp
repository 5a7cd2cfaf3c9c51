/*
 * Exports one account's records as a ZIP archive of CSV files with a README. build reads the
 * profile, food log, measurements and exercises through the store, rewrites measurement days to
 * ISO form and turns each table into CRLF-ended UTF-8 CSV. write checks the folder, runs build,
 * zips the files in memory and saves them owner-only through QSaveFile, so the target name only
 * ever holds a complete archive. The first failure stops the export and returns a sentence for the
 * person, with the technical detail going to the log.
 */
#include "backup/MyDataExport.h"

#include "backup/BackupWords.h"
#include "backup/DatabaseCopy.h"
#include "backup/ZipWriter.h"
#include "core/TextRules.h"
#include "data/MyDataStore.h"
#include "reports/ReportCsv.h"

#include <QDate>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// Every CSV row, the header included, ends with CRLF, as the README's own lines do.
const QString lineEnd = QStringLiteral("\r\n");

// Numbers as the shortest text that reads back to them; texts quoted and
// guarded; a typed number text stays as typed; an empty column stays empty.
QString field(const QVariant& value)
{
    // A column with nothing recorded gives an empty field, as the README promises.
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
        return text::formatNumber(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString();
    default:
        break;
    }
    const QString s = value.toString();
    // A text that reads as a number is written trimmed and unquoted, so " 12.5 " becomes 12.5; any
    // other text goes through textField for the quoting and formula guard the README describes.
    return text::isNumeric(s) ? s.trimmed() : reportcsv::textField(s);
}

QByteArray csvOf(const ExportTable& table)
{
    QStringList header;
    for (const QString& column : table.columns)
        header << reportcsv::textField(column);
    QString out = header.join(u',') + lineEnd;
    for (const QVariantList& row : table.rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QVariant& value : row)
            fields << field(value);
        out += fields.join(u',') + lineEnd;
    }
    // Encoded once at the end; the README tells the reader the files are UTF-8.
    return out.toUtf8();
}

// The calendar keeps its days as "m/dd/yyyy"; the export names every day the same way.
void isoDays(ExportTable& table)
{
    for (QVariantList& row : table.rows) {
        // Only the first column is read as a day; M/d accepts one- or two-digit month and day, so
        // both 3/5 and 3/05 parse, and a value that does not parse is left as stored.
        const QDate day = QDate::fromString(row.value(0).toString(), QStringLiteral("M/d/yyyy"));
        if (day.isValid())
            row[0] = day.toString(Qt::ISODate);
    }
}

QByteArray readme(const QString& username)
{
    const QString text = QStringLiteral(
        "Nutrova: the records of the account \"%1\"\r\n"
        "\r\n"
        "Every file is UTF-8 text with commas between the columns and a header row. A field\r\n"
        "that holds a comma, a quote or a line break is put in double quotes (a quote inside\r\n"
        "is doubled). A text that begins with =, +, - or @ carries a leading ' so that a\r\n"
        "spreadsheet shows it instead of running it as a formula. Days are written\r\n"
        "yyyy-mm-dd. An empty field means nothing was recorded.\r\n"
        "\r\n"
        "profile.csv - the account, one row (the password is not included)\r\n"
        "  UserID: the account's number in Nutrova\r\n"
        "  fname, lname: first and last name\r\n"
        "  username: the log-in name\r\n"
        "  age: age in years\r\n"
        "  sex: Male or Female\r\n"
        "  height_feet, height_inch: height in feet and inches\r\n"
        "  weight: starting weight in pounds; waist: waist in inches\r\n"
        "  bodytype, bodytype_desired: body type now and the one aimed for\r\n"
        "  Stomach, Arms, Chest: body-shape descriptions\r\n"
        "  Goal: the goal chosen\r\n"
        "  hip, thigh: hip and thigh in inches\r\n"
        "  calorie_limit, fat_limit, protein_limit, carbs_limit: daily limits (empty: none)\r\n"
        "  popstatus, musstatus, tipstatus: reminders, music and tip of the day on (1) or off "
        "(0)\r\n"
        "  lastlogin: 1 on the account logged in last\r\n"
        "  loginstatus: Y when the account may log in\r\n"
        "  target_weight: the target weight set on the Trends tab, in pounds (empty: none)\r\n"
        "\r\n"
        "food-log.csv - every food logged, one row each\r\n"
        "  day: the day it was logged for\r\n"
        "  slot: morning, midday or evening\r\n"
        "  food: the food's name\r\n"
        "  quantity: the number of servings, as typed\r\n"
        "  serving, unit: the food's serving (amount and unit) in the food dictionary\r\n"
        "  calories, fat, protein, carbohydrate, fibre, sodium, cholesterol: the food's\r\n"
        "    nutrients per serving in the food dictionary at the time of this export\r\n"
        "    (grams; sodium and cholesterol in milligrams). Empty when the food is no\r\n"
        "    longer in the dictionary.\r\n"
        "\r\n"
        "measurements.csv - the calendar's entries, one row per entry\r\n"
        "  day: the calendar day\r\n"
        "  weight: weight in pounds\r\n"
        "  waist, hip, thigh: in inches, as typed\r\n"
        "  notes: the day's notes\r\n"
        "\r\n"
        "exercises.csv - every exercise scheduled, one row per time\r\n"
        "  day: the day it is scheduled for\r\n"
        "  time: the time picked, as shown in Nutrova\r\n"
        "  exercise: the exercise's name\r\n"
        "  category: the exercise's category\r\n");
    return text.arg(username).toUtf8();
}

} // namespace

namespace mydataexport {

Result<QList<File>> build(Database& database, const QString& username)
{
    // Tables are read in turn and the first failing read returns its error, so no archive is built
    // from a partial read.
    const MyDataStore store(database);
    auto profile = store.profile(username);
    if (!profile)
        return Error{profile.error()};
    auto foodLog = store.foodLog(username);
    if (!foodLog)
        return Error{foodLog.error()};
    auto measurements = store.measurements(username);
    if (!measurements)
        return Error{measurements.error()};
    // Only the measurements are rewritten to ISO days; the other tables are written as the store
    // returns them.
    isoDays(measurements.value());
    auto exercises = store.exercises(username);
    if (!exercises)
        return Error{exercises.error()};
    return QList<File>{{QStringLiteral("profile.csv"), csvOf(*profile)},
                       {QStringLiteral("food-log.csv"), csvOf(*foodLog)},
                       {QStringLiteral("measurements.csv"), csvOf(*measurements)},
                       {QStringLiteral("exercises.csv"), csvOf(*exercises)},
                       {QStringLiteral("README.txt"), readme(username)}};
}

Status write(Database& database, const QString& username, const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (const QString problem = backupwords::folderProblem(folder); !problem.isEmpty())
        return Error{problem};
    const auto files = build(database, username);
    // The store's error goes to the log only; the person gets a fixed sentence saying nothing was
    // written.
    if (!files) {
        qCWarning(lcBackup).noquote() << "export read failed:" << files.error();
        return Error{QStringLiteral("Nutrova could not read your records for the export. Nothing "
                                    "has been written.")};
    }
    ZipWriter zip;
    for (const File& file : *files)
        zip.add(file.name, file.content);
    // The whole archive is built in memory before the target is opened, so a zip failure leaves no
    // file behind.
    const auto bytes = zip.finish();
    if (!bytes) {
        qCWarning(lcBackup).noquote() << "zip failed:" << bytes.error();
        return Error{backupwords::cannotWrite(target, bytes.error())};
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves any older file of that name whole.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Error{backupwords::cannotWrite(target, out.errorString())};
    // Health records: readable by their owner alone, from the first byte on.
    if (!out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        // Drops the temporary file so the target is never touched when the permissions cannot be
        // set.
        out.cancelWriting();
        return Error{backupwords::cannotWrite(target, out.errorString())};
    }
    // A short write counts as a failure; commit is then not called, and the temporary file is
    // discarded when out goes out of scope.
    if (out.write(*bytes) != bytes->size() || !out.commit()) {
        qCWarning(lcBackup).noquote() << "export write failed:" << out.errorString();
        return Error{backupwords::cannotWrite(target, out.errorString())};
    }
    return {};
}

} // namespace mydataexport
