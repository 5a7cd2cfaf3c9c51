/*
 * Implements the shared text checks and number conversions. isNumeric accepts only the narrow form
 * the header describes, and toNumber and wholePart build on it, each refusing values that would
 * not fit. formatNumber first finds the fewest significant digits that read back to the same
 * double, then writes the number in fixed notation.
 */
#include "core/TextRules.h"

#include <algorithm>
#include <cmath>

namespace text {

bool isEmpty(const QString& value)
{
    return value.isEmpty();
}

bool isBlank(const QString& value)
{
    return value.trimmed().isEmpty();
}

bool isNumeric(const QString& value)
{
    const QString t = value.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "", "+", "." and "-." hold no digit and are rejected; "5." and ".5" pass.
    return digit;
}

std::optional<double> toNumber(const QString& value)
{
    if (!isNumeric(value))
        return std::nullopt;
    QString t = value.trimmed();
    if (t.endsWith(u'.'))
        t.chop(1);
    bool ok = false;
    const double number = t.toDouble(&ok);
    // A digit string too long for a double gives no number rather than infinity.
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> wholePart(const QString& value)
{
    const auto number = toNumber(value);
    if (!number)
        return std::nullopt;
    const double floored = std::floor(*number);
    // Beyond ±9e18 the cast to 64 bits could overflow (qint64 ends near 9.22e18), so such values
    // give no number.
    if (floored > 9.0e18 || floored < -9.0e18)
        return std::nullopt;
    return static_cast<qint64>(floored);
}

bool isBadName(const QString& value)
{
    // An empty text has no characters, so it is not bad. Any space, accented letter or punctuation
    // other than the comma makes the text bad.
    for (const QChar c : value) {
        const bool good = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                          (c >= u'0' && c <= u'9') || c == u',';
        if (!good)
            return true;
    }
    return false;
}

bool containsDigit(const QString& value)
{
    for (const QChar c : value) {
        if (c >= u'0' && c <= u'9')
            return true;
    }
    return false;
}

qint64 roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    // NaN and infinities already gave 0. Clamping keeps the cast in range: 1e30 becomes 9e18.
    const double clamped = std::clamp(value, -9.0e18, 9.0e18);
    return static_cast<qint64>(std::nearbyint(clamped)); // default rounding mode: to even
}

int compareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}

QString fixString(const QString& value)
{
    QString copy = value;
    return copy.replace(u'\'', QStringLiteral("''"));
}

int checkConvert(const QString& value)
{
    return value == QLatin1String("True") ? 1 : 0;
}

QString checkConvertBack(int value)
{
    return value == 1 ? QStringLiteral("True") : QStringLiteral("False");
}

QString formatNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    int digits = 15;
    // Tries 1 to 14 significant digits and keeps the first whose text reads back exactly. 142.5
    // fails at 1 to 3 digits and stops at 4; when none matches, digits stays 15.
    for (int d = 1; d < 15; ++d) {
        if (QString::number(value, 'g', d).toDouble() == value) {
            digits = d;
            break;
        }
    }
    // Written out in full, never with an exponent.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    QString result = QString::number(value, 'f', decimals);
    // Trailing zeros are trimmed only after a point, so 310 keeps its zero.
    if (result.contains(u'.')) {
        while (result.endsWith(u'0'))
            result.chop(1);
        if (result.endsWith(u'.'))
            result.chop(1);
    }
    if (result == QLatin1String("-0"))
        result = QStringLiteral("0");
    return result;
}

} // namespace text
