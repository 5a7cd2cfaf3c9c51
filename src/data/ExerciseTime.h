#pragma once

#include "data/ExerciseStore.h"

#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// The time texts of the exercise plan: the picker's "7:30 PM" (hour without a
// leading zero, two-digit minutes, a blank, AM or PM) and the stored
// "19:30:00" the reminders and the exercise report read.
namespace exercisetime {

// The picker's text of its three choices: "12", "00", "AM" gives "12:00 AM".
QString pickerText(const QString& hour, const QString& minutes, const QString& amPm);

// The time of a picker text; nothing for any other text. 12:00 AM is midnight,
// 12:00 PM noon.
std::optional<QTime> toTime(const QString& text);

// "19:30:00".
QString repTime(const QTime& time);

// Orders a day by time of day, earliest first; equal times keep their order and
// entries without a readable time go last.
void sortByTime(QList<ScheduledExercise>& day);

} // namespace exercisetime
