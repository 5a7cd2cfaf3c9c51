/*
 * Drives the fitness section's pages through the application's form registry and checks what they
 * show and what they open or unload: the exercise picture lookup, the frmWorkout catalogue, the
 * introyoga entry page with its three picture tiles, the frmYoga pages, and the main window's
 * Fitness toolbar command. Tests that open pages build their own FitnessFixture and reach each
 * page by its registered name through show, load, find and isLoaded. Controls are found by object
 * name, so renaming a control or form breaks the test at that lookup. The data functions build
 * their rows from a fresh TempProgramFolder's database, so those rows follow the catalogue as it
 * ships.
 */
#include "FitnessFixture.h"

#include "app/Login.h"
#include "app/MainProgram.h"
#include "app/SvgPicture.h"
#include "core/PasswordHash.h"
#include "data/AccountStore.h"
#include "data/ExerciseStore.h"
#include "fitness/ExercisePictures.h"
#include "fitness/frmWorkout.h"
#include "fitness/frmYoga.h"
#include "fitness/introyoga.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextBrowser>
#include <QToolBar>
#include <QtTest>

namespace {

// Writes an HTML page whose h1 holds heading, so a test can tell which page a browser loaded from
// its text alone. The flash subfolder is made first because the pages this file writes live under
// flash/. A failed QVERIFY here returns only from this helper, and the calling test goes on.
void writePage(const QString& folder, const QString& file, const QString& heading)
{
    QDir(folder).mkpath(QStringLiteral("flash"));
    QFile page(QDir(folder).filePath(file));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(QStringLiteral("<html><body><h1>%1</h1></body></html>").arg(heading).toUtf8());
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name.
class FitnessPagesTest final : public QObject {
    Q_OBJECT

private slots:
    void everyPictureNameFindsItsPicture_data();
    void everyPictureNameFindsItsPicture();
    void catalogueShowsTheChosenExercise();
    void catalogueTitlesAgreeWithNames_data();
    void catalogueTitlesAgreeWithNames();
    void catalogueTakesItsShareOfTheArea();
    void entryPageLeadsToTheThreeAreas_data();
    void entryPageLeadsToTheThreeAreas();
    void entryPagePicturesByKeyboard();
    void yogaPagesReplaceOneAnother();
    void missingYogaPageIsSaid();
    void fitnessCommandClosesThePlanner();
};

// One row per catalogue choice that names a picture, read in cID order and named after the
// exercise. The two fixed rows add a name that must resolve whatever its letter case, and "nopic",
// which must also resolve to a file rather than to nothing.
void FitnessPagesTest::everyPictureNameFindsItsPicture_data()
{
    QTest::addColumn<QString>("picture");
    TempProgramFolder folder;
    QSqlQuery q(folder.database().connection());
    QVERIFY(q.exec("SELECT cName, cPic FROM choices WHERE cPic <> '' ORDER BY cID"));
    int rows = 0;
    while (q.next()) {
        QTest::newRow(qPrintable(q.value(0).toString())) << q.value(1).toString();
        ++rows;
    }
    // Without this check, an empty query would leave only the two fixed rows and the test would
    // still pass.
    QVERIFY(rows > 0);
    QTest::newRow("letter case ignored") << "back_stretch";
    QTest::newRow("no picture") << "nopic";
}

void FitnessPagesTest::everyPictureNameFindsItsPicture()
{
    QFETCH(QString, picture);
    // A name passes only if find gives a path and that file renders to a non-null 24 by 20 pixmap,
    // so a path to a missing or unreadable picture also fails.
    const QString path = exercisepictures::find(picture);
    QVERIFY2(!path.isEmpty(), qPrintable(picture));
    QVERIFY(!SvgPicture::pixmap(path, QSize(24, 20)).isNull());
}

void FitnessPagesTest::catalogueShowsTheChosenExercise()
{
    FitnessFixture f;
    Forms& forms = f.app().forms();
    forms.show("WorkoutForm");
    forms.show("frmWorkout");
    // Showing the catalogue after the scheduler must unload the scheduler.
    QVERIFY(!forms.isLoaded("WorkoutForm"));
    auto* w = forms.find<frmWorkout>("frmWorkout");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Fitness Exercises"));
    const auto control = [w](const char* name) {
        return w->findChild<QWidget*>(name);
    };
    QCOMPARE(static_cast<QLabel*>(control("lblnav"))->text(), QStringLiteral("STEP 1"));
    QCOMPARE(static_cast<QLabel*>(control("lbl1"))->text(),
             QStringLiteral("Please make a selection:"));
    QCOMPARE(static_cast<QLabel*>(control("Label1"))->text(), QStringLiteral("STEP 2"));
    auto* categories = w->findChild<QComboBox*>("cmbChoice");
    auto* exercises = w->findChild<QComboBox*>("lst1");
    auto* text = w->findChild<QPlainTextEdit*>("txtData");
    auto* title = w->findChild<QLabel*>("lblTitle");
    auto* picture = w->findChild<SvgPicture*>("pic1");
    // No category is chosen on open, so the combo box shows its placeholder text instead of an
    // item.
    QCOMPARE(categories->currentIndex(), -1);
    QCOMPARE(categories->placeholderText(), QStringLiteral("--- Please select a Category ---"));
    QVERIFY(text->isReadOnly());

    // A category shows its first exercise by name at once.
    categories->setCurrentIndex(categories->findText("Stretching"));
    QCOMPARE(exercises->currentText(), QStringLiteral("Butterfly Stretch"));
    QCOMPARE(title->text(), QStringLiteral("Butterfly Stretch"));
    QVERIFY(text->toPlainText().startsWith("Sit tall on the floor"));
    QVERIFY(!picture->isHidden());
    // Layout is settled before the rectangles are taken, so they can be compared with the layout
    // after the picture is hidden.
    TestApp::settle();
    const QRect titleWithPicture = title->geometry();
    const QRect textWithPicture = text->geometry();
    // Lower-cased first, so the check holds whatever letter case the resource name has.
    QCOMPARE(picture->resource().toLower(), QStringLiteral(":/images/inner_thighstretch.svg"));

    // The same name in two categories: the chosen category's exercise.
    exercises->setCurrentIndex(exercises->findText("Twin Stretch"));
    // A name shared by two categories gets a category marker in the title, "(stretching)" here and
    // "(warm-up)" below, which is what tells the two entries apart.
    QCOMPARE(title->text(), QStringLiteral("Twin Stretch (stretching)"));
    QVERIFY(!picture->isHidden());
    categories->setCurrentIndex(categories->findText("Warm-up and Pulse"));
    // Picking the same name under the other category must load that category's row, with its own
    // title and text, not the first match by name.
    exercises->setCurrentIndex(exercises->findText("Twin Stretch"));
    QCOMPARE(title->text(), QStringLiteral("Twin Stretch (warm-up)"));
    QCOMPARE(text->toPlainText(), QStringLiteral("The warm-up one."));
    // Without a picture the area goes rather than keep the previous picture;
    // its room stays, so nothing below it moves.
    QVERIFY(picture->isHidden());
    TestApp::settle();
    QCOMPARE(title->geometry(), titleWithPicture);
    QCOMPARE(text->geometry(), textWithPicture);
}

void FitnessPagesTest::catalogueTitlesAgreeWithNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // The catalogue as shipped: a fresh program folder holds exactly it.
    TempProgramFolder folder;
    ExerciseStore store(folder.database());
    const auto categories = store.categories();
    QVERIFY(categories && !categories.value().isEmpty());
    for (const ExerciseCategory& category : categories.value()) {
        const auto exercises = store.exercises(category.catId);
        QVERIFY(exercises);
        for (const Exercise& exercise : exercises.value())
            QTest::newRow(qPrintable(category.name + QStringLiteral(": ") + exercise.name))
                << exercise.name << exercise.title;
    }
}

void FitnessPagesTest::catalogueTitlesAgreeWithNames()
{
    // The heading shown is the title: picking an exercise by its name must show that name.
    QFETCH(QString, name);
    QFETCH(QString, title);
    QCOMPARE(title, name);
}

void FitnessPagesTest::catalogueTakesItsShareOfTheArea()
{
    FitnessFixture f;
    QMdiArea area;
    area.resize(1000, 600);
    area.show();
    // Each window the forms show goes into this area as a frameless, maximized subwindow, so the
    // page's own sizing can be measured against the viewport.
    f.app().forms().setChildHost([&area](QWidget* window) {
        QMdiSubWindow* frame = area.addSubWindow(window, Qt::FramelessWindowHint);
        frame->setWindowState(Qt::WindowMaximized);
    });
    f.app().forms().show("frmWorkout");
    auto* w = f.app().forms().find<frmWorkout>("frmWorkout");
    QVERIFY(w);
    const QSize full = area.viewport()->size();
    QWidget* frame = w->parentWidget();
    // Integer division: for a viewport 998 wide, 998 / 5 is 199, so the frame must start at 0,0,
    // be 799 wide and be as tall as the viewport.
    QCOMPARE(frame->geometry(), QRect(0, 0, full.width() - full.width() / 5, full.height()));
    auto* text = w->findChild<QPlainTextEdit*>("txtData");
    // Multiplied before dividing: a page 580 high needs a text box of 580 * 2 / 5 = 232.
    QCOMPARE(text->height(), w->height() * 2 / 5);

    area.resize(800, 500);
    // Lets the resize reach the subwindow and the page before the sizes are read again.
    QApplication::processEvents();
    const QSize smaller = area.viewport()->size();
    QCOMPARE(frame->geometry(),
             QRect(0, 0, smaller.width() - smaller.width() / 5, smaller.height()));
    QCOMPARE(text->height(), w->height() * 2 / 5);
    f.app().forms().unloadAll();
    TestApp::settle();
    // Clears the host so later shows no longer call the lambda, which holds the local area by
    // reference.
    f.app().forms().setChildHost({});
}

// Each row gives a tile, its tooltip, the form it must open and the forms that must be unloaded
// afterwards. introyoga is in every closed list, because each tile leaves the entry page.
void FitnessPagesTest::entryPageLeadsToTheThreeAreas_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QStringList>("closed");
    QTest::newRow("schedule") << "pic1"
                              << "Click here to create your own workout schedule"
                              << "WorkoutForm" << QStringList{"introyoga", "frmYoga"};
    QTest::newRow("catalogue") << "fitnesspic"
                               << "Click here to proceed to the Fitness area"
                               << "frmWorkout" << QStringList{"introyoga"};
    QTest::newRow("yoga") << "yogapic"
                          << "Click here to proceed to the Relaxation area"
                          << "frmYoga" << QStringList{"introyoga", "frmWorkout"};
}

