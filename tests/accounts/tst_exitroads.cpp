// Every road out of the program ends it, whatever was done before: no window
// of ours is left loaded, hidden or not, and the program's end is announced.
#include "AccountFixture.h"
#include "app/Login.h"
#include "app/MainProgram.h"
#include "app/ProgramExit.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using namespace fixture;

namespace {

MainProgram* mainWindow(TestApp& app)
{
    return app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

void clickLine(QListWidget* list, const QString& text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    // Clicks the centre of the first exact match, as a mouse would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// The password box is not cleared: each row starts a fresh app and types only once.
void typeLogin(TestApp& app, const QString& user, const QString& plain)
{
    clickLine(app.control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser")), user);
    auto* password = app.control<QLineEdit>(QStringLiteral("Login"), QStringLiteral("txtPwd"));
    QTest::keyClicks(password, plain);
    QTest::keyClick(password, Qt::Key_Return);
    TestApp::settle();
}

void clickToolButton(MainProgram* main, const QString& tip)
{
    // Whichever toolbar is on screen.
    const auto bars = main->findChildren<QToolBar*>();
    for (QToolBar* bar : bars) {
        // Hidden bars are skipped, so a tool tip found only on a hidden bar fails the lookup.
        if (bar->isHidden())
            continue;
        const auto buttons = bar->actions();
        for (QAction* button : buttons) {
            if (!button->isSeparator() && button->toolTip() == tip) {
                QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
                TestApp::settle();
                return;
            }
        }
    }
    QFAIL(qPrintable(tip + QStringLiteral(" not on the visible toolbar")));
}

void triggerMenuItem(MainProgram* main, const QString& name)
{
    const auto menus = main->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        const auto items = menu->actions();
        for (QAction* item : items) {
            if (item->objectName() == name) {
                item->trigger();
                TestApp::settle();
                return;
            }
        }
    }
    QFAIL(qPrintable(name + QStringLiteral(" not in the menus")));
}

// Saves the account window and checks the confirmation; a failed check returns from this helper
// only.
void saveAccountWindow(TestApp& app)
{
    QTest::mouseClick(
        app.control<QPushButton>(QStringLiteral("AccountInfo"), QStringLiteral("btnCrtAccnt")),
        Qt::LeftButton);
    TestApp::settle();
    QCOMPARE(app.messages().last().text, QStringLiteral("Account Information has been saved !"));
}

// Logged in, the own account changed and saved: the account window stays loaded, hidden.
void afterAccountSave(TestApp& app)
{
    app.forms().show(QStringLiteral("Login"));
    typeLogin(app, QStringLiteral("ann"), QStringLiteral("secret123"));
    QVERIFY(mainWindow(app));
    clickToolButton(mainWindow(app), QStringLiteral("Modify Account"));
    saveAccountWindow(app);
    // The account window stays loaded after the save; the exit must still unload it.
    QVERIFY(app.forms().isLoaded(QStringLiteral("AccountInfo")));
}

// "&Manage Accounts", an account picked, confirmed and saved: the picker and
// the account window stay loaded, hidden.
void afterPicker(TestApp& app)
{
    app.forms().show(QStringLiteral("Login"));
    QTest::mouseClick(app.control<QPushButton>(QStringLiteral("Login"), QStringLiteral("Command1")),
                      Qt::LeftButton);
    TestApp::settle();
    QVERIFY(mainWindow(app));
    // The command the menu screen's "Modify User Accounts" runs; with nobody
    // logged on it opens the picker.
    mainWindow(app)->ModAcct_Click();
    // Picks ann's line as the picker lists it, then confirms the choice with the picker's
    // Command1.
    clickLine(app.control<QListWidget>(QStringLiteral("ModifyMenu"), QStringLiteral("List1")),
              QStringLiteral("Lee, Ann"));
    QTest::mouseClick(
        app.control<QPushButton>(QStringLiteral("ModifyMenu"), QStringLiteral("Command1")),
        Qt::LeftButton);
    // Confirming asks for the account's password in the ValidUser window; Enter submits it, and
    // the account window saved next is the one it opens.
    auto* password =
        app.control<QLineEdit>(QStringLiteral("ValidUser"), QStringLiteral("txtPassword"));
    QVERIFY(password);
    QTest::keyClicks(password, QStringLiteral("secret123"));
    QTest::keyClick(password, Qt::Key_Return);
    TestApp::settle();
    saveAccountWindow(app);
    QVERIFY(app.forms().isLoaded(QStringLiteral("ModifyMenu")));
    QVERIFY(!app.forms().find(QStringLiteral("ModifyMenu"))->isVisible());
}

// Logged in, with the diet planner and both calculators open.
void withPlannerAndCalculators(TestApp& app)
{
    app.forms().show(QStringLiteral("Login"));
    typeLogin(app, QStringLiteral("ann"), QStringLiteral("secret123"));
    QVERIFY(mainWindow(app));
    clickToolButton(mainWindow(app), QStringLiteral("Health / Nutrition"));
    // The planner is shown by name after the Health / Nutrition button.
    app.forms().show(QStringLiteral("frmAllShed"));
    clickToolButton(mainWindow(app), QStringLiteral("Calculate BMI"));
    clickToolButton(mainWindow(app), QStringLiteral("Target Heart Rate"));
    // All three windows must be visible before any exit road is taken.
    for (const char* name : {"frmAllShed", "frmBMI", "heartcalc"})
        QVERIFY2(app.forms().find(QString::fromLatin1(name))->isVisible(), name);
}

} // namespace

class ExitRoadsTest final : public QObject {
    Q_OBJECT

private slots:
    void everyRoadEndsTheProgram_data();
    void everyRoadEndsTheProgram();
};

void ExitRoadsTest::everyRoadEndsTheProgram_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("road");
    // Three starting states times five roads make 15 rows, named "before, road".
    for (const char* before : {"account saved", "picker used", "planner and calculators open"}) {
        for (const char* road : {"menu E&xit", "toolbar Exit Nutrova", "menu screen EXIT",
                                 "login window &Exit", "main window title bar"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(before, road)))
                << QString::fromLatin1(before) << QString::fromLatin1(road);
    }
}

void ExitRoadsTest::everyRoadEndsTheProgram()
{
    QFETCH(QString, before);
    QFETCH(QString, road);
    // A fresh application per row, so no window or signal carries over from an earlier row.
    TestApp app;
    // One hash for all rows: Argon2 is slow by design.
    static const UserProfile ann = woman(QStringLiteral("ann"));
    add(app, ann);
    // Counts each emission of ProgramExit::ended from here on.
    QSignalSpy ended(&app.context().programExit(), &ProgramExit::ended);
    if (before == QLatin1String("account saved"))
        afterAccountSave(app);
    else if (before == QLatin1String("picker used"))
        afterPicker(app);
    else
        withPlannerAndCalculators(app);
    // A helper's failed check returns only from that helper, so this stops the row before an exit
    // road is taken on a broken state.
    if (QTest::currentTestFailed())
        return;
    MainProgram* main = mainWindow(app);
    QVERIFY(main && main->isVisible());
    // Nothing has ended yet, so the single emission checked at the end can only come from the road
    // taken.
    QCOMPARE(ended.count(), 0);

    if (road == QLatin1String("menu E&xit")) {
        triggerMenuItem(main, QStringLiteral("Exit"));
    } else if (road == QLatin1String("toolbar Exit Nutrova")) {
        clickToolButton(main, QStringLiteral("Exit Nutrova"));
    } else if (road == QLatin1String("menu screen EXIT")) {
        // The menu screen is shown first, and then its EXIT label is clicked.
        app.forms().show(QStringLiteral("bgForm"));
        QTest::mouseClick(app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblExit")),
                          Qt::LeftButton);
    } else if (road == QLatin1String("login window &Exit")) {
        // Logging off first brings up the login window, whose Exit button is then clicked.
        triggerMenuItem(main, QStringLiteral("LoginDiffUser"));
        QTest::mouseClick(
            app.control<QPushButton>(QStringLiteral("Login"), QStringLiteral("cmdExit")),
            Qt::LeftButton);
    } else {
        // close() sends the main window the same close event that its title bar's close button
        // sends.
        main->close();
    }
    TestApp::settle();

    // Compared with an empty list, so a failure prints the names of any windows still loaded.
    QCOMPARE(app.forms().loadedNames(), QStringList());
    // The end is announced exactly once, whatever road was taken.
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(ExitRoadsTest)
#include "tst_exitroads.moc"
