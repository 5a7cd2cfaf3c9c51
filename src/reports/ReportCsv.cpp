/*
 * Turns the food and exercise reports into comma-separated text with CRLF line ends. food writes a
 * header of date, meal, food and amount, then one column per entry of nutrientColumns. It follows
 * with one line per logged food, walking the days and their rows in report order. exercise writes
 * date, time and exercise for each scheduled exercise. Free text goes through textField, and
 * amounts go through amountField so that numbers stay bare.
 */
#include "reports/ReportCsv.h"

#include "core/DayText.h"
#include "core/TextRules.h"
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"

#include <QStringList>

namespace {

// CRLF follows every line, the header included, so the text always ends with a line break.
const QString lineEnd = QStringLiteral("\r\n");

// An amount is written as typed; one that is not a number is a text like any other.
QString amountField(const QString& amount)
{
    // A numeric amount only loses its surrounding spaces; anything else gets the formula guard and
    // quoting of textField.
    return text::isNumeric(amount) ? amount.trimmed() : reportcsv::textField(amount);
}

} // namespace

namespace reportcsv {

QString textField(const QString& value)
{
    QString field = value;
    // The guard comes before quoting, so the text -2, chopped becomes "'-2, chopped", quoted
    // because of its comma.
    if (!field.isEmpty() && (field.front() == u'=' || field.front() == u'+' ||
                             field.front() == u'-' || field.front() == u'@'))
        field.prepend(u'\'');
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') ||
        field.contains(u'\r')) {
        // Embedded quotes are doubled before the field is wrapped: a"b becomes "a""b".
        field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        field = u'"' + field + u'"';
    }
    return field;
}

QString food(const FoodReport& report)
{
    QStringList header = {QStringLiteral("date"), QStringLiteral("meal"), QStringLiteral("food"),
                          QStringLiteral("amount")};
    for (const NutrientColumn& column : nutrientColumns)
        header << QString::fromLatin1(column.csvName);
    QString out = header.join(u',') + lineEnd;
    for (const FoodReportDay& day : report.days) {
        // The date is formatted once per day and shared by all of that day's lines.
        const QString date = daytext::dateValue(day.day);
        for (const FoodReportRow& row : day.rows) {
            QStringList fields = {date, mealName(row.slot), textField(row.food),
                                  amountField(row.amount)};
            // The values follow the nutrientColumns order, the same loop that built the header, so
            // each value stays under its own column name.
            for (const NutrientColumn& column : nutrientColumns)
                fields << text::formatNumber(row.totals.*column.value);
            out += fields.join(u',') + lineEnd;
        }
    }
    return out;
}

QString exercise(const ExerciseReport& report)
{
    QString out = QStringLiteral("date,time,exercise") + lineEnd;
    for (const ExerciseReportDay& day : report.days) {
        const QString date = daytext::dateValue(day.day);
        for (const ExerciseReportRow& row : day.rows)
            out += date + u',' + textField(row.time) + u',' + textField(row.exercise) + lineEnd;
    }
    return out;
}

} // namespace reportcsv
