/*
 * Drives the planner's food editor tab through its widgets by objectName, with typing, mouse
 * clicks and key presses. Each test then checks the messages shown, the focus, the form's contents
 * and the food_Dictionary rows. Editor opens the planner through PlannerFixture, switches to the
 * food editor tab, activates the window and clears the captured messages, so each test starts from
 * the loaded list with an empty message log. banana supplies one complete, valid food, and the
 * data-driven slots pair a _data table of cases with the test that runs them. Questions are
 * answered by queueing an answer with queueAnswer before the button is pressed.
 */
#include "EditorDriver.h"
#include "PlannerFixture.h"

#include "data/FoodStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QtTest>

using EditorDriver::type;

namespace {

// The boxes of a whole, valid food, by objectName, in tab order.
const QList<QPair<QString, QString>> banana{{"txtfoodname", "Banana"},
                                            {"txtfoodfat", "0.4"},
                                            {"txtfoodcalories", "105"},
                                            {"Combo_FoodCategory", "Vegetables & Fruit"},
                                            {"txtfoodAmount_perserving", "1"},
                                            {"txtfoodscale", "medium"},
                                            {"txtfoodprotein", "1.3"},
                                            {"txtfoodDietaryFib", "3.1"},
                                            {"txtfoodcarbs", "27"},
                                            {"txtfoodSodium", "1"},
                                            {"txtfoodCholestorol", "0"},
                                            {"txtfoodDesc", "Ripe banana"}};

// These are banana's boxes without the category combo. After a successful add or a Create New
// Food, every one of them must read empty.
const QStringList textBoxes{
    "txtfoodname",   "txtfoodfat",         "txtfoodcalories",   "txtfoodAmount_perserving",
    "txtfoodscale",  "txtfoodprotein",     "txtfoodDietaryFib", "txtfoodcarbs",
    "txtfoodSodium", "txtfoodCholestorol", "txtfoodDesc"};

// The planner open on the food editor tab, the window active.
struct Editor {
    // The fixture owns the application and the planner window that each helper below reaches into.
    PlannerFixture f;

    // The order matters: the tab must be chosen before the window is activated for keyboard input,
    // and the messages are cleared last so that nothing shown while loading counts.
    Editor()
    {
        f.open();
        f.chooseTab(frmAllShed::FoodEditor);
        // A failed activation only logs a warning, and the test goes on.
        if (!EditorDriver::activate(f.planner()))
            qWarning("planner not active");
        f.messages().clear();
    }

