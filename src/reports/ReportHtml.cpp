/*
 * Builds the rich-text markup of the two reports from a FoodReport or an ExerciseReport. Each
 * report opens with a heading of title, user and range, and an empty report ends after a one-line
 * italic note. The food report is one table: a header row, then for each day a shaded day row, its
 * foods with each meal named on its first food, and a bold day-total row. A second table follows
 * with each nutrient's total and daily average. The exercise report lists time and exercise under
 * each day and ends with a count line. User-typed text passes through escaped; fixed captions and
 * day texts go in as they are.
 */
#include "reports/ReportHtml.h"

#include "core/TextRules.h"
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"

#include <cmath>

namespace {

// The colours are kept as hex strings because they go straight into bgcolor attributes.
const QString dayRowColour = QStringLiteral("#e3efe6");
const QString headerColour = QStringLiteral("#c9ddd0");
const QString totalColour = QStringLiteral("#f4f7f5");

QString escaped(const QString& value)
{
    // Food names, amounts, exercise texts and the user name are typed text, so <, > and & must
    // show as characters rather than as markup.
    return value.toHtmlEscaped();
}

QString heading(const QString& title, const QString& user, const QDate& first, const QDate& last)
{
    // Multi-argument arg fills all placeholders in one pass, so a % followed by a digit inside the
    // user name is not read as a placeholder.
    return QStringLiteral("<h1>%1</h1><p>User: <b>%2</b><br>From %3 to %4</p>")
        .arg(escaped(title), escaped(user), reporthtml::dayText(first), reporthtml::dayText(last));
}

QString tableStart()
{
    return QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                          "style=\"border-collapse: collapse; border-color: #b9c9bf;\">");
}

// A width of 0 or less leaves the attribute out; 9 gives width="9%".
QString headerCell(const QString& text, bool right, int widthPercent = 0)
{
    const QString width =
        widthPercent > 0 ? QStringLiteral(" width=\"%1%\"").arg(widthPercent) : QString();
    // The text is not escaped because callers pass fixed words or columnHeading, whose <br> must
    // stay markup.
    return QStringLiteral("<th align=\"%1\"%2 style=\"font-size: 7pt;\">%3</th>")
        .arg(right ? QStringLiteral("right") : QStringLiteral("left"), width, text);
}

QString rightCell(const QString& text)
{
    return QStringLiteral("<td align=\"right\">%1</td>").arg(text);
}

QString columnHeading(const NutrientColumn& column)
{
    const QString caption = QString::fromLatin1(column.heading);
    const QString unit = QString::fromLatin1(column.unit);
    // Fat with unit g becomes Fat<br>g; Calories has no unit and stays a single word.
    return unit.isEmpty() ? caption : caption + QStringLiteral("<br>") + unit;
}

QString withUnit(const QString& value, const NutrientColumn& column)
{
    const QString unit = QString::fromLatin1(column.unit);
    // 12.5 with unit g becomes "12.5 g"; calories stay bare.
    return unit.isEmpty() ? value : value + u' ' + unit;
}

QString nothingLogged(const QString& text)
{
    return QStringLiteral("<p><i>%1</i></p>").arg(text);
}

QString daysText(int days)
{
    // Only 1 is singular, so 0 gives "0 days".
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

} // namespace

