#pragma once

#include <QString>

#include <optional>

// The boxes of the Calendar tab's measurement panels.
enum class MeasurementBox { None, Weight, Waist, Hip, Thigh };

// The typed texts of one measurement panel; a man's panel has no hip or thigh.
struct MeasurementForm {
    QString weight;
    QString waist;
    QString hip;
    QString thigh;
};

// Why a measurement save is refused: the message, the box emptied (None when
// the box keeps its text) and the box the check concerns, which takes the focus.
struct MeasurementRefusal {
    QString message;
    MeasurementBox clear = MeasurementBox::None;
    MeasurementBox box = MeasurementBox::None;
};

// The checks of the two measurement saves, in the order they run; the first
// failure ends the save. A man's panel checks weight and waist; a woman's
// weight, hip, waist and the optional thigh.
namespace bodychecks {

std::optional<MeasurementRefusal> checkMan(const MeasurementForm& form);
std::optional<MeasurementRefusal> checkWoman(const MeasurementForm& form);

// Blanks around a notes text do not count, but a notes box of blanks is not
// empty: it stores empty notes.
std::optional<QString> checkNotes(const QString& notes);

} // namespace bodychecks
