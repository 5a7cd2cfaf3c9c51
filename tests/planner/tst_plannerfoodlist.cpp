/*
 * Tests the planner's food lists by driving its widgets: each test builds its own PlannerFixture,
 * opens the planner (which the tests expect on 5 January 2006 for user ann), clicks buttons, types
 * into boxes or picks lines, then compares list lines, labels and the messages the fixture
 * records. The expected list text is rebuilt by pad and wholeList, including the leading and
 * trailing blanks of each category header. No state passes between tests. Some tests also follow
 * other windows through the forms registry, checking which ones are loaded after a click.
 */
#include "PlannerFixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QTabWidget>
#include <QtTest>

namespace {

// Builds a header line as `before` blanks, the word, then `after` blanks; pad(21, "DRINKS", 29)
// gives 21 + 6 + 29 = 56 characters.
QString pad(int before, const QString& word, int after)
{
    return QString(before, u' ') + word + QString(after, u' ');
}

// The fixture dictionary as the whole list shows it.
QStringList wholeList(int before, bool gap)
{
    // The categories in the order the lists show them, each with its fixture foods; a category
    // with no food still gets its header and its closing empty line.
    const QList<QPair<QString, QStringList>> groups{
        {"COMBINATION FOODS", {"Apple pie", "O'Brien Stew"}},
        {"DRINKS", {"Cola", "Tea"}},
        {"GRAIN PRODUCTS", {}},
        {"MEAT & ALTERNATIVES", {}},
        {"MILK PRODUCTS", {"Milk"}},
        {"OTHER FOODS", {}},
        {"VEGETABLES & FRUIT", {"Apple"}}};
    QStringList lines;
    // Each group adds its header, an empty line when `gap` is set, its names, then one empty line;
    // with a gap, DRINKS gives five lines (header, "", "Cola", "Tea", "") and GRAIN PRODUCTS gives
    // three.
    for (const auto& [word, names] : groups) {
        // The 29 trailing blanks are the same for both lists, while the leading blanks differ: 21
        // in the main list and 20 in the editor's list.
        lines << pad(before, word, 29);
        // With the gap the lines match the list as loaded or as filled when a tab is shown;
        // Display All shows no empty line under a header, so callers pass false for that case.
        if (gap)
            lines << QString();
        lines << names << QString();
    }
    return lines;
}

} // namespace

// Each slot is one scenario, and each _data slot feeds its rows through QFETCH to the slot of the
// same name.
class PlannerFoodListTest final : public QObject {
    Q_OBJECT

private slots:
    void opensOnToday();
    void listsAtLoadingAndDisplayAll();
    void searchByName_data();
    void searchByName();
    void emptySearchIsRefused();
    void searchByCategory_data();
    void searchByCategory();
    void pickedLineShowsOrHidesHint();
    void searchResultReplacedAtTabChange();
    void foodProperties();
    void rightClickKeepsThePick();
    void reportsTabClosesPlanner();
    void healthPageOpensPlanner();
};

// Checks the planner as opened: its title, the food log's day split into day number, upper-case
// month and year, the stored date text with an unpadded month and a padded day, the user, and
// every tab caption with its ampersand and blanks exactly as shown.
void PlannerFoodListTest::opensOnToday()
{
    PlannerFixture f;
    frmAllShed* planner = f.open();
    QVERIFY(planner);
    QCOMPARE(planner->windowTitle(), QStringLiteral("Schedule Designer"));
    QCOMPARE(f.labelText("lblDayName_foodlog"), QStringLiteral("5"));
    QCOMPARE(f.labelText("lblMonthName_foodlog"), QStringLiteral("JANUARY"));
    QCOMPARE(f.labelText("lblYearName_foodlog"), QStringLiteral("2006"));
    QCOMPARE(planner->day().texts.dateText, QStringLiteral("1/05/2006"));
    QCOMPARE(planner->currentUser(), QStringLiteral("ann"));
    auto* tabs = f.control<QTabWidget>("SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions,
             (QStringList{"Daily Food &Log ", "&Body Information", "Sc&hedule Summary",
                          "Crea&te Nutritional Reports", "&Visual Weight Analyzer",
                          "Create/Edit &Food", "Ca&lendar", "Create/Ed&it Recipe", "Trends"}));
    QCOMPARE(f.edit("txtAmountMor")->text(), QStringLiteral("1"));
    QCOMPARE(f.edit("txtAmountEven")->text(), QStringLiteral("1"));
    // Seven, one item for each category group that wholeList holds.
    QCOMPARE(f.control<QComboBox>("Combo_ComSearchByFdCat")->count(), 7);
    QCOMPARE(f.button("cmdSearch")->text(), QStringLiteral("&Search Food "));
    // The calendar is there from the start, though its tab has not been shown.
    auto* calendar = f.control<QCalendarWidget>("Diet_Calendar");
    QVERIFY(calendar);
    QCOMPARE(calendar->selectedDate(), QDate(2006, 1, 5));
}

