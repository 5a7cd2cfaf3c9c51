// The planner driven as a person drives it: typed keys, Tab and Enter, mouse
// clicks. Setting a text or a selection directly skips the completer, the
// default button and the focus rules, where these faults lived.
#include "PlannerFixture.h"

#include "data/FoodLogStore.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QtTest>

namespace {

// The refusal that both the partial name and the wrong-case name in categoryBoxReadsWhatWasTyped
// expect.
const QString invalidCategory =
    QStringLiteral("Invalid food category name. Please choose from list");

// Stores one logged food for ann on 5 January 2006, the day the planner opens on, with an amount
// of 1 and the given calories. It goes straight through FoodLogStore before the planner is opened;
// a row stored this way shows up in scheduleRows as "Apple|1|95|0".
void logRow(PlannerFixture& f, MealSlot slot, const QString& food, double calories)
{
    ScheduleRow row;
    row.username = QStringLiteral("ann");
    row.day = QDate(2006, 1, 5);
    row.dateText = daytext::dateText(row.day);
    row.slot = slot;
    row.food = food;
    row.amount = QStringLiteral("1");
    row.totals.calories = calories;
    QVERIFY(FoodLogStore(f.app().database()).add(row).ok());
}

// The planner shown and active, so the keyboard reaches it.

// Presses Tab from the focused widget until `target` has the focus.
bool tabTo(QWidget* target)
{
    // At most 40 presses, each sent to whichever widget has the focus at that moment. A focus
    // chain that never reaches the target returns false and fails the caller, instead of looping
    // forever; the check after the loop covers the 40th press.
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == target;
}

} // namespace

class PlannerInputTest final : public QObject {
    Q_OBJECT

private slots:
    void categoryBoxReadsWhatWasTyped_data();
    void categoryBoxReadsWhatWasTyped();
    void enterInTheCategoryBoxAddsNoItem();
    void enterOnCancelCancels();
    void focusInAMealListPicksNoFood();
    void failedProfileReadStopsTheAdd();
    void foodPropertiesShowUnsetValuesEmpty();
    void foodEditorHeading();
};

// Refused rows leave firstLine empty because it is compared only when no message is expected.
void PlannerInputTest::categoryBoxReadsWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    // Completion would turn "Gr" into "Grain Products" and "drinks" into "Drinks".
    QTest::newRow("a beginning") << "Gr" << invalidCategory << QString();
    QTest::newRow("wrong letter case") << "drinks" << invalidCategory << QString();
    QTest::newRow("a whole name") << "Drinks" << QString()
                                  << QString(21, u' ') + "DRINKS" + QString(35, u' ');
}

// The name is typed key by key into the combo's line edit, so any completer gets the chance to act
// before the button reads the box. On success only the first line, the DRINKS header padded 21 and
// 35, is compared. On refusal the icon must be an exclamation and the list must be unchanged.
void PlannerInputTest::categoryBoxReadsWhatWasTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    PlannerFixture f;
    QVERIFY(openActive(f));
    const QStringList before = f.foodLines();
    auto* box = f.control<QComboBox>("Combo_ComSearchByFdCat");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::mouseClick(f.button("ComSearchByFdCat"), Qt::LeftButton);

    QCOMPARE(f.messages().last().text, message);
    if (message.isEmpty()) {
        QCOMPARE(f.foodLines().value(0), firstLine);
    } else {
        QCOMPARE(f.messages().last().icon, MessageIcon::Exclamation);
        QCOMPARE(f.foodLines(), before);
    }
}

// Enter in the editable box must not insert the typed text; the count stays at seven, and findText
// returns -1 for an item that is not there.
void PlannerInputTest::enterInTheCategoryBoxAddsNoItem()
{
    PlannerFixture f;
    QVERIFY(openActive(f));
    auto* box = f.control<QComboBox>("Combo_ComSearchByFdCat");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box->lineEdit(), "Xyz");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->count(), 7);
    QCOMPARE(box->findText("Xyz"), -1);
}

