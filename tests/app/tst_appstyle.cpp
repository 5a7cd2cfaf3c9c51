/*
 * Checks that AppStyle, built on the name of the application's current style, hands out the same
 * standard icons as a fresh instance of that style from QStyleFactory. Each listed icon is
 * rendered at 16 pixels for a right-to-left and a left-to-right widget and compared as images.
 */
#include "app/AppStyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QWidget>
#include <QtTest>

#include <memory>

// The style that keeps its standard icons gives exactly the icons of the style
// it stands for, for either direction of writing, whichever was asked first.
class TestAppStyle final : public QObject {
    Q_OBJECT

private slots:
    void keptIconsAreTheBaseStylesIcons_data();
    void keptIconsAreTheBaseStylesIcons();
};

void TestAppStyle::keptIconsAreTheBaseStylesIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("arrow left (month calendar)") << int(QStyle::SP_ArrowLeft);
    QTest::newRow("arrow back (turns with the direction)") << int(QStyle::SP_ArrowBack);
    QTest::newRow("arrow forward (turns with the direction)") << int(QStyle::SP_ArrowForward);
    QTest::newRow("message box warning") << int(QStyle::SP_MessageBoxWarning);
}

void TestAppStyle::keptIconsAreTheBaseStylesIcons()
{
    QFETCH(int, icon);
    const auto which = QStyle::StandardPixmap(icon);
    const QString name = QApplication::style()->name();
    AppStyle kept(name);
    // QStyleFactory::create hands over ownership of the new style, and the unique_ptr deletes it
    // when the test returns.
    const std::unique_ptr<QStyle> base(QStyleFactory::create(name));
    QVERIFY(base);
    QWidget leftToRight;
    QWidget rightToLeft;
    rightToLeft.setLayoutDirection(Qt::RightToLeft);
    // Two rounds, right-to-left first: the second round asks again after both directions have been
    // requested, so an icon kept from one direction's request must not be served for the other.
    for (int round = 0; round < 2; ++round) {
        for (const QWidget* widget : {&rightToLeft, &leftToRight}) {
            const QImage got = kept.standardIcon(which, nullptr, widget).pixmap(16).toImage();
            const QImage want = base->standardIcon(which, nullptr, widget).pixmap(16).toImage();
            QCOMPARE(got, want);
        }
    }
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