void FitnessPagesTest::entryPageLeadsToTheThreeAreas()
{
    QFETCH(QString, picture);
    QFETCH(QString, toolTip);
    QFETCH(QString, opens);
    QFETCH(QStringList, closed);
    FitnessFixture f;
    Forms& forms = f.app().forms();
    forms.show("introyoga");
    auto* page = forms.find<introyoga>("introyoga");
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Views"));
    QVERIFY(page->findChild<QPushButton*>("btnCloseNut"));
    auto* tile = page->findChild<SvgPicture*>(picture);
    QCOMPARE(tile->toolTip(), toolTip);
    QVERIFY(!tile->accessibleName().isEmpty());
    QCOMPARE(tile->cursor().shape(), Qt::PointingHandCursor);
    // An open catalogue or yoga page stays only where the Part keeps it.
    if (opens != "frmWorkout")
        forms.load("frmWorkout");
    if (opens != "frmYoga")
        forms.load("frmYoga");
    // The pages do not close the entry page; loading them again would: reopen it.
    forms.show("introyoga");
    // Looked up again because the earlier pointer may belong to an entry page that has since been
    // unloaded.
    tile = forms.find("introyoga")->findChild<SvgPicture*>(picture);
    QTest::mouseClick(tile, Qt::LeftButton);
    // Lets the work the click starts, loading and unloading forms, finish before isLoaded is
    // asked.
    TestApp::settle();
    QVERIFY(forms.isLoaded(opens));
    for (const QString& name : closed)
        QVERIFY2(!forms.isLoaded(name), qPrintable(name));
}