    QWidget* box(const QString& name) { return f.control<QWidget>(name); }
    QComboBox* category() { return f.control<QComboBox>("Combo_FoodCategory"); }
    QCheckBox* check(const QString& name) { return f.control<QCheckBox>(name); }
    // The category is a combo box, not a line edit, so its text comes from currentText.
    QString text(const QString& name)
    {
        if (name == QLatin1String("Combo_FoodCategory"))
            return category()->currentText();
        return f.edit(name)->text();
    }
    // Boxes are typed in the list's order, which for banana is the tab order.
    void fill(const QList<QPair<QString, QString>>& boxes)
    {
        for (const auto& [name, value] : boxes)
            type(box(name), value);
    }
    void press(const char* button) { QTest::mouseClick(f.button(button), Qt::LeftButton); }
    // Clicks the editor list's line that reads so, trimmed.
    void showFood(const QString& name)
    {
        QListView* list = f.view("ListAllFoodDiplay");
        const QStringList lines = PlannerFixture::lines(list);
        for (int row = 0; row < lines.size(); ++row) {
            if (lines[row].trimmed() == name) {
                PlannerFixture::clickLine(list, row);
                return;
            }
        }
        QFAIL(qPrintable(name + " not listed"));
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // where is spliced into the SQL as a raw condition, so quotes inside it must be doubled. The
    // default "1" selects every row, in rowid order.
    QStringList names(const QString& where = QStringLiteral("1"))
    {
        QSqlQuery q(f.app().database().connection());
        QStringList out;
        q.exec(
            QStringLiteral("SELECT name FROM food_Dictionary WHERE %1 ORDER BY rowid").arg(where));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // Both a store error and a missing food come back as an empty optional.
    std::optional<FoodEntry> stored(const QString& name)
    {
        return FoodStore(f.app().database()).entry(name).valueOr(std::nullopt);
    }
};

} // namespace

class FoodEditorTest final : public QObject {
    Q_OBJECT

private slots:
    void formAtLoading();
    void addChecks_data();
    void addChecks();
    void headerAndBlankLinesShowNothing_data();
    void headerAndBlankLinesShowNothing();
    void showUpdateAndRename();
    void renameOntoAnotherFoodIsRefused();
    void deleteAsksFirst();
    void deleteNeedsAName();
    void blankNameIsNoName_data();
    void blankNameIsNoName();
    void nullColumnsShowEmpty();
    void amountFlagCaptionAndClearing();
    void failingStoreKeepsTheForm_data();
    void failingStoreKeepsTheForm();
    void keyboardOnly();
    void controlsHaveReadableNames();
};

void FoodEditorTest::formAtLoading()
{
    Editor e;
    auto* units = e.f.list("List_foodscaleChoice");
    // The unit list has 26 lines. The first is a single blank, and entries keep their trailing
    // blanks, as "biscuit " shows.
    QCOMPARE(units->count(), 26);
    QCOMPARE(units->item(0)->text(), QStringLiteral(" "));
    QCOMPARE(units->item(2)->text(), QStringLiteral("biscuit "));
    QCOMPARE(units->item(25)->text(), QStringLiteral("wing"));
    QCOMPARE(e.category()->count(), 7);
    QCOMPARE(e.category()->currentText(), QString());
    QCOMPARE(e.f.labelText("lblAllFoods"), QStringLiteral("List of All Foods"));
    QCOMPARE(e.f.button("cmdAdd_New")->text(), QStringLiteral("&Create New Food"));
    QCOMPARE(e.f.button("cmdDelete")->text(), QStringLiteral("&Delete"));

    // A unit picked from the list goes to the scale box as it is listed.
    PlannerFixture::clickLine(units, 2);
    QCOMPARE(e.text("txtfoodscale"), QStringLiteral("biscuit "));
    // Tabbing through the list leaves a typed unit alone; an arrow key picks.
    type(e.box("txtfoodscale"), "can");
    // With no selection and no current item, moving focus into the list picks nothing, so the
    // typed "can" survives the Tab.
    units->clearSelection();
    units->setCurrentItem(nullptr);
    QTest::keyClick(e.focused(), Qt::Key_Tab);
    QCOMPARE(e.focused(), static_cast<QWidget*>(units));
    QCOMPARE(e.text("txtfoodscale"), QStringLiteral("can"));
    // The arrow key makes a current item, and that unit replaces the typed one.
    QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(e.text("txtfoodscale"), QStringLiteral("bar"));

    // The category box keeps exactly what is typed: no completion, no new item.
    type(e.category(), "drinks");
    QCOMPARE(e.focused(), static_cast<QWidget*>(e.category()));
    // Return on an editable combo could add the typed text as an item. The count staying at 7
    // shows it does not.
    QTest::keyClick(e.category(), Qt::Key_Return);
    QCOMPARE(e.category()->currentText(), QStringLiteral("drinks"));
    QCOMPARE(e.category()->count(), 7);
}

void FoodEditorTest::addChecks_data()
{
    // name goes in the name box, fillRest says whether banana is typed first, and box/value
    // overwrite one more box. message is the only message expected, and focus is the objectName
    // that should hold focus, or empty to skip that check.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fillRest");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString fatMessage("You must enter a number for the 'Fat' field. Example 10, 41, etc");
    const QString added("You have successfully added '%1' to your food list");
    // Only the name is typed here, yet the clash is reported rather than empty fields, and the
    // message quotes the name with its leading blank.
    QTest::newRow("name taken, blanks around") << " Apple" << false << ""
                                               << ""
                                               << "Sorry, ' Apple' already exist"
                                               << "";
    QTest::newRow("name taken, other case") << "apple" << true << ""
                                            << ""
                                            << "Sorry, 'apple' already exist"
                                            << "";
    // A name of blanks counts as no name.
    QTest::newRow("name of blanks") << "   " << true << ""
                                    << ""
                                    << "Food Name required"
                                    << "txtfoodname";
    QTest::newRow("all empty") << "" << false << ""
                               << ""
                               << "You cannot leave all fields empty"
                               << "txtfoodname";
    QTest::newRow("fat empty") << "Banana" << true << "txtfoodfat"
                               << "" << fatMessage << "txtfoodfat";
    // Signed numbers are refused for fat, while a plain decimal such as 5.5 is stored.
    QTest::newRow("fat -5") << "Banana" << true << "txtfoodfat"
                            << "-5" << fatMessage << "txtfoodfat";
    QTest::newRow("fat +5") << "Banana" << true << "txtfoodfat"
                            << "+5" << fatMessage << "txtfoodfat";
    QTest::newRow("fat 5.5") << "Banana" << true << "txtfoodfat"
                             << "5.5" << added.arg("Banana") << "";
    // A typed category that is not a list entry in exactly that spelling is refused.
    QTest::newRow("category in lower case")
        << "Banana" << true << "Combo_FoodCategory"
        << "drinks"
        << "Invalid 'Food Category'. Please choose from the list."
        << "Combo_FoodCategory";
    QTest::newRow("category empty") << "Banana" << true << "Combo_FoodCategory"
                                    << ""
                                    << "'Food Category' is required."
                                    << "Combo_FoodCategory";
    QTest::newRow("cholesterol abc")
        << "Banana" << true << "txtfoodCholestorol"
        << "abc"
        << "You must enter a number for the 'Cholestorol' field. Example 10, 41, etc"
        << "txtfoodCholestorol";
    // 49 characters are accepted and 50 are refused.
    QTest::newRow("name of 49") << QString(49, u'n') << true << ""
                                << "" << added.arg(QString(49, u'n')) << "";
    QTest::newRow("name of 50") << QString(50, u'n') << true << ""
                                << ""
                                << "Food Name is too long"
                                << "txtfoodname";
}

void FoodEditorTest::addChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, fillRest);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Editor e;
    // This snapshot of all names is compared after a refused add to show that no row was written.
    const QStringList before = e.names();
    if (fillRest)
        e.fill(banana);
    // The name is typed after banana, so it replaces "Banana".
    type(e.box("txtfoodname"), name);
    if (!box.isEmpty())
        type(e.box(box), value);
    e.press("cmdAdd");

