/*
 * Exercises the main window in its two states, a user logged on and nobody logged on, through the
 * login path, toolbar actions, menu items and the menu screen. init gives each test function, and
 * each data row, a fresh TestApp holding two accounts with different switch settings. cleanup
 * destroys it, so no window or database state passes from one run to the next. Helpers find
 * toolbar actions by tooltip and menu actions by object name. Window loading and unloading are
 * watched through the Forms registry's signals, and program exit through a spy on ProgramExit.
 */
#include "AccountFixture.h"

#include "app/Login.h"
#include "app/MainProgram.h"
#include "app/ProgramExit.h"
#include "app/bgForm.h"
#include "data/DatabaseFile.h"
#include "support/AsNobody.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

namespace {

// Returns the first non-separator action of the named toolbar whose tooltip matches, or nullptr;
// the toolbar itself must exist.
QAction* toolButton(MainProgram* main, const QString& bar, const QString& tip)
{
    const auto buttons = main->findChild<QToolBar*>(bar)->actions();
    for (QAction* button : buttons) {
        if (!button->isSeparator() && button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

// Searches every menu below the main window for an action with that object name, giving nullptr
// when none matches.
QAction* menuItem(MainProgram* main, const QString& name)
{
    const auto menus = main->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        const auto items = menu->actions();
        for (QAction* item : items) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

// Separators appear as "-" so the comparison checks their positions as well as the tips.
QStringList tipsOf(MainProgram* main, const QString& bar)
{
    QStringList tips;
    const auto buttons = main->findChild<QToolBar*>(bar)->actions();
    for (QAction* button : buttons)
        tips << (button->isSeparator() ? QStringLiteral("-") : button->toolTip());
    return tips;
}

} // namespace

class TestMainProgram final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toolbarsCarryTheirTips();
    void manageAccountsOpensNobodyLoggedOn();
    void tipWindowFollowsTheTipSwitch_data();
    void tipWindowFollowsTheTipSwitch();
    void exitStepsAreTheSameEverywhere_data();
    void exitStepsAreTheSameEverywhere();
    void loginAsDifferentUserWithNoAccountLeft();
    void commandsSetTheModeFlag_data();
    void commandsSetTheModeFlag();
    void menuScreenLivesInTheMainArea();
    void menuScreenAnswersTheKeyboard_data();
    void menuScreenAnswersTheKeyboard();
    void readOnlyDatabaseKeepsItsBannerInSight();

private:
    MainProgram* logIn(const QString& user, const QString& plain);

    std::unique_ptr<TestApp> m_app;
};

void TestMainProgram::init()
{
    // The two accounts differ only in the last switch, which the data rows of the tip test name
    // tipstatus: 0 for the first account and 1 for the second.
    m_app = std::make_unique<TestApp>();
    addAccount(m_app->database(), QStringLiteral("amy"), QStringLiteral("Secret12"), {0, 1, 0});
    addAccount(m_app->database(), QStringLiteral("bob"), QStringLiteral("Hunter22"), {0, 1, 1});
}

void TestMainProgram::cleanup()
{
    m_app.reset();
}

// Logs in as a user would at the login window: choose the account, type the password, press Enter.
// Returns nullptr if the login window cannot be loaded or the account is not in its list.
MainProgram* TestMainProgram::logIn(const QString& user, const QString& plain)
{
    auto* login = dynamic_cast<Login*>(m_app->forms().load(QStringLiteral("Login")));
    if (!login || !login->selectUser(user))
        return nullptr;
    login->setPassword(plain);
    login->Enter_Click();
    TestApp::settle();
    return m_app->forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

void TestMainProgram::toolbarsCarryTheirTips()
{
    MainProgram* main = logIn(QStringLiteral("amy"), QStringLiteral("Secret12"));
    QVERIFY(main);
    // Toolbar2 is the bar shown to a logged-in user and Toolbar1 the one shown with nobody logged
    // on, as the next test checks.
    QCOMPARE(
        tipsOf(main, QStringLiteral("Toolbar2")),
        (QStringList{"Health / Nutrition", "Fitness / Relaxation", "-", "Food / Workout Reports",
                     "Main Menu", "-", "Calculate BMI", "Target Heart Rate", "-", "Options",
                     "Modify Account", "New Account", "-", "Help Library", "Exit Nutrova"}));
    QCOMPARE(tipsOf(main, QStringLiteral("Toolbar1")),
             (QStringList{"New Account", "Modify Account", "Delete Account", "-", "Options", "-",
                          "Help Library", "-", "Exit Nutrova"}));
}

void TestMainProgram::manageAccountsOpensNobodyLoggedOn()
{
    TestApp& app = *m_app;
    app.forms().show(QStringLiteral("Login"));
    // Command1 leaves the login window for the main window with nobody logged on.
    app.control<QPushButton>(QStringLiteral("Login"), QStringLiteral("Command1"))->click();
    TestApp::settle();

    auto* main = app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(!app.forms().find(QStringLiteral("Login"))->isVisible());
    QVERIFY(app.session().currentUser().isEmpty());
    // No account stays selected in the login list.
    QVERIFY(app.control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser"))
                ->selectedItems()
                .isEmpty());
    QCOMPARE(main->statusText(), QStringLiteral("Nobody is Logged On"));
    QVERIFY(main->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    QVERIFY(!main->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->isVisible());
    QVERIFY(!toolButton(main, QStringLiteral("Toolbar1"), QStringLiteral("Modify Account"))
                 ->isEnabled());
    QVERIFY(!toolButton(main, QStringLiteral("Toolbar1"), QStringLiteral("Options"))->isEnabled());
    QVERIFY(
        toolButton(main, QStringLiteral("Toolbar1"), QStringLiteral("New Account"))->isEnabled());
    QVERIFY(!menuItem(main, QStringLiteral("ModAcct"))->isEnabled());
    QVERIFY(!menuItem(main, QStringLiteral("mainmenu"))->isEnabled());
    QVERIFY(!main->findChild<QMenu*>(QStringLiteral("actions"))->menuAction()->isEnabled());
    // The food dictionary's import and export are a logged-in user's.
    QVERIFY(!main->findChild<QMenu*>(QStringLiteral("mnuData"))->menuAction()->isEnabled());
    // Neither the menu screen nor the tip window is loaded without a user.
    QVERIFY(!app.forms().isLoaded(QStringLiteral("bgForm")));
    QVERIFY(!app.forms().isLoaded(QStringLiteral("frmTip")));
}

void TestMainProgram::tipWindowFollowsTheTipSwitch_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("tipShown");
    QTest::newRow("tipstatus 0") << "amy"
                                 << "Secret12" << false;
    QTest::newRow("tipstatus 1") << "bob"
                                 << "Hunter22" << true;
}

void TestMainProgram::tipWindowFollowsTheTipSwitch()
{
    QFETCH(QString, user);
    QFETCH(QString, plain);
    QFETCH(bool, tipShown);
    QStringList asked;
    // The lambda writes to the local list, so tying the connection to this local guard drops it
    // when the function returns, while the registry lives on until cleanup.
    QObject guard;
    connect(&m_app->forms(), &Forms::windowLoaded, &guard,
            [&](const QString& name) { asked << name; });
    MainProgram* main = logIn(user, plain);
    QVERIFY(main);
    // chkTips reports the switch as 1 or 0, and the tip window is both requested and loaded only
    // when it is 1.
    QCOMPARE(main->chkTips(), tipShown ? 1 : 0);
    QCOMPARE(asked.contains(QStringLiteral("frmTip")), tipShown);
    QCOMPARE(m_app->forms().isLoaded(QStringLiteral("frmTip")), tipShown);
}

void TestMainProgram::exitStepsAreTheSameEverywhere_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu E&xit") << "menu";
    QTest::newRow("menu screen EXIT") << "EXIT";
    QTest::newRow("toolbar Exit Nutrova") << "toolbar";
    QTest::newRow("closing the main window") << "close";
}

void TestMainProgram::exitStepsAreTheSameEverywhere()
{
    QFETCH(QString, how);
    TestApp& app = *m_app;
    QSignalSpy ended(&app.context().programExit(), &ProgramExit::ended);
    MainProgram* main = logIn(QStringLiteral("bob"), QStringLiteral("Hunter22"));
    QVERIFY(main);
    // Extra windows are opened so that the exit must unload them too.
    app.forms().show(QStringLiteral("frmAbout"));
    app.forms().show(QStringLiteral("frmloginHelp"));
    QVERIFY(app.forms().isLoaded(QStringLiteral("bgForm")));
    QVERIFY(app.forms().isLoaded(QStringLiteral("frmTip")));

    // Every unloaded window name, in the order the signal reports them.
    QStringList unloaded;
    QObject guard;
    connect(&app.forms(), &Forms::windowUnloaded, &guard,
            [&](const QString& name) { unloaded << name; });
    if (how == QLatin1String("menu")) {
        menuItem(main, QStringLiteral("Exit"))->trigger();
    } else if (how == QLatin1String("EXIT")) {
        auto* exitLabel = app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblExit"));
        QVERIFY(exitLabel);
        QCOMPARE(exitLabel->text(), QStringLiteral("EXIT"));
        QTest::mouseClick(exitLabel, Qt::LeftButton);
    } else if (how == QLatin1String("toolbar")) {
        // The toolbar's actionTriggered signal is emitted directly with the exit action, the same
        // signal a click would send.
        emit main->findChild<QToolBar*>(QStringLiteral("Toolbar2"))
            ->actionTriggered(
                toolButton(main, QStringLiteral("Toolbar2"), QStringLiteral("Exit Nutrova")));
    } else {
        main->close();
    }
    TestApp::settle();

    // The login window, the about box and the login help go in the listed
    // order, the main window last, after the windows it holds.
    QStringList order;
    // Only the four named windows are kept from the full unload sequence, so other windows may
    // come between them without failing the order check.
    for (const QString& name : std::as_const(unloaded)) {
        if (QStringList{"Login", "frmAbout", "frmloginHelp", "MainProgram"}.contains(name))
            order << name;
    }
    QCOMPARE(order, (QStringList{"Login", "frmAbout", "frmloginHelp", "MainProgram"}));
    QVERIFY(unloaded.indexOf(QStringLiteral("bgForm")) < unloaded.indexOf("MainProgram"));
    QVERIFY(unloaded.indexOf(QStringLiteral("frmTip")) < unloaded.indexOf("MainProgram"));
    // Nothing stays loaded after exit, and the program ends exactly once whichever road was taken.
    QVERIFY(app.forms().loadedNames().isEmpty());
    QCOMPARE(ended.count(), 1);
}

void TestMainProgram::loginAsDifferentUserWithNoAccountLeft()
{
    TestApp& app = *m_app;
    MainProgram* main = logIn(QStringLiteral("amy"), QStringLiteral("Secret12"));
    QVERIFY(main);
    // All accounts are removed from the database directly, without going through the program.
    QVERIFY(app.folder().exec(QStringLiteral("DELETE FROM UserInfo")));

    menuItem(main, QStringLiteral("LoginDiffUser"))->trigger();
    TestApp::settle();

    // With no account left to log in as, nobody is logged on, the login window stays hidden and
    // the program keeps running. Modify Account stays enabled, and the account window opens when
    // it is registered.
    QVERIFY(app.session().currentUser().isEmpty());
    QVERIFY(main->isVisible());
    QVERIFY(!app.forms().find(QStringLiteral("Login"))->isVisible());
    QCOMPARE(app.control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser"))->count(),
             0);
    QVERIFY(menuItem(main, QStringLiteral("ModAcct"))->isEnabled());
    if (app.forms().isRegistered(QStringLiteral("AccountInfo"))) {
        QWidget* account = app.forms().find(QStringLiteral("AccountInfo"));
        QVERIFY(account);
        QVERIFY(account->isVisible());
    }
    QVERIFY(!app.context().programExit().hasEnded());
}

void TestMainProgram::commandsSetTheModeFlag_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("window");
    // An empty flag means the command must clear the mode flag; Modify Account from the logged-in
    // bar sets MainModify.
    QTest::newRow("Toolbar2 New Account") << true << "Toolbar2"
                                          << "New Account"
                                          << ""
                                          << "AccountInfo";
    QTest::newRow("Toolbar2 Modify Account") << true << "Toolbar2"
                                             << "Modify Account"
                                             << "MainModify"
                                             << "AccountInfo";
    QTest::newRow("Toolbar1 New Account") << false << "Toolbar1"
                                          << "New Account"
                                          << ""
                                          << "AccountInfo";
    QTest::newRow("Toolbar1 Delete Account") << false << "Toolbar1"
                                             << "Delete Account"
                                             << ""
                                             << "DeleteAccount";
}

void TestMainProgram::commandsSetTheModeFlag()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, bar);
    QFETCH(QString, tip);
    QFETCH(QString, flag);
    QFETCH(QString, window);
    TestApp& app = *m_app;
    MainProgram* main = nullptr;
    if (loggedIn) {
        main = logIn(QStringLiteral("amy"), QStringLiteral("Secret12"));
    } else {
        app.forms().load(QStringLiteral("Login"));
        // The nobody-logged-on road calls the Manage Accounts handler directly, and the main
        // window must exist once it returns.
        app.forms().find<Login>(QStringLiteral("Login"))->Command1_Click();
        main = app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
    }
    QVERIFY(main);
    // A stale value is set first, so each command must write the flag rather than leave it as it
    // was.
    main->setModFlag(QStringLiteral("stale"));
    QAction* button = toolButton(main, bar, tip);
    QVERIFY(button);
    emit main->findChild<QToolBar*>(bar)->actionTriggered(button);
    TestApp::settle();

