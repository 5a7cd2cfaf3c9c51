/*
 * Runs the food editor tab. Picking a line in the food list fills the form from the store, and the
 * Create New, Add, Update and Delete buttons check the typed form with FoodEditorChecks before
 * writing through FoodStore. load must come first: until then every command returns at once, and
 * the unit list and categories are filled on the first show after each load. m_selectedFood holds
 * the name of the food last picked or updated, which is the row Update rewrites. Adds, updates,
 * deletes and Create New emit dictionaryChanged so the food lists can be refilled.
 */
#include "planner/FoodEditorTab.h"

#include "app/TypedComboBox.h"

#include "ui_FoodEditorTab.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "core/Messages.h"
#include "core/TextRules.h"
#include "data/FoodStore.h"
#include "foodimport/FoodImportCommands.h"
#include "planner/FoodListBuilder.h"
#include "planner/PlannerLists.h"

#include <QKeyEvent>

namespace {

// An absent value shows as an empty box rather than 0.
QString numberText(const std::optional<double>& value)
{
    return value ? text::formatNumber(*value) : QString();
}

std::optional<double> numberOf(const QString& typed)
{
    // Surrounding spaces are dropped before the text is converted.
    return text::toNumber(typed.trimmed());
}

QString markOf(bool ticked)
{
    // The tick is stored in the same text form that text::checkConvert reads back in show.
    return text::checkConvertBack(ticked ? 1 : 0);
}

} // namespace

FoodEditorTab::FoodEditorTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::FoodEditorTab>())
{
    m_ui->setupUi(this);
    PlannerLists::setUpFoodList(m_ui->ListAllFoodDiplay);
    // The category is checked as typed: nothing may complete or add to it.
    TypedComboBox::keepWhatIsTyped(m_ui->Combo_FoodCategory);

    connect(m_ui->ListAllFoodDiplay, &QListView::clicked, this, &FoodEditorTab::showPickedFood);
    // Enter on a picked line shows it too, for those who move through the list by key.
    m_ui->ListAllFoodDiplay->installEventFilter(this);
    const auto takeScale = [this](QListWidgetItem* item) {
        // The check covers a null item from the selection-change path when no line is current.
        if (item)
            m_ui->txtfoodscale->setText(item->text());
    };
    connect(m_ui->List_foodscaleChoice, &QListWidget::itemClicked, this, takeScale);
    connect(m_ui->List_foodscaleChoice, &QListWidget::itemDoubleClicked, this, takeScale);
    // A unit picked with the arrow keys counts too; merely tabbing into the list
    // makes a line current without picking it, and must not overwrite the box.
    connect(m_ui->List_foodscaleChoice, &QListWidget::itemSelectionChanged, this,
            [this, takeScale] {
                QListWidgetItem* item = m_ui->List_foodscaleChoice->currentItem();
                if (item && item->isSelected())
                    takeScale(item);
            });
    // Any change to the name disables Create New until a food is picked, added or updated. Those
    // are the three places that enable it again. show's setText fires this too, which is why
    // showPickedFood enables the button after show.
    connect(m_ui->txtfoodname, &QLineEdit::textChanged, this,
            [this] { m_ui->cmdAdd_New->setEnabled(false); });

    connect(m_ui->cmdAdd_New, &QPushButton::clicked, this, &FoodEditorTab::clearFormCommand);
    connect(m_ui->cmdAdd, &QPushButton::clicked, this, &FoodEditorTab::addFood);
    connect(m_ui->cmdUpdate, &QPushButton::clicked, this, &FoodEditorTab::updateFood);
    connect(m_ui->cmdDelete, &QPushButton::clicked, this, &FoodEditorTab::deleteFood);
    for (QPushButton* button : {m_ui->cmdAdd_New, m_ui->cmdAdd, m_ui->cmdUpdate, m_ui->cmdDelete})
        ActivationFilter::clickOnEnter(button);
    // The import refills both food lists through dictionaryChanged when it ends.
    connect(m_ui->cmdImportFoods, &QPushButton::clicked, this, [this] {
        if (m_context)
            FoodImportCommands::importFoods(*m_context, window());
    });
    ActivationFilter::clickOnEnter(m_ui->cmdImportFoods);
}

