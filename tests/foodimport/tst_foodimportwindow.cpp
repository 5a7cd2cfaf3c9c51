/*
 * Drives the food import window through the main window's Data menu and the planner's import
 * button, then checks what reached the food dictionary. Each test gets a fresh PlannerFixture and
 * a fresh temporary folder from init, and cleanup drops both. A typical test writes a sample
 * download as a zip or a folder and queues it as the next open-dialog answer. It then triggers the
 * import, clicks cmdImport and waits with waitForTheEnd until the window has unloaded. Last, it
 * reads the single message shown and counts the rows of food_Dictionary, which hold 6 foods before
 * any import.
 */
#include "../planner/PlannerFixture.h"

#include "app/MainProgram.h"
#include "backup/AutomaticBackups.h"
#include "foodimport/frmFoodImport.h"
#include "support/FdcFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The object name under which Forms loads the import window; isLoaded, find and control all look
// the window up by it.
const QString importWindow = QStringLiteral("frmFoodImport");

// Walks every QMenu below main and returns the first action whose objectName matches, or nullptr
// when no menu holds one; callers trigger the result directly.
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

// Counts dictionary rows on the fixture's own connection, and gives -1 when the query yields no
// row, so a failed query shows up as a wrong count rather than as 0.
int foodCount(Database& database)
{
    QSqlQuery q(database.connection());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM food_Dictionary"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

class TestFoodImportWindow final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dataMenuSitsBetweenActionsAndHelp();
    void menuItemImportsAZipAndBothListsShowTheFoods();
    void buttonUnderTheFoodListOpensTheImport();
    void aFileThatIsNoDownloadIsRefused();
    void cancelDuringALargeImportLeavesTheDictionary();
    void backupJustBeforeTheImport_data();
    void backupJustBeforeTheImport();
    void exportWritesTheDictionary();

private:
    // Shows MainProgram through Forms and processes pending events before looking it up, so the
    // returned window is already built; tests QVERIFY it because it is null when the form did not
    // load.
    MainProgram* openMain();
    // Waits until the import window has gone; its last message tells the outcome.
    bool waitForTheEnd();

    // A fresh fixture per test, so the messages shown and the dictionary count start from the same
    // state in every test.
    std::unique_ptr<PlannerFixture> m_f;
    // Holds the zips, folders and exported CSV a test writes, all removed when it is reset.
    std::unique_ptr<QTemporaryDir> m_files;
};

void TestFoodImportWindow::init()
{
    m_f = std::make_unique<PlannerFixture>();
    m_files = std::make_unique<QTemporaryDir>();
}

void TestFoodImportWindow::cleanup()
{
    m_f.reset();
    m_files.reset();
}

MainProgram* TestFoodImportWindow::openMain()
{
    Forms& forms = m_f->app().forms();
    forms.show(QStringLiteral("MainProgram"));
    TestApp::settle();
    return forms.find<MainProgram>(QStringLiteral("MainProgram"));
}

bool TestFoodImportWindow::waitForTheEnd()
{
    for (int i = 0; i < 600 && m_f->app().forms().isLoaded(importWindow); ++i)
        QTest::qWait(50);
    TestApp::settle();
    return !m_f->app().forms().isLoaded(importWindow);
}

void TestFoodImportWindow::dataMenuSitsBetweenActionsAndHelp()
{
    MainProgram* main = openMain();
    QVERIFY(main);
    QStringList titles;
    const auto menus = main->menuBar()->actions();
    for (QAction* menu : menus)
        titles << menu->text();
    // Menu bar titles in order, with their accelerator ampersands, so Data must sit after Actions
    // and before Help.
    QCOMPARE(titles, (QStringList{"&Accounts", "Nutrova A&ctions", "&Data", "Help"}));
    auto* data = main->findChild<QMenu*>(QStringLiteral("mnuData"));
    QVERIFY(data);
    QCOMPARE(data->actions().at(0)->text(), QStringLiteral("&Import Foods…"));
    QCOMPARE(data->actions().at(1)->text(), QStringLiteral("&Export Food Dictionary…"));
    QVERIFY(data->menuAction()->isEnabled());
}

