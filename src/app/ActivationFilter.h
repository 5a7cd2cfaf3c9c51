#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

// Runs an action when a widget is activated in a way Qt does not wire by itself:
// the Enter key on a button, or a left click on a label or picture.
//
// The registry also makes Enter on whichever push or tool button has the focus
// press that button, in every window of ours: Qt does nothing with Enter on a
// button outside a dialog, and a dialog hands it to its default button, so
// Enter on a focused "Cancel" would press "Update".
class ActivationFilter final : public QObject {
    Q_OBJECT

public:
    enum class Trigger { EnterKey, LeftClick, FocusedButton };

    // Enter (either key) on the button does what its click does.
    static void clickOnEnter(QAbstractButton* button);
    // For the whole application, as long as `owner` lives: Enter (either key) on
    // the focused push or tool button clicks that button and nothing else.
    static void enterPressesFocusedButton(QObject* owner);
    // The widget acts like a button: under the pointing hand, reached with Tab, a
    // left click, Enter or Space runs the action, and assistive technology meets a
    // push button with a press action.
    static void onLeftClick(QWidget* widget, std::function<void()> action);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActivationFilter(QObject* parent, Trigger trigger, std::function<void()> action);

    Trigger m_trigger;
    std::function<void()> m_action;
};
