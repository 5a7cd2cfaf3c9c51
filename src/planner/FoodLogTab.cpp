/*
 * Drives the daily food log tab: dictionary searches into the food list, adding a picked food to a
 * meal, removing or re-quantifying a meal line, quick add beside the recent foods, and copying a
 * meal or the day to another date. Each meal pairs a visible list with a names list whose
 * selection follows it, and the remove, edit and add checks read the names list. An add emits
 * takeCalendarDayRequested so m_day holds the calendar's day, asks FoodLogRoad's limit questions,
 * stores through FoodLogStore, then refills the meal and emits mealChanged. Quick add's
 * FoodMatcher is built lazily and kept while the store's write mark is unchanged.
 */
#include "planner/FoodLogTab.h"

#include "ui_FoodLogTab.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/TypedComboBox.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/TextRules.h"
#include "data/FoodLogStore.h"
#include "data/FoodStore.h"
#include "planner/CopyFoodsDialog.h"
#include "planner/FoodCopy.h"
#include "planner/FoodListBuilder.h"
#include "planner/FoodLogChecks.h"
#include "planner/FoodLogRoad.h"
#include "planner/MealOfDay.h"
#include "planner/Mor_Edit_Qty.h"
#include "planner/PlannerDay.h"
#include "planner/PlannerLists.h"
#include "planner/QuickAddBar.h"
#include "planner/RecentFoodsList.h"

#include <QAction>
#include <QMouseEvent>
#include <QTimer>