FoodEditorTab::~FoodEditorTab() = default;

const QStringList& FoodEditorTab::scaleChoices()
{
    // The first choice is a single space, a blank unit. Picking a line copies its text exactly as
    // listed, so "biscuit " keeps its trailing space.
    static const QStringList units{QStringLiteral(" "),
                                   QStringLiteral("bar"),
                                   QStringLiteral("biscuit "),
                                   QStringLiteral("bottle"),
                                   QStringLiteral("chips"),
                                   QStringLiteral("chop"),
                                   QStringLiteral("cm. diameter"),
                                   QStringLiteral("cup"),
                                   QStringLiteral("fillets"),
                                   QStringLiteral("g"),
                                   QStringLiteral("grapes"),
                                   QStringLiteral("large"),
                                   QStringLiteral("medium"),
                                   QStringLiteral("mL"),
                                   QStringLiteral("oz"),
                                   QStringLiteral("piece"),
                                   QStringLiteral("ribs"),
                                   QStringLiteral("roll"),
                                   QStringLiteral("sandwich"),
                                   QStringLiteral("slice"),
                                   QStringLiteral("small"),
                                   QStringLiteral("spears"),
                                   QStringLiteral("strips"),
                                   QStringLiteral("tbsp"),
                                   QStringLiteral("tsp"),
                                   QStringLiteral("wing")};
    return units;
}

void FoodEditorTab::load(AppContext& context)
{
    m_context = &context;
    // A new context makes the choices be refilled at the next show.
    m_choicesFilled = false;
}

void FoodEditorTab::showEvent(QShowEvent* event)
{
    // Filling waits for the tab's first show, so a tab never opened never builds its lists.
    if (!m_choicesFilled && m_context)
        fillChoices();
    QWidget::showEvent(event);
}

void FoodEditorTab::fillChoices()
{
    m_choicesFilled = true;
    PlannerLists::fill(m_ui->List_foodscaleChoice, scaleChoices());
    m_ui->Combo_FoodCategory->clear();
    m_ui->Combo_FoodCategory->addItems(FoodListBuilder::categories());
    // Index -1 and empty edit text start the category blank rather than on the first category.
    m_ui->Combo_FoodCategory->setCurrentIndex(-1);
    m_ui->Combo_FoodCategory->setEditText(QString());
}

void FoodEditorTab::setFoodList(const QStringList& lines)
{
    PlannerLists::fill(m_ui->ListAllFoodDiplay, lines);
}

void FoodEditorTab::styleFoodList()
{
    PlannerLists::styleFoodList(m_ui->ListAllFoodDiplay);
}

bool FoodEditorTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->ListAllFoodDiplay && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            showPickedFood();
            // Returning true consumes Return and Enter, so the list's own key handling does not
            // act on them as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

FoodForm FoodEditorTab::form() const
{
    FoodForm f;
    f.name = m_ui->txtfoodname->text();
    f.fat = m_ui->txtfoodfat->text();
    f.calories = m_ui->txtfoodcalories->text();
    // The editable combo's current text is what was typed. fieldChecks matches it, untrimmed,
    // against the categories.
    f.category = m_ui->Combo_FoodCategory->currentText();
    f.amountPerServing = m_ui->txtfoodAmount_perserving->text();
    f.scale = m_ui->txtfoodscale->text();
    f.protein = m_ui->txtfoodprotein->text();
    f.fibre = m_ui->txtfoodDietaryFib->text();
    f.carbs = m_ui->txtfoodcarbs->text();
    f.sodium = m_ui->txtfoodSodium->text();
    f.cholesterol = m_ui->txtfoodCholestorol->text();
    f.description = m_ui->txtfoodDesc->text();
    f.amountFlag = m_ui->chkfoodAmount_flag->isChecked();
    f.breakfast = m_ui->Breakfast_Check->isChecked();
    f.lunch = m_ui->Lunch_Check->isChecked();
    f.dinner = m_ui->Dinner_Check->isChecked();
    f.healthy = m_ui->Healthy_Check->isChecked();
    return f;
}