void FitnessPagesTest::entryPagePicturesByKeyboard()
{
    FitnessFixture f;
    Forms& forms = f.app().forms();
    // The entry page's loading closes the fitness windows.
    for (const char* name : {"frmWorkout", "frmYoga", "WorkoutForm"})
        forms.load(name);
    // Showing introyoga after the three fitness windows are loaded must unload all three.
    forms.show("introyoga");
    for (const char* name : {"frmWorkout", "frmYoga", "WorkoutForm"})
        QVERIFY2(!forms.isLoaded(name), name);
    QWidget* page = forms.find("introyoga");
    // Key events move focus only in the active window; the wait makes sure the window system
    // agrees before keys are sent.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto* schedule = page->findChild<SvgPicture*>("pic1");
    schedule->setFocus();
    QTest::keyClick(schedule, Qt::Key_Tab);
    auto* fitness = page->findChild<SvgPicture*>("fitnesspic");
    QVERIFY(fitness->hasFocus());
    QTest::keyClick(fitness, Qt::Key_Tab);
    auto* yoga = page->findChild<SvgPicture*>("yogapic");
    QVERIFY(yoga->hasFocus());
    // Space on a focused tile acts as a click: it opens frmYoga and leaves the entry page.
    QTest::keyClick(yoga, Qt::Key_Space);
    TestApp::settle();
    QVERIFY(forms.isLoaded("frmYoga"));
    QVERIFY(!forms.isLoaded("introyoga"));

    // The "CLOSE" button closes the entry page.
    forms.show("introyoga");
    QTest::mouseClick(forms.find("introyoga")->findChild<QPushButton*>("btnCloseNut"),
                      Qt::LeftButton);
    TestApp::settle();
    QVERIFY(!forms.isLoaded("introyoga"));
}

