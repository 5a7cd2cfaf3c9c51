#pragma once

#include <QString>

// The two reports: what was planned to eat, and what was planned to exercise.
enum class ReportKind { Food, Exercise };

namespace reportkind {

// "food" or "exercise".
inline QString name(ReportKind kind)
{
    return kind == ReportKind::Food ? QStringLiteral("food") : QStringLiteral("exercise");
}

// The preview's title: the kind in capitals and " Report".
inline QString title(ReportKind kind)
{
    return name(kind).toUpper() + QStringLiteral(" Report");
}

} // namespace reportkind