FoodEntry FoodEditorTab::entryOf(const FoodForm& f) const
{
    FoodEntry food;
    food.name = f.name.trimmed();
    food.fat = numberOf(f.fat);
    food.calories = numberOf(f.calories);
    food.foodType = f.category.trimmed();
    // The flag is stored as "1" or "0" from the tick, while show puts the stored flag only into
    // the caption.
    food.amountFlag = f.amountFlag ? QStringLiteral("1") : QStringLiteral("0");
    food.amntPerServing = f.amountPerServing.trimmed();
    food.scale = f.scale.trimmed();
    food.protein = numberOf(f.protein);
    food.fibre = numberOf(f.fibre);
    food.carbohydrate = numberOf(f.carbs);
    food.sodium = numberOf(f.sodium);
    food.cholesterol = numberOf(f.cholesterol);
    food.description = f.description.trimmed();
    food.breakfast = markOf(f.breakfast);
    food.lunch = markOf(f.lunch);
    food.dinner = markOf(f.dinner);
    food.healthy = markOf(f.healthy);
    return food;
}

QWidget* FoodEditorTab::box(FoodField field) const
{
    switch (field) {
    case FoodField::Name:
        return m_ui->txtfoodname;
    case FoodField::Fat:
        return m_ui->txtfoodfat;
    case FoodField::Calories:
        return m_ui->txtfoodcalories;
    case FoodField::Category:
        return m_ui->Combo_FoodCategory;
    case FoodField::Protein:
        return m_ui->txtfoodprotein;
    case FoodField::Fibre:
        return m_ui->txtfoodDietaryFib;
    case FoodField::Carbs:
        return m_ui->txtfoodcarbs;
    case FoodField::Sodium:
        return m_ui->txtfoodSodium;
    case FoodField::Cholesterol:
        return m_ui->txtfoodCholestorol;
    }
    // Reached only for a value outside the cases above; the name box is the fallback.
    return m_ui->txtfoodname;
}

void FoodEditorTab::exclaim(const QString& text)
{
    // Every caller returns early without a context, so m_context is set whenever this or critical
    // runs.
    m_context->messages().inform(text, MessageIcon::Exclamation);
}

void FoodEditorTab::critical(const QString& text)
{
    m_context->messages().inform(text, MessageIcon::Critical);
}

void FoodEditorTab::refuse(const FoodRefusal& refusal)
{
    exclaim(refusal.message);
    if (!refusal.focus)
        return;
    QWidget* target = box(*refusal.focus);
    // clearBox empties the name box whatever the field. fieldChecks sets it only for a name that
    // is too long, so the same box is both emptied and focused.
    if (refusal.clearBox)
        m_ui->txtfoodname->clear();
    target->setFocus();
}

void FoodEditorTab::setAmountFlagCaption(const QString& caption)
{
    m_ui->chkfoodAmount_flag->setText(caption);
    // The accessible name carries the caption, which shows the stored flag.
    m_ui->chkfoodAmount_flag->setAccessibleName(caption.isEmpty()
                                                    ? QStringLiteral("Amount flag")
                                                    : QStringLiteral("Amount flag ") + caption);
}

