#include "app/AppStyle.h"

#include <QApplication>
#include <QWidget>

AppStyle::AppStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const
{
    // An option can carry a state or a palette the icon depends on: asked anew.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Arrows and the like point the other way for a right-to-left widget.
    const bool rightToLeft = widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft();
    const int key = int(icon) * 2 + (rightToLeft ? 1 : 0);
    auto found = m_icons.constFind(key);
    if (found == m_icons.constEnd())
        found = m_icons.insert(key, QProxyStyle::standardIcon(icon, nullptr, widget));
    return *found;
}

void AppStyle::install()
{
    if (qobject_cast<AppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));
}
