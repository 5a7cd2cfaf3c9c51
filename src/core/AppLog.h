#pragma once

#include <QString>

// The program's log: where the data was found and why, and every storage fault
// with the engine's own text. It lives in the per-user data folder and is
// rotated at 1 MB (the previous file is kept as ".1"). Faults also go to
// stderr, so a copy started from a terminal shows them at once.
namespace applog {

inline constexpr qint64 rotateAt = 1024 * 1024;

// The folder the program logs to when nobody chose another: the per-user data
// folder.
QString defaultFolder();

// Starts writing to "nutrova.log" in the folder (created when missing). Before
// this, notes are dropped and faults reach stderr only.
void open(const QString& folder);
void close();
QString filePath();

// A start-up decision or other fact worth keeping.
void note(const QString& line);

// A storage fault: the sentence the person is shown and the engine's text.
// The last one is remembered so that the message box showing that sentence
// can carry the engine text as its details.
void fault(const QString& sentence, const QString& engineText);

// The engine text of the last fault whose sentence the message text carries;
// empty when it carries none.
QString detailsFor(const QString& messageText);

} // namespace applog