    QCOMPARE(e.f.messages().texts(), QStringList{message});
    // Success is judged by the message, since a stored food yields exactly one success message.
    const bool stored = message.startsWith("You have successfully");
    // The success message has no icon, and every refusal carries an exclamation.
    QCOMPARE(e.f.messages().last().icon, stored ? MessageIcon::None : MessageIcon::Exclamation);
    if (!focus.isEmpty())
        QCOMPARE(e.focused(), e.box(focus));
    if (!stored) {
        QCOMPARE(e.names(), before);
        // Only a name too long is emptied; every other box keeps what was typed.
        QCOMPARE(e.text("txtfoodname"), name.size() == 50 ? QString() : name);
        if (fillRest)
            QCOMPARE(e.text("txtfoodcalories"), QStringLiteral("105"));
        return;
    }
    const auto food = e.stored(name);
    QVERIFY(food);
    QCOMPARE(food->name, name);
    // Fat is the overridden 5.5 in the "fat 5.5" case and banana's 0.4 otherwise.
    QCOMPARE(food->fat, std::optional<double>(box == "txtfoodfat" ? 5.5 : 0.4));
    QCOMPARE(food->calories, std::optional<double>(105));
    QCOMPARE(food->foodType, QStringLiteral("Vegetables & Fruit"));
    // With no mark ticked, the flag is stored as "0" and each category mark as the text "False".
    QCOMPARE(food->amountFlag, QStringLiteral("0"));
    QCOMPARE(food->breakfast, QStringLiteral("False"));
    QCOMPARE(food->healthy, QStringLiteral("False"));
    // Both lists show the new food; the form is empty for the next one.
    QVERIFY(e.f.foodLines().contains(name));
    QVERIFY(e.f.editorLines().contains(name));
    // After a successful add, every text box and the category are empty, ready for the next food.
    for (const QString& b : textBoxes)
        QCOMPARE(e.text(b), QString());
    QCOMPARE(e.category()->currentText(), QString());
    QVERIFY(e.f.button("cmdAdd_New")->isEnabled());
}

void FoodEditorTest::headerAndBlankLinesShowNothing_data()
{
    // Row 0 is the list's header and row 1 the blank line under it.
    QTest::addColumn<int>("row");
    QTest::newRow("header") << 0;
    QTest::newRow("blank line") << 1;
}

