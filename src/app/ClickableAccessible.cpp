/*
 * Gives widgets that act on a click but are no buttons a button-like accessible interface. A
 * factory, installed once, hands out ClickableAccessible for SvgPicture widgets and for widgets
 * carrying the clickable property. mark sets that property and drops any interface made before it.
 * Role, actions and key bindings read the property at each query, so they follow later changes to
 * it.
 */
#include "app/ClickableAccessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>

namespace {

const char* const clickableProperty = "nutrovaClickable";

QAccessibleInterface* clickableFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // SvgPicture always gets this interface, marked or not; role() then reports Graphic until it
    // is marked.
    if (className == QLatin1String("SvgPicture") || ClickableAccessible::isMarked(object))
        return new ClickableAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ClickableAccessible::ClickableAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{}

void ClickableAccessible::install()
{
    // The static flag keeps the factory from being installed again, since mark calls install on
    // every use.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(clickableFactory);
}

void ClickableAccessible::mark(QWidget* widget, bool clickable)
{
    install();
    // A null widget, or a mark equal to the one already held, changes nothing and keeps the
    // existing interface.
    if (!widget || isMarked(widget) == clickable)
        return;
    widget->setProperty(clickableProperty, clickable);
    // An interface made before the mark (a screen reader asked early) is dropped,
    // so the next question gets this one.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        iface && !dynamic_cast<ClickableAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

bool ClickableAccessible::isMarked(const QObject* object)
{
    return object && object->property(clickableProperty).toBool();
}

bool ClickableAccessible::clickable() const
{
    return isMarked(widget());
}

QAccessible::Role ClickableAccessible::role() const
{
    return clickable() ? QAccessible::Button : QAccessible::Graphic;
}

QString ClickableAccessible::text(QAccessible::Text t) const
{
    // Only the name falls back to the label's text, and only when no accessible name was set; rich
    // text is reduced to its plain text.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // A label is read by what it shows, as before it became a button.
        if (const auto* label = qobject_cast<const QLabel*>(widget())) {
            const QString shown = label->text();
            return Qt::mightBeRichText(shown) ? QTextDocumentFragment::fromHtml(shown).toPlainText()
                                              : shown;
        }
    }
    return QAccessibleWidget::text(t);
}

QStringList ClickableAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Press comes first in the list, and only while the widget is marked and enabled.
    if (clickable() && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void ClickableAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (!clickable() || !widget()->isEnabled())
        return;
    // A Space press and release go straight to the widget, so its own key handling performs the
    // click.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(widget(), &release);
}

QStringList ClickableAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() && clickable())
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
