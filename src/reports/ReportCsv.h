#pragma once

#include <QString>

struct ExerciseReport;
struct FoodReport;

// The reports as comma-separated text: a header line, then one line per logged
// food or per scheduled exercise, quoted the way csv::parse reads it.
namespace reportcsv {

// A text field: quoted when it holds a comma, a quote or a line break. A text
// that begins with "=", "+", "-" or "@" gets a leading "'", so a spreadsheet
// shows it instead of running it as a formula (food names are typed by users).
QString textField(const QString& value);

QString food(const FoodReport& report);
QString exercise(const ExerciseReport& report);

} // namespace reportcsv