void FoodEditorTest::headerAndBlankLinesShowNothing()
{
    QFETCH(int, row);
    Editor e;
    type(e.box("txtfoodfat"), "7");
    PlannerFixture::clickLine(e.f.view("ListAllFoodDiplay"), row);
    QCOMPARE(e.f.messages().texts(), QStringList{"Please click on a food name."});
    QCOMPARE(e.f.messages().last().icon, MessageIcon::Exclamation);
    // A click on such a line leaves the form alone: the typed fat stays and the name stays empty.
    QCOMPARE(e.text("txtfoodfat"), QStringLiteral("7"));
    QCOMPARE(e.text("txtfoodname"), QString());
}

void FoodEditorTest::showUpdateAndRename()
{
    Editor e;
    type(e.box("txtfoodname"), "x");
    // Typing a name disables Create New Food, and showing a stored food enables it again.
    QVERIFY(!e.f.button("cmdAdd_New")->isEnabled());
    e.showFood("Apple");
    QVERIFY(e.f.button("cmdAdd_New")->isEnabled());
    QCOMPARE(e.text("txtfoodname"), QStringLiteral("Apple"));
    QCOMPARE(e.text("txtfoodfat"), QStringLiteral("0.3"));
    QCOMPARE(e.text("txtfoodcalories"), QStringLiteral("95"));
    QCOMPARE(e.text("Combo_FoodCategory"), QStringLiteral("Vegetables & Fruit"));
    QCOMPARE(e.text("txtfoodscale"), QStringLiteral("medium"));
    QCOMPARE(e.text("txtfoodDesc"), QStringLiteral("Raw apple"));
    QVERIFY(e.check("Healthy_Check")->isChecked());

    QCOMPARE(e.text("txtfoodCholestorol"), QStringLiteral("0"));

    // A search result in the food log's list gives way to the whole list.
    e.f.edit("txtSearch")->setText("tea");
    e.f.button("cmdSearch")->click();
    QCOMPARE(e.f.foodLines().size(), 3);
    type(e.box("txtfoodname"), "Green Apple");
    type(e.box("txtfoodcalories"), "52");
    QVERIFY(!e.f.button("cmdAdd_New")->isEnabled());
    e.press("cmdUpdate");
    QVERIFY(e.f.messages().shown().isEmpty());
    QVERIFY(e.f.button("cmdAdd_New")->isEnabled());
    // The update renames the existing row instead of adding one, so the old name is gone.
    QCOMPARE(e.names("name = 'Green Apple'"), QStringList{"Green Apple"});
    QVERIFY(e.names("name = 'Apple'").isEmpty());
    QCOMPARE(e.stored("Green Apple")->calories, std::optional<double>(52));
    QVERIFY(e.f.foodLines().contains("Green Apple"));
    QVERIFY(!e.f.foodLines().contains("Apple"));
    // The list is grouped by category. Each group starts with a header in capitals padded by 21
    // blanks before and 29 after, then a blank line, then its foods.
    QCOMPARE(e.f.foodLines().mid(0, 4),
             (QStringList{QString(21, u' ') + "COMBINATION FOODS" + QString(29, u' '), "",
                          "Apple pie", "O'Brien Stew"}));
    QVERIFY(e.f.editorLines().contains("Green Apple"));
    QCOMPARE(e.text("txtfoodcalories"), QStringLiteral("52"));

    // The next update changes the food under its new name, even in capitals.
    type(e.box("txtfoodname"), "GREEN APPLE");
    e.press("cmdUpdate");
    QVERIFY(e.f.messages().shown().isEmpty());
    // The query for 'Green Apple' finds the row spelled in capitals, so this comparison ignores
    // case.
    QCOMPARE(e.names("name = 'Green Apple'"), QStringList{"GREEN APPLE"});
}

void FoodEditorTest::renameOntoAnotherFoodIsRefused()
{
    Editor e;
    e.showFood("Apple");
    type(e.box("txtfoodname"), "Milk");
    e.press("cmdUpdate");
    // The clash is refused with a warning, focus goes back to the name box, and the typed name
    // stays there.
    QCOMPARE(e.f.messages().texts(), QStringList{"Sorry, 'Milk' already exist"});
    QCOMPARE(e.f.messages().last().icon, MessageIcon::Exclamation);
    QCOMPARE(e.focused(), e.box("txtfoodname"));
    // Exactly one Milk row still exists, and Apple keeps its name.
    QCOMPARE(e.names("name = 'Milk'").size(), 1);
    QCOMPARE(e.names("name = 'Apple'"), QStringList{"Apple"});
    QCOMPARE(e.text("txtfoodname"), QStringLiteral("Milk"));

    // Its own name in other capitals is no clash.
    e.f.messages().clear();
    type(e.box("txtfoodname"), "APPLE");
    e.press("cmdUpdate");
    QVERIFY(e.f.messages().shown().isEmpty());
    QCOMPARE(e.names("name = 'apple'"), QStringList{"APPLE"});
}