// Writes five numbered pages into the program folder, then presses the five buttons in order. For
// each press it checks that the menu picture gives way to the browser, that the browser holds the
// matching page, and that only that button is marked.
void FitnessPagesTest::yogaPagesReplaceOneAnother()
{
    FitnessFixture f;
    const QString folder = f.app().folder().path();
    const QStringList files{"flash/WhatisYoga.htm", "flash/WhatisYoga2.htm",
                            "flash/WhatisYoga3.htm", "flash/WhatisYoga4.htm",
                            "flash/WhatisYoga5.htm"};
    for (int i = 0; i < files.size(); ++i)
        writePage(folder, files[i], QStringLiteral("Page %1").arg(i + 1));
    Forms& forms = f.app().forms();
    forms.show("frmYoga");
    auto* yoga = forms.find<frmYoga>("frmYoga");
    QVERIFY(yoga);
    QCOMPARE(yoga->windowTitle(), QStringLiteral("Form1"));
    QApplication::setActiveWindow(yoga);
    QVERIFY(QTest::qWaitForWindowActive(yoga));
    auto* menu = yoga->findChild<SvgPicture*>("sw1");
    auto* web = yoga->findChild<QTextBrowser*>("web1");
    QVERIFY(menu->isVisible());
    QVERIFY(!web->isVisible());

    const QStringList buttons{"Picture1", "btnMeaning", "btnHelpyou", "btnAgeing", "Picture5"};
    // The page shown is marked, by its frame and in what a screen reader says; one at a time.
    const auto marked = [yoga, &buttons] {
        QStringList names;
        for (const QString& name : buttons) {
            auto* button = yoga->findChild<SvgPicture*>(name);
            const bool framed = button->parentWidget()->property("current").toBool();
            const bool said = button->accessibleDescription().contains(QStringLiteral("shown now"));
            if (framed != said)
                return QStringList{name + QStringLiteral(": frame and description disagree")};
            if (framed)
                names << name;
        }
        return names;
    };
    QCOMPARE(marked(), QStringList());
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = yoga->findChild<SvgPicture*>(buttons[i]);
        QVERIFY(!button->accessibleName().isEmpty());
        // Even indices click and odd ones press Return, so buttons 0, 2 and 4 are tried by mouse
        // and 1 and 3 by keyboard.
        if (i % 2 == 0) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
        }
        QVERIFY(!menu->isVisible());
        QVERIFY(web->isVisible());
        // cleanPath on both sides, so separators and dot segments cannot make equal paths differ.
        QCOMPARE(QDir::cleanPath(web->source().toLocalFile()),
                 QDir::cleanPath(QDir(folder).filePath(files[i])));
        QVERIFY(web->toPlainText().contains(QStringLiteral("Page %1").arg(i + 1)));
        // Exactly one mark: the previous button's mark must clear when the next page is shown.
        QCOMPARE(marked(), QStringList{buttons[i]});
    }
}