    // Delete Account is left out of the flag checks; for the other commands the flag must agree in
    // the window, its label and the session.
    if (window != QLatin1String("DeleteAccount")) {
        QCOMPARE(main->modFlag(), flag);
        QCOMPARE(main->findChild<QLabel*>(QStringLiteral("modFlag"))->text(), flag);
        QCOMPARE(app.session().modFlag(), flag);
    }
    // The target window is checked only when the registry knows its name.
    if (app.forms().isRegistered(window))
        QVERIFY(app.forms().isLoaded(window));
}

void TestMainProgram::menuScreenLivesInTheMainArea()
{
    TestApp& app = *m_app;
    MainProgram* main = logIn(QStringLiteral("amy"), QStringLiteral("Secret12"));
    QVERIFY(main);
    // QPointer turns null when the menu screen is deleted, which shows that unloading destroys it.
    QPointer<QWidget> menu = app.forms().find(QStringLiteral("bgForm"));
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    QVERIFY(main->isAncestorOf(menu));
    // The label texts must match exactly, spaces included.
    QCOMPARE(app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblNewAcct"))->text(),
             QStringLiteral("   Create New    User Account"));
    QCOMPARE(app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblPref"))->text(),
             QStringLiteral("                   Preferences"));
    QCOMPARE(
        app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblHN"))->cursor().shape(),
        Qt::PointingHandCursor);

    // Back to the menu after it was closed: loaded afresh inside the main area.
    app.forms().unload(QStringLiteral("bgForm"));
    TestApp::settle();
    QVERIFY(menu.isNull());
    menuItem(main, QStringLiteral("mainmenu"))->trigger();
    QWidget* again = app.forms().find(QStringLiteral("bgForm"));
    QVERIFY(again);
    QVERIFY(main->isAncestorOf(again));
    QVERIFY(again->isVisible());

    // A section window opened over it, then "Main Menu": the menu screen comes
    // back on top of the main area.
    app.forms().registerWindow(
        QStringLiteral("someSection"), [](AppContext&) -> QWidget* { return new QWidget; },
        Forms::Placement::Child);
    app.forms().show(QStringLiteral("someSection"));
    auto* area = main->findChild<QMdiArea*>();
    QVERIFY(area);
    // The last entry in stacking order is the topmost sub-window.
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last()->widget(),
             app.forms().find(QStringLiteral("someSection")));
    emit main->findChild<QToolBar*>(QStringLiteral("Toolbar2"))
        ->actionTriggered(
            toolButton(main, QStringLiteral("Toolbar2"), QStringLiteral("Main Menu")));
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).last()->widget(), again);
    // The menu screen's sub-window is maximised when it comes back.
    QVERIFY(again->parentWidget()->isMaximized());

    // Its Preferences label opens the preferences of the logged-in user.
    QTest::mouseClick(app.control<QLabel>(QStringLiteral("bgForm"), QStringLiteral("lblPref")),
                      Qt::LeftButton);
    QVERIFY(app.forms().isLoaded(QStringLiteral("frmOptions")));
    // The first account was made with {0, 1, 0}, and its preferences show tips off and music on.
    QVERIFY(!app.control<QCheckBox>(QStringLiteral("frmOptions"), QStringLiteral("chkTips"))
                 ->isChecked());
    QVERIFY(app.control<QCheckBox>(QStringLiteral("frmOptions"), QStringLiteral("chkMusic"))
                ->isChecked());
}