void FoodEditorTest::deleteAsksFirst()
{
    Editor e;
    e.showFood("Apple");
    // The answer must be queued before the press, because the question is asked during the click.
    e.f.messages().queueAnswer(MessageAnswer::No);
    e.press("cmdDelete");
    QCOMPARE(e.f.messages().shown().size(), 1);
    const Message question = e.f.messages().last();
    // The question text starts with a blank.
    QCOMPARE(question.text,
             QStringLiteral(
                 " You are about to delete Apple permanently. Are you sure you want to do this?"));
    QCOMPARE(question.title, QStringLiteral("Deleting Food"));
    QCOMPARE(question.icon, MessageIcon::Exclamation);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.defaultAnswer, MessageAnswer::No);
    // Answering No keeps both the row and the form.
    QCOMPARE(e.names("name = 'Apple'"), QStringList{"Apple"});
    QCOMPARE(e.text("txtfoodname"), QStringLiteral("Apple"));

    // The name box names the food, trimmed, whichever food was shown.
    type(e.box("txtfoodname"), " O'Brien Stew ");
    e.f.messages().queueAnswer(MessageAnswer::Yes);
    e.press("cmdDelete");
    QVERIFY(e.f.messages().last().text.startsWith(
        " You are about to delete O'Brien Stew permanently."));
    QVERIFY(e.names("name = 'O''Brien Stew'").isEmpty());
    QCOMPARE(e.names("name = 'Apple'"), QStringList{"Apple"});
    // After a delete, the form is cleared and Create New Food is disabled.
    QCOMPARE(e.text("txtfoodname"), QString());
    QVERIFY(!e.f.foodLines().contains("O'Brien Stew"));
    QVERIFY(!e.f.editorLines().contains("O'Brien Stew"));
    QVERIFY(!e.f.button("cmdAdd_New")->isEnabled());
}

void FoodEditorTest::deleteNeedsAName()
{
    Editor e;
    // On an empty form, delete gives a different message than it does for an empty name beside
    // other filled boxes.
    e.press("cmdDelete");
    QCOMPARE(e.f.messages().texts(), QStringList{"You cannot delete empty fields"});
    e.f.messages().clear();
    e.showFood("Apple");
    type(e.box("txtfoodname"), "");
    e.press("cmdDelete");
    QCOMPARE(e.f.messages().texts(), QStringList{"Food Name is required"});
    QCOMPARE(e.focused(), e.box("txtfoodname"));
    // And the add and update say it their own way.
    e.f.messages().clear();
    // Update words the same refusal without "is".
    e.press("cmdUpdate");
    QCOMPARE(e.f.messages().texts(), QStringList{"Food Name required"});
    QCOMPARE(e.names("name = 'Apple'"), QStringList{"Apple"});
}

void FoodEditorTest::blankNameIsNoName_data()
{
    QTest::addColumn<QString>("command");
    // A row with an empty name is seeded before the blank name is typed.
    QTest::addColumn<bool>("emptyNameStored"); // a food named '' from an earlier build
    QTest::addColumn<QString>("message");

    QTest::newRow("add") << "cmdAdd" << false << "Food Name required";
    QTest::newRow("add beside a stored ''") << "cmdAdd" << true << "Food Name required";
    QTest::newRow("update of Apple") << "cmdUpdate" << false << "Food Name required";
    QTest::newRow("delete") << "cmdDelete" << true << "Food Name is required";
}