void FitnessPagesTest::missingYogaPageIsSaid()
{
    FitnessFixture f;
    Forms& forms = f.app().forms();
    forms.show("frmYoga");
    auto* yoga = forms.find<frmYoga>("frmYoga");
    // No pages were written, so btnAgeing finds no flash/WhatisYoga4.htm. The browser must say so
    // in its own text, and no message box may appear.
    QTest::mouseClick(yoga->findChild<SvgPicture*>("btnAgeing"), Qt::LeftButton);
    auto* web = yoga->findChild<QTextBrowser*>("web1");
    const QString path = QDir(f.app().folder().path()).filePath("flash/WhatisYoga4.htm");
    QCOMPARE(web->toPlainText(), frmYoga::missingPageText(path));
    QVERIFY(f.messages().shown().isEmpty());
}

// Makes account cara, logs in through the Login form to reach MainProgram, and opens frmAllShed.
// It then clicks the Fitness toolbar command and follows the schedule tile to the scheduler's time
// picker.
void FitnessPagesTest::fitnessCommandClosesThePlanner()
{
    FitnessFixture f;
    UserProfile p;
    p.username = "cara";
    p.fname = "Cara";
    p.lname = "Lee";
    p.sex = "Female";
    // Only the hash is stored; the login below types the plain password, which must match it.
    p.passwordHash = password::hash("Secret12");
    QVERIFY(AccountStore(f.app().database()).add(p));
    auto* login = dynamic_cast<Login*>(f.app().forms().load("Login"));
    QVERIFY(login && login->selectUser("cara"));
    login->setPassword("Secret12");
    login->Enter_Click();
    TestApp::settle();
    auto* main = f.app().forms().find<MainProgram>("MainProgram");
    QVERIFY(main);
    f.app().forms().show("frmAllShed");
    QVERIFY(f.app().forms().isLoaded("frmAllShed"));
    auto* toolbar = main->findChild<QToolBar*>("Toolbar2");
    QAction* fitness = nullptr;
    // Every action is scanned, so if several had this tooltip the last one would be clicked.
    for (QAction* a : toolbar->actions()) {
        if (a->toolTip() == "Fitness / Relaxation")
            fitness = a;
    }
    QVERIFY(fitness);
    QTest::mouseClick(toolbar->widgetForAction(fitness), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(!f.app().forms().isLoaded("frmAllShed"));
    QVERIFY(f.app().forms().isLoaded("introyoga"));

    // On to the scheduler; its picker opens a quarter of the main window in.
    QTest::mouseClick(f.app().forms().find("introyoga")->findChild<SvgPicture*>("pic1"),
                      Qt::LeftButton);
    TestApp::settle();
    QVERIFY(f.scheduler());
    f.chooseCategory("Cardio");
    f.clickExercise("Jogging");
    f.clickRight();
    QVERIFY(f.pickerShown());
    const QRect frame = main->geometry();
    // With the main window at 100,50 and 800 by 600, the picker must sit at 100 + 800 / 4 = 300,
    // 50 + 600 / 4 = 200.
    QCOMPARE(f.picker()->pos(),
             QPoint(frame.x() + frame.width() / 4, frame.y() + frame.height() / 4));
    f.pressPicker("OKButton");
    QCOMPARE(f.lines("catList"), QStringList{"Jogging"});
    // Unloads every form and settles before the fixture goes away.
    f.app().forms().unloadAll();
    TestApp::settle();
}

QTEST_MAIN(FitnessPagesTest)
#include "tst_fitnesspages.moc"