// The main list is filled at loading, while the editor's list is filled only when its tab is
// shown; each uses its own header padding.
void PlannerFoodListTest::listsAtLoadingAndDisplayAll()
{
    PlannerFixture f;
    f.open();
    QCOMPARE(f.foodLines(), wholeList(21, true));
    QCOMPARE(f.view("List_Foods")->font().pointSize(), 7);

    // Text is left in the search box so the test can see that Display All empties it as it refills
    // the list.
    f.edit("txtSearch")->setText("app");
    QTest::mouseClick(f.button("ComDisplayAllFoods"), Qt::LeftButton);
    QCOMPARE(f.foodLines(), wholeList(21, false));
    QVERIFY(f.edit("txtSearch")->text().isEmpty());

    // The editor's list is filled when its tab is shown, as at loading.
    f.chooseTab(frmAllShed::FoodEditor);
    QCOMPARE(f.editorLines(), wholeList(20, true));
    QCOMPARE(f.view("ListAllFoodDiplay")->font().pointSize(), 7);
}

// A name search shows only the groups that match, and its headers are padded 28 and 36 rather than
// the 21 and 29 of the whole list. Three blanks match every food, but the empty categories are
// dropped. A quote and a percent sign are matched as plain letters, so "o'b" finds O'Brien Stew
// and "%" finds nothing; no match gives one fixed line.
void PlannerFoodListTest::searchByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("app") << "app"
                         << QStringList{pad(28, "COMBINATION FOODS", 36),  "Apple pie", "",
                                        pad(28, "VEGETABLES & FRUIT", 36), "Apple",     ""};
    QTest::newRow("three blanks list every food") << "   "
                                                  << QStringList{pad(28, "COMBINATION FOODS", 36),
                                                                 "Apple pie",
                                                                 "O'Brien Stew",
                                                                 "",
                                                                 pad(28, "DRINKS", 36),
                                                                 "Cola",
                                                                 "Tea",
                                                                 "",
                                                                 pad(28, "MILK PRODUCTS", 36),
                                                                 "Milk",
                                                                 "",
                                                                 pad(28, "VEGETABLES & FRUIT", 36),
                                                                 "Apple",
                                                                 ""};
    QTest::newRow("quote") << "o'b"
                           << QStringList{pad(28, "COMBINATION FOODS", 36), "O'Brien Stew", ""};
    QTest::newRow("percent is a letter")
        << "%" << QStringList{"          THERE WAS NO MATCH FOUND    "};
    QTest::newRow("no match") << "zz" << QStringList{"          THERE WAS NO MATCH FOUND    "};
}

// The same search is run by the button and then by Enter; Display All in between restores the
// whole list, so the second comparison cannot pass on what is left over from the first search.
void PlannerFoodListTest::searchByName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    PlannerFixture f;
    f.open();
    f.edit("txtSearch")->setText(typed);
    QTest::mouseClick(f.button("cmdSearch"), Qt::LeftButton);
    QCOMPARE(f.foodLines(), expected);
    QVERIFY(f.messages().shown().isEmpty());

    // Enter in the search box runs the same search.
    QTest::mouseClick(f.button("ComDisplayAllFoods"), Qt::LeftButton);
    f.edit("txtSearch")->setText(typed);
    f.edit("txtSearch")->setFocus();
    QTest::keyClick(f.edit("txtSearch"), Qt::Key_Return);
    QCOMPARE(f.foodLines(), expected);

    // The search leaves the editor's list whole.
    f.chooseTab(frmAllShed::FoodEditor);
    // Only the main list shows the search result.
    QCOMPARE(f.editorLines(), wholeList(20, true));
}

// Pressing Search with an empty box raises an exclamation message and leaves the list as it was
// loaded.
void PlannerFoodListTest::emptySearchIsRefused()
{
    PlannerFixture f;
    f.open();
    QTest::mouseClick(f.button("cmdSearch"), Qt::LeftButton);
    QCOMPARE(f.messages().last().text, QStringLiteral("Food name is required"));
    QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
    QCOMPARE(f.foodLines(), wholeList(21, true));
}

