/*
 * Drives the main window's Data menu through a TestApp whose dialogs and message boxes return
 * queued answers and record what was shown. init gives each test a fresh app with accounts amy and
 * bob, logIn goes through the Login form, and item reads a menu entry after the menu has
 * refreshed. The tests cover the menu's place and enabled entries, Back Up Now with a chosen,
 * cancelled or vanished target, Export My Data, restoring from the list of automatic backups,
 * restores refused or declined, and a failed daily backup told once in the status line.
 */
#include "app/Login.h"
#include "app/MainProgram.h"
#include "backup/AutomaticBackups.h"
#include "backup/DataCommands.h"
#include "core/PasswordHash.h"
#include "data/AccountStore.h"
#include "data/BackupStore.h"
#include "support/TestApp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Adds an account with the password every logIn below uses; qFatal stops the run, since later
// checks depend on the account.
void addAccount(Database& database, const QString& username)
{
    UserProfile p;
    p.fname = QStringLiteral("Ann");
    p.username = username;
    p.passwordHash = password::hash(QStringLiteral("Secret12"));
    p.popstatus = 0;
    p.tipstatus = 0;
    if (!AccountStore(database).add(p))
        qFatal("fixture account not added");
}

// Usernames in the order AccountStore lists them, or an empty list when the list cannot be read.
QStringList accountsOf(Database& database)
{
    QStringList names;
    const auto list = AccountStore(database).list();
    if (list) {
        for (const AccountEntry& entry : list.value())
            names << entry.username;
    }
    return names;
}

} // namespace

class TestDataMenu final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuSitsBeforeHelpAndFollowsTheLogin();
    void backUpNowWritesACheckedCopy_data();
    void backUpNowWritesACheckedCopy();
    void exportMyDataSavesTheOwnersArchive();
    void restoreFromTheListOpensTheLoginWindowOnTheRestoredData();
    void refusedOrDeclinedRestoreChangesNothing_data();
    void refusedOrDeclinedRestoreChangesNothing();
    void failedDailyBackupIsToldOnceInTheStatusLine();

private:
    MainProgram* logIn(const QString& user);
    QAction* item(const QString& name) const;

    // Rebuilt in init and destroyed in cleanup, so no data or forms carry over from one test to
    // the next.
    std::unique_ptr<TestApp> m_app;
};

void TestDataMenu::init()
{
    m_app = std::make_unique<TestApp>();
    addAccount(m_app->database(), QStringLiteral("amy"));
    addAccount(m_app->database(), QStringLiteral("bob"));
}

void TestDataMenu::cleanup()
{
    m_app.reset();
}

