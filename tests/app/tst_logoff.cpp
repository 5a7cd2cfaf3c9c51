/*
 * Checks that logging off closes every window the previous user had open and stops that user's
 * reminders. Two roads are tried: straight to the login window, or from there on into the main
 * window with nobody logged on. The test plants three planned exercises in the database, logs the
 * first account in, and opens the report preview, the time picker and a due reminder before taking
 * one of the roads. A fixed clock lets tickAt fire the reminder window's timers at chosen moments.
 * The second account's reminder must then appear only after that account logs in.
 */
#include "AccountFixture.h"

#include "app/Login.h"
#include "app/MainProgram.h"
#include "core/DayText.h"
#include "fitness/TimeDialog.h"
#include "reminders/popupMsg.h"
#include "reports/ReportPreview.h"
#include "support/TestApp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The fixed day used for the clock, the planned exercises and the report row.
const QDate today(2006, 1, 5);
const QString popup = QStringLiteral("popupMsg");

// Searches every menu below the main window for an action with that object name, giving nullptr
// when none matches.
QAction* menuItem(QWidget* main, const QString& name)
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

// Finds the button of the logged-in toolbar by its tooltip and clicks the widget Qt made for that
// action; no match fails the test.
void clickToolButton(MainProgram* main, const QString& tip)
{
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar2"));
    const auto buttons = bar->actions();
    for (QAction* action : buttons) {
        if (action->toolTip() == tip) {
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
            TestApp::settle();
            return;
        }
    }
    QFAIL(qPrintable(tip));
}

void clickLine(QListWidget* list, const QString& text)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    // The item is scrolled into view first so that its rectangle lies inside the viewport and the
    // click lands on it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

QStringList lines(TestApp& app)
{
    QStringList out;
    auto* list = app.control<QListWidget>(popup, QStringLiteral("List1"));
    // A missing list gives an empty result instead of a null dereference.
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

bool reminderShown(TestApp& app)
{
    const QWidget* window = app.forms().find(popup);
    return window && window->isVisible();
}

// Both timers of the pop-up, as they would fire at that moment.
void tickAt(TestApp& app, const QTime& time)
{
    // The clock moves first so that both timer slots read the new time, and Timer2 runs before
    // Timer1. Nothing fires while the reminder window is not loaded.
    app.clock().set(QDateTime(today, time));
    if (auto* window = app.forms().find<popupMsg>(popup)) {
        window->Timer2_Timer();
        window->Timer1_Timer();
    }
}

void planExercise(Database& database, qint64 userId, const QString& user, const QString& time,
                  const QString& repTime, qint64 cId)
{
    QSqlQuery q(database.connection());
    q.prepare(QStringLiteral("INSERT INTO Dates (dDate, dRepDate, cID, uID, username) "
                             "VALUES (?, ?, ?, ?, ?)"));
    // Both date columns get the same text from daytext::dateValue.
    const QString iso = daytext::dateValue(today);
    for (const QVariant& v :
         {QVariant(iso), QVariant(iso), QVariant(cId), QVariant(userId), QVariant(user)})
        q.addBindValue(v);
    QVERIFY(q.exec());
    // The id of the new Dates row links the time row that follows to it.
    const qint64 dId = q.lastInsertId().toLongLong();
    QSqlQuery t(database.connection());
    t.prepare(QStringLiteral("INSERT INTO tTime (tTime, tRepTime, cID, dID) VALUES (?, ?, ?, ?)"));
    for (const QVariant& v : {QVariant(time), QVariant(repTime), QVariant(cId), QVariant(dId)})
        t.addBindValue(v);
    QVERIFY(t.exec());
}

} // namespace

class TestLogOff final : public QObject {
    Q_OBJECT

private slots:
    void nothingOfThePreviousUserStays_data();
    void nothingOfThePreviousUserStays();

private:
    MainProgram* logIn(TestApp& app, const QString& user);
};

MainProgram* TestLogOff::logIn(TestApp& app, const QString& user)
{
    // dynamic_cast gives nullptr if the registry returns some other window, and selectUser gives
    // false if the name is not listed; either way no main window is returned.
    auto* login = dynamic_cast<Login*>(app.forms().load(QStringLiteral("Login")));
    if (!login || !login->selectUser(user))
        return nullptr;
    login->setPassword(QStringLiteral("Secret12"));
    login->Enter_Click();
    TestApp::settle();
    auto* main = app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
    if (main) {
        // Resized and made active so that toolbar clicks and key focus reach it; a failed
        // activation only warns.
        main->resize(1100, 800);
        QApplication::setActiveWindow(main);
        if (!QTest::qWaitForWindowActive(main))
            qWarning("main window not active");
    }
    return main;
}

