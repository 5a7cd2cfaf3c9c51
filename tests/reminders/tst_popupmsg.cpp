/*
 * Drives the reminder pop-up inside a TestApp that has its own database, forms and settable clock.
 * Accounts, planned exercises and logged foods are written first. Then the test calls the pop-up's
 * timer handlers directly at chosen moments instead of waiting for real timers. The tests check
 * that the window shows on top with its exercise and food lists, and that each way of closing it
 * hides it, empties the lists and starts a quiet period. They also check that it follows whoever
 * logs in, and that saving the account window either loads the pop-up or counts as a close.
 */
#include "ReminderFixture.h"
#include "accounts/AccountFixture.h"

#include "app/Login.h"
#include "app/MainProgram.h"
#include "reminders/popupMsg.h"
#include "support/TestApp.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <tuple>

using namespace reminderfixture;
using reminders::ReminderWatch;

namespace {

// The fixture rows are placed on this day, and each clock is set to a moment of it.
const QDate today(2006, 1, 5);
// The form name is used both to load the window and to look up its child controls.
const QString popup = QStringLiteral("popupMsg");

// Returns an empty list when the pop-up or that list is not loaded. A check made before the window
// exists compares with an empty list and does not fail on a null pointer.
QStringList lines(TestApp& app, const QString& list)
{
    QStringList out;
    if (auto* w = app.control<QListWidget>(popup, list)) {
        for (int i = 0; i < w->count(); ++i)
            out << w->item(i)->text();
    }
    return out;
}

qint64 addAccount(TestApp& app, const QString& username, int popstatus)
{
    // popstatus is the account's reminder switch: 0 is off and 1 is on.
    UserProfile profile = fixture::woman(username);
    profile.popstatus = popstatus;
    return fixture::add(app, profile);
}

bool onTop(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Both timers of the pop-up, as they would fire at that moment.
void tickAt(TestApp& app, const QTime& time)
{
    app.clock().set(QDateTime(today, time));
    // The quiet handler (Timer2) runs before the check (Timer1), so a quiet period that has ended
    // by now does not hold back this check. If the pop-up is not loaded, nothing fires.
    if (auto* window = app.forms().find<popupMsg>(popup)) {
        window->Timer2_Timer();
        window->Timer1_Timer();
    }
}

MainProgram* logIn(TestApp& app, const QString& user)
{
    // Returns null when the Login form is not created or the user cannot be selected. Otherwise it
    // enters the password, lets the events settle, and returns the main window.
    auto* login = dynamic_cast<Login*>(app.forms().load(QStringLiteral("Login")));
    if (!login || !login->selectUser(user))
        return nullptr;
    login->setPassword(QStringLiteral("secret123"));
    login->Enter_Click();
    TestApp::settle();
    return app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

QAction* menuItem(QWidget* main, const QString& name)
{
    // Every menu of the window is searched for an action with this object name. The first match is
    // returned, or null if there is none.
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

// The account window opened to change the logged-in account, and saved.
void saveOwnAccount(TestApp& app)
{
    // The main window's flag is set to modify mode first. The account window is then unloaded, so
    // it is built afresh after the flag is set and edits the logged-in account.
    const QString window = QStringLiteral("AccountInfo");
    if (auto* main = app.forms().find<MainProgram>(QStringLiteral("MainProgram")))
        main->setModFlag(Session::modifyMode());
    app.forms().unload(window);
    app.forms().show(window);
    app.control<QPushButton>(window, QStringLiteral("btnCrtAccnt"))->click();
    TestApp::settle();
}

} // namespace

// Each private slot is one test against a fresh TestApp.
class TestPopupMsg final : public QObject {
    Q_OBJECT

private slots:
    void showsTheLinesOnTopUntilClosed_data();
    void showsTheLinesOnTopUntilClosed();
    void followsTheAccountOfEachLogin();
    void accountSaveLoadsTheReminders();
    void hiddenByTheAccountWindowCountsAsClosed();
};

void TestPopupMsg::showsTheLinesOnTopUntilClosed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse on Close Reminder") << "mouse";
    QTest::newRow("Enter on Close Reminder") << "enter";
    QTest::newRow("the frame's close button") << "frame";
}

void TestPopupMsg::showsTheLinesOnTopUntilClosed()
{
    QFETCH(QString, how);
    // The clock starts at 8:00. That is the planned exercise's minute and the opening of the
    // morning food window, so one check finds both.
    TestApp app(QDateTime(today, QTime(8, 0, 0)));
    const qint64 ann = addAccount(app, QStringLiteral("ann"), 1);
    planExercise(app.database(), ann, QStringLiteral("ann"), today, QStringLiteral("8:00 AM"),
                 QStringLiteral("08:00:00"), QStringLiteral("Push Ups"));
    planFood(app.database(), QStringLiteral("ann"), today, MealSlot::Morning,
             QStringLiteral("Oatmeal"));
    planFood(app.database(), QStringLiteral("ann"), today, MealSlot::Morning,
             QStringLiteral("Milk"));
    app.session().setCurrentUser(QStringLiteral("ann"));

    // Once loaded, the pop-up is hidden, its 100 ms check timer is running, and its bottom-right
    // corner sits at the bottom-right of the screen's free area.
    auto* window = dynamic_cast<popupMsg*>(app.forms().load(popup));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral(" "));
    QVERIFY(!window->isVisible());
    QVERIFY(window->checkTimer()->isActive());
    QCOMPARE(window->checkTimer()->interval(), 100);
    const QRect area = window->screen()->availableGeometry();
    QCOMPARE(window->geometry().bottomRight(), area.bottomRight());

    // Calling the check handler directly shows the window on top and moves it to the top-left of
    // the free area. List1 holds "time - exercise" lines and List2 holds the foods in the order
    // they were logged.
    window->Timer1_Timer();
    QVERIFY(window->isVisible());
    QVERIFY(onTop(window));
    QCOMPARE(window->pos(), area.topLeft());
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList{"8:00 AM - Push Ups"});
    QCOMPARE(lines(app, QStringLiteral("List2")), (QStringList{"Oatmeal", "Milk"}));

