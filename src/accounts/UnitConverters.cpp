#include "accounts/UnitConverters.h"

#include "core/TextRules.h"

#include <cmath>
#include <optional>

namespace convert {

namespace {

constexpr double centimetresPerInch = 2.54;
constexpr double poundsPerKilogram = 2.20458553791887;
// Results past 2^53 are no longer whole numbers a double can carry exactly, and
// far past it they overflow the integer they are written from: refused.
constexpr double largestResult = 9007199254740992.0;

// The whole number a result rounds to, or none when it does not fit.
std::optional<qint64> fitting(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > largestResult)
        return std::nullopt;
    return text::roundHalfEven(value);
}

// The number a converter holds, or why there is none.
Outcome read(const QString& value, double& number)
{
    if (!text::containsDigit(value))
        return Outcome::NoDigit;
    const std::optional<double> parsed = text::toNumber(value);
    if (!parsed)
        return Outcome::NotANumber;
    number = *parsed;
    return Outcome::Converted;
}

} // namespace

Height heightFromCentimetres(const QString& centimetres)
{
    double number = 0;
    Height result;
    result.outcome = read(centimetres, number);
    if (result.outcome != Outcome::Converted)
        return result;
    const std::optional<qint64> rounded = fitting(number / centimetresPerInch);
    if (!rounded) {
        result.outcome = Outcome::NotANumber;
        return result;
    }
    const qint64 totalInches = *rounded;
    // Whole feet and the rest both truncate towards zero, as integer division does.
    result.feet = QString::number(totalInches / 12);
    result.inches = QString::number(totalInches % 12);
    return result;
}

Value waistFromCentimetres(const QString& centimetres)
{
    double number = 0;
    Value result;
    result.outcome = read(centimetres, number);
    if (result.outcome != Outcome::Converted)
        return result;
    if (const auto inches = fitting(std::floor(number / centimetresPerInch)))
        result.text = QString::number(*inches);
    else
        result.outcome = Outcome::NotANumber;
    return result;
}

Value weightFromKilograms(const QString& kilograms)
{
    double number = 0;
    Value result;
    result.outcome = read(kilograms, number);
    if (result.outcome != Outcome::Converted)
        return result;
    if (const auto pounds = fitting(number * poundsPerKilogram))
        result.text = QString::number(*pounds);
    else
        result.outcome = Outcome::NotANumber;
    return result;
}

double kilogramsFromPounds(double pounds)
{
    return pounds / poundsPerKilogram;
}

double centimetresFromInches(double inches)
{
    return inches * centimetresPerInch;
}

QString centimetreMessage()
{
    return QStringLiteral("Please enter a numerical value for CM in the blue box");
}

QString kilogramMessage()
{
    return QStringLiteral("Please enter a numerical value for KG in the blue box");
}

} // namespace convert
