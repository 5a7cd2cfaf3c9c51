#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Replaces a box's text as a person does: focus in its window, Ctrl+A, Delete,
// then the text key by key (ASCII only: QTest::keyClicks aborts on other
// characters; send those one by one).
inline void typeInto(QWidget* box, const QString& text)
{
    QVERIFY(box);
    // The window the box stands in is active, as it is on a desktop after a
    // dialog over it has closed.
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    if (!text.isEmpty())
        QTest::keyClicks(box, text);
}