namespace {

// How long after a refill of the food list quick add reads the names: after the
// refilled window has been drawn, well before a person types.
constexpr int matcherDelayMs = 50;

// The current line's text only when it is also selected: a list that merely took the focus has a
// current but unselected line, which counts as no pick, so remove and edit refuse it.
std::optional<QString> selectedText(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text();
}

// Every line of the list, top to bottom, for the add checks to compare the picked food against
// what the meal already holds.
QStringList allLines(const QListWidget* list)
{
    QStringList lines;
    lines.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

} // namespace

FoodLogTab::FoodLogTab(AppContext& context, PlannerDay& day, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FoodLogTab>()), m_context(context), m_day(day)
{
    m_ui->setupUi(this);
    // meal() indexes this array by the slot's integer value, so the rows must stay in the order of
    // the MealSlot values they stand for; the word goes into the select-food messages.
    m_meals[0] = {m_ui->List_Morning2, m_ui->List_Morning, m_ui->txtAmountMor, "morning"};
    m_meals[1] = {m_ui->List_Midday2, m_ui->List_Midday, m_ui->txtAmountMid, "midday"};
    m_meals[2] = {m_ui->List_Evening2, m_ui->List_Evening, m_ui->txtAmountEven, "evening"};

    PlannerLists::setUpFoodList(m_ui->List_Foods);
    // The category search reads the box's text as typed, and the box holds the
    // seven names only.
    TypedComboBox::keepWhatIsTyped(m_ui->Combo_ComSearchByFdCat);
    QFont hint = m_ui->lbl_Food_Properties->font();
    hint.setPointSize(9);
    m_ui->lbl_Food_Properties->setFont(hint);
    m_ui->lbl_Food_Properties->setStyleSheet(QStringLiteral("color: #0000ff;"));

    // One row per meal ties its add, delete and edit buttons to the slot they act on.
    const struct {
        MealSlot slot;
        QPushButton* add;
        QPushButton* remove;
        QPushButton* edit;
    } wiring[] = {
        {MealSlot::Morning, m_ui->Com_Morning, m_ui->Com_Morning_Del, m_ui->Com_Morning_Edit},
        {MealSlot::Midday, m_ui->Com_Midday, m_ui->Com_Midday_Del, m_ui->Com_Midday_Edit},
        {MealSlot::Evening, m_ui->Com_Evenning, m_ui->Com_Evening_Del, m_ui->Com_Evening_Edit},
    };
    for (const auto& w : wiring) {
        // Copied so each lambda captures its own slot by value rather than the loop's row.
        const MealSlot slot = w.slot;
        connect(w.add, &QPushButton::clicked, this, [this, slot] { addToMeal(slot); });
        connect(w.remove, &QPushButton::clicked, this, [this, slot] { removeFromMeal(slot); });
        connect(w.edit, &QPushButton::clicked, this, [this, slot] { editQuantity(slot); });
        for (QPushButton* button : {w.add, w.remove, w.edit})
            ActivationFilter::clickOnEnter(button);
        // The names follow what is selected on screen, not the focus: a list that
        // takes the focus makes its first line current without selecting it, and
        // with nothing selected there no food is picked.
        const Meal& m = meal(slot);
        // The Meal is captured by copy; it holds only widget pointers, so the lambda keeps working
        // after the loop's reference is gone.
        connect(m.visible, &QListWidget::itemSelectionChanged, this, [m] {
            const QList<QListWidgetItem*> picked = m.visible->selectedItems();
            if (picked.isEmpty()) {
                // Clearing both the current row and the selection makes selectedText on the names
                // list report no pick.
                m.names->setCurrentRow(-1);
                m.names->clearSelection();
            } else {
                // The first selected visible row is carried over unchanged, so the names list must
                // hold one line per visible line in the same order, as setMeal fills them.
                m.names->setCurrentRow(m.visible->row(picked.first()));
            }
        });
    }

    connect(m_ui->cmdSearch, &QPushButton::clicked, this, &FoodLogTab::searchByName);
    connect(m_ui->txtSearch, &QLineEdit::returnPressed, this, &FoodLogTab::searchByName);
    connect(m_ui->ComSearchByFdCat, &QPushButton::clicked, this, &FoodLogTab::searchByCategory);
    connect(m_ui->ComDisplayAllFoods, &QPushButton::clicked, this, &FoodLogTab::displayAll);
    for (QPushButton* button : {m_ui->cmdSearch, m_ui->ComSearchByFdCat, m_ui->ComDisplayAllFoods})
        ActivationFilter::clickOnEnter(button);
    connect(m_ui->List_Foods, &QListView::clicked, this, &FoodLogTab::foodLinePicked);
    // The hint label acts as a link: a left click opens the food properties form.
    ActivationFilter::onLeftClick(m_ui->lbl_Food_Properties, [this] { showProperties(); });
    // The right button opens the properties of the line picked before, without
    // changing the pick.
    m_ui->List_Foods->viewport()->installEventFilter(this);
    // Quick add, the recent list and the copy buttons are created in code and placed into the
    // form's layouts.
    setUpQuickAdd();
}

FoodLogTab::~FoodLogTab() = default;

const FoodLogTab::Meal& FoodLogTab::meal(MealSlot slot) const
{
    // Indexes m_meals by the slot's integer value; the constructor fills the array in that order.
    return m_meals[static_cast<int>(slot)];
}

void FoodLogTab::setDayLabels(const QDate& date)
{
    // Shown at loading and at each tab change, as the day is.
    refreshRecent();
    // The day label shows only the day of the month, e.g. 7 for the seventh; month and year come
    // from setMonthLabels.
    m_ui->lblDayName_foodlog->setText(QString::number(date.day()));
    setMonthLabels(date);
}

void FoodLogTab::setMonthLabels(const QDate& date)
{
    m_ui->lblMonthName_foodlog->setText(daytext::convertMonthNo(date.month()));
    m_ui->lblYearName_foodlog->setText(QString::number(date.year()));
}

void FoodLogTab::resetSearch()
{
    hideHint();
    m_ui->txtSearch->clear();
    m_ui->Combo_ComSearchByFdCat->setEditText(QString());
}

void FoodLogTab::fillCategoryBox()
{
    m_ui->Combo_ComSearchByFdCat->clear();
    m_ui->Combo_ComSearchByFdCat->addItems(FoodListBuilder::categories());
    // An index of -1 and an empty edit text leave no category shown as picked.
    m_ui->Combo_ComSearchByFdCat->setCurrentIndex(-1);
    m_ui->Combo_ComSearchByFdCat->setEditText(QString());
}

void FoodLogTab::setFoodList(const QStringList& lines)
{
    // The dictionary may have changed: quick add reads it again as soon as the
    // window is idle, so the first key typed finds the names ready. Nothing
    // written since the names were read (a tab change's refill): they stay.
    if (!m_matcher || !m_matcherMark ||
        FoodStore(m_context.database()).writeMark() != m_matcherMark) {
        // Dropping the matcher makes quickMatches read the names itself if a key is typed before
        // the timer fires.
        m_matcher.reset();
        m_matcherTimer->start();
    }
    PlannerLists::fill(m_ui->List_Foods, lines);
}

void FoodLogTab::setQuantities(const QString& text)
{
    for (const Meal& m : m_meals)
        m.quantity->setText(text);
}

void FoodLogTab::setMeal(MealSlot slot, const MealLines& lines)
{
    const Meal& m = meal(slot);
    PlannerLists::fill(m.visible, lines.visible);
    PlannerLists::fill(m.names, lines.names);
}

QString FoodLogTab::pickedFoodLine() const
{
    return PlannerLists::pickedLine(m_ui->List_Foods).value_or(QString());
}

void FoodLogTab::hideHint()
{
    m_ui->lbl_Food_Properties->hide();
}

void FoodLogTab::refillMeal(MealSlot slot, bool everyRow)
{
    // A failed read is not reported here: the meal is shown empty and mealChanged still carries
    // the empty lines.
    FoodLogStore store(m_context.database());
    const auto foods = store.meal(m_day.user, m_day.texts.dateText, slot, everyRow);
    const MealLines lines = MealLines::of(foods.valueOr({}));
    setMeal(slot, lines);
    emit mealChanged(slot, lines.visible);
}

void FoodLogTab::addToMeal(MealSlot slot)
{
    const Meal& m = meal(slot);
    addFood(slot, pickedFoodLine(), m.quantity->text());
}

bool FoodLogTab::addFood(MealSlot slot, const QString& picked, const QString& quantity)
{
    const Meal& m = meal(slot);
    Messages& messages = m_context.messages();
    // checkAdd compares the picked line and quantity with the meal's names and its selected line;
    // a refusal says whether to hide the properties hint and whether to put every quantity box
    // back to 1.
    if (auto refused =
            FoodLogChecks::checkAdd({picked, quantity, selectedText(m.names), allLines(m.names)})) {
        if (refused->hideHint)
            hideHint();
        messages.inform(refused->message, MessageIcon::Exclamation);
        if (refused->resetQuantities)
            setQuantities(QStringLiteral("1"));
        return false;
    }

    // The trimmed line is the dictionary key; a read failure is shown as critical, while a line
    // that names no food gets the same prompt as a click on a non-food line.
    const QString line = picked.trimmed();
    const auto food = FoodStore(m_context.database()).find(line);
    if (!food) {
        messages.inform(food.error(), MessageIcon::Critical);
        return false;
    }
    if (!food.value()) {
        messages.inform(QStringLiteral("Please click on a food name."), MessageIcon::Exclamation);
        return false;
    }

    // The day the row will go to is the one whose sums the limits are checked on.
    emit takeCalendarDayRequested();
    // The day so far and the profile's limits decide which questions come first.
    // Without them the limits cannot be checked: the food is not stored.
    const auto proceed =
        FoodLogRoad(m_context.database(), messages)
            .limitsAccepted(m_day.user, m_day.texts.dateText, food.value()->perServing,
                            FoodLogChecks::quantityOf(quantity), slot);
    // No answer means the sums or profile could not be read; that failure was already shown, and
    // the meal is left as it was.
    if (!proceed)
        return false;
    // A No to any limit question skips the store, yet the meal is still refilled and the
    // quantities reset to 1 either way.
    const bool stored = *proceed && storeFood(slot, line, quantity);
    refillMeal(slot, false);
    setQuantities(QStringLiteral("1"));
    return stored;
}

// The public Pop entries take this road: no input checks and no limit questions, just the row from
// the picked line and the meal's quantity box.
void FoodLogTab::storeLoggedFood(MealSlot slot)
{
    storeFood(slot, pickedFoodLine(), meal(slot).quantity->text());
}

bool FoodLogTab::storeFood(MealSlot slot, const QString& picked, const QString& quantity)
{
    // Emitted here as well so the row goes to the calendar's current day even when called without
    // addFood.
    emit takeCalendarDayRequested();
    const QString food = picked.trimmed();
    const auto item = FoodStore(m_context.database()).find(food);
    // A read failure is shown; a name that is not in the dictionary returns false without a
    // message.
    if (!item || !item.value()) {
        if (!item)
            m_context.messages().inform(item.error(), MessageIcon::Critical);
        return false;
    }
    // The amount is stored trimmed, and the row's totals come from FoodLogRoad::row.
    const ScheduleRow row =
        FoodLogRoad::row(m_day, slot, food, quantity.trimmed(), item.value()->perServing);
    if (auto added = FoodLogStore(m_context.database()).add(row); !added) {
        m_context.messages().inform(added.error(), MessageIcon::Critical);
        return false;
    }
    return true;
}

void FoodLogTab::removeFromMeal(MealSlot slot)
{
    const Meal& m = meal(slot);
    Messages& messages = m_context.messages();
    const auto name = selectedText(m.names);
    // Nothing selected in the names list, including a current line that is not selected, stops
    // here with the meal's word in the message.
    if (!name) {
        messages.inform(QStringLiteral("You must select food from your %1 food list to delete ")
                            .arg(QLatin1String(m.word)),
                        MessageIcon::Exclamation);
        return;
    }
    if (!messages.ask(QStringLiteral(" You are about to delete '") + *name +
                          QStringLiteral("' permanently.") +
                          QStringLiteral(" Are you sure you want to do this?"),
                      MessageIcon::Exclamation, MessageAnswer::No, QStringLiteral("Deleting Food")))
        return;
    // The row is removed by user, date text, slot and the selected name.
    const auto removed =
        FoodLogStore(m_context.database()).remove(m_day.user, m_day.texts.dateText, slot, *name);
    // A failed removal is shown, but the meal is refilled anyway so the lists match what the store
    // holds.
    if (!removed)
        messages.inform(removed.error(), MessageIcon::Critical);
    // One line per remaining row, even two rows of one food with one amount.
    refillMeal(slot, true);
}

void FoodLogTab::editQuantity(MealSlot slot)
{
    const Meal& m = meal(slot);
    const auto name = selectedText(m.names);
    if (!name) {
        m_context.messages().inform(
            QStringLiteral("You must select food from your %1 food list to edit ")
                .arg(QLatin1String(m.word)),
            MessageIcon::Exclamation);
        return;
    }
    Forms& forms = m_context.forms();
    // The quantity form is looked up by name through Forms; when it is not a Mor_Edit_Qty nothing
    // happens and nothing is shown.
    auto* dialog = dynamic_cast<Mor_Edit_Qty*>(forms.load(QStringLiteral("Mor_Edit_Qty")));
    if (!dialog)
        return;
    // The form gets the trimmed name, the tab's day and the slot before it is shown.
    dialog->open(name->trimmed(), m_day.date, slot);
    forms.show(QStringLiteral("Mor_Edit_Qty"), true);
}

void FoodLogTab::searchByName()
{
    const QString typed = m_ui->txtSearch->text();
    if (text::isEmpty(typed)) {
        m_context.messages().inform(QStringLiteral("Food name is required"),
                                    MessageIcon::Exclamation);
        return;
    }
    // Names are matched from the start against the trimmed text; a failed read shows an empty list
    // rather than an error.
    const auto matches = FoodStore(m_context.database()).namesStartingWith(typed.trimmed());
    setFoodList(FoodListBuilder::nameSearch(matches.valueOr({})));
}

void FoodLogTab::searchByCategory()
{
    const QString typed = m_ui->Combo_ComSearchByFdCat->currentText();
    // categoryProblem gives a message for a typed category it refuses; otherwise the trimmed text
    // is passed to namesInCategoryStartingWith, and its names, or an empty list when the read
    // fails, are built into the food list.
    if (auto problem = FoodListBuilder::categoryProblem(typed)) {
        m_context.messages().inform(*problem, MessageIcon::Exclamation);
    } else {
        const QString category = typed.trimmed();
        const auto foods = FoodStore(m_context.database()).namesInCategoryStartingWith(category);
        setFoodList(FoodListBuilder::category(category, foods.valueOr({})));
    }
    // In both cases the name search box is emptied and the category box keeps the focus for
    // another try.
    m_ui->txtSearch->clear();
    m_ui->Combo_ComSearchByFdCat->setFocus();
}

void FoodLogTab::displayAll()
{
    m_ui->txtSearch->clear();
    // The window rebuilds both food lists; only the name search box is cleared here.
    emit displayAllRequested();
}

void FoodLogTab::foodLinePicked()
{
    // A line FoodListBuilder does not take for a food hides the hint and asks for a food name; a
    // food line shows the hint.
    if (!FoodListBuilder::isFoodLine(pickedFoodLine())) {
        hideHint();
        m_context.messages().inform(QStringLiteral("Please click on a food name."),
                                    MessageIcon::Exclamation);
        return;
    }
    m_ui->lbl_Food_Properties->show();
}

void FoodLogTab::showProperties()
{
    m_context.forms().show(QStringLiteral("frmFoodProperties"));
}

bool FoodLogTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only right presses on the food list's viewport are handled; other events go on to QWidget.
    if (watched == m_ui->List_Foods->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (!pickedFoodLine().trimmed().isEmpty())
            showProperties();
        // The press is consumed whatever the pick, so the right button never changes the picked
        // line; properties open only when a line is picked.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FoodLogTab::setUpQuickAdd()
{
    m_quickAdd = new QuickAddBar(this);
    m_matcherTimer = new QTimer(this);
    // Single-shot with the delay above: each start replaces a pending one, so only the last of
    // several refills triggers a read, and that read does not report failures.
    m_matcherTimer->setSingleShot(true);
    m_matcherTimer->setInterval(matcherDelayMs);
    connect(m_matcherTimer, &QTimer::timeout, this, [this] { loadMatcher(false); });
    m_recent = new RecentFoodsList(this);
    m_ui->foodLogLayout->addWidget(m_quickAdd, 2, 0);
    m_ui->foodLogLayout->addWidget(m_recent, 2, 1);
    // The starting meal is MealOfDay's slot for the clock's time of day when the tab is built; it
    // is not updated later here.
    m_quickAdd->setSlot(MealOfDay::at(m_context.clock().timeOfDay()));
    // The finder is called with each typed text and answers with up to 12 names, recent foods
    // first.
    m_quickAdd->setFinder([this](const QString& typed) { return quickMatches(typed); });
    connect(m_quickAdd, &QuickAddBar::addRequested, this, &FoodLogTab::quickAdd);
    connect(m_quickAdd, &QuickAddBar::nothingFound, this, [this] {
        m_context.messages().inform(QStringLiteral("Please click on a food name."),
                                    MessageIcon::Exclamation);
    });
    // Choosing a recent food hands it to the quick-add bar.
    connect(m_recent, &RecentFoodsList::foodChosen, m_quickAdd, &QuickAddBar::takeFood);

    auto* copyDay = new QPushButton(QStringLiteral("Copy this day to…"), this);
    copyDay->setObjectName(QStringLiteral("cmdCopyDay"));
    copyDay->setToolTip(QStringLiteral("Copy every food of this day to another day"));
    m_ui->layout20->addWidget(copyDay);
    connect(copyDay, &QPushButton::clicked, this, [this] { askCopy(std::nullopt); });
    ActivationFilter::clickOnEnter(copyDay);

    const struct {
        MealSlot slot;
        QVBoxLayout* column;
        const char* name;
        const char* word;
    } meals[] = {{MealSlot::Morning, m_ui->layout4, "Com_Morning_Copy", "morning"},
                 {MealSlot::Midday, m_ui->layout9, "Com_Midday_Copy", "midday"},
                 {MealSlot::Evening, m_ui->layout14, "Com_Evening_Copy", "evening"}};
    for (const auto& m : meals) {
        const MealSlot slot = m.slot;
        const QString caption = QStringLiteral("Copy this meal to…");
        const QString what =
            QStringLiteral("Copy the %1 foods to another day or meal").arg(QLatin1String(m.word));
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(m.name));
        button->setAccessibleDescription(what);
        button->setToolTip(what + QStringLiteral(" (also in the list's context menu)"));
        // Inserted at position 2 of each meal's column; the same caption also goes into the meal
        // list's context menu below.
        m.column->insertWidget(2, button);
        ActivationFilter::clickOnEnter(button);
        connect(button, &QPushButton::clicked, this, [this, slot] { askCopy(slot); });
        QListWidget* list = meal(slot).visible;
        auto* action = new QAction(caption, list);
        action->setObjectName(QLatin1String(m.name) + QStringLiteral("_Menu"));
        list->addAction(action);
        // With ActionsContextMenu the list's right-click menu shows the actions added to it.
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        connect(action, &QAction::triggered, this, [this, slot] { askCopy(slot); });
    }
}

void FoodLogTab::focusQuickAdd()
{
    m_quickAdd->focusBox();
}

bool FoodLogTab::loadMatcher(bool tellFailure)
{
    if (m_matcher)
        return true;
    // A pending read-ahead is cancelled, since this call reads the names now.
    m_matcherTimer->stop();
    const FoodStore store(m_context.database());
    // Taken before the read: a write between the two makes the next refill
    // read again rather than keep names that may miss it.
    m_matcherMark = store.writeMark();
    const auto names = store.allNames();
    if (!names) {
        // Read ahead, a failure waits for the key that needs the names to be told.
        if (tellFailure)
            m_context.messages().inform(names.error(), MessageIcon::Critical);
        return false;
    }
    // The names are read into the matcher once; until setFoodList drops it, later keys reuse them.
    m_matcher.emplace(names.value());
    return true;
}

QStringList FoodLogTab::quickMatches(const QString& typed)
{
    // A failed read is told here and gives no suggestions.
    if (!loadMatcher(true))
        return {};
    // Recent foods are passed so they come first; at most 12 names are offered.
    return m_matcher->matches(typed, m_recentFoods, 12);
}

void FoodLogTab::quickAdd(const QString& food, const QString& servings, MealSlot slot)
{
    // The slot buttons' road, with the quick-add box's food and servings.
    if (addFood(slot, food, servings)) {
        // The box is cleared and the recent list refreshed only after a stored row; the focus
        // returns to the box either way.
        m_quickAdd->clear();
        refreshRecent();
    }
    m_quickAdd->focusBox();
}

void FoodLogTab::refreshRecent()
{
    // Up to 20 recent foods of the user; a failed read empties the list rather than showing an
    // error.
    const auto recent = FoodLogStore(m_context.database()).recentFoods(m_day.user, 20);
    m_recentFoods = recent.valueOr({});
    m_recent->setFoods(m_recentFoods);
}

void FoodLogTab::askCopy(std::optional<MealSlot> slot)
{
    // The dialog starts from the calendar's day, so m_day is refreshed first.
    emit takeCalendarDayRequested();
    auto* dialog = new CopyFoodsDialog(m_day.date, slot, this);
    // Opened with open() and deleted on close, so each copy builds a new dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, slot] {
        FoodLogStore store(m_context.database());
        QList<FoodToCopy> foods;
        // A given slot copies that meal only; otherwise every slot of the day is read.
        const QList<MealSlot> from =
            slot ? QList<MealSlot>{*slot}
                 : QList<MealSlot>(allMealSlots.begin(), allMealSlots.end());
        for (MealSlot source : from) {
            // The source meal is read when the dialog is accepted, so foods added while it was
            // open are included; any read failure stops the whole copy with nothing written.
            const auto logged = store.meal(m_day.user, m_day.texts.dateText, source);
            if (!logged) {
                m_context.messages().inform(logged.error(), MessageIcon::Critical);
                return;
            }
            // A target meal chosen in the dialog overrides the source slot; without one each food
            // keeps its own meal.
            const MealSlot into = dialog->targetSlot().value_or(source);
            for (const LoggedFood& food : logged.value())
                foods.append(FoodToCopy{into, food.food, food.amount});
        }
        copyFoods(foods, dialog->target());
    });
    dialog->open();
}

