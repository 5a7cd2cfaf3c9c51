/*
 * Sends real focus and key events to widgets, as a user's typing would.
 */
#include "EditorDriver.h"

#include <QApplication>
#include <QtTest>

namespace EditorDriver {

void type(QWidget* box, const QString& text)
{
    QVERIFY(box);
    box->setFocus(Qt::TabFocusReason);
    // Ctrl+A then Delete empties the box, so typing replaces rather than appends.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(box, text);
}

bool activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace EditorDriver
