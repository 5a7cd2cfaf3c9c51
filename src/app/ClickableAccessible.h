#pragma once

#include <QAccessibleWidget>

// What assistive technology meets in a widget that acts on a click but is no
// button (a picture, a label of the menu screen, a link): a push button with a
// press action, under the name the widget already has. The press sends Space,
// which every such widget answers as it answers a click, so it runs the same
// road. Pictures (SvgPicture) always take this interface and are buttons only
// while they have an action.
class ClickableAccessible final : public QAccessibleWidget {
public:
    explicit ClickableAccessible(QWidget* widget);

    // Makes the widget a button to assistive technology. Call it where the
    // widget is made clickable (the pointing hand, the focus, the key answers).
    static void mark(QWidget* widget, bool clickable = true);
    static bool isMarked(const QObject* object);
    // Puts the interface's factory in place once per run.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool clickable() const;
};
