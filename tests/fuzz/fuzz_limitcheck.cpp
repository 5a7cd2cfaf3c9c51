// The daily-limit check with any limits, sums, values and quantity: at most one
// question per nutrient, none when no limit is set, each with its text and title.
#include "FuzzInput.h"

#include "core/TextRules.h"
#include "planner/LimitCheck.h"

#include <cstdio>
#include <cstring>

namespace {

double numberFrom(const QString& text)
{
    // Typed figures as the planner reads them; anything else stands for a raw
    // double, NaN and infinities included.
    if (const auto n = text::toNumber(text))
        return *n;
    const QByteArray bytes = text.toUtf8();
    double raw = 0;
    std::memcpy(&raw, bytes.constData(), std::min<size_t>(sizeof raw, size_t(bytes.size())));
    return raw;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList f = fuzzFields(data, size);
    qsizetype i = 0;
    auto next = [&]() {
        return fieldAt(f, i++);
    };
    LimitCheck::Input input;
    input.limits = DailyLimits{next(), next(), next(), next()};
    for (Nutrients* n : {&input.daySoFar, &input.perServing}) {
        n->calories = numberFrom(next());
        n->fat = numberFrom(next());
        n->protein = numberFrom(next());
        n->carbohydrate = numberFrom(next());
    }
    input.quantity = numberFrom(next());
    input.slot = MealSlot(size % 3);
    const auto questions = LimitCheck::questions(input);
    FUZZ_CHECK(questions.size() <= 4);
    if (!LimitCheck::anyLimitSet(input.limits))
        FUZZ_CHECK(questions.isEmpty());
    for (const LimitQuestion& q : questions)
        FUZZ_CHECK(!q.text.isEmpty() && !q.title.isEmpty());
    return 0;
}