// Returns null when the Login form does not load or has no such user; the lookup comes after
// TestApp::settle, once the login's work has run.
MainProgram* TestDataMenu::logIn(const QString& user)
{
    auto* login = dynamic_cast<Login*>(m_app->forms().load(QStringLiteral("Login")));
    if (!login || !login->selectUser(user))
        return nullptr;
    login->setPassword(QStringLiteral("Secret12"));
    login->Enter_Click();
    TestApp::settle();
    return m_app->forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

// Returns null when no MainProgram is loaded, it has no mnuData menu, or no entry has that object
// name.
QAction* TestDataMenu::item(const QString& name) const
{
    QWidget* main = m_app->forms().find(QStringLiteral("MainProgram"));
    auto* menu = main ? main->findChild<QMenu*>(QStringLiteral("mnuData")) : nullptr;
    if (!menu)
        return nullptr;
    // The items as the menu shows them when opened.
    emit menu->aboutToShow();
    const auto items = menu->actions();
    for (QAction* a : items) {
        if (a->objectName() == name)
            return a;
    }
    return nullptr;
}

void TestDataMenu::menuSitsBeforeHelpAndFollowsTheLogin()
{
    MainProgram* main = logIn(QStringLiteral("amy"));
    QVERIFY(main);
    QStringList bar;
    for (QAction* a : main->menuBar()->actions())
        bar << a->text();
    // The menu bar in order by caption, so Data must sit just before Help.
    QCOMPARE(bar, (QStringList{"&Accounts", "Nutrova A&ctions", "&Data", "Help"}));
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuData"));
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    // Only the last three captions are checked, so entries above them may change freely.
    QCOMPARE(captions.mid(captions.size() - 3),
             (QStringList{"&Back Up Now…", "&Restore…", "&Export My Data…"}));
    QVERIFY(item("mnuRestore")->isEnabled());
    QVERIFY(item("mnuExportMyData")->isEnabled());

    // "&Manage Accounts": nobody's records to export or to restore over, but a
    // backup of the file is still welcome.
    m_app->forms().unloadAll();
    TestApp::settle();
    auto* login = dynamic_cast<Login*>(m_app->forms().load(QStringLiteral("Login")));
    // Command1 opens the main window with nobody logged in, the case described above.
    login->Command1_Click();
    TestApp::settle();
    QVERIFY(item("mnuBackUpNow"));
    QVERIFY(item("mnuBackUpNow")->isEnabled());
    QVERIFY(!item("mnuRestore")->isEnabled());
    QVERIFY(!item("mnuExportMyData")->isEnabled());
}

void TestDataMenu::backUpNowWritesACheckedCopy_data()
{
    QTest::addColumn<QString>("answer"); // relative to the test folder; "" cancels
    QTest::addColumn<QString>("message");
    QTest::newRow("chosen file")
        << "mine.mdb"
        << "Your data has been backed up to \"{file}\" and the copy has been "
           "checked.";
    // A cancel: no file and no message.
    QTest::newRow("cancelled") << ""
                               << "";
    // The folder "gone" does not exist, so the save must fail and name that folder.
    QTest::newRow("folder gone") << "gone/mine.mdb"
                                 << "The folder \"{folder}\" is not there (perhaps its disk was "
                                    "removed). Choose another folder and try again.";
}

void TestDataMenu::backUpNowWritesACheckedCopy()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QVERIFY(logIn(QStringLiteral("amy")));
    // An empty answer becomes a null string, which the test expects the program to treat as a
    // cancel.
    const QString target = answer.isEmpty() ? QString() : m_app->folder().filePath(answer);
    m_app->dialogs().queueSaveAnswer(target);
    m_app->messages().clear();
    item("mnuBackUpNow")->trigger();

    // The save dialog is asked once in every row, even when the answer then cancels.
    QCOMPARE(m_app->dialogs().saveRequests().size(), 1);
    QCOMPARE(m_app->dialogs().saveRequests().first().suggestedName,
             QStringLiteral("Nutrova-2006-01-05.mdb"));
    if (message.isEmpty()) {
        QVERIFY(m_app->messages().shown().isEmpty());
        return;
    }
    // Fills the placeholders with native separators, as the program shows paths; {folder} is the
    // target's absolute parent.
    message.replace(QStringLiteral("{file}"), QDir::toNativeSeparators(target))
        .replace(QStringLiteral("{folder}"),
                 QDir::toNativeSeparators(QFileInfo(target).absolutePath()));
    QCOMPARE(m_app->messages().texts(), QStringList{message});
    // Only the chosen-file row writes; the cancel row returned above, and the vanished-folder row
    // must leave no file.
    const bool written = answer == QLatin1String("mine.mdb");
    QCOMPARE(QFileInfo::exists(target), written);
    if (written) {
        const auto facts = BackupStore::inspect(target);
        QVERIFY(facts.ok());
        QCOMPARE(facts->integrity, QStringLiteral("ok"));
        // The copy holds the whole file, both accounts, not only the one logged in.
        QCOMPARE(facts->accounts, (QStringList{"amy", "bob"}));
    }
}