void TestMainProgram::readOnlyDatabaseKeepsItsBannerInSight()
{
    {
        // A main window on the fixture's writable database shows no banner; it is scoped so that
        // it is gone before the read-only case.
        MainProgram writable(m_app->context());
        QVERIFY(!writable.findChild<QLabel*>(QStringLiteral("ReadOnlyBanner")));
    }
    // A separate program folder whose database file is made read-only for everyone and whose
    // folder permissions are then changed.
    TempProgramFolder folder;
    folder.close();
    QVERIFY(QFile::setPermissions(folder.filePath(Database::fileName()),
                                  QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther));
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    std::unique_ptr<Database> database;
    {
        // The database is opened under AsNobody, whose scope ends right after; the opened database
        // is moved out so that it outlives that scope.
        AsNobody nobody;
        auto opened = Database::open(folder.path());
        QVERIFY2(opened, opened ? "" : qPrintable(opened.error()));
        database = std::move(opened.value());
    }
    // The opened file must be reported read-only before the window is built.
    QVERIFY(databasefile::isReadOnly(*database));
    RecordingMessages messages;
    FixedClock clock(QDateTime(QDate(2006, 1, 5), QTime(10, 0)));
    Session session;
    // A context built by hand around the read-only database, with its own messages, fixed clock
    // and session.
    AppContext context(*database, messages, clock, session, folder.path());
    MainProgram main(context);
    auto* banner = main.findChild<QLabel*>(QStringLiteral("ReadOnlyBanner"));
    QVERIFY(banner);
    QCOMPARE(banner->text(), QStringLiteral("Read only: changes cannot be saved"));
    // Screen readers get the same words as the banner, and its tooltip gives the database's full
    // read-only notice.
    QCOMPARE(banner->accessibleName(), banner->text());
    QCOMPARE(banner->toolTip(), databasefile::readOnlyNotice(*database));
}