// Edit on the picked Apple line opens Mor_Edit_Qty. After 5 is typed, Tab moves to Cancel and
// Enter must act on Cancel rather than on any default button. The dialog is unloaded, the row
// keeps amount 1 and 95 calories, and no message is shown.
void PlannerInputTest::enterOnCancelCancels()
{
    PlannerFixture f;
    logRow(f, MealSlot::Morning, "Apple", 95);
    QVERIFY(openActive(f));
    f.pickMealLine("List_Morning2", "Apple");
    QTest::mouseClick(f.button("Com_Morning_Edit"), Qt::LeftButton);
    auto* dialog = f.app().forms().find<QDialog>("Mor_Edit_Qty");
    QVERIFY(dialog);
    // The dialog is made active and waited on, so that the typed keys and the Tab presses reach
    // it.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* box = dialog->findChild<QLineEdit*>("txtNew_Qty");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "5");
    QVERIFY(tabTo(dialog->findChild<QPushButton*>("CancelButton")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    TestApp::settle();

    QVERIFY(!f.app().forms().isLoaded("Mor_Edit_Qty"));
    QCOMPARE(f.scheduleRows(), QStringList{"Apple|1|95|0"});
    QCOMPARE(f.messages().shown().size(), 0);
}

// Tabbing into the morning list gives it the focus without picking a line, so Delete is refused
// with its message and both rows remain.
void PlannerInputTest::focusInAMealListPicksNoFood()
{
    PlannerFixture f;
    logRow(f, MealSlot::Morning, "Apple", 95);
    logRow(f, MealSlot::Morning, "Tea", 2);
    QVERIFY(openActive(f));
    f.edit("txtAmountMor")->setFocus(Qt::TabFocusReason);
    QVERIFY(tabTo(f.list("List_Morning2")));
    QVERIFY(f.list("List_Morning2")->selectedItems().isEmpty());

    QTest::mouseClick(f.button("Com_Morning_Del"), Qt::LeftButton);
    QCOMPARE(f.messages().last().text,
             QStringLiteral("You must select food from your morning food list to delete "));
    QCOMPARE(f.scheduleRows().size(), 2);

    // A line picked and then unpicked on screen leaves nothing picked either.
    f.pickMealLine("List_Morning2", "Tea");
    QTest::mouseClick(f.list("List_Morning2")->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      PlannerFixture::lineRect(f.list("List_Morning2"), 1).center());
    QVERIFY(f.list("List_Morning2")->selectedItems().isEmpty());
    QTest::mouseClick(f.button("Com_Morning_Edit"), Qt::LeftButton);
    QCOMPARE(f.messages().last().text,
             QStringLiteral("You must select food from your morning food list to edit "));
    QVERIFY(!f.app().forms().isLoaded("Mor_Edit_Qty"));
}

// A food is picked first, so that the only thing that fails is the profile read caused by the
// renamed UserInfo. The add then shows exactly one critical message and stores no row.
void PlannerInputTest::failedProfileReadStopsTheAdd()
{
    PlannerFixture f;
    QVERIFY(openActive(f));
    f.pickFood("Apple");
    // The profile can no longer be read.
    QVERIFY(f.app().folder().exec("ALTER TABLE UserInfo RENAME TO UserInfoGone"));
    QTest::mouseClick(f.button("Com_Morning"), Qt::LeftButton);

    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
    QVERIFY(!f.messages().last().text.isEmpty());
    QVERIFY(f.scheduleRows().isEmpty());
}

// The inserted food has calories 0, fat NULL, and the other nutrients left out of the insert. The
// properties window must show the 0 as "0" but every unset value as empty text.
void PlannerInputTest::foodPropertiesShowUnsetValuesEmpty()
{
    PlannerFixture f;
    QVERIFY(f.app().folder().exec("INSERT INTO food_Dictionary (name, food_type, calories, fat) "
                                  "VALUES ('Plain water', 'Drinks', 0, NULL)"));
    QVERIFY(openActive(f));
    f.pickFood("Plain water");
    QTest::mouseClick(f.control<QLabel>("lbl_Food_Properties"), Qt::LeftButton);
    QWidget* properties = f.app().forms().find("frmFoodProperties");
    QVERIFY(properties);
    QCOMPARE(properties->findChild<QLabel*>("lblname")->text(), QStringLiteral("Plain water"));
    QCOMPARE(properties->findChild<QLabel*>("calories")->text(), QStringLiteral("0"));
    for (const char* unset :
         {"fat", "protein", "Dietary_Fibre", "Carbohydrate", "sodium", "cholesterol"})
        QCOMPARE(properties->findChild<QLabel*>(unset)->text(), QString());
}

// The heading of the editor's food list is set when the planner opens.
void PlannerInputTest::foodEditorHeading()
{
    PlannerFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.labelText("lblAllFoods"), QStringLiteral("List of All Foods"));
}

QTEST_MAIN(PlannerInputTest)
#include "tst_plannerinput.moc"
