#pragma once

class AppContext;
class Forms;
class QWidget;

// Routines the whole program shares.
namespace mainmodule {

// Ends the program through the main window's exit steps.
void endProgram(AppContext& context);

// The exit steps: unloads the start-up, login, reminder and help windows and
// then the main window, whose contained windows close with it, and at last every
// window still loaded, so the program ends.
void runExitSteps(Forms& forms);

// Logging off: unloads every window that shows or changes the user's data, the
// reminder pop-up with its timers among them. The login window, the main window
// (which the next login replaces) and the help and about windows stay.
void closeUserWindows(Forms& forms);

// Makes a dialog a window of the main window, so it stays above it and
// closes with it.
void keepAbove(QWidget* dialog, QWidget* mainWindow);

// A title and a close button, no minimise or maximise: the frame of a small
// dialog that asks one thing.
void givePlainDialogFrame(QWidget* dialog);

// Puts a window's frame, title bar included, at the top-left corner of the
// screen's available area, now and again once it is first shown.
void placeAtTopLeft(QWidget* window);

// Puts a window in the middle of the screen it is on.
void centerOnScreen(QWidget* window);

// The reminder switch while the preferences dialog is open.
int popupSwitch();
void setPopupSwitch(int value);

} // namespace mainmodule
