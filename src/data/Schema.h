#pragma once

#include <QStringList>

// The statements that bring a file from one schema version to the next.
namespace schema {

// Statements of step `toVersion` (1 = the tables, 2 = indexes and the
// ExerciseSchd view, 3 = a day's exercises by UserID, each at most once,
// 4 = an account's target weight).
QStringList step(int toVersion);

} // namespace schema
