#pragma once

#include <QString>

// What the Body Information tab computes from the day's weight: the change
// against the starting weight and the BMI with its advice.
namespace bodyfigures {

enum class Direction { None, Up, Down };

// The percentage label's text (empty when no percentage is shown) and which
// picture shows.
struct PercentageChange {
    QString text;
    Direction direction = Direction::None;
};

// A weight label's text as a whole number, a half to the even neighbour; a text
// that is empty or no number gives 0.
qint64 wholeWeight(const QString& label);

// The day's weight against the starting weight, as whole numbers of the labels.
// No percentage for a day's weight below 40 or above 1000; a starting weight of
// 0 gives 0.
PercentageChange percentageChange(const QString& currentLabel, const QString& initialLabel);

// A colour as red, green and blue.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct BmiAdvice {
    QString bmi; // lblBMI: empty when there is no BMI
    QString advice;
    Rgb colour;
};

Rgb normalColour(); // dark blue
Rgb highColour();   // red
QString logYourWeight();
QString normalBmi();
QString highBmi();

// The BMI of the day's weight label (rounded half to even first) and the height,
// with the advice shown beside it. Above 26 is higher than normal.
BmiAdvice bmiAdvice(const QString& dayWeightLabel, qint64 heightFeet, qint64 heightInches);

} // namespace bodyfigures