void FoodEditorTab::show(const FoodEntry& food)
{
    // Every box follows the food: a column that holds nothing shows empty, so no
    // value of the food shown before stays and is written by a later update.
    m_ui->txtfoodname->setText(food.name);
    m_ui->txtfoodfat->setText(numberText(food.fat));
    m_ui->txtfoodcalories->setText(numberText(food.calories));
    m_ui->Combo_FoodCategory->setEditText(QString());
    m_ui->Combo_FoodCategory->setEditText(food.foodType);
    // The caption shows the stored flag; the tick is left as it is.
    setAmountFlagCaption(food.amountFlag);
    m_ui->txtfoodAmount_perserving->setText(food.amntPerServing);
    m_ui->txtfoodscale->setText(food.scale);
    m_ui->txtfoodprotein->setText(numberText(food.protein));
    m_ui->txtfoodDietaryFib->setText(numberText(food.fibre));
    m_ui->txtfoodcarbs->setText(numberText(food.carbohydrate));
    m_ui->txtfoodSodium->setText(numberText(food.sodium));
    m_ui->txtfoodCholestorol->setText(numberText(food.cholesterol));
    m_ui->txtfoodDesc->setText(food.description);
    // A box is ticked only where the stored mark converts to 1; any other value shows unticked.
    m_ui->Breakfast_Check->setChecked(text::checkConvert(food.breakfast) == 1);
    m_ui->Lunch_Check->setChecked(text::checkConvert(food.lunch) == 1);
    m_ui->Dinner_Check->setChecked(text::checkConvert(food.dinner) == 1);
    m_ui->Healthy_Check->setChecked(text::checkConvert(food.healthy) == 1);
}

void FoodEditorTab::showPickedFood()
{
    if (!m_context)
        return;
    // No picked line is treated as an empty line and goes through the same isFoodLine test.
    const QString line = PlannerLists::pickedLine(m_ui->ListAllFoodDiplay).value_or(QString());
    if (!FoodListBuilder::isFoodLine(line)) {
        exclaim(QStringLiteral("Please click on a food name."));
        return;
    }
    m_selectedFood = line.trimmed();
    // The store returns either an error or an optional food. An error is shown as critical. A
    // missing food leaves the form as it was, though its name is still remembered and Create New
    // is enabled.
    const auto food = FoodStore(m_context->database()).entry(m_selectedFood);
    if (!food) {
        critical(food.error());
        return;
    }
    if (food.value())
        show(*food.value());
    m_ui->cmdAdd_New->setEnabled(true);
}

void FoodEditorTab::clearForm()
{
    for (QLineEdit* box : {m_ui->txtfoodname, m_ui->txtfoodfat, m_ui->txtfoodcalories,
                           m_ui->txtfoodAmount_perserving, m_ui->txtfoodscale, m_ui->txtfoodprotein,
                           m_ui->txtfoodDietaryFib, m_ui->txtfoodcarbs, m_ui->txtfoodSodium,
                           m_ui->txtfoodCholestorol, m_ui->txtfoodDesc})
        box->clear();
    m_ui->Combo_FoodCategory->setEditText(QString());
    // The amount flag loses its caption but keeps its tick.
    setAmountFlagCaption(QString());
    for (QCheckBox* mark :
         {m_ui->Breakfast_Check, m_ui->Lunch_Check, m_ui->Dinner_Check, m_ui->Healthy_Check})
        mark->setChecked(false);
}

void FoodEditorTab::addFood()
{
    if (!m_context)
        return;
    const FoodForm typed = form();
    FoodStore store(m_context->database());
    // A name of blanks names no food, not even a '' stored before: the checks
    // below ask for a name.
    if (!text::isBlank(typed.name)) {
        // The name check runs before the empty-form and field checks, so a taken name is reported
        // first. The name is compared trimmed, while the message quotes it as typed.
        const auto taken = store.nameTaken(typed.name.trimmed());
        if (!taken) {
            critical(taken.error());
            return;
        }
        if (taken.value()) {
            exclaim(QStringLiteral("Sorry, '") + typed.name + QStringLiteral("' already exist"));
            return;
        }
    }
    if (FoodEditorChecks::isEmptyForm(typed)) {
        refuse({QStringLiteral("You cannot leave all fields empty"), FoodField::Name});
        return;
    }
    if (auto refused = FoodEditorChecks::fieldChecks(typed)) {
        refuse(*refused);
        return;
    }
    if (auto added = store.add(entryOf(typed)); !added) {
        // The form keeps what was typed, so nothing is lost.
        critical(added.error());
        return;
    }
    // Clearing empties the name box, which disables Create New, so the button is enabled again at
    // the end.
    clearForm();
    emit dictionaryChanged();
    m_context->messages().inform(QStringLiteral("You have successfully added '") + typed.name +
                                 QStringLiteral("' to your food list"));
    m_ui->cmdAdd_New->setEnabled(true);
}

