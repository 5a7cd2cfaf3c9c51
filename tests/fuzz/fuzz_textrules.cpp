// The text rules every check stands on, and the unit converters built on them:
// "numeric" and its value agree, the whole part brackets the number (and is
// there exactly when it fits 64 bits), a bad name
// is exactly a name with a character outside A-Z, a-z, 0-9 and ",", and a
// converter's result is a whole number or nothing.
#include "FuzzInput.h"

#include "accounts/UnitConverters.h"
#include "core/TextRules.h"

#include <cmath>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QString& value : fuzzFields(data, size)) {
        const auto number = text::toNumber(value);
        FUZZ_CHECK(text::isNumeric(value) == number.has_value());
        if (number) {
            FUZZ_CHECK(text::containsDigit(value));
            // A whole part exists exactly when it fits 64 bits (with room to spare).
            const auto whole = text::wholePart(value);
            FUZZ_CHECK(whole.has_value() == (std::fabs(std::floor(*number)) <= 9.0e18));
            if (whole && std::fabs(*number) < 1e15) {
                FUZZ_CHECK(double(*whole) <= *number);
                FUZZ_CHECK(*number < double(*whole) + 1);
            }
            (void)text::formatNumber(*number);
            (void)text::roundHalfEven(*number);
        }
        bool allowed = true;
        for (const QChar c : value) {
            const char16_t u = c.unicode();
            if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                  (u >= u'0' && u <= u'9') || u == u','))
                allowed = false;
        }
        FUZZ_CHECK(text::isBadName(value) == !allowed);

        const auto height = convert::heightFromCentimetres(value);
        if (height.outcome == convert::Outcome::Converted) {
            bool feetOk = false;
            bool inchesOk = false;
            height.feet.toLongLong(&feetOk);
            const qint64 inches = height.inches.toLongLong(&inchesOk);
            FUZZ_CHECK(feetOk && inchesOk && inches > -12 && inches < 12);
        }
        for (const auto& result :
             {convert::waistFromCentimetres(value), convert::weightFromKilograms(value)}) {
            if (result.outcome == convert::Outcome::Converted) {
                bool ok = false;
                result.text.toLongLong(&ok);
                FUZZ_CHECK(ok);
            } else {
                FUZZ_CHECK(result.text.isEmpty());
            }
        }
    }
    return 0;
}
