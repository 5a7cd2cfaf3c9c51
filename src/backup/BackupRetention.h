#pragma once

#include <QDate>
#include <QList>

// Which automatic backups stay: the newest seven copies (one a day the program
// was started), and of the older ones the newest copy of each of the four
// calendar weeks (Monday to Sunday) before the week of the oldest daily copy.
// Counting copies rather than calendar days means a fortnight away from the
// computer never empties the folder; whole calendar weeks mean the copy kept
// for a week is that week's last, and stays until its week is the fifth.
namespace backupretention {

inline constexpr int dailyCopies = 7;
inline constexpr int weeklyCopies = 4;

// The days to keep out of the days that have a copy (in any order); newest first.
QList<QDate> kept(QList<QDate> days);

} // namespace backupretention