void TestFoodImportWindow::menuItemImportsAZipAndBothListsShowTheFoods()
{
    m_f->open();
    MainProgram* main = openMain();
    QVERIFY(main);
    // The zip gets a download-like name, and its content comes from fdcfiles::sample.
    const QString zip = m_files->filePath(QStringLiteral("FoodData_Central_sr_legacy.zip"));
    QVERIFY(fdcfiles::writeZip(zip, fdcfiles::sample()));
    // The queued path is what the next open-file dialog returns, so triggering the menu item goes
    // straight to this file without user input.
    m_f->app().dialogs().queueOpenAnswer(zip);

    menuItem(main, QStringLiteral("mnuImportFoods"))->trigger();
    auto* window = m_f->app().forms().find<frmFoodImport>(importWindow);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    // The sample holds 5 SR Legacy, 3 Foundation and 1 FNDDS food, 9 in all; a count of one is
    // written as "1 food".
    QCOMPARE(m_f->app().control<QLabel>(importWindow, "lblFound")->text(),
             QStringLiteral("SR Legacy: 5 foods\nFoundation Foods: 3 foods\n"
                            "FNDDS (survey foods): 1 food"));
    QVERIFY(m_f->messages().shown().isEmpty());
    // Nothing is written before the user says so.
    QCOMPARE(foodCount(m_f->app().database()), 6);

    QTest::mouseClick(m_f->app().control<QPushButton>(importWindow, "cmdImport"), Qt::LeftButton);
    QVERIFY(waitForTheEnd());
    QCOMPARE(m_f->messages().shown().size(), 1);
    const Message summary = m_f->messages().shown().constFirst();
    QCOMPARE(summary.icon, MessageIcon::Information);
    // Of the 9 sample foods, 8 are added and 1 is skipped for having no energy value; the time
    // taken varies, so only the text up to it is compared.
    QVERIFY2(summary.text.startsWith(QStringLiteral("Foods added: 8\nFoods replaced: 0\n"
                                                    "Foods skipped: 1\n    no energy value: 1\n"
                                                    "Time taken: ")),
             qPrintable(summary.text));
    // The 6 foods already present plus the 8 added give 14.
    QCOMPARE(foodCount(m_f->app().database()), 14);
    // Both food lists must show the imported foods, so each is checked by name and named in the
    // failure message.
    for (const QString& lines :
         {QStringLiteral("List_Foods"), QStringLiteral("ListAllFoodDiplay")}) {
        const QStringList shown = PlannerFixture::lines(m_f->view(lines));
        QVERIFY2(shown.contains(QStringLiteral("Apples, raw, with skin")), qPrintable(lines));
        QVERIFY2(shown.contains(QStringLiteral("Kale, raw")), qPrintable(lines));
    }
}

