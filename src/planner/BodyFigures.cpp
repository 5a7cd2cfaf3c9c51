/*
 * Computes the Body Information tab's figures from label texts: weights become whole numbers,
 * which give the percentage change against the starting weight and, with the height, the BMI and
 * its advice and colour.
 */
#include "planner/BodyFigures.h"

#include "calculators/BmiFormula.h"
#include "core/TextRules.h"

#include <cmath>

namespace bodyfigures {

qint64 wholeWeight(const QString& label)
{
    const auto number = text::toNumber(label);
    // An empty text, a non-number or an infinite value gives 0, which callers treat as no weight.
    if (!number || !std::isfinite(*number))
        return 0;
    // A half goes to the even neighbour: "150.5" gives 150, "151.5" gives 152.
    return text::roundHalfEven(*number);
}

PercentageChange percentageChange(const QString& currentLabel, const QString& initialLabel)
{
    const qint64 current = wholeWeight(currentLabel);
    const qint64 initial = wholeWeight(initialLabel);
    // Outside 40 to 1000 the change is empty text with no picture.
    if (current < 40 || current > 1000)
        return {};
    qint64 percentage = 0;
    if (initial != 0)
        percentage = text::roundHalfEven(static_cast<double>(current - initial) /
                                         static_cast<double>(initial) * 100.0);
    PercentageChange change;
    // The label shows the size of the change; the picture shows its direction.
    change.text = QString::number(percentage < 0 ? -percentage : percentage);
    // A rounded change of exactly 0 shows "0" with neither picture.
    if (percentage >= 1)
        change.direction = Direction::Up;
    else if (percentage < 0)
        change.direction = Direction::Down;
    return change;
}

Rgb normalColour()
{
    return {0, 0, 128};
}

Rgb highColour()
{
    return {255, 0, 0};
}

QString logYourWeight()
{
    return QStringLiteral("To know your BMI, log your weight for today.");
}

QString normalBmi()
{
    return QStringLiteral("Your BMI is normal.");
}

QString highBmi()
{
    return QStringLiteral("Your BMI is higher than normal. "
                          "Remember, you can have a high BMI and a low body fat percentage. "
                          "BMI is only one measure of your health. Body fat percentage, "
                          "blood pressure, resting heart rate, cholesterol and other "
                          "measurements are at least as important as BMI. You need to get "
                          "the whole picture. This page can point you to some links, but you "
                          "should research the subject and be evaluated professionally for "
                          "a complete and accurate picture of your health.");
}

BmiAdvice bmiAdvice(const QString& dayWeightLabel, qint64 heightFeet, qint64 heightInches)
{
    const BmiAdvice none{QString(), logYourWeight(), normalColour()};
    const qint64 weight = wholeWeight(dayWeightLabel);
    // A weight of 0, from an empty or non-numeric label, asks the user to log the day's weight.
    if (weight == 0)
        return none;
    // No BMI from the formula (a zero height, figures too large) is an empty BMI.
    const std::optional<int> bmi = FigureBMI(heightFeet, heightInches, weight);
    if (!bmi || *bmi == 0)
        return none;
    // 26 itself still counts as normal; 27 and above turns the advice red.
    if (*bmi > 26)
        return {QString::number(*bmi), highBmi(), highColour()};
    return {QString::number(*bmi), normalBmi(), normalColour()};
}

} // namespace bodyfigures