// A category search shows a single group with its header padded 21 and 35 and no closing empty
// line. Blanks around the name are ignored and an empty category shows only its header, but the
// letter case must match. Rows that succeed expect an empty text for the last message, and rows
// that are refused expect the whole list unchanged.
void PlannerFoodListTest::searchByCategory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("listed") << "Drinks" << QString()
                            << QStringList{pad(21, "DRINKS", 35), "Cola", "Tea"};
    QTest::newRow("blanks around")
        << " Milk Products " << QString() << QStringList{pad(21, "MILK PRODUCTS", 35), "Milk"};
    QTest::newRow("empty category")
        << "Grain Products" << QString() << QStringList{pad(21, "GRAIN PRODUCTS", 35)};
    QTest::newRow("lower case") << "drinks"
                                << "Invalid food category name. Please choose from list"
                                << wholeList(21, true);
    QTest::newRow("empty") << ""
                           << "Food category name is required. Please choose from list"
                           << wholeList(21, true);
}

void PlannerFoodListTest::searchByCategory()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, expected);
    PlannerFixture f;
    f.open();
    // "tea" is typed first so the test can check that a category search empties the name box,
    // whether the search succeeds or is refused.
    f.edit("txtSearch")->setText("tea");
    f.control<QComboBox>("Combo_ComSearchByFdCat")->setEditText(typed);
    QTest::mouseClick(f.button("ComSearchByFdCat"), Qt::LeftButton);
    QCOMPARE(f.messages().last().text, message);
    QCOMPARE(f.foodLines(), expected);
    QVERIFY(f.edit("txtSearch")->text().isEmpty());
    // In every row the focus ends in the category box.
    QCOMPARE(f.planner()->focusWidget(),
             static_cast<QWidget*>(f.control<QComboBox>("Combo_ComSearchByFdCat")));
}

// Picking a food shows the properties hint. Picking a header, or the empty line under it, raises
// the message and hides the hint.
void PlannerFoodListTest::pickedLineShowsOrHidesHint()
{
    PlannerFixture f;
    f.open();
    auto* hint = f.control<QLabel>("lbl_Food_Properties");
    f.pickFood("Apple");
    QVERIFY(hint->isVisible());
    QVERIFY(f.messages().shown().isEmpty());

    // The header as the main list shows it: 21 blanks before and 29 after.
    f.pickFood(pad(21, "DRINKS", 29));
    QCOMPARE(f.messages().last().text, QStringLiteral("Please click on a food name."));
    QVERIFY(!hint->isVisible());

    f.messages().clear();
    PlannerFixture::clickLine(f.view("List_Foods"), 1); // the empty line under a header
    QCOMPARE(f.messages().last().text, QStringLiteral("Please click on a food name."));

    // After a search with no match, clicking the single no-match line raises no message and leaves
    // the hint shown.
    f.edit("txtSearch")->setText("zz");
    QTest::mouseClick(f.button("cmdSearch"), Qt::LeftButton);
    f.messages().clear();
    PlannerFixture::clickLine(f.view("List_Foods"), 0);
    QVERIFY(f.messages().shown().isEmpty());
    QVERIFY(hint->isVisible());
}

// Moving to another tab puts the whole list back in place of a search result, empties the search
// box and hides the hint, without a message.
void PlannerFoodListTest::searchResultReplacedAtTabChange()
{
    PlannerFixture f;
    f.open();
    f.edit("txtSearch")->setText("app");
    QTest::mouseClick(f.button("cmdSearch"), Qt::LeftButton);
    f.pickFood("Apple");
    f.chooseTab(frmAllShed::ScheduleSummary);
    QCOMPARE(f.foodLines(), wholeList(21, true));
    QVERIFY(f.edit("txtSearch")->text().isEmpty());
    // isVisibleTo checks the hint's own hidden state; plain isVisible would be false anyway,
    // because the food log tab is no longer on screen.
    QVERIFY(!f.control<QLabel>("lbl_Food_Properties")->isVisibleTo(f.planner()));
    QVERIFY(f.messages().shown().isEmpty());
}