void TestFoodImportWindow::buttonUnderTheFoodListOpensTheImport()
{
    m_f->open();
    // The FoodEditor tab is chosen first because the cmdImportFoods button sits under its food
    // list.
    m_f->chooseTab(frmAllShed::FoodEditor);
    const QString folder = m_files->filePath(QStringLiteral("unpacked"));
    fdcfiles::writeFolder(folder, fdcfiles::sample());
    // An unpacked download is picked by its food.csv.
    m_f->app().dialogs().queueOpenAnswer(folder + QStringLiteral("/food.csv"));
    // The user's own kale keeps its values unless they say otherwise.
    m_f->app().folder().exec(QStringLiteral("INSERT INTO food_Dictionary (name, food_type, "
                                            "calories) VALUES ('Kale, raw', 'Other Foods', 1)"));

    QPushButton* button = m_f->button(QStringLiteral("cmdImportFoods"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("&Import Foods…"));
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one open-file request proves the button asked for a file once.
    QCOMPARE(m_f->app().dialogs().openRequests().size(), 1);
    QVERIFY(m_f->app().forms().isLoaded(importWindow));
    // Ticking chkReplace lets the import overwrite the kale inserted above, so of the 8 importable
    // foods 7 are added and 1 replaces it.
    QTest::mouseClick(m_f->app().control<QCheckBox>(importWindow, "chkReplace"), Qt::LeftButton);
    QTest::mouseClick(m_f->app().control<QPushButton>(importWindow, "cmdImport"), Qt::LeftButton);
    QVERIFY(waitForTheEnd());
    QVERIFY(m_f->messages().shown().constFirst().text.startsWith(
        QStringLiteral("Foods added: 7\nFoods replaced: 1\n")));
    // The new foods must reach both the editor's list and the planner's food list.
    QVERIFY(m_f->editorLines().contains(QStringLiteral("Onions, raw")));
    QVERIFY(m_f->foodLines().contains(QStringLiteral("Onions, raw")));
}

void TestFoodImportWindow::aFileThatIsNoDownloadIsRefused()
{
    MainProgram* main = openMain();
    QVERIFY(main);
    FdcFiles files = fdcfiles::sample();
    // Without food.csv the zip is not taken as a download: the window never loads, one message
    // names the missing file, and the dictionary stays at 6.
    files.remove(QStringLiteral("food.csv"));
    const QString zip = m_files->filePath(QStringLiteral("other.zip"));
    QVERIFY(fdcfiles::writeZip(zip, files));
    m_f->app().dialogs().queueOpenAnswer(zip);
    menuItem(main, QStringLiteral("mnuImportFoods"))->trigger();
    QVERIFY(!m_f->app().forms().isLoaded(importWindow));
    QCOMPARE(m_f->messages().shown().size(), 1);
    QCOMPARE(m_f->messages().shown().constFirst().text,
             QStringLiteral("This is not a FoodData Central download: food.csv is missing"));
    QCOMPARE(foodCount(m_f->app().database()), 6);
}

void TestFoodImportWindow::cancelDuringALargeImportLeavesTheDictionary()
{
    m_f->open();
    MainProgram* main = openMain();
    QVERIFY(main);
    const QString zip = m_files->filePath(QStringLiteral("large.zip"));
    // A generated download large enough that the import is still running right after cmdImport is
    // clicked, leaving time to cancel.
    QVERIFY(fdcfiles::writeZip(zip, fdcfiles::generated(4000, 200000, 4000)));
    m_f->app().dialogs().queueOpenAnswer(zip);
    // The editor list as it was, compared after the cancel to show that nothing changed on screen
    // either.
    const QStringList before = m_f->editorLines();
    menuItem(main, QStringLiteral("mnuImportFoods"))->trigger();
    QVERIFY(m_f->app().forms().isLoaded(importWindow));

    QTest::mouseClick(m_f->app().control<QPushButton>(importWindow, "cmdImport"), Qt::LeftButton);
    auto* window = m_f->app().forms().find<frmFoodImport>(importWindow);
    // The import is still running when the click returns, and its progress bar is visible, so
    // cmdCancel is clicked mid-run.
    QVERIFY(window->isRunning());
    QVERIFY(m_f->app().control<QProgressBar>(importWindow, "progressImport")->isVisible());
    QTest::mouseClick(m_f->app().control<QPushButton>(importWindow, "cmdCancel"), Qt::LeftButton);
    QVERIFY(waitForTheEnd());
    QCOMPARE(m_f->messages().shown().size(), 1);
    QCOMPARE(m_f->messages().shown().constFirst().text,
             QStringLiteral("The import was cancelled. The food dictionary has been left as it "
                            "was."));
    // After cancelling, the count is still 6 and the editor list matches the one taken before the
    // import.
    QCOMPARE(foodCount(m_f->app().database()), 6);
    QCOMPARE(m_f->editorLines(), before);
}

void TestFoodImportWindow::backupJustBeforeTheImport_data()
{
    // Each row runs the backup test once with automatic backups present and once with none.
    QTest::addColumn<bool>("backupsKept");
    QTest::newRow("automatic backups kept") << true;
    QTest::newRow("no automatic backups") << false;
}

// Where automatic backups exist, one holds the dictionary as it was just
// before the import; where the person keeps none, none is started.
void TestFoodImportWindow::backupJustBeforeTheImport()
{
    QFETCH(bool, backupsKept);
    m_f->open();
    MainProgram* main = openMain();
    QVERIFY(main);
    Database& database = m_f->app().database();
    const AutomaticBackups backups(database.filePath());
    const QDate today = m_f->app().clock().today();
    // A daily backup dated yesterday marks a person who keeps backups; without it, the backup
    // folder must never come to exist.
    if (backupsKept)
        QVERIFY(backups.makeDaily(database, today.addDays(-1)).ok());
    const int before = foodCount(database);
    const QString zip = m_files->filePath(QStringLiteral("FoodData_Central_sr_legacy.zip"));
    QVERIFY(fdcfiles::writeZip(zip, fdcfiles::sample()));
    m_f->app().dialogs().queueOpenAnswer(zip);
    menuItem(main, QStringLiteral("mnuImportFoods"))->trigger();
    QTest::mouseClick(m_f->app().control<QPushButton>(importWindow, "cmdImport"), Qt::LeftButton);
    QVERIFY(waitForTheEnd());
    // Every sample food that is not skipped is added, so the count grows by 8 whatever it was
    // before.
    QCOMPARE(foodCount(database), before + 8);

    // Today's backup file, and the backup folder itself, must exist exactly when backups were
    // kept.
    const QString copy = QDir(backups.folder()).filePath(AutomaticBackups::fileNameFor(today));
    QCOMPARE(QFileInfo::exists(copy), backupsKept);
    QCOMPARE(QFileInfo::exists(backups.folder()), backupsKept);
    if (backupsKept) {
        // The backup is opened on a second connection named "copy", and its count must equal the
        // count before the import, proving it was taken beforehand.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "copy");
        db.setDatabaseName(copy);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM food_Dictionary")) && q.next());
        QCOMPARE(q.value(0).toInt(), before);
        // The query is released and the database closed before removeDatabase, so the "copy"
        // connection is no longer in use when it is removed.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    // The summary says nothing of backups when one was made.
    QVERIFY(!m_f->messages().shown().constLast().text.contains(QStringLiteral("backup")));
}

void TestFoodImportWindow::exportWritesTheDictionary()
{
    MainProgram* main = openMain();
    QVERIFY(main);
    const QString file = m_files->filePath(QStringLiteral("foods.csv"));
    // The queued path is the answer to the next save dialog, so the export writes there without
    // user input.
    m_f->app().dialogs().queueSaveAnswer(file);
    menuItem(main, QStringLiteral("mnuExportFoods"))->trigger();
    QCOMPARE(m_f->messages().shown().size(), 1);
    QCOMPARE(m_f->messages().shown().constFirst().icon, MessageIcon::Information);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // Rows end in CR LF, so after splitting at LF each line still ends in '\r', which the expected
    // texts include.
    const QList<QByteArray> lines = in.readAll().split('\n');
    QCOMPARE(lines.at(0),
             QByteArray("name,food_type,fat,protein,Dietary_Fibre,Carbohydrate,calories,sodium,"
                        "cholestorol,amnt_per_serving,Scale,amount_flag,Description,"
                        "breakfast_category,lunch_category,Dinner_category,healthy\r"));
    // The fixture's Apple is the first data row: blank columns come out empty and the healthy flag
    // is written as True.
    QCOMPARE(lines.at(1), QByteArray("Apple,Vegetables & Fruit,0.3,0.5,4.4,25.1,95,2,0,1,medium,,"
                                     "Raw apple,,,,True\r"));
}

QTEST_MAIN(TestFoodImportWindow)
#include "tst_foodimportwindow.moc"
