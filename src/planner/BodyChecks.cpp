/*
 * Checks the typed texts of the measurement panels before a save. checkBox runs one box through
 * three tests in a fixed order and returns the first refusal; checkMan and checkWoman call it box
 * by box and stop at the first refusal, so only one message shows at a time. checkNotes refuses
 * empty notes.
 */
#include "planner/BodyChecks.h"

#include "core/TextRules.h"

namespace {

bool holdsSign(const QString& text)
{
    return text.contains(u'-') || text.contains(u'+');
}

QString numberMessage(const QString& what, const QString& example)
{
    return QStringLiteral("You must enter a number for your %1. Example %2, etc")
        .arg(what, example);
}

QString validMessage(const QString& what, const QString& example)
{
    return QStringLiteral("You must enter a valid number for your %1. Example %2, etc")
        .arg(what, example);
}

// One box's checks: a number, present unless optional, without a sign.
// keepOnNotNumeric: the box keeps a text that is not a number.
std::optional<MeasurementRefusal> checkBox(const QString& value, MeasurementBox box,
                                           const QString& what, const QString& missing,
                                           bool optional, bool keepOnNotNumeric = false)
{
    // Weight gets larger example figures than the body measurements.
    const QString example =
        box == MeasurementBox::Weight ? QStringLiteral("104, 241") : QStringLiteral("10, 24");
    // A text that is no number is refused first: "abc" gives the number message, and the box is
    // emptied unless keepOnNotNumeric is set.
    if (!text::isEmpty(value) && !text::isNumeric(value))
        return MeasurementRefusal{numberMessage(what, example),
                                  keepOnNotNumeric ? MeasurementBox::None : box, box};
    // An empty required box gives its own missing message and keeps its text.
    if (!optional && text::isEmpty(value))
        return MeasurementRefusal{missing, MeasurementBox::None, box};
    // Reached only by a text that passed the number test; a sign there still refuses it and
    // empties the box.
    if (holdsSign(value))
        return MeasurementRefusal{validMessage(what, example), box, box};
    return std::nullopt;
}

const QString weightWord = QStringLiteral("weight");
const QString weightMissing = QStringLiteral("Weight is required!");
const QString waistWord = QStringLiteral("waist measurement");
const QString waistMissing = QStringLiteral("You must enter your waist measurement");

} // namespace

namespace bodychecks {

std::optional<MeasurementRefusal> checkMan(const MeasurementForm& form)
{
    if (auto r = checkBox(form.weight, MeasurementBox::Weight, weightWord, weightMissing, false))
        return r;
    // The man's waist keeps a text that is not a number; the woman's is emptied.
    return checkBox(form.waist, MeasurementBox::Waist, waistWord, waistMissing, false, true);
}

std::optional<MeasurementRefusal> checkWoman(const MeasurementForm& form)
{
    if (auto r = checkBox(form.weight, MeasurementBox::Weight, weightWord, weightMissing, false))
        return r;
    if (auto r = checkBox(form.hip, MeasurementBox::Hip, QStringLiteral("hip measurement"),
                          QStringLiteral("You must enter your hip measurement"), false))
        return r;
    if (auto r = checkBox(form.waist, MeasurementBox::Waist, waistWord, waistMissing, false))
        return r;
    // The thigh is optional, so its missing message is never used and stays empty.
    return checkBox(form.thigh, MeasurementBox::Thigh, QStringLiteral("thigh measurement"), {},
                    true);
}

// The one check of the notes save: nothing typed refuses it with a fixed message.
std::optional<QString> checkNotes(const QString& notes)
{
    if (text::isEmpty(notes))
        return QStringLiteral("You must enter some notes in order to press this button");
    return std::nullopt;
}

} // namespace bodychecks
