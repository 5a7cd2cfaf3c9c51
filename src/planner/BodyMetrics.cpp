/*
 * Works out the waist-based lines of the body figures from the texts the calendar and account
 * store. The parsing helpers turn a text into a number only when it is readable, finite and above
 * 0. The ratio and fat helpers round once, to whole hundredths or tenths, and the band and cut-off
 * checks judge those same integers, so a shown figure always matches its verdict. dayFigures fills
 * each line only when its inputs and result are usable, and sets the missing text to name what is
 * still to be logged. Nothing is kept between calls.
 */
#include "planner/BodyMetrics.h"

#include "core/TextRules.h"

#include <cmath>

namespace bodymetrics {

namespace {

// A measurement above 0, or none: empty boxes, words and 0 are no measurement.
std::optional<double> measurement(const QString& value)
{
    // An unreadable text, infinity, NaN, 0 or a negative value all give none, so "0" or "-3"
    // counts the same as an empty box.
    const std::optional<double> number = text::toNumber(value);
    if (!number || !std::isfinite(*number) || *number <= 0)
        return std::nullopt;
    return number;
}

std::optional<double> heightInInches(const QString& feet, const QString& inches)
{
    const std::optional<double> wholeFeet = text::toNumber(feet);
    // Only the inches get the blank default: feet "5" with empty inches is 60 inches, but inches
    // that cannot be read make the whole height none rather than falling back to the feet.
    const std::optional<double> rest =
        text::isBlank(inches) ? std::optional<double>(0.0) : text::toNumber(inches);
    if (!wholeFeet || !rest)
        return std::nullopt;
    const double total = *wholeFeet * 12.0 + *rest;
    // A total of 0 or less, as with "0" and "", means no height at all.
    if (!std::isfinite(total) || total <= 0)
        return std::nullopt;
    return total;
}

QString hundredthsText(qint64 hundredths)
{
    // The integer is divided only for display, for example 53 becomes "0.53".
    return QString::number(static_cast<double>(hundredths) / 100.0, 'f', 2);
}

QString sexWord(BodySex sex)
{
    return sex == BodySex::Male ? QStringLiteral("men") : QStringLiteral("women");
}

} // namespace

std::optional<qint64> ratioHundredths(double numerator, double denominator)
{
    if (!std::isfinite(numerator) || !std::isfinite(denominator) || numerator <= 0 ||
        denominator <= 0)
        return std::nullopt;
    // Rounded before anything judges it: waist 30.9 over height 62 is 0.4984, which rounds to 50
    // and is shown as "0.50" with the increased-risk band.
    const double hundredths = std::round(numerator / denominator * 100.0);
    // A ratio past a hundred is no body's; it would not fit the line either.
    if (!std::isfinite(hundredths) || hundredths > 10000.0)
        return std::nullopt;
    return static_cast<qint64>(hundredths);
}

WaistHeightBand waistHeightBand(qint64 hundredths)
{
    // Checked in order on whole hundredths, so 49 is healthy, 50 to 59 increased and 60 or more
    // high.
    if (hundredths < 50)
        return WaistHeightBand::Healthy;
    if (hundredths < 60)
        return WaistHeightBand::Increased;
    return WaistHeightBand::High;
}

QString bandName(WaistHeightBand band)
{
    switch (band) {
    case WaistHeightBand::Healthy:
        return QStringLiteral("healthy range");
    case WaistHeightBand::Increased:
        return QStringLiteral("increased risk");
    case WaistHeightBand::High:
        break;
    }
    // High breaks out of the switch to reach this return, which also answers any value outside the
    // three bands.
    return QStringLiteral("high risk");
}

qint64 waistHipCutOff(BodySex sex)
{
    return sex == BodySex::Male ? 90 : 85;
}

bool atOrAboveCutOff(qint64 hundredths, BodySex sex)
{
    // The comparison includes the cut-off, so a woman's 85 reads "at or above".
    return hundredths >= waistHipCutOff(sex);
}

std::optional<qint64> relativeFatMassTenths(double heightInches, double waistInches, BodySex sex)
{
    if (!std::isfinite(heightInches) || !std::isfinite(waistInches) || heightInches <= 0 ||
        waistInches <= 0)
        return std::nullopt;
    // The argument order is height, then waist. For example, a woman of 65 inches with a 32.5-inch
    // waist gets 64 − 40 + 12 = 36.0, stored as 360 tenths.
    const double percent =
        64.0 - 20.0 * heightInches / waistInches + (sex == BodySex::Female ? 12.0 : 0.0);
    const double tenths = std::round(percent * 10.0);
    // Results outside 0 to 100 percent are dropped: a man of 70 inches with a 20-inch waist gives
    // −6 and no line.
    if (!std::isfinite(tenths) || tenths <= 0 || tenths > 1000)
        return std::nullopt;
    return static_cast<qint64>(tenths);
}

QString waistHeightSource()
{
    // These tooltip texts repeat the thresholds used in waistHeightBand and waistHipCutOff, so a
    // change to one needs the same change to the other.
    return QStringLiteral(
        "Waist-to-height ratio: waist divided by height. Bands as in the obesity guideline of "
        "the National Institute for Health and Care Excellence (NICE, 2022 update): below 0.5 "
        "healthy range, 0.5 to below 0.6 increased risk, 0.6 and above high risk.");
}

QString waistHipSource()
{
    return QStringLiteral(
        "Waist-to-hip ratio: waist divided by hip. Cut-offs of the World Health Organization "
        "(Waist circumference and waist-hip ratio, report of a WHO expert consultation, 2008): "
        "0.90 for men, 0.85 for women.");
}

QString bodyFatSource()
{
    return QStringLiteral(
        "Relative Fat Mass (Woolcott and Bergman, Scientific Reports, 2018): 64 − 20 × height ÷ "
        "waist, plus 12 for women, in percent. An estimate, not a measurement.");
}

DayFigures dayFigures(const QString& waist, const QString& hip, const QString& heightFeet,
                      const QString& heightInches, BodySex sex)
{
    DayFigures figures;
    const std::optional<double> waistInches = measurement(waist);
    const std::optional<double> hipInches = measurement(hip);
    const std::optional<double> height = heightInInches(heightFeet, heightInches);

    // The waist-to-height and body-fat lines need only the waist and height; the hip plays no part
    // in them.
    if (waistInches && height) {
        if (const auto ratio = ratioHundredths(*waistInches, *height)) {
            figures.waistHeight.text =
                QStringLiteral("Waist-to-height ratio: %1, %2")
                    .arg(hundredthsText(*ratio), bandName(waistHeightBand(*ratio)));
            figures.waistHeight.source = waistHeightSource();
        }
        if (const auto tenths = relativeFatMassTenths(*height, *waistInches, sex)) {
            figures.bodyFat.text =
                QStringLiteral("Body fat (Relative Fat Mass): %1 %")
                    .arg(QString::number(static_cast<double>(*tenths) / 10.0, 'f', 1));
            figures.bodyFat.source = bodyFatSource();
        }
    }
    // This uses whatever hip is passed, for either sex, and needs no height.
    if (waistInches && hipInches) {
        if (const auto ratio = ratioHundredths(*waistInches, *hipInches)) {
            const QString side = atOrAboveCutOff(*ratio, sex) ? QStringLiteral("at or above")
                                                              : QStringLiteral("below");
            figures.waistHip.text =
                QStringLiteral("Waist-to-hip ratio: %1, %2 the WHO cut-off for %3 (%4)")
                    .arg(hundredthsText(*ratio), side, sexWord(sex),
                         hundredthsText(waistHipCutOff(sex)));
            figures.waistHip.source = waistHipSource();
        }
    }

    // Only women's days have a hip box, so only they are asked to log a hip.
    const bool hipWanted = sex == BodySex::Female && !hipInches;
    // Only one reason leads, in this order: no waist, then no height, then no hip. A woman with a
    // waist and a height but no hip is asked only for her hip. A man is never asked for a hip.
    if (!waistInches) {
        if (sex == BodySex::Male)
            figures.missing = QStringLiteral("Log your waist on the Calendar tab to see your "
                                             "waist-to-height ratio and body fat.");
        else if (hipWanted)
            figures.missing = QStringLiteral("Log your waist and hip on the Calendar tab to see "
                                             "your waist ratios and body fat.");
        else
            figures.missing = QStringLiteral("Log your waist on the Calendar tab to see your "
                                             "waist ratios and body fat.");
    } else if (!height) {
        figures.missing = QStringLiteral("Add your height to your account to see your "
                                         "waist-to-height ratio and body fat.");
        if (hipWanted)
            figures.missing += QStringLiteral(" Log your hip on the Calendar tab to see your "
                                              "waist-to-hip ratio.");
    } else if (hipWanted) {
        figures.missing = QStringLiteral("Log your hip on the Calendar tab to see your "
                                         "waist-to-hip ratio.");
    }
    return figures;
}

} // namespace bodymetrics