    auto* close = app.control<QPushButton>(popup, QStringLiteral("Command1"));
    QCOMPARE(close->text(), QStringLiteral("Close Reminder"));
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(close, Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
    } else {
        window->close();
    }
    TestApp::settle();

    // Closing hides the window and empties its lists, but the form stays loaded, so its timers
    // keep running. The quiet timer then ticks every 250 ms.
    QVERIFY(app.forms().isLoaded(popup));
    QVERIFY(!window->isVisible());
    QVERIFY(!onTop(window));
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList());
    QCOMPARE(lines(app, QStringLiteral("List2")), QStringList());
    QCOMPARE(window->watch().state(), ReminderWatch::State::Quiet);
    QVERIFY(window->quietTimer()->isActive());
    QCOMPARE(window->quietTimer()->interval(), 250);

    // The quiet period ends after more than 60 seconds; its timer stops.
    app.clock().set(QDateTime(today, QTime(8, 1, 1)));
    // The clock stayed at 8:00:00 through the close, so 8:01:01 is 61 seconds later.
    window->Timer2_Timer();
    QCOMPARE(window->watch().state(), ReminderWatch::State::Watching);
    QVERIFY(!window->quietTimer()->isActive());
}

void TestPopupMsg::followsTheAccountOfEachLogin()
{
    TestApp app;
    // amy's reminders are on and bob's are off.
    const qint64 amy = addAccount(app, QStringLiteral("amy"), 1);
    const qint64 bob = addAccount(app, QStringLiteral("bob"), 0);
    // A day holds each exercise once: each time has exercises of its own.
    const QList<std::tuple<QTime, QString, QString>> plan{
        {QTime(10, 5), QStringLiteral("Amy's Run"), QStringLiteral("Bob's Dive")},
        {QTime(10, 30), QStringLiteral("Amy's Walk"), QStringLiteral("Bob's Swim")}};
    for (const auto& [time, amys, bobs] : plan) {
        // "h:mm AP" in the C locale gives the picker's text, such as "10:05 AM", and "HH:mm:ss"
        // gives "10:05:00". These are the two forms that planExercise() writes.
        const QString text = QLocale::c().toString(time, QStringLiteral("h:mm AP"));
        const QString rep = time.toString(QStringLiteral("HH:mm:ss"));
        planExercise(app.database(), amy, QStringLiteral("amy"), today, text, rep, amys);
        planExercise(app.database(), bob, QStringLiteral("bob"), today, text, rep, bobs);
    }

    MainProgram* main = logIn(app, QStringLiteral("amy"));
    QVERIFY(main);
    QVERIFY(app.forms().isLoaded(popup));
    tickAt(app, QTime(10, 5, 0));
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList{"10:05 AM - Amy's Run"});
    // The pop-up is closed at 10:05:10, so its quiet period has ended well before the 10:29
    // checks.
    app.clock().set(QDateTime(today, QTime(10, 5, 10)));
    QTest::mouseClick(app.control<QPushButton>(popup, QStringLiteral("Command1")), Qt::LeftButton);

    // To bob, whose switch is off: no reminder of amy's comes any more.
    menuItem(main, QStringLiteral("LoginDiffUser"))->trigger();
    TestApp::settle();
    main = logIn(app, QStringLiteral("bob"));
    QVERIFY(main);
    // Each second from 10:29 to 10:31 covers both accounts' 10:30 exercises. A pop-up that is not
    // loaded counts as not showing. A failure prints whatever lines were shown.
    for (QTime t(10, 29, 0); t <= QTime(10, 31, 0); t = t.addSecs(1)) {
        tickAt(app, t);
        const QWidget* window = app.forms().find(popup);
        QVERIFY2(!window || !window->isVisible(), qPrintable(lines(app, "List1").join(u'|')));
    }

    // Bob turns the reminders on; at his next login his own come.
    QVERIFY(AccountStore(app.database()).setSwitches(QStringLiteral("bob"), {1, 1, 0}).ok());
    menuItem(main, QStringLiteral("LoginDiffUser"))->trigger();
    TestApp::settle();
    QVERIFY(logIn(app, QStringLiteral("bob")));
    auto* window = app.forms().find<popupMsg>(popup);
    QVERIFY(window);
    // Only bob's 10:30 exercise is listed. amy's 10:30 walk is not.
    tickAt(app, QTime(10, 30, 0));
    QVERIFY(window->isVisible());
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList{"10:30 AM - Bob's Swim"});
}