void FoodLogTab::copyFoods(const QList<FoodToCopy>& foods, const QDate& target)
{
    Messages& messages = m_context.messages();
    Database& database = m_context.database();
    FoodLogStore store(database);
    // FoodCopy plans against the target day: its date texts come from target, and targetNames
    // lists every row already in each meal there, duplicates included.
    FoodCopy::Input input;
    input.target.user = m_day.user;
    input.target.take(target);
    input.foods = foods;
    for (MealSlot slot : allMealSlots) {
        const auto there = store.meal(m_day.user, input.target.texts.dateText, slot, true);
        if (!there) {
            messages.inform(there.error(), MessageIcon::Critical);
            return;
        }
        for (const LoggedFood& food : there.value())
            input.targetNames[static_cast<int>(slot)] << food.food;
    }
    const FoodStore dictionary(database);
    // Per-serving nutrients looked up in the dictionary; a failed read or an unknown name gives
    // none.
    input.perServing = [&dictionary](const QString& name) -> std::optional<Nutrients> {
        const auto food = dictionary.find(name);
        if (!food || !food.value())
            return std::nullopt;
        return food.value()->perServing;
    };
    const CopyPlan plan = FoodCopy::plan(input);
    if (!plan.rows.isEmpty()) {
        // One round of limit questions for the whole copy, on the day as it would be.
        const auto proceed = FoodLogRoad(database, messages)
                                 .limitsAccepted(input.target.user, input.target.texts.dateText,
                                                 plan.added, 1, plan.rows.first().slot);
        // The questions were asked with quantity 1 and the first row's slot; a failure or any No
        // ends the copy with nothing written.
        if (!proceed || !*proceed)
            return;
        // All planned rows are written in one addAll call.
        if (auto written = store.addAll(plan.rows); !written) {
            messages.inform(written.error(), MessageIcon::Critical);
            return;
        }
    }
    // The summary is shown even when the plan holds no rows.
    messages.inform(FoodCopy::summary(plan, target), MessageIcon::Information);
    // Only when the target is the day on screen are its three meals refilled.
    if (input.target.texts.dateText == m_day.texts.dateText) {
        for (MealSlot slot : allMealSlots)
            refillMeal(slot, false);
    }
    refreshRecent();
}
