#pragma once

#include "accounts/BodySex.h"

#include <QString>

#include <optional>

// The waist-based figures of the Body Information tab, worked out from the
// inches the account and the calendar keep: waist-to-height ratio, waist-to-hip
// ratio and the body fat of the Relative Fat Mass equation. Ratios have no unit,
// so inches go in as they are stored.
namespace bodymetrics {

// Ratios are shown and judged in hundredths, so a figure and its band never
// disagree ("0.50" is never called "healthy range").
std::optional<qint64> ratioHundredths(double numerator, double denominator);

enum class WaistHeightBand { Healthy, Increased, High };
// Below 0.50 healthy, 0.50 to 0.59 increased risk, 0.60 and above high risk.
WaistHeightBand waistHeightBand(qint64 hundredths);
QString bandName(WaistHeightBand band);

// The World Health Organization's cut-off of the waist-to-hip ratio, in
// hundredths: 90 for men, 85 for women.
qint64 waistHipCutOff(BodySex sex);
bool atOrAboveCutOff(qint64 hundredths, BodySex sex);

// 64 − 20 × height ÷ waist, plus 12 for women, in percent rounded to one
// decimal (tenths of a percent). None without a height and a waist above 0, or
// for a figure outside 0 to 100 (measurements no body has).
std::optional<qint64> relativeFatMassTenths(double heightInches, double waistInches, BodySex sex);

// One line of the tab: what it says and the source its tooltip names.
struct Line {
    QString text; // empty: the line is not shown
    QString source;
};

struct DayFigures {
    Line waistHeight;
    Line waistHip;
    Line bodyFat;
    QString missing; // which measurement to log, empty when none is missing
};

// The day's waist and hip as the calendar stores them, the height as the
// account stores it (feet and inches texts; empty inches count as 0).
DayFigures dayFigures(const QString& waist, const QString& hip, const QString& heightFeet,
                      const QString& heightInches, BodySex sex);

QString waistHeightSource();
QString waistHipSource();
QString bodyFatSource();

} // namespace bodymetrics
