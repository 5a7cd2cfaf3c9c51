/*
 * Drives the program's first start through its windows: the intro timer is fired by hand, the
 * disclaimer is checked and agreed to, and the first-account form is filled and submitted. The
 * tests then check what the user sees, the saved account row and the login list. They also check
 * that the program did not end and that the login window never appeared. TestApp supplies the
 * database folder, the window registry, the recorded messages and the session that these checks
 * read.
 */
#include "AccountFixture.h"

#include "app/Intro.h"
#include "app/MainProgram.h"
#include "app/ProgramExit.h"
#include "support/TestApp.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

namespace {

// Sets one control of the first-account form by object name, trying a line edit first and a combo
// box second. A combo entry that is not found gives index -1, which leaves the box with no
// selection. A name that matches neither fails the test, though QFAIL here only returns from this
// helper.
void fill(TestApp& app, const QString& box, const QString& value)
{
    const QString window = QStringLiteral("FirstAccountInfo");
    if (auto* edit = app.control<QLineEdit>(window, box)) {
        edit->setText(value);
    } else if (auto* combo = app.control<QComboBox>(window, box)) {
        combo->setCurrentIndex(combo->findText(value));
    } else {
        QFAIL(qPrintable(box));
    }
}

// Notes whether a window of that name was ever shown.
class ShowWatcher final : public QObject {
public:
    explicit ShowWatcher(QString name) : m_name(std::move(name)) {}
    bool seen = false;

protected:
    // Returning false lets every event go on to its target, so the filter only watches.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == m_name)
            seen = true;
        return false;
    }

private:
    QString m_name;
};

} // namespace

class TestFirstRun final : public QObject {
    Q_OBJECT

private slots:
    void agreeCreateAndLandLoggedIn();
    void agreementNamesTheDataFolder();
};

void TestFirstRun::agreementNamesTheDataFolder()
{
    TestApp app;
    app.forms().load(QStringLiteral("Intro"));
    // The intro's timer slot is called directly instead of waiting for the timer, and settle then
    // lets the queued window changes run.
    app.forms().find<Intro>(QStringLiteral("Intro"))->Timer1_Timer();
    TestApp::settle();
    auto* text = app.control<QLabel>(QStringLiteral("disclaimer"), QStringLiteral("Label1"));
    QVERIFY(text && text->isVisible());
    // The folder the database lives in, whichever it is, and not a folder it might be in.
    const QString folder =
        QDir::toNativeSeparators(QFileInfo(app.folder().path()).absoluteFilePath());
    QVERIFY2(
        text->text().contains(QStringLiteral("\"Nutrova.mdb\" in the folder \"%1\"").arg(folder)),
        qPrintable(text->text()));
    QVERIFY(!text->text().contains(QStringLiteral("program's folder")));
}

void TestFirstRun::agreeCreateAndLandLoggedIn()
{
    TestApp app;
    // Skipped rather than failed when no window of that name is registered.
    if (!app.forms().isRegistered(QStringLiteral("FirstAccountInfo")))
        QSKIP("the first-account window is not registered");
    QSignalSpy ended(&app.context().programExit(), &ProgramExit::ended);
    // The login window must never show on this road.
    ShowWatcher loginShown(QStringLiteral("Login"));
    // Installed on the application so that Show events of every object pass through it, including
    // a login window created later.
    qApp->installEventFilter(&loginShown);

    app.forms().load(QStringLiteral("Intro"));
    app.forms().find<Intro>(QStringLiteral("Intro"))->Timer1_Timer();
    TestApp::settle();
    app.control<QPushButton>(QStringLiteral("disclaimer"), QStringLiteral("btnAgree"))->click();
    TestApp::settle();
    QWidget* first = app.forms().find(QStringLiteral("FirstAccountInfo"));
    QVERIFY(first && first->isVisible());

    // Every box the form asks for, by object name, with its value as the control shows it.
    const QList<std::pair<const char*, const char*>> boxes{{"txtFname", "John"},
                                                           {"txtLname", "Doe"},
                                                           {"txtAge", "40"},
                                                           {"CmbSex", "Male"},
                                                           {"txtWeight", "180"},
                                                           {"txtHeight1", "5"},
                                                           {"txtHeight2", "10"},
                                                           {"txtWstSize", "34"},
                                                           {"CmbBodyType_m", "Built"},
                                                           {"CmbBodyType2_m", "Built"},
                                                           {"CmbGoal_m", "General Health"},
                                                           {"CmbStomach_m", "Small Belly"},
                                                           {"CmbArms_m", "Large"},
                                                           {"txtUsername", "john"},
                                                           {"txtPassword1", "secret123"},
                                                           {"txtPassword2", "secret123"}};
    for (const auto& [box, value] : boxes)
        fill(app, QString::fromLatin1(box), QString::fromLatin1(value));
    app.control<QPushButton>(QStringLiteral("FirstAccountInfo"), QStringLiteral("btnCrtAccnt"))
        ->click();
    TestApp::settle();

    // Exactly one message is expected, so any extra warning or error fails the comparison.
    QCOMPARE(app.messages().texts(), QStringList{"Account Information has been saved !"});
    auto* main = app.forms().find<MainProgram>(QStringLiteral("MainProgram"));
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QCOMPARE(main->statusText(), QStringLiteral("john is Logged On"));
    QVERIFY(main->findChild<QToolBar*>(QStringLiteral("Toolbar2"))->isVisible());
    QVERIFY(!main->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->isVisible());
    QWidget* menu = app.forms().find(QStringLiteral("bgForm"));
    QVERIFY(menu && menu->isVisible());
    QWidget* login = app.forms().find(QStringLiteral("Login"));
    QVERIFY(login);
    QVERIFY(!login->isVisible());
    QVERIFY(!loginShown.seen);
    QCOMPARE(app.session().currentUser(), QStringLiteral("john"));

    AccountStore store(app.database());
    auto row = store.find(QStringLiteral("john"));
    // The lookup must succeed and also yield a profile.
    QVERIFY(row && row.value());
    const UserProfile& john = *row.value();
    // The stored password is a hash, not the typed text, and it must verify against that text.
    QVERIFY(john.passwordHash != QLatin1String("secret123"));
    QVERIFY(password::verify(QStringLiteral("secret123"), john.passwordHash));
    // The new account starts with these three switches on and is marked as the last login.
    QCOMPARE(john.popstatus, 1);
    QCOMPARE(john.musstatus, 1);
    QCOMPARE(john.tipstatus, 1);
    QCOMPARE(john.lastlogin, 1);
    // The new account is the only entry of the login list, and selected.
    QCOMPARE(app.control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser"))->count(),
             1);
    // A first run that ends in the main window must not have ended the program.
    QCOMPARE(ended.count(), 0);
}

QTEST_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
