/*
 * Turns a built food or exercise report into a ReportSheet: a title, two lines naming the user and
 * the range, then blocks of headings, paragraphs and tables that the preview lays out and paints.
 * The food sheet holds one table where each day is a day row, its items and a total row, followed
 * by a summary table of totals and daily averages; the exercise sheet holds a table of days and
 * timed items, then a sentence counting them. An empty range gives a single paragraph instead of
 * any table. plainText flattens any sheet to text lines, one per heading, paragraph or table row.
 */
#include "reports/ReportSheet.h"

#include "core/TextRules.h"
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"

#include <QHash>

#include <cmath>

namespace {

// The two lines under both reports' titles; the dates go through dayText, so for ann from 3 to 10
// January 2006 they read "User: ann" and "From Tuesday 3 January 2006 to Tuesday 10 January 2006".
QStringList headLines(const QString& user, const QDate& first, const QDate& last)
{
    return {QStringLiteral("User: %1").arg(user),
            QStringLiteral("From %1 to %2")
                .arg(reportsheet::dayText(first), reportsheet::dayText(last))};
}

// Only table blocks fill their table; a heading or paragraph carries an empty one.
SheetBlock paragraph(const QString& text)
{
    return SheetBlock{SheetBlock::Kind::Paragraph, text, {}};
}

SheetBlock heading(const QString& text)
{
    return SheetBlock{SheetBlock::Kind::Heading, text, {}};
}

// Only exactly 1 takes the singular: 0 gives "0 days", 2 gives "2 days".
QString daysText(int days)
{
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

// The unit follows the value after a space, or is left off when empty: "12" with unit "g" becomes
// "12 g".
QString withUnit(const QString& value, const NutrientColumn& column)
{
    const QString unit = QString::fromLatin1(column.unit);
    return unit.isEmpty() ? value : value + u' ' + unit;
}

} // namespace

// Order is title, head lines, then each block in turn; headings and paragraphs give their text as
// one line, and a table gives a heading line followed by one line per row.
QString ReportSheet::plainText() const
{
    QStringList out{title};
    out << lines;
    for (const SheetBlock& block : blocks) {
        if (block.kind != SheetBlock::Kind::Table) {
            out << block.text;
            continue;
        }
        // A unit is joined to its heading by a space; a column without one keeps its bare heading.
        // A day row has one cell, so its line holds no tab.
        QStringList headings;
        for (const SheetColumn& column : block.table.columns)
            headings << (column.unit.isEmpty() ? column.heading
                                               : column.heading + u' ' + column.unit);
        out << headings.join(u'\t');
        for (const SheetRow& row : block.table.rows)
            out << row.cells.join(u'\t');
    }
    return out.join(u'\n');
}

namespace reportsheet {

QString dayText(const QDate& day)
{
    return day.toString(u"dddd d MMMM yyyy");
}

QString number(double value)
{
    return text::formatNumber(value);
}

// Rounds to hundredths before formatting, halves away from zero: 2.456 becomes 245.6, rounds to
// 246, and is written 2.46.
QString average(double value)
{
    return text::formatNumber(std::round(value * 100.0) / 100.0);
}

ReportSheet food(const FoodReport& report)
{
    ReportSheet sheet;
    sheet.title = QStringLiteral("Food Report");
    sheet.lines = headLines(report.user, report.first, report.last);
    if (report.days.isEmpty()) {
        sheet.blocks << paragraph(QStringLiteral("No food was logged in this range."));
        return sheet;
    }

    // Meal, food and amount take a third of the width, the seven values share the rest.
    SheetTable table;
    // Shares are relative weights: the three text columns take 9 + 16 + 8 = 33 and each nutrient
    // column takes 9 more. Only Amount and the values are right-aligned.
    table.columns = {{QStringLiteral("Meal"), {}, 9, false},
                     {QStringLiteral("Food"), {}, 16, false},
                     {QStringLiteral("Amount"), {}, 8, true}};
    for (const NutrientColumn& column : nutrientColumns)
        table.columns << SheetColumn{QString::fromLatin1(column.heading),
                                     QString::fromLatin1(column.unit), 9, true};
    // Reserves room for about eight rows a day; this only sizes the list, and more rows still fit.
    table.rows.reserve(report.days.size() * 8);
    // The same values come back day after day: each is written out once.
    QHash<double, QString> written;
    // Keyed on the exact double value, so number() runs once for each distinct value and later
    // hits return the stored text.
    auto cell = [&written](double value) {
        auto it = written.constFind(value);
        if (it == written.constEnd())
            it = written.insert(value, number(value));
        return *it;
    };
    // Each day gives a day row carrying its date, then one row per food, then a row of that day's
    // totals.
    for (const FoodReportDay& day : report.days) {
        table.rows << SheetRow{SheetRow::Kind::Day, {dayText(day.day)}, {}};
        bool firstRow = true;
        // The starting slot is never compared against, since firstRow forces the first food of
        // each day to name its meal.
        MealSlot slot = MealSlot::Morning;
        for (const FoodReportRow& row : day.rows) {
            // The meal is named once, on its first food.
            const bool newMeal = firstRow || row.slot != slot;
            firstRow = false;
            slot = row.slot;
            // Cells run meal, food and amount, then one value for each entry of nutrientColumns,
            // in the same order as the headings. Every item carries its meal as section, even when
            // the first cell is blank, so a page that opens mid-meal can name it.
            QStringList cells{newMeal ? mealName(row.slot) : QString(), row.food, row.amount};
            for (const NutrientColumn& column : nutrientColumns)
                cells << cell(row.totals.*column.value);
            table.rows << SheetRow{SheetRow::Kind::Item, cells, mealName(row.slot)};
        }
        // The label fills the meal cell, and food and amount stay empty, so the totals line up
        // under the value columns.
        QStringList totals{QStringLiteral("Day total"), QString(), QString()};
        for (const NutrientColumn& column : nutrientColumns)
            totals << cell(day.totals.*column.value);
        table.rows << SheetRow{SheetRow::Kind::Total, totals, {}};
    }
    sheet.blocks << SheetBlock{SheetBlock::Kind::Table, {}, table};

    // Averages come from the report itself; the paragraph below states that they are taken over
    // the logged days only.
    const Nutrients averages = report.averages();
    sheet.blocks << heading(QStringLiteral("Totals and daily averages"));
    sheet.blocks << paragraph(
        QStringLiteral("The daily averages are taken over the %1 with logged food.")
            .arg(daysText(report.loggedDays())));
    SheetTable summary;
    summary.columns = {{QStringLiteral("Nutrient"), {}, 2, false},
                       {QStringLiteral("Total"), {}, 1, true},
                       {QStringLiteral("Daily average"), {}, 1, true}};
    // One row per nutrient: its caption, then the total and the average, each with its unit
    // attached, because these columns have no unit of their own.
    for (const NutrientColumn& column : nutrientColumns) {
        summary.rows << SheetRow{SheetRow::Kind::Item,
                                 {QString::fromLatin1(column.caption),
                                  withUnit(number(report.totals.*column.value), column),
                                  withUnit(average(averages.*column.value), column)},
                                 {}};
    }
    sheet.blocks << SheetBlock{SheetBlock::Kind::Table, {}, summary};
    return sheet;
}

ReportSheet exercise(const ExerciseReport& report)
{
    ReportSheet sheet;
    sheet.title = QStringLiteral("Exercise Report");
    sheet.lines = headLines(report.user, report.first, report.last);
    if (report.days.isEmpty()) {
        sheet.blocks << paragraph(QStringLiteral("No exercise was scheduled in this range."));
        return sheet;
    }
    SheetTable table;
    // Time takes one fifth of the width and the exercise name takes four fifths.
    table.columns = {{QStringLiteral("Time"), {}, 1, false},
                     {QStringLiteral("Exercise"), {}, 4, false}};
    for (const ExerciseReportDay& day : report.days) {
        table.rows << SheetRow{SheetRow::Kind::Day, {dayText(day.day)}, {}};
        for (const ExerciseReportRow& row : day.rows)
            table.rows << SheetRow{SheetRow::Kind::Item, {row.time, row.exercise}, {}};
    }
    sheet.blocks << SheetBlock{SheetBlock::Kind::Table, {}, table};
    // For 3 exercises over 2 listed days the sentence reads "3 exercises on 2 days."; the day
    // count is the number of days the report lists.
    const int count = report.exerciseCount();
    sheet.blocks << paragraph(QStringLiteral("%1 on %2.")
                                  .arg(count == 1 ? QStringLiteral("1 exercise")
                                                  : QStringLiteral("%1 exercises").arg(count),
                                       daysText(static_cast<int>(report.days.size()))));
    return sheet;
}

} // namespace reportsheet