void TestLogOff::nothingOfThePreviousUserStays_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("Login as Different User") << "LoginDiffUser";
    QTest::newRow("then Manage Accounts") << "Command1";
}

void TestLogOff::nothingOfThePreviousUserStays()
{
    QFETCH(QString, road);
    // The clock starts at 10:00, before any of the planned times.
    TestApp app(QDateTime(today, QTime(10, 0)));
    const qint64 amy = addAccount(app.database(), "amy", "Secret12", {1, 1, 0});
    const qint64 bob = addAccount(app.database(), "bob", "Secret12", {1, 1, 0});
    // The first account is planned at 10:05 and 10:20, the second at 10:30; only the 10:05 one is
    // fired before the log-off.
    planExercise(app.database(), amy, "amy", "10:05 AM", "10:05:00", 19);
    planExercise(app.database(), amy, "amy", "10:20 AM", "10:20:00", 25);
    planExercise(app.database(), bob, "bob", "10:30 AM", "10:30:00", 15);
    // Amy's food report of today, for the preview.
    QVERIFY(app.folder().exec(
        "INSERT INTO schedule (username, date, dRepDate, morning_food, amount, total_calories) "
        "VALUES ('amy', '1/05/2006', '2006-01-05', 'Apple', '1', 95)"));

    MainProgram* main = logIn(app, "amy");
    QVERIFY(main);

    // The report preview, from the reports window.
    clickToolButton(main, "Food / Workout Reports");
    QTest::mouseClick(app.control<QPushButton>("Nut_Reports", "GenerateRpt1"), Qt::LeftButton);
    TestApp::settle();
    QPointer<QWidget> preview = app.forms().find(ReportPreview::windowName());
    QVERIFY(preview && preview->isVisible());

    // The time picker, from the scheduler's right arrow.
    app.forms().show("WorkoutForm");
    auto* category = app.control<QComboBox>("WorkoutForm", "cmbChoice");
    QVERIFY(category);
    category->setCurrentIndex(category->findText("Stretching"));
    clickLine(app.control<QListWidget>("WorkoutForm", "listYoga"), "Butterfly Stretch");
    // The scheduler's right arrow opens the time picker for the selected stretch.
    QTest::mouseClick(app.control<QToolButton>("WorkoutForm", "btnRight"), Qt::LeftButton);
    QWidget* picker = app.forms().find("TimeDialog");
    QVERIFY2(picker && picker->isVisible(), qPrintable(app.messages().texts().join(u'|')));
    // The scheduler took the reports window's place; the preview stays up.
    QVERIFY(preview && preview->isVisible());

    // A due reminder of amy's.
    tickAt(app, QTime(10, 5, 0));
    QVERIFY(reminderShown(app));
    QCOMPARE(lines(app).size(), 1);
    QVERIFY(lines(app).first().startsWith("10:05 AM - "));

    // Both roads start with Login as Different User; the Command1 road then leaves the login
    // window for the main window with nobody logged on.
    menuItem(main, "LoginDiffUser")->trigger();
    TestApp::settle();
    QWidget* login = app.forms().find("Login");
    QVERIFY(login && login->isVisible());
    if (road == QLatin1String("Command1")) {
        QTest::mouseClick(app.control<QPushButton>("Login", "Command1"), Qt::LeftButton);
        TestApp::settle();
    }

    // A window counts as gone if it is unloaded or hidden.
    const QStringList gone = {ReportPreview::windowName(), "TimeDialog", "WorkoutForm",
                              "Nut_Reports", popup};
    for (const QString& name : gone) {
        const QWidget* window = app.forms().find(name);
        QVERIFY2(!window || !window->isVisible(), qPrintable(name));
    }
    // No reminder of amy's while nobody is logged on.
    for (QTime t(10, 19, 0); t <= QTime(10, 21, 0); t = t.addSecs(1)) {
        tickAt(app, t);
        QVERIFY2(!reminderShown(app), qPrintable(lines(app).join(u'|')));
    }
    QCOMPARE(app.session().currentUser(), QString());

    // Bob's own reminders come after his login.
    if (road == QLatin1String("Command1"))
        menuItem(app.forms().find("MainProgram"), "LoginDiffUser")->trigger();
    TestApp::settle();
    QVERIFY(logIn(app, "bob"));
    // The reminder window is loaded again for the new session.
    QVERIFY(app.forms().isLoaded(popup));
    tickAt(app, QTime(10, 30, 0));
    QVERIFY(reminderShown(app));
    QCOMPARE(lines(app).size(), 1);
    QVERIFY(lines(app).first().startsWith("10:30 AM - "));
}

QTEST_MAIN(TestLogOff)
#include "tst_logoff.moc"