void TestDataMenu::exportMyDataSavesTheOwnersArchive()
{
    QVERIFY(logIn(QStringLiteral("amy")));
    const QString target = m_app->folder().filePath(QStringLiteral("amy.zip"));
    m_app->dialogs().queueSaveAnswer(target);
    m_app->messages().clear();
    item("mnuExportMyData")->trigger();
    QCOMPARE(m_app->dialogs().saveRequests().last().suggestedName,
             QStringLiteral("Nutrova-amy-2006-01-05.zip"));
    QVERIFY(QFileInfo::exists(target));
    // 0x0077 covers the group and other bits of QFileDevice::Permissions; none may be set, so only
    // the owner can read the archive.
    QCOMPARE(QFileInfo(target).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(m_app->messages().last().icon, MessageIcon::Information);
    QVERIFY(m_app->messages().last().text.startsWith(
        QStringLiteral("Your records have been saved to \"%1\".")
            .arg(QDir::toNativeSeparators(target))));
}

void TestDataMenu::restoreFromTheListOpensTheLoginWindowOnTheRestoredData()
{
    // The day's automatic backup, as start-up makes it, holds amy and bob.
    DataCommands::makeDailyBackup(m_app->context());
    // cal is added after the copy, so a restore must drop it.
    addAccount(m_app->database(), QStringLiteral("cal"));
    QVERIFY(logIn(QStringLiteral("cal")));
    // An extra form is open, so the check below shows the restore closes every form except Login.
    m_app->forms().show(QStringLiteral("frmBMI"));

    item("mnuRestore")->trigger();
    auto* list =
        m_app->control<QTreeWidget>(QStringLiteral("RestoreBackup"), QStringLiteral("lstBackups"));
    QVERIFY(list);
    QCOMPARE(list->topLevelItemCount(), 1);
    // Column 2 lists the accounts held in the copy.
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("amy, bob"));
    QVERIFY(list->topLevelItem(0)->isSelected() || list->currentItem());

    m_app->messages().clear();
    // Yes to the confirming question; the second message shown is the report afterwards.
    m_app->messages().queueAnswer(MessageAnswer::Yes);
    auto* restore =
        m_app->control<QPushButton>(QStringLiteral("RestoreBackup"), QStringLiteral("cmdRestore"));
    QTest::mouseClick(restore, Qt::LeftButton);
    TestApp::settle();

    QCOMPARE(m_app->messages().shown().size(), 2);
    const Message question = m_app->messages().shown().first();
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.defaultAnswer, MessageAnswer::No);
    QVERIFY2(question.text.contains(QStringLiteral("accounts: amy, bob")),
             qPrintable(question.text));
    // The question names the file the current data is kept under, and that file must exist
    // afterwards.
    QVERIFY(question.text.contains(QStringLiteral("Nutrova.mdb.before-restore-2006-01-05-100000")));
    QCOMPARE(m_app->messages().last().icon, MessageIcon::Information);

    // Afterwards only Login is loaded and nobody is logged in; its list and the database both show
    // amy and bob, with cal gone.
    QCOMPARE(m_app->forms().loadedNames(), QStringList{"Login"});
    QVERIFY(m_app->forms().find(QStringLiteral("Login"))->isVisible());
    QVERIFY(!m_app->session().isLoggedIn());
    auto* accounts =
        m_app->control<QListWidget>(QStringLiteral("Login"), QStringLiteral("txtUser"));
    QVERIFY(accounts);
    QStringList shown;
    for (int i = 0; i < accounts->count(); ++i)
        shown << accounts->item(i)->text().trimmed();
    QCOMPARE(shown, (QStringList{"amy", "bob"}));
    QCOMPARE(accountsOf(m_app->database()), (QStringList{"amy", "bob"}));
    QVERIFY(QFileInfo::exists(
        m_app->folder().filePath(QStringLiteral("Nutrova.mdb.before-restore-2006-01-05-100000"))));
}

void TestDataMenu::refusedOrDeclinedRestoreChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a Nutrova file") << "foreign";
    QTest::newRow("answered No") << "no";
}