QTEST_MAIN(TestMainProgram)
#include "tst_mainprogram.moc"

void TestMainProgram::menuScreenAnswersTheKeyboard_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window");
    // Return, the keypad's Enter and Space are each tested on a different label.
    QTest::newRow("Enter on the BMI calculator") << "lblBMI" << int(Qt::Key_Return) << "frmBMI";
    QTest::newRow("Space on the heart-rate calculator")
        << "lblTHRC" << int(Qt::Key_Space) << "heartcalc";
    QTest::newRow("Enter on Preferences") << "lblPref" << int(Qt::Key_Enter) << "frmOptions";
}

void TestMainProgram::menuScreenAnswersTheKeyboard()
{
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(QString, window);
    TestApp& app = *m_app;
    MainProgram* main = logIn(QStringLiteral("amy"), QStringLiteral("Secret12"));
    QVERIFY(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* target = app.control<QLabel>(QStringLiteral("bgForm"), label);
    QVERIFY(target);

    // Tab through the menu screen as a keyboard user does, until the command is reached.
    QWidget* menu = app.forms().find(QStringLiteral("bgForm"));
    menu->setFocus();
    // Up to 30 Tab presses, each sent to the widget holding focus, or to the menu screen when
    // nothing has focus; the loop stops as soon as the label has focus.
    for (int step = 0; step < 30 && !target->hasFocus(); ++step)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : menu,
                        Qt::Key_Tab);
    QVERIFY2(target->hasFocus(), qPrintable(label + QStringLiteral(" is not reached with Tab")));
    // The window must not be loaded before the key press, so loading it afterwards is the key's
    // doing.
    QVERIFY(!app.forms().isLoaded(window));
    QTest::keyClick(target, Qt::Key(key));
    TestApp::settle();
    QVERIFY(app.forms().isLoaded(window));
}
