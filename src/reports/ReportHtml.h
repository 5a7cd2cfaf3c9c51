#pragma once

#include <QDate>
#include <QString>

struct ExerciseReport;
struct FoodReport;

// The reports as the rich text a QTextDocument lays out: a heading with the user
// and the range, then one table whose header row repeats on every page.
namespace reporthtml {

// "Thursday 5 January 2006": the same words whatever the system's language.
QString dayText(const QDate& day);

// A number in its shortest form; an average keeps at most two decimals.
QString number(double value);
QString average(double value);

QString food(const FoodReport& report);
QString exercise(const ExerciseReport& report);

} // namespace reporthtml