// A name of blanks is treated as missing, so a stored '' row never counts as a clash or as the
// food to delete.
void FoodEditorTest::blankNameIsNoName()
{
    QFETCH(QString, command);
    QFETCH(bool, emptyNameStored);
    QFETCH(QString, message);
    Editor e;
    if (emptyNameStored)
        QVERIFY(e.f.app().folder().exec("INSERT INTO food_Dictionary (name, food_type, fat) "
                                        "VALUES ('', 'Drinks', 1)"));
    const QStringList before = e.names();
    e.showFood("Apple");
    e.fill(banana);
    type(e.box("txtfoodname"), "   ");
    e.press(qPrintable(command));
    QCOMPARE(e.f.messages().texts(), QStringList{message});
    QCOMPARE(e.f.messages().last().icon, MessageIcon::Exclamation);
    QCOMPARE(e.focused(), e.box("txtfoodname"));
    // The table is unchanged, including any seeded '' row.
    QCOMPARE(e.names(), before);
    // Apple still holds its calories, so a refused update wrote nothing.
    QCOMPARE(e.stored("Apple")->calories, std::optional<double>(95));
}

void FoodEditorTest::nullColumnsShowEmpty()
{
    Editor e;
    QVERIFY(e.f.app().folder().exec(
        "UPDATE food_Dictionary SET Description = NULL, sodium = NULL WHERE name = 'Milk'"));
    // Apple is shown first so its description is on screen. Milk's empty boxes then prove that
    // showing a food replaces the old text.
    e.showFood("Apple");
    QCOMPARE(e.text("txtfoodDesc"), QStringLiteral("Raw apple"));
    e.showFood("O'Brien Stew");
    // O'Brien Stew has no healthy mark.
    QVERIFY(!e.check("Healthy_Check")->isChecked());
    e.showFood("Milk");
    QCOMPARE(e.text("txtfoodname"), QStringLiteral("Milk"));
    QCOMPARE(e.text("txtfoodDesc"), QString());
    QCOMPARE(e.text("txtfoodSodium"), QString());
    // NULL columns show as empty boxes, while the other columns still fill.
    QCOMPARE(e.text("txtfoodfat"), QStringLiteral("2.5"));
}

void FoodEditorTest::amountFlagCaptionAndClearing()
{
    Editor e;
    QVERIFY(e.f.app().folder().exec(
        "UPDATE food_Dictionary SET amount_flag = '1', breakfast_category = 'True', "
        "lunch_category = 'True' WHERE name = 'Apple'"));
    QCheckBox* flag = e.check("chkfoodAmount_flag");
    // Create New Food on an empty form reports empty fields and puts focus in the name box.
    e.press("cmdAdd_New");
    QCOMPARE(e.f.messages().texts(), QStringList{"You cannot leave all fields empty"});
    QCOMPARE(e.focused(), e.box("txtfoodname"));

    e.showFood("Apple");
    // The stored amount_flag shows as the check box caption and in its accessible name, but it
    // does not tick the box.
    QCOMPARE(flag->text(), QStringLiteral("1"));
    QVERIFY(flag->accessibleName().contains(QStringLiteral("1")));
    QVERIFY(!flag->isChecked());
    QVERIFY(e.check("Breakfast_Check")->isChecked());
    QVERIFY(e.check("Lunch_Check")->isChecked());
    QVERIFY(!e.check("Dinner_Check")->isChecked());
    // The click at x = 5 lands at the left of the check box, where its indicator is drawn, so the
    // box toggles.
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(5, flag->height() / 2));
    QVERIFY(flag->isChecked());

    e.f.messages().clear();
    // Create New Food empties the boxes, the category, the caption and the meal and healthy marks,
    // but the flag stays ticked as the user left it.
    e.press("cmdAdd_New");
    QVERIFY(e.f.messages().shown().isEmpty());
    for (const QString& b : textBoxes)
        QCOMPARE(e.text(b), QString());
    QCOMPARE(e.category()->currentText(), QString());
    QCOMPARE(flag->text(), QString());
    QVERIFY(flag->isChecked());
    for (const char* mark : {"Breakfast_Check", "Lunch_Check", "Dinner_Check", "Healthy_Check"})
        QVERIFY(!e.check(mark)->isChecked());
    QVERIFY(!e.f.button("cmdAdd_New")->isEnabled());
    // Clearing the form deletes nothing.
    QCOMPARE(e.names("name = 'Apple'"), QStringList{"Apple"});
}

void FoodEditorTest::failingStoreKeepsTheForm_data()
{
    // trigger names the SQL statement the database is made to abort, and button is the command
    // that issues it.
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << "INSERT"
                         << "cmdAdd";
    QTest::newRow("update") << "UPDATE"
                            << "cmdUpdate";
    QTest::newRow("delete") << "DELETE"
                            << "cmdDelete";
}