namespace reporthtml {

QString dayText(const QDate& day)
{
    return day.toString(u"dddd d MMMM yyyy");
}

QString number(double value)
{
    return text::formatNumber(value);
}

QString average(double value)
{
    // The value is rounded to hundredths before formatting: 12.3456 becomes 12.35.
    return text::formatNumber(std::round(value * 100.0) / 100.0);
}

QString food(const FoodReport& report)
{
    QString html;
    // The reserve is a rough size per day; the string still grows past it when needed.
    html.reserve(256 + static_cast<qsizetype>(report.days.size()) * 2400);
    html += QStringLiteral("<html><body>");
    html += heading(QStringLiteral("Food Report"), report.user, report.first, report.last);
    if (report.days.isEmpty()) {
        html += nothingLogged(QStringLiteral("No food was logged in this range."));
        html += QStringLiteral("</body></html>");
        return html;
    }

    // Meal, food and amount plus one column per nutrient gives 10; this is the colspan of each day
    // row.
    const int columns = 3 + static_cast<int>(nutrientColumns.size());
    html += tableStart();
    html += QStringLiteral("<thead><tr bgcolor=\"%1\">").arg(headerColour);
    // Meal, food and amount take a third of the width, the seven values share the rest.
    html += headerCell(QStringLiteral("Meal"), false, 9) +
            headerCell(QStringLiteral("Food"), false, 16) +
            headerCell(QStringLiteral("Amount"), true, 8);
    for (const NutrientColumn& column : nutrientColumns)
        html += headerCell(columnHeading(column), true, 9);
    html += QStringLiteral("</tr></thead>");

    for (const FoodReportDay& day : report.days) {
        // Each single-argument arg fills the lowest placeholder left, so %1 takes the colour, %2
        // the column count and %3 the day text.
        html += QStringLiteral("<tr><td colspan=\"%2\" bgcolor=\"%1\"><b>%3</b></td></tr>")
                    .arg(dayRowColour)
                    .arg(columns)
                    .arg(dayText(day.day));
        bool firstRow = true;
        // This starting value never decides anything, because firstRow forces the first food to
        // name its meal.
        MealSlot slot = MealSlot::Morning;
        for (const FoodReportRow& row : day.rows) {
            // The meal is named once, on its first food.
            const bool newMeal = firstRow || row.slot != slot;
            firstRow = false;
            slot = row.slot;
            html += QStringLiteral("<tr><td>%1</td><td>%2</td>")
                        .arg(newMeal ? mealName(row.slot) : QString(), escaped(row.food));
            html += rightCell(escaped(row.amount));
            for (const NutrientColumn& column : nutrientColumns)
                html += rightCell(number(row.totals.*column.value));
            html += QStringLiteral("</tr>");
        }
        // The caption spans meal, food and amount, so the day's totals line up under the nutrient
        // columns.
        html += QStringLiteral("<tr bgcolor=\"%1\"><td colspan=\"3\"><b>Day total</b></td>")
                    .arg(totalColour);
        for (const NutrientColumn& column : nutrientColumns)
            html += rightCell(QStringLiteral("<b>%1</b>").arg(number(day.totals.*column.value)));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    // The averages are taken over loggedDays, which counts the report's days, each of which has
    // logged food.
    const Nutrients averages = report.averages();
    html += QStringLiteral("<h2>Totals and daily averages</h2>");
    html += QStringLiteral("<p>The daily averages are taken over the %1 with logged food.</p>")
                .arg(daysText(report.loggedDays()));
    html += tableStart();
    html += QStringLiteral("<thead><tr bgcolor=\"%1\">").arg(headerColour);
    html += headerCell(QStringLiteral("Nutrient"), false) +
            headerCell(QStringLiteral("Total"), true) +
            headerCell(QStringLiteral("Daily average"), true);
    html += QStringLiteral("</tr></thead>");
    for (const NutrientColumn& column : nutrientColumns) {
        html += QStringLiteral("<tr><td>%1</td>").arg(QString::fromLatin1(column.caption));
        html += rightCell(withUnit(number(report.totals.*column.value), column));
        // Totals are printed in full, while averages are rounded to two decimals by average.
        html += rightCell(withUnit(average(averages.*column.value), column));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

QString exercise(const ExerciseReport& report)
{
    QString html;
    // This estimate is smaller than the food report's because each day holds only time and
    // exercise text.
    html.reserve(256 + static_cast<qsizetype>(report.days.size()) * 400);
    html += QStringLiteral("<html><body>");
    html += heading(QStringLiteral("Exercise Report"), report.user, report.first, report.last);
    if (report.days.isEmpty()) {
        html += nothingLogged(QStringLiteral("No exercise was scheduled in this range."));
        html += QStringLiteral("</body></html>");
        return html;
    }
    html += tableStart();
    html += QStringLiteral("<thead><tr bgcolor=\"%1\">").arg(headerColour);
    html +=
        headerCell(QStringLiteral("Time"), false) + headerCell(QStringLiteral("Exercise"), false);
    html += QStringLiteral("</tr></thead>");
    for (const ExerciseReportDay& day : report.days) {
        html += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"%1\"><b>%2</b></td></tr>")
                    .arg(dayRowColour, dayText(day.day));
        for (const ExerciseReportRow& row : day.rows) {
            // The time column takes a fifth of the width and the exercise text the rest.
            html += QStringLiteral("<tr><td width=\"20%\">%1</td><td>%2</td></tr>")
                        .arg(escaped(row.time), escaped(row.exercise));
        }
    }
    html += QStringLiteral("</table>");
    // Two exercises on one day read "2 exercises on 1 day."
    const int count = report.exerciseCount();
    html += QStringLiteral("<p>%1 on %2.</p>")
                .arg(count == 1 ? QStringLiteral("1 exercise")
                                : QStringLiteral("%1 exercises").arg(count),
                     daysText(static_cast<int>(report.days.size())));
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace reporthtml