void TestPopupMsg::accountSaveLoadsTheReminders()
{
    TestApp app;
    // ann's switch is off, so showing the main window does not load the pop-up.
    const qint64 ann = addAccount(app, QStringLiteral("ann"), 0);
    planExercise(app.database(), ann, QStringLiteral("ann"), today, QStringLiteral("10:30 AM"),
                 QStringLiteral("10:30:00"), QStringLiteral("Push Ups"));
    app.session().setCurrentUser(QStringLiteral("ann"));
    app.forms().show(QStringLiteral("MainProgram"));
    QVERIFY(!app.forms().isLoaded(popup));

    // Saving the account turns its switches back on and loads the pop-up, hidden.
    saveOwnAccount(app);
    auto* window = app.forms().find<popupMsg>(popup);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    tickAt(app, QTime(10, 30, 0));
    QVERIFY(window->isVisible());
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList{"10:30 AM - Push Ups"});
}

void TestPopupMsg::hiddenByTheAccountWindowCountsAsClosed()
{
    TestApp app;
    // ann's switch is on, so showing the main window loads the pop-up.
    const qint64 ann = addAccount(app, QStringLiteral("ann"), 1);
    planExercise(app.database(), ann, QStringLiteral("ann"), today, QStringLiteral("10:30 AM"),
                 QStringLiteral("10:30:00"), QStringLiteral("Push Ups"));
    planExercise(app.database(), ann, QStringLiteral("ann"), today, QStringLiteral("10:31 AM"),
                 QStringLiteral("10:31:00"), QStringLiteral("Sit Ups"));
    app.session().setCurrentUser(QStringLiteral("ann"));
    app.forms().show(QStringLiteral("MainProgram"));
    auto* window = app.forms().find<popupMsg>(popup);
    QVERIFY(window);
    tickAt(app, QTime(10, 30, 0));
    QVERIFY(window->isVisible());

    // The account is saved at 10:30:20 while the reminder is shown. The same pop-up is hidden, not
    // replaced, and the hide starts a quiet period as a close would. Ticks every 250 ms through
    // 10:31:20 show nothing. At 10:31:21, 61 seconds on and still within 10:31, the 10:31 exercise
    // appears.
    app.clock().set(QDateTime(today, QTime(10, 30, 20)));
    saveOwnAccount(app);
    QCOMPARE(app.forms().find<popupMsg>(popup), window);
    QVERIFY(!window->isVisible());
    QVERIFY(!onTop(window));
    for (QTime t(10, 30, 20); t <= QTime(10, 31, 20); t = t.addMSecs(250))
        tickAt(app, t);
    QVERIFY(!window->isVisible());
    tickAt(app, QTime(10, 31, 21));
    QVERIFY(window->isVisible());
    QCOMPARE(lines(app, QStringLiteral("List1")), QStringList{"10:31 AM - Sit Ups"});
}

// Runs with a full application object, since the tests build widgets.
QTEST_MAIN(TestPopupMsg)
#include "tst_popupmsg.moc"
