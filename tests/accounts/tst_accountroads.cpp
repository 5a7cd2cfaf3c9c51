// The roads around the account window as a person takes them: through the
// main window's commands, the login window and the keyboard.
#include "AccountFixture.h"
#include "accounts/AccountInfo.h"
#include "app/Login.h"
#include "app/MainProgram.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

using namespace fixture;

namespace {

// The exact message texts the checks compare with, including the space before each exclamation
// mark.
const QString saved = QStringLiteral("Account Information has been saved !");
const QString wrongPassword = QStringLiteral("Sorry you have entered invalid password !");

Login* loginWindow(TestApp& app)
{
    return app.forms().find<Login>(QStringLiteral("Login"));
}

MainProgram* mainWindow(TestApp& app)
{
    return app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

// Clicks the account's line in the login list and types the password, then Enter.
void typeLogin(TestApp& app, const QString& user, const QString& plain)
{
    // Selection goes through a click at the centre of the item's rectangle, so the list reacts as
    // it would to a mouse.
    auto* list = app.control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser"));
    QVERIFY(list);
    const auto items = list->findItems(user, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(user + QStringLiteral(" not in the login list")));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
    auto* password = app.control<QLineEdit>(QStringLiteral("Login"), QStringLiteral("txtPwd"));
    // Cleared first because one test types into the same box twice, the second time after a wrong
    // password.
    password->clear();
    password->setFocus();
    QTest::keyClicks(password, plain);
    QTest::keyClick(password, Qt::Key_Return);
    // Lets pending events run, so windows shown in response to Enter are visible for the next
    // check.
    TestApp::settle();
}

// Finds the button by its tool tip on the named toolbar only; separators are skipped because they
// are actions too. A QVERIFY or QFAIL here returns from this helper only, and the calling test
// carries on.
void clickToolButton(MainProgram* main, const QString& bar, const QString& tip)
{
    auto* toolbar = main->findChild<QToolBar*>(bar);
    QVERIFY(toolbar);
    const auto buttons = toolbar->actions();
    for (QAction* button : buttons) {
        if (!button->isSeparator() && button->toolTip() == tip) {
            QTest::mouseClick(toolbar->widgetForAction(button), Qt::LeftButton);
            TestApp::settle();
            return;
        }
    }
    QFAIL(qPrintable(tip + QStringLiteral(" not on ") + bar));
}

// Matches the action's object name rather than its text; trigger() runs it without opening the
// menu.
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

} // namespace

class AccountRoadsTest final : public QObject {
    Q_OBJECT

private slots:
    void saveBehindTheLoginWindowLogsNobodyIn_data();
    void saveBehindTheLoginWindowLogsNobodyIn();
    void saveFromManageAccountsLogsTheAccountIn();
    void placedWindowsShowTheirTitleBar_data();
    void placedWindowsShowTheirTitleBar();
};

// Each row gives a command on Toolbar2 and the account the form is filled with; the "Modify
// Account" row returns before its account is used.
void AccountRoadsTest::saveBehindTheLoginWindowLogsNobodyIn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("account");
    QTest::newRow("new account") << "New Account"
                                 << "carl";
    QTest::newRow("own account changed") << "Modify Account"
                                         << "ann";
}

void AccountRoadsTest::saveBehindTheLoginWindowLogsNobodyIn()
{
    QFETCH(QString, command);
    QFETCH(QString, account);
    TestApp app;
    add(app, woman(QStringLiteral("ann")));
    add(app, woman(QStringLiteral("bob"), QStringLiteral("Bob")));
    app.forms().show(QStringLiteral("Login"));
    typeLogin(app, QStringLiteral("ann"), QStringLiteral("secret123"));
    MainProgram* main = mainWindow(app);
    QVERIFY(main && main->isVisible());

    clickToolButton(main, QStringLiteral("Toolbar2"), command);
    QVERIFY(app.forms().find(QStringLiteral("AccountInfo"))->isVisible());
    // Logging in as a different user brings back the login window and hides the main window, while
    // the account window opened by the command stays loaded.
    triggerMenuItem(main, QStringLiteral("LoginDiffUser"));
    QVERIFY(loginWindow(app)->isVisible());
    QVERIFY(!main->isVisible());
    if (command == QLatin1String("Modify Account")) {
        // It showed ann's profile: it went with her logging off.
        const QWidget* window = app.forms().find(QStringLiteral("AccountInfo"));
        QVERIFY(!window || !window->isVisible());
        return;
    }
    // Fills the account window that stayed loaded behind the login window.
    fillMan(app, QStringLiteral("AccountInfo"), account);
    QTest::mouseClick(
        app.control<QPushButton>(QStringLiteral("AccountInfo"), QStringLiteral("btnCrtAccnt")),
        Qt::LeftButton);
    TestApp::settle();

    QCOMPARE(app.messages().last().text, saved);
    // Something is on screen: the login window, with nobody logged in.
    QVERIFY(loginWindow(app)->isVisible());
    // Saving from behind the login window logs nobody in and leaves nobody selected in the login
    // list.
    QVERIFY(app.session().currentUser().isEmpty());
    QVERIFY(loginWindow(app)->selectedUser().isEmpty());
    QVERIFY(!app.forms().find(QStringLiteral("AccountInfo"))->isVisible());

    // The saved account is listed, and logging in to it still needs its password.
    app.messages().clear();
    // Checks that the new account is in the login list and that a wrong password is still refused.
    typeLogin(app, account, QStringLiteral("wrong1234"));
    QCOMPARE(app.messages().last().text, wrongPassword);
    QVERIFY(app.session().currentUser().isEmpty());
    typeLogin(app, account, QStringLiteral("secret123"));
    QCOMPARE(app.session().currentUser(), account);
    QVERIFY(mainWindow(app) && mainWindow(app)->isVisible());
    // The status line follows the pattern "<account> is Logged On".
    QCOMPARE(mainWindow(app)->statusText(), account + QStringLiteral(" is Logged On"));
}