void FoodEditorTest::failingStoreKeepsTheForm()
{
    QFETCH(QString, trigger);
    QFETCH(QString, button);
    Editor e;
    // The trigger fails every statement of that kind on food_Dictionary with the given message.
    QVERIFY(e.f.app().folder().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON "
                                                   "food_Dictionary BEGIN SELECT "
                                                   "RAISE(ABORT, 'the disk is full'); END")
                                        .arg(trigger)));
    // Update and delete need a stored food to act on, so Tea is shown first.
    if (button != QLatin1String("cmdAdd"))
        e.showFood("Tea");
    // The delete names the food it removes, so it keeps the name Tea.
    auto typed = banana;
    if (button == QLatin1String("cmdDelete")) {
        typed[0].second = QStringLiteral("Tea");
        // The Yes answer lets the delete reach the database, where the trigger stops it.
        e.f.messages().queueAnswer(MessageAnswer::Yes);
    }
    e.fill(typed);
    e.press(qPrintable(button));
    const Message failure = e.f.messages().last();
    // The database's error text is passed on in a critical message.
    QVERIFY2(failure.text.contains(QStringLiteral("the disk is full")), qPrintable(failure.text));
    QCOMPARE(failure.icon, MessageIcon::Critical);
    for (const Message& m : e.f.messages().shown())
        QVERIFY(!m.text.startsWith(QStringLiteral("You have successfully")));
    // After a failure, every box still holds what was typed.
    for (const auto& [name, value] : typed)
        QCOMPARE(e.text(name), value);
    // Banana was never written and Tea still exists, whichever command failed.
    QVERIFY(e.names("name = 'Banana'").isEmpty());
    QCOMPARE(e.names("name = 'Tea'"), QStringList{"Tea"});
}

void FoodEditorTest::keyboardOnly()
{
    Editor e;
    e.fill(banana);
    // Tab from the last mark to the first button that takes it: "Create New Food"
    // is off since the name was typed, so Add; Enter presses it.
    e.box("Healthy_Check")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e.focused(), Qt::Key_Tab);
    QCOMPARE(e.focused(), static_cast<QWidget*>(e.f.button("cmdAdd")));
    QTest::keyClick(e.focused(), Qt::Key_Return);
    QCOMPARE(e.f.messages().texts(),
             QStringList{"You have successfully added 'Banana' to your food list"});
    QVERIFY(e.stored("Banana"));

    // Enter on Delete deletes, after the question.
    e.f.messages().clear();
    type(e.box("txtfoodname"), "Banana");
    e.f.messages().queueAnswer(MessageAnswer::Yes);
    // Focusing Delete the same way before Return shows that Return presses the focused button.
    e.f.button("cmdDelete")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(e.focused(), Qt::Key_Return);
    QCOMPARE(e.f.messages().last().title, QStringLiteral("Deleting Food"));
    // The question was asked and answered Yes, and the food is gone.
    QVERIFY(!e.stored("Banana"));
}

void FoodEditorTest::controlsHaveReadableNames()
{
    Editor e;
    // Apple is shown first so the editor's controls carry a food's captions, among them the amount
    // flag's.
    e.showFood("Apple");
    for (const char* tab : {"FoodEditorTab", "RecipeEditorTab"}) {
        auto* page = e.f.control<QWidget>(QLatin1String(tab));
        QVERIFY(page);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString name = w->accessibleName();
            // Widgets with no objectName, or one starting with "qt_", are skipped.
            if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
                continue; // Qt's own parts, such as a drop-down's popup
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // The '&' mnemonic marks are removed so the caption can be compared with the
                // accessible name.
                const QString caption = QString(button->text()).remove(u'&');
                QVERIFY2(name.isEmpty() || name.contains(caption), qPrintable(w->objectName()));
                if (qobject_cast<QCheckBox*>(w))
                    QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            } else if ((qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parent())) ||
                       qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                       qobject_cast<QPlainTextEdit*>(w)) {
                // "Fat", not "txtfoodfat".
                QVERIFY2(!name.isEmpty() && name != w->objectName(), qPrintable(w->objectName()));
            }
        }
    }
}

// QTEST_MAIN creates the application and runs the private slots in their declared order, each
// data-driven slot once per row of its table.
QTEST_MAIN(FoodEditorTest)
#include "tst_foodeditor.moc"