void TestDataMenu::refusedOrDeclinedRestoreChangesNothing()
{
    QFETCH(QString, kind);
    QVERIFY(logIn(QStringLiteral("amy")));
    QString file = m_app->folder().filePath(QStringLiteral("chosen.mdb"));
    if (kind == QLatin1String("foreign")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("my diary, not a database");
    } else {
        // A real copy made through Back Up Now, holding amy and bob only, so restoring it would
        // change the data.
        m_app->dialogs().queueSaveAnswer(file);
        item("mnuBackUpNow")->trigger();
        QVERIFY(QFileInfo::exists(file));
    }
    // cal marks the current data: had a restore happened, cal would be gone.
    addAccount(m_app->database(), QStringLiteral("cal"));

    item("mnuRestore")->trigger();
    // Cleared after the restore window opens, so the count below covers only the choose-file step.
    m_app->messages().clear();
    m_app->dialogs().queueOpenAnswer(file);
    // No to the question in the declined row; in the foreign row no question comes, so this answer
    // is never used.
    m_app->messages().queueAnswer(MessageAnswer::No);
    auto* choose = m_app->control<QPushButton>(QStringLiteral("RestoreBackup"),
                                               QStringLiteral("cmdChooseFile"));
    QVERIFY(choose);
    QTest::mouseClick(choose, Qt::LeftButton);
    TestApp::settle();

    QCOMPARE(m_app->dialogs().openRequests().size(), 1);
    // One message either way: the refusal, or the question answered No.
    QCOMPARE(m_app->messages().shown().size(), 1);
    if (kind == QLatin1String("foreign")) {
        QCOMPARE(m_app->messages().last().icon, MessageIcon::Exclamation);
        QVERIFY(m_app->messages().last().text.startsWith(
            QStringLiteral("The file \"%1\" is not a Nutrova backup")
                .arg(QDir::toNativeSeparators(file))));
    } else {
        QCOMPARE(m_app->messages().last().icon, MessageIcon::Question);
    }
    // Still logged in, the choice still open, the data as it was.
    QVERIFY(m_app->forms().isLoaded(QStringLiteral("MainProgram")));
    QVERIFY(m_app->forms().isLoaded(QStringLiteral("RestoreBackup")));
    QVERIFY(m_app->session().isLoggedIn());
    QCOMPARE(accountsOf(m_app->database()), (QStringList{"amy", "bob", "cal"}));
    // No before-restore file and no restoring folder may be left in the app folder.
    QCOMPARE(QDir(m_app->folder().path())
                 .entryList(
                     {QStringLiteral("Nutrova.mdb.before-restore-*"), QStringLiteral("restoring")},
                     QDir::Files | QDir::Dirs),
             QStringList());
}

void TestDataMenu::failedDailyBackupIsToldOnceInTheStatusLine()
{
    // Something else is where the backups folder belongs.
    const AutomaticBackups backups(m_app->database().filePath());
    QFile blocker(backups.folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A failure here shows no message box.
    DataCommands::makeDailyBackup(m_app->context());
    QVERIFY(m_app->messages().shown().isEmpty());

    MainProgram* main = logIn(QStringLiteral("amy"));
    QVERIFY(main);
    // The failure appears in the status line after the first login.
    QVERIFY2(main->statusBar()->currentMessage().startsWith(
                 QStringLiteral("Today's automatic backup could not be made. Nutrova could not "
                                "make the backups folder")),
             qPrintable(main->statusBar()->currentMessage()));

    // After switching user, bob's login shows an empty status line, so the failure is told only
    // once.
    main->LoginDiffUser_Click();
    main = logIn(QStringLiteral("bob"));
    QVERIFY(main);
    QCOMPARE(main->statusBar()->currentMessage(), QString());
}

// A full application object, since these tests create widgets.
QTEST_MAIN(TestDataMenu)
#include "tst_datamenu.moc"
