/*
 * Tests keyboard quick add on the planner's food log and the copying of a meal or a whole day to
 * another date. Several quick add tests add the same food once with the slot's button in one
 * fixture and once by keyboard in another, then compare the stored schedule rows and the messages
 * shown, so the keyboard path must behave as the button does. The helpers send each key to the
 * open popup or the focused widget, so a test moves through the form as a person would. The copy
 * tests drive CopyFoodsDialog and check what lands on the next day, how often a limit question
 * comes and that a refused insert stores nothing.
 */
#include "PlannerFixture.h"

#include "data/FoodLogStore.h"
#include "planner/CopyFoodsDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

namespace {

// Where a person's key goes: the open drop-down, else the focused widget.
QWidget* keyTarget()
{
    // An open completion list or other popup takes the key before the focused widget, as it would
    // for a person typing.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // QVERIFY returns from this helper only, so a missing target logs a failure without stopping
    // the caller.
    QWidget* target = keyTarget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void type(const QString& text)
{
    // The target is looked up again for every character because a key can open the match list,
    // which then takes the following keys; toLatin1 limits the text to Latin-1 characters.
    for (const QChar c : text) {
        QWidget* target = keyTarget();
        QVERIFY(target);
        QTest::keyClick(target, c.toLatin1());
    }
}

// Writes a row straight to the food log for "ann" without going through the planner's widgets, so
// tests can set up earlier days and duplicates; amount defaults to "1" and calories to 0.
void logRow(PlannerFixture& f, const QDate& day, MealSlot slot, const QString& food,
            const QString& amount = QStringLiteral("1"), double calories = 0)
{
    ScheduleRow row;
    row.username = "ann";
    row.day = day;
    row.dateText = daytext::dateText(day);
    row.slot = slot;
    row.food = food;
    row.amount = amount;
    row.totals.calories = calories;
    QVERIFY(FoodLogStore(f.app().database()).add(row).ok());
}

// Every column of every row but the row number, oldest first.
QStringList fullRows(PlannerFixture& f)
{
    // Reads the raw schedule table so two fixtures can be compared column by column; ordering by
    // schedule_number keeps insertion order while leaving the row number itself out.
    QSqlQuery q(f.app().database().connection());
    QStringList rows;
    if (!q.exec("SELECT username, date, dRepDate, morning_food, midday_food, evening_food, "
                "amount, total_fat, total_calories, total_protein, total_fibre, "
                "total_carbohydrate, total_sodium, total_cholestorol FROM schedule "
                "ORDER BY schedule_number"))
        return {"<query failed>"};
    while (q.next()) {
        QStringList values;
        // 14 is the count of columns in the SELECT; a NULL becomes the text null, so it differs
        // from an empty string.
        for (int i = 0; i < 14; ++i)
            values << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
        rows << values.join(u'|');
    }
    return rows;
}

QStringList matchesShown()
{
    // Gives the popup's lines only when the popup is an item view; no popup, or another kind,
    // reads as no matches.
    auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
    return popup ? PlannerFixture::lines(popup) : QStringList{};
}

// Ctrl+K, the typed text, Down and Enter: the first match taken.
void takeFirstMatch(PlannerFixture& f, const QString& typed)
{
    // Leaves the first match in the quick add box and focus in the servings box, which later steps
    // rely on.
    press(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickAdd"));
    type(typed);
    QVERIFY(QApplication::activePopupWidget());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickServings"));
}

// The food added with the slot's button, as a person does it.
void addWithButton(PlannerFixture& f, const QString& food, const QString& quantity, MealSlot slot)
{
    // Indexing by int(slot) needs Morning, Midday and Evening to be 0, 1 and 2, the order of these
    // names.
    const char* boxes[] = {"txtAmountMor", "txtAmountMid", "txtAmountEven"};
    const char* buttons[] = {"Com_Morning", "Com_Midday", "Com_Evenning"};
    f.pickFood(food);
    f.edit(boxes[int(slot)])->setText(quantity);
    QTest::mouseClick(f.button(buttons[int(slot)]), Qt::LeftButton);
}

} // namespace

class QuickAddTest final : public QObject {
    Q_OBJECT

private slots:
    void keyboardAddStoresTheButtonsRow_data();
    void keyboardAddStoresTheButtonsRow();
    void slotStartsAtTheTimeOfDay_data();
    void slotStartsAtTheTimeOfDay();
    void limitQuestionsAsTheButtons_data();
    void limitQuestionsAsTheButtons();
    void refusalsAsTheButtons();
    void ctrlKFromAnyTab_data();
    void ctrlKFromAnyTab();
    void escapeClears();
    void namesReadAheadFollowTheDictionary_data();
    void namesReadAheadFollowTheDictionary();
    void recentFoodsFirstAndInTheirList();
    void copyMealSkipsWhatIsThere();
    void copyDayAsksTheLimitsOnce_data();
    void copyDayAsksTheLimitsOnce();
    void refusedWriteCopiesNothing();
};

void QuickAddTest::keyboardAddStoresTheButtonsRow_data()
{
    QTest::addColumn<int>("slotKey"); // 0: the selector as it starts
    QTest::addColumn<QString>("servings");
    QTest::addColumn<int>("slot");
    // An empty servings string keeps the prefilled 1, which is why the button fixture is given "1"
    // for it.
    QTest::newRow("morning at 10:00, two servings") << 0 << "2" << int(MealSlot::Morning);
    QTest::newRow("Alt+2 midday, one and a half")
        << int(Qt::Key_2) << "1.5" << int(MealSlot::Midday);
    QTest::newRow("Alt+3 evening, the servings as prefilled")
        << int(Qt::Key_3) << "" << int(MealSlot::Evening);
}

void QuickAddTest::keyboardAddStoresTheButtonsRow()
{
    QFETCH(int, slotKey);
    QFETCH(QString, servings);
    QFETCH(int, slot);
    // The same food goes in twice, once with the slot's button in its own fixture and once by
    // keyboard, and the stored rows of the two must match in every column.
    PlannerFixture byButton;
    byButton.open();
    addWithButton(byButton, "Apple", servings.isEmpty() ? "1" : servings, MealSlot(slot));

    PlannerFixture f;
    openActive(f);
    takeFirstMatch(f, "appl");
    QCOMPARE(f.edit("txtQuickAdd")->text(), QStringLiteral("Apple"));
    // The prefilled 1 is selected, so typed servings replace it instead of being appended.
    QCOMPARE(f.edit("txtQuickServings")->selectedText(), QStringLiteral("1"));
    type(servings);
    if (slotKey)
        press(slotKey, Qt::AltModifier);
    // Without an Alt key the selector keeps the slot chosen at opening, Morning for the first row.
    QCOMPARE(f.control<QComboBox>("cmbQuickSlot")->currentIndex(), slot);
    press(Qt::Key_Return);
    QCOMPARE(f.messages().texts(), QStringList{});
    QCOMPARE(fullRows(f), fullRows(byButton));
    QCOMPARE(fullRows(f).size(), 1);
    const char* lists[] = {"List_Morning2", "List_Midday2", "List_Evening2"};
    // The slot's list on the food log shows the same lines for both ways of adding.
    QCOMPARE(PlannerFixture::lines(f.list(lists[slot])),
             PlannerFixture::lines(byButton.list(lists[slot])));
    // Ready for the next food.
    QCOMPARE(f.edit("txtQuickAdd")->text(), QString());
    QCOMPARE(f.edit("txtQuickServings")->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickAdd"));
}

void QuickAddTest::slotStartsAtTheTimeOfDay_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("slot");
    // The rows sit on both sides of 11:00 and at 17:00, so 11:00 is already Midday and 17:00
    // already Evening.
    QTest::newRow("10:59") << QTime(10, 59) << int(MealSlot::Morning);
    QTest::newRow("11:00") << QTime(11, 0) << int(MealSlot::Midday);
    QTest::newRow("17:00") << QTime(17, 0) << int(MealSlot::Evening);
}

void QuickAddTest::slotStartsAtTheTimeOfDay()
{
    QFETCH(QTime, now);
    QFETCH(int, slot);
    PlannerFixture f;
    // The clock is set before opening, and the selector is checked right after, with no other step
    // between.
    f.app().clock().set(QDateTime(QDate(2006, 1, 5), now));
    f.open();
    auto* selector = f.control<QComboBox>("cmbQuickSlot");
    QCOMPARE(selector->currentIndex(), slot);
    // A screen reader reads the meal chosen.
    QCOMPARE(selector->accessibleName(), QStringLiteral("Meal"));
}

void QuickAddTest::limitQuestionsAsTheButtons_data()
{
    // Answers are queued for the message boxes in the order they come; an empty list leaves every
    // question to its default.
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<int>("rows");
    using A = MessageAnswer;
    QTest::newRow("Yes to both") << QList<A>{A::Yes, A::Yes} << 1;
    QTest::newRow("No by default") << QList<A>{} << 0;
}

void QuickAddTest::limitQuestionsAsTheButtons()
{
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(int, rows);
    PlannerFixture byButton;
    // Both fixtures get the same low limits, so adding Apple pie raises two messages on each path.
    byButton.setLimits("100", "1");
    byButton.open();
    for (MessageAnswer a : answers)
        byButton.messages().queueAnswer(a);
    addWithButton(byButton, "Apple pie", "1", MealSlot::Evening);

    PlannerFixture f;
    f.setLimits("100", "1");
    openActive(f);
    for (MessageAnswer a : answers)
        f.messages().queueAnswer(a);
    takeFirstMatch(f, "pie");
    QCOMPARE(f.edit("txtQuickAdd")->text(), QStringLiteral("Apple pie"));
    press(Qt::Key_3, Qt::AltModifier);
    press(Qt::Key_Return);
    // Quick add must show as many messages as the button, each with the same text, title, default
    // answer and icon, in the same order.
    QCOMPARE(f.messages().shown().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const Message& quick = f.messages().shown()[i];
        const Message& button = byButton.messages().shown()[i];
        QCOMPARE(quick.text, button.text);
        QCOMPARE(quick.title, button.title);
        QCOMPARE(quick.defaultAnswer, button.defaultAnswer);
        QCOMPARE(quick.icon, button.icon);
    }
    QCOMPARE(fullRows(f), fullRows(byButton));
    QCOMPARE(fullRows(f).size(), rows);
}

void QuickAddTest::refusalsAsTheButtons()
{
    PlannerFixture f;
    // Apple is already logged for today, so taking it again in the slot quick add starts on must
    // be refused.
    logRow(f, QDate(2006, 1, 5), MealSlot::Morning, "Apple");
    openActive(f);
    takeFirstMatch(f, "apple");
    press(Qt::Key_Return);
    // The button's duplicate message, and nothing stored.
    QCOMPARE(f.messages().texts(), QStringList{"You have already selected 'Apple' "});
    QCOMPARE(f.scheduleRows().size(), 1);

    f.messages().clear();
    // Escape empties the box before the next case, as escapeClears checks.
    press(Qt::Key_Escape);
    takeFirstMatch(f, "tea");
    // The typed letters replace the selected 1, leaving servings that are no number.
    type("abc");
    press(Qt::Key_Return);
    QCOMPARE(f.messages().texts(), QStringList{"You must enter a number for Servings/Quantity "});
    QCOMPARE(f.scheduleRows().size(), 1);

    f.messages().clear();
    press(Qt::Key_Escape);
    press(Qt::Key_K, Qt::ControlModifier);
    // No food matches, so Enter has no food to add and asks for one to be clicked.
    type("zzz");
    press(Qt::Key_Return);
    QCOMPARE(f.messages().texts(), QStringList{"Please click on a food name."});
}

void QuickAddTest::ctrlKFromAnyTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("food log") << int(frmAllShed::FoodLog);
    QTest::newRow("calendar") << int(frmAllShed::Calendar);
    QTest::newRow("food editor") << int(frmAllShed::FoodEditor);
}

void QuickAddTest::ctrlKFromAnyTab()
{
    // Ctrl+K must come back to the food log from each of these tabs and put focus in the quick add
    // box.
    QFETCH(int, tab);
    PlannerFixture f;
    openActive(f);
    f.chooseTab(tab);
    f.messages().clear();
    // A focused widget is needed because press sends the key to it.
    QVERIFY(QApplication::focusWidget());
    press(Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.control<QTabWidget>("SSTab1")->currentIndex(), int(frmAllShed::FoodLog));
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickAdd"));
    QVERIFY(f.edit("txtQuickAdd")->toolTip().contains("Ctrl+K"));
}

void QuickAddTest::escapeClears()
{
    PlannerFixture f;
    openActive(f);
    press(Qt::Key_K, Qt::ControlModifier);
    type("appl");
    // Both foods starting with appl are listed, Apple before Apple pie when neither was logged
    // before.
    QCOMPARE(matchesShown(), (QStringList{"Apple", "Apple pie"}));
    press(Qt::Key_Escape);
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(f.edit("txtQuickAdd")->text(), QString());

    // Escape after a match and typed servings resets both boxes and returns focus to the food box.
    takeFirstMatch(f, "mil");
    type("4");
    press(Qt::Key_Escape);
    QCOMPARE(f.edit("txtQuickAdd")->text(), QString());
    QCOMPARE(f.edit("txtQuickServings")->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickAdd"));
    // Enter now has no food to add.
    press(Qt::Key_Return);
    QCOMPARE(f.scheduleRows(), QStringList{});
}

void QuickAddTest::namesReadAheadFollowTheDictionary_data()
{
    // Quick add reads the names shortly after each refill of the food list; a key
    // typed sooner reads them itself.
    // A refill with nothing written since keeps the names it has; a food added
    // here or by another connection (the food import writes on its own) is read.
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<bool>("otherConnection");
    QTest::newRow("key typed at once") << 0 << false;
    QTest::newRow("key typed after a pause") << 300 << false;
    QTest::newRow("added by another connection, key at once") << 0 << true;
    QTest::newRow("added by another connection, after a pause") << 300 << true;
}

void QuickAddTest::namesReadAheadFollowTheDictionary()
{
    QFETCH(int, idleMs);
    QFETCH(bool, otherConnection);
    PlannerFixture f;
    openActive(f);
    QTest::qWait(300); // the names of the opening are read meanwhile
    press(Qt::Key_K, Qt::ControlModifier);
    type("quin");
    // Quince jelly is not in the dictionary yet, so nothing matches.
    QCOMPARE(matchesShown(), QStringList{});
    press(Qt::Key_Escape);
    // A refill with nothing written in between.
    QTest::mouseClick(f.button("ComDisplayAllFoods"), Qt::LeftButton);
    QTest::qWait(100);

    const QString insert = QStringLiteral("INSERT INTO food_Dictionary (name, food_type, "
                                          "calories) VALUES ('Quince jelly', 'Other Foods', 50)");
    // The row is written either on the planner's own connection or on a second named connection to
    // the same file.
    if (otherConnection) {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            other.setDatabaseName(f.app().database().filePath());
            QVERIFY(other.open());
            QSqlQuery q(other);
            QVERIFY(q.exec(insert));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    } else {
        QSqlQuery q(f.app().database().connection());
        QVERIFY(q.exec(insert));
    }
    // A refill after the write; with idleMs 0 the key comes at once and must read the names
    // itself, with 300 the delayed read has run before it.
    QTest::mouseClick(f.button("ComDisplayAllFoods"), Qt::LeftButton);
    if (idleMs > 0)
        QTest::qWait(idleMs);
    press(Qt::Key_K, Qt::ControlModifier);
    type("quin");
    QCOMPARE(matchesShown(), QStringList{"Quince jelly"});
}

void QuickAddTest::recentFoodsFirstAndInTheirList()
{
    PlannerFixture f;
    logRow(f, QDate(2006, 1, 2), MealSlot::Midday, "Apple pie");
    logRow(f, QDate(2006, 1, 3), MealSlot::Morning, "Tea");
    openActive(f);
    // Recent foods are newest first: Tea from 3 January before Apple pie from 2 January.
    QCOMPARE(PlannerFixture::lines(f.list("List_Recent")), (QStringList{"Tea", "Apple pie"}));
    press(Qt::Key_K, Qt::ControlModifier);
    type("appl");
    // The match list puts the recent Apple pie before Apple, the reverse of escapeClears where
    // neither was logged.
    QCOMPARE(matchesShown(), (QStringList{"Apple pie", "Apple"}));
    press(Qt::Key_Escape);

    // Enter on a recent food takes it into quick add.
    QListWidget* recent = f.list("List_Recent");
    recent->setFocus();
    // Home moves to the first, most recent, item.
    press(Qt::Key_Home);
    QCOMPARE(recent->currentItem()->text(), QStringLiteral("Tea"));
    press(Qt::Key_Return);
    QCOMPARE(f.edit("txtQuickAdd")->text(), QStringLiteral("Tea"));
    QCOMPARE(QApplication::focusWidget(), f.edit("txtQuickServings"));
    press(Qt::Key_Return);
    // The recent food is added for today, 1/05/2006, with the prefilled servings.
    QCOMPARE(f.scheduleRows("date = '1/05/2006'"), QStringList{"Tea|1|2|0"});
}

void QuickAddTest::copyMealSkipsWhatIsThere()
{
    PlannerFixture f;
    const QDate today(2006, 1, 5);
    logRow(f, today, MealSlot::Morning, "Apple", "2", 190);
    logRow(f, today, MealSlot::Morning, "Tea", "1", 2);
    logRow(f, today, MealSlot::Morning, "Milk", "1", 120);
    // Tomorrow's morning already holds Tea, so copying this morning must skip it.
    logRow(f, today.addDays(1), MealSlot::Morning, "Tea", "3", 6);
    openActive(f);
    f.button("Com_Morning_Copy")->setFocus();
    // Space presses the copy button; the dialog shows and takes focus only after events are
    // processed, hence QTRY_VERIFY.
    press(Qt::Key_Space);
    auto* dialog = f.planner()->findChild<CopyFoodsDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The dialog starts on the day after today.
    QCOMPARE(dialog->target(), today.addDays(1));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Copy this meal to…"));
    QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
    // Return accepts the dialog with its default target.
    press(Qt::Key_Return);
    // The Tea row already there stays first, as it was logged; Apple and Milk follow in their
    // source order.
    QCOMPARE(f.scheduleRows("date = '1/06/2006' AND morning_food IS NOT NULL"),
             (QStringList{"Tea|3|6|0", "Apple|2|190|0.6", "Milk|1|120|2.5"}));
    QCOMPARE(f.messages().texts(),
             QStringList{"Copy to Friday 6 January 2006: 2 copied, 1 skipped (already in that "
                         "meal), 0 refused.\nSkipped: Tea"});
    QCOMPARE(f.messages().last().icon, MessageIcon::Information);
}

void QuickAddTest::copyDayAsksTheLimitsOnce_data()
{
    QTest::addColumn<QString>("calorieLimit");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("copied");
    using A = MessageAnswer;
    // The next day holds 100 calories; the copy brings 95 + 120 + 300.
    QTest::newRow("no limit") << "" << QList<A>{} << 0 << 3;
    // 100 + 95 + 120 + 300 = 615, which equals this limit and so does not pass it.
    QTest::newRow("the day after stays under") << "615" << QList<A>{} << 0 << 3;
    // At 614 the 615 total passes the limit, and one question comes for the whole copy, not one
    // per food.
    QTest::newRow("passed, Yes") << "614" << QList<A>{A::Yes} << 1 << 3;
    // No to that question copies none of the three foods.
    QTest::newRow("passed, No copies nothing") << "500" << QList<A>{A::No} << 1 << 0;
}

void QuickAddTest::copyDayAsksTheLimitsOnce()
{
    QFETCH(QString, calorieLimit);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(int, questions);
    QFETCH(int, copied);
    PlannerFixture f;
    f.setLimits(calorieLimit, "");
    const QDate today(2006, 1, 5);
    logRow(f, today, MealSlot::Morning, "Apple", "1", 95);
    logRow(f, today, MealSlot::Midday, "Milk", "1", 120);
    logRow(f, today, MealSlot::Evening, "Apple pie", "1", 300);
    logRow(f, today.addDays(1), MealSlot::Evening, "Earlier", "1", 100);
    openActive(f);
    for (MessageAnswer a : answers)
        f.messages().queueAnswer(a);
    f.button("cmdCopyDay")->setFocus();
    press(Qt::Key_Return);
    auto* dialog = f.planner()->findChild<CopyFoodsDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Return);
    // Questions are counted as the messages with Yes and No buttons.
    int asked = 0;
    for (const Message& m : f.messages().shown())
        asked += m.buttons == MessageButtons::YesNo ? 1 : 0;
    QCOMPARE(asked, questions);
    if (questions)
        QCOMPARE(f.messages().shown().first().text,
                 " You have exceeded your DAILY CALORIES LIMIT, which is set to " + calorieLimit +
                     "g. Do you still want to proceed?");
    // The day holds the Earlier row plus each copied food.
    QCOMPARE(f.scheduleRows("date = '1/06/2006'").size(), 1 + copied);
    // Each food went into its own meal.
    if (copied)
        QCOMPARE(f.scheduleRows("date = '1/06/2006' AND midday_food IS NOT NULL"),
                 QStringList{"Milk|1|120|2.5"});
    // A summary message follows only when something was copied.
    QCOMPARE(f.messages().shown().size(), questions + (copied ? 1 : 0));
}

void QuickAddTest::refusedWriteCopiesNothing()
{
    PlannerFixture f;
    const QDate today(2006, 1, 5);
    logRow(f, today, MealSlot::Morning, "Apple", "2", 190);
    logRow(f, today, MealSlot::Morning, "Tea", "1", 2);
    logRow(f, today, MealSlot::Morning, "Milk", "1", 120);
    // The trigger aborts any insert of a morning Milk row with the text "the disk is full", which
    // the error message must pass on.
    QVERIFY(f.app().folder().exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON schedule WHEN NEW.morning_food = 'Milk' "
        "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));
    openActive(f);
    f.button("Com_Morning_Copy")->setFocus();
    press(Qt::Key_Space);
    auto* dialog = f.planner()->findChild<CopyFoodsDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
    press(Qt::Key_Return);
    // Apple and Tea are not left behind either: the copy stores all of the meal or nothing.
    QCOMPARE(f.scheduleRows("date = '1/06/2006'"), QStringList{});
    QCOMPARE(f.messages().shown().size(), 1);
    QVERIFY2(f.messages().last().text.contains("the disk is full"),
             qPrintable(f.messages().last().text));
    QCOMPARE(f.messages().last().icon, MessageIcon::Critical);
}

QTEST_MAIN(QuickAddTest)
#include "tst_quickadd.moc"
