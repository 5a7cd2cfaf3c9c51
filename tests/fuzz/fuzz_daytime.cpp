// Date and time texts: a time text is accepted only when it is exactly the
// picker's canonical text of the time it stands for; a date value reads back
// to the same day, and its date text has the stored form.
#include "FuzzInput.h"

#include "core/DayText.h"
#include "data/ExerciseTime.h"

#include <QRegularExpression>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression dateTextForm(
        QStringLiteral("\\A(1[0-2]|[1-9])/[0-3][0-9]/[0-9]{4}\\z"));
    for (const QString& value : fuzzFields(data, size)) {
        if (const auto time = exercisetime::toTime(value)) {
            FUZZ_CHECK(time->isValid() && time->second() == 0);
            const int hour12 = time->hour() % 12 == 0 ? 12 : time->hour() % 12;
            const QString canonical = exercisetime::pickerText(
                QString::number(hour12), time->toString(QStringLiteral("mm")),
                time->hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
            FUZZ_CHECK(canonical == value);
            FUZZ_CHECK(exercisetime::repTime(*time) == time->toString(QStringLiteral("HH:mm:00")));
        }
        const QDate day = daytext::fromDateValue(value);
        if (day.isValid()) {
            FUZZ_CHECK(daytext::fromDateValue(daytext::dateValue(day)) == day);
            if (day.year() >= 1000 && day.year() <= 9999)
                FUZZ_CHECK(dateTextForm.match(daytext::dateText(day)).hasMatch());
            const auto texts = daytext::takeDay(day);
            FUZZ_CHECK(texts.dateText == daytext::dateText(day));
        }
    }
    return 0;
}
