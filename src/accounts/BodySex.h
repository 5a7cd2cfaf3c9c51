#pragma once

#include <QString>

// The sex a body figure's equation asks for. The account keeps "Male" or
// "Female"; anything but "Male" counts as a woman, as the body tab's frames do.
enum class BodySex { Male, Female };

inline BodySex bodySexOf(const QString& shownSex)
{
    return shownSex.trimmed() == QLatin1String("Male") ? BodySex::Male : BodySex::Female;
}