void AccountRoadsTest::saveFromManageAccountsLogsTheAccountIn()
{
    TestApp app;
    add(app, woman(QStringLiteral("ann")));
    app.forms().show(QStringLiteral("Login"));
    // Command1 on the login window opens the main window with nobody logged on, as the status
    // check below shows.
    QTest::mouseClick(app.control<QPushButton>(QStringLiteral("Login"), QStringLiteral("Command1")),
                      Qt::LeftButton);
    TestApp::settle();
    MainProgram* main = mainWindow(app);
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->statusText(), MainProgram::nobodyLoggedOnText());

    clickToolButton(main, QStringLiteral("Toolbar1"), QStringLiteral("New Account"));
    fillMan(app, QStringLiteral("AccountInfo"), QStringLiteral("carl"));
    QTest::mouseClick(
        app.control<QPushButton>(QStringLiteral("AccountInfo"), QStringLiteral("btnCrtAccnt")),
        Qt::LeftButton);
    TestApp::settle();

    QCOMPARE(app.messages().last().text, saved);
    // Unlike the save from behind the login window, this save logs the new account in and keeps
    // the login window hidden.
    QCOMPARE(app.session().currentUser(), QStringLiteral("carl"));
    QCOMPARE(main->statusText(), QStringLiteral("carl is Logged On"));
    QVERIFY(main->isVisible());
    QVERIFY(!loginWindow(app)->isVisible());
}

void AccountRoadsTest::placedWindowsShowTheirTitleBar_data()
{
    QTest::addColumn<QString>("window");
    // One row per window, each named after the window it shows.
    for (const char* name :
         {"FirstAccountInfo", "AccountInfo", "ModifyMenu", "DeleteAccount", "frmloginHelp"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void AccountRoadsTest::placedWindowsShowTheirTitleBar()
{
    QFETCH(QString, window);
    TestApp app;
    add(app, woman(QStringLiteral("ann")));
    app.forms().show(window);
    QWidget* shown = app.forms().find(window);
    QVERIFY(shown);
    // Waits until the window system has exposed the window, and fails the row if it never does.
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    TestApp::settle();
    // The frame, title bar included, starts at the available area's corner,
    // with the client area inside it. A window manager frames the window a
    // little after it shows, so the frame is looked at until it is known.
    const QPoint corner = shown->screen()->availableGeometry().topLeft();
    // Three checks: the frame starts at the corner, the frame differs from the client area (so a
    // frame was added), and it encloses the client area.
    const auto framedAtCorner = [shown, corner] {
        const QRect frame = shown->frameGeometry();
        return frame.topLeft() == corner && frame != shown->geometry() &&
               frame.contains(shown->geometry());
    };
    // Retries the check until it holds or the default timeout ends; on failure the message gives
    // the frame's position and size and the client area's corner.
    QTRY_VERIFY2(framedAtCorner(), qPrintable(QStringLiteral("frame %1,%2 %3x%4, client %5,%6")
                                                  .arg(shown->frameGeometry().x())
                                                  .arg(shown->frameGeometry().y())
                                                  .arg(shown->frameGeometry().width())
                                                  .arg(shown->frameGeometry().height())
                                                  .arg(shown->geometry().x())
                                                  .arg(shown->geometry().y())));
}

// The moc include is needed because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(AccountRoadsTest)
#include "tst_accountroads.moc"