void FoodEditorTab::updateFood()
{
    if (!m_context)
        return;
    const FoodForm typed = form();
    if (FoodEditorChecks::isEmptyForm(typed)) {
        refuse({QStringLiteral("You cannot leave all fields empty"), FoodField::Name});
        return;
    }
    if (auto refused = FoodEditorChecks::fieldChecks(typed)) {
        refuse(*refused);
        return;
    }
    // Names stay unique: every lookup takes the first food of a name, so a second
    // food of the same name could never be reached again.
    FoodStore store(m_context->database());
    // Unlike add, update checks the form before the name, and leaves m_selectedFood out of the
    // name test so a food may keep its own name.
    const auto taken = store.nameTaken(typed.name.trimmed(), m_selectedFood);
    if (!taken) {
        critical(taken.error());
        return;
    }
    if (taken.value()) {
        refuse({QStringLiteral("Sorry, '") + typed.name + QStringLiteral("' already exist"),
                FoodField::Name});
        return;
    }
    // The row rewritten is the one last picked or updated, not whatever food the typed name might
    // name.
    if (auto updated = store.update(m_selectedFood, entryOf(typed)); !updated) {
        critical(updated.error());
        return;
    }
    // Following the new name keeps a second Update in a row pointed at the same food after a
    // rename.
    m_selectedFood = typed.name.trimmed();
    emit dictionaryChanged();
    m_ui->cmdAdd_New->setEnabled(true);
}

void FoodEditorTab::deleteFood()
{
    if (!m_context)
        return;
    const FoodForm typed = form();
    if (FoodEditorChecks::isEmptyForm(typed)) {
        refuse({QStringLiteral("You cannot delete empty fields"), FoodField::Name});
        return;
    }
    // A form can have text elsewhere and still a blank name, which isEmptyForm does not catch.
    if (text::isBlank(typed.name)) {
        refuse({QStringLiteral("Food Name is required"), FoodField::Name});
        return;
    }
    const QString name = typed.name.trimmed();
    // No is the default answer; unless ask returns true, nothing is removed.
    if (!m_context->messages().ask(
            QStringLiteral(" You are about to delete ") + name + QStringLiteral(" permanently.") +
                QStringLiteral(" Are you sure you want to do this?"),
            MessageIcon::Exclamation, MessageAnswer::No, QStringLiteral("Deleting Food")))
        return;
    // Deletion goes by the trimmed typed name, not m_selectedFood, so editing the name box changes
    // which food is removed.
    if (auto removed = FoodStore(m_context->database()).removeFirst(name); !removed) {
        critical(removed.error());
        return;
    }
    clearForm();
    emit dictionaryChanged();
}

void FoodEditorTab::clearFormCommand()
{
    if (!m_context)
        return;
    // Only the text boxes and ticks count here, so a form holding just a category is refused as
    // empty too.
    if (FoodEditorChecks::isNothingToClear(form())) {
        refuse({QStringLiteral("You cannot leave all fields empty"), FoodField::Name});
        return;
    }
    clearForm();
    // Create New also emits dictionaryChanged, so the food lists are refilled here as after a
    // write.
    emit dictionaryChanged();
}
