#pragma once

#include <QString>

class QWidget;

// Drives the planner's editor tabs as a person does: type into a box after
// selecting what it holds, and press a button with the mouse.
namespace EditorDriver {

// Gives the box the focus and types the text over whatever it held; an empty
// text just erases it.
void type(QWidget* box, const QString& text);

// Makes the window the active one, so focus and key events behave as on screen.
bool activate(QWidget* window);

} // namespace EditorDriver
