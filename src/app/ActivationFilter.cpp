/*
 * Event filter that runs an action, or clicks a button, on key or mouse events Qt does not act on
 * by itself. Each static installer creates a filter parented to the widget or owner it serves, so
 * it is deleted with it, and sets its Trigger. eventFilter then acts only in the branches for that
 * trigger, returning true to consume the event when it acts, and passes everything else on.
 */
#include "app/ActivationFilter.h"

#include "app/ClickableAccessible.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

ActivationFilter::ActivationFilter(QObject* parent, Trigger trigger, std::function<void()> action)
    : QObject(parent), m_trigger(trigger), m_action(std::move(action))
{}

void ActivationFilter::clickOnEnter(QAbstractButton* button)
{
    button->installEventFilter(
        new ActivationFilter(button, Trigger::EnterKey, [button] { button->click(); }));
}

// Installed on the application object, so it sees key presses for every object; without an
// application instance nothing is installed.
void ActivationFilter::enterPressesFocusedButton(QObject* owner)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new ActivationFilter(owner, Trigger::FocusedButton, {}));
}

void ActivationFilter::onLeftClick(QWidget* widget, std::function<void()> action)
{
    widget->setCursor(Qt::PointingHandCursor);
    widget->setFocusPolicy(Qt::StrongFocus);
    ClickableAccessible::mark(widget);
    widget->installEventFilter(new ActivationFilter(widget, Trigger::LeftClick, std::move(action)));
}

bool ActivationFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (m_trigger == Trigger::EnterKey && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_action();
            return true;
        }
    }
    if (m_trigger == Trigger::FocusedButton && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, which is masked out; Enter with Shift, Ctrl or Alt
        // is left alone.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Check boxes and option buttons keep their own keys.
        QAbstractButton* button = qobject_cast<QPushButton*>(watched);
        if (!button)
            button = qobject_cast<QToolButton*>(watched);
        if (enter && plain && button && button->hasFocus() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    // Acts on the release rather than the press, and the widget never receives that release.
    if (m_trigger == Trigger::LeftClick && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        m_action();
        return true;
    }
    if (m_trigger == Trigger::LeftClick && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            m_action();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