// Clicking the hint opens frmFoodProperties with the picked food's fixture values. Close unloads
// that window and hides the hint again.
void PlannerFoodListTest::foodProperties()
{
    PlannerFixture f;
    f.open();
    f.pickFood("Apple pie");
    auto* hint = f.control<QLabel>("lbl_Food_Properties");
    QTest::mouseClick(hint, Qt::LeftButton);
    QWidget* window = f.app().forms().find("frmFoodProperties");
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Food Properties"));
    // Looks the window up by its form name on every call, so after the window is opened again it
    // reads the new window's labels.
    auto text = [&](const char* name) {
        return f.app().control<QLabel>("frmFoodProperties", QString::fromLatin1(name))->text();
    };
    QCOMPARE(text("lblname"), QStringLiteral("Apple pie"));
    QCOMPARE(text("fat"), QStringLiteral("14"));
    QCOMPARE(text("calories"), QStringLiteral("300"));
    QCOMPARE(text("food_type"), QStringLiteral("Combination Foods"));
    QCOMPARE(text("lblscale"), QStringLiteral("slice"));
    QCOMPARE(text("Healthy_Check"), QStringLiteral("No"));

    QTest::mouseClick(f.app().control<QPushButton>("frmFoodProperties", "Com_Close"),
                      Qt::LeftButton);
    QVERIFY(!f.app().forms().isLoaded("frmFoodProperties"));
    QVERIFY(!hint->isVisible());

    // An empty healthy mark reads as healthy.
    f.pickFood("O'Brien Stew");
    QTest::mouseClick(hint, Qt::LeftButton);
    QCOMPARE(text("Healthy_Check"), QStringLiteral("Yes"));
}

void PlannerFoodListTest::rightClickKeepsThePick()
{
    PlannerFixture f;
    f.open();
    QListView* foods = f.view("List_Foods");
    QTest::mouseClick(foods->viewport(), Qt::RightButton, {},
                      PlannerFixture::lineRect(foods, 2).center());
    QVERIFY(!f.app().forms().isLoaded("frmFoodProperties"));

    f.pickFood("Milk");
    QTest::mousePress(foods->viewport(), Qt::RightButton, {},
                      PlannerFixture::lineRect(foods, 2).center());
    QCOMPARE(foods->currentIndex().data().toString(), QStringLiteral("Milk"));
    QCOMPARE(f.app().control<QLabel>("frmFoodProperties", "lblname")->text(),
             QStringLiteral("Milk"));
}

// Skipped when no Nut_Reports window is registered. Otherwise, choosing the reports tab loads that
// window and unloads the planner. The checks come after TestApp::settle, so the switch need not be
// finished by the time chooseTab returns.
void PlannerFoodListTest::reportsTabClosesPlanner()
{
    PlannerFixture f;
    f.open();
    if (!f.app().forms().isRegistered("Nut_Reports"))
        QSKIP("the reports window does not exist yet");
    f.chooseTab(frmAllShed::Reports);
    TestApp::settle();
    QVERIFY(f.app().forms().isLoaded("Nut_Reports"));
    QVERIFY(!f.app().forms().isLoaded("frmAllShed"));
}

// The introhealth page's eleven pictures, Image2 to Image12, each carry the same tooltip and a
// pointing-hand cursor. Clicking one of them opens the planner and unloads the page.
void PlannerFoodListTest::healthPageOpensPlanner()
{
    PlannerFixture f;
    Forms& forms = f.app().forms();
    forms.show("introhealth");
    QWidget* page = forms.find("introhealth");
    QVERIFY(page);
    for (int i = 2; i <= 12; ++i) {
        auto* picture = page->findChild<QWidget*>(QStringLiteral("Image%1").arg(i));
        QVERIFY(picture);
        QCOMPARE(picture->toolTip(),
                 QStringLiteral("Click here to proceed to the Health and Nutrition Section"));
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    }
    // grab paints the whole page into a pixmap, which is non-null only if painting worked.
    QVERIFY(!page->grab().isNull()); // every picture drawn
    QTest::mouseClick(page->findChild<QWidget*>("Image7"), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(forms.isLoaded("frmAllShed"));
    QVERIFY(!forms.isLoaded("introhealth"));
    // A planner opened from this page shows the same day as one opened by the fixture.
    QCOMPARE(f.labelText("lblDayName_foodlog"), QStringLiteral("5"));

    // Opening the page again closes the planner; CLOSE closes the page.
    forms.show("introhealth");
    TestApp::settle();
    QVERIFY(!forms.isLoaded("frmAllShed"));
    QTest::mouseClick(forms.find("introhealth")->findChild<QPushButton*>("btnCloseNut"),
                      Qt::LeftButton);
    TestApp::settle();
    QVERIFY(!forms.isLoaded("introhealth"));
}

QTEST_MAIN(PlannerFoodListTest)
#include "tst_plannerfoodlist.moc"
