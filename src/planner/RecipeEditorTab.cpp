/*
 * Runs a recipe-editing page made of a list of stored recipe names, a form of thirteen text boxes,
 * and buttons to start a new recipe, add, update and delete. The list is read on the first show
 * after load() hands over the AppContext, and it is read again after each change that succeeds.
 * Picking a name loads that recipe into the form and records it in m_selectedRecipe, which is the
 * row an update rewrites. Each command reads the form into a RecipeForm and runs a
 * RecipeEditorChecks check. A refusal shows its message and focuses a box; otherwise the command
 * writes through a fresh RecipeStore, and store errors are shown as critical messages.
 */
#include "planner/RecipeEditorTab.h"

#include "ui_RecipeEditorTab.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "core/Messages.h"
#include "core/TextRules.h"
#include "data/RecipeStore.h"
#include "planner/PlannerLists.h"

RecipeEditorTab::RecipeEditorTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::RecipeEditorTab>())
{
    // setupUi creates every widget the connections below refer to, so it must run first.
    m_ui->setupUi(this);
    connect(m_ui->List_AllRecipe, &QListWidget::itemClicked, this,
            &RecipeEditorTab::showPickedRecipe);
    // itemActivated also loads the recipe, so keyboard activation works as well as a mouse click.
    connect(m_ui->List_AllRecipe, &QListWidget::itemActivated, this,
            &RecipeEditorTab::showPickedRecipe);
    // Any change to the name box, including one made by show() or clearForm(), disables the
    // new-recipe button. Only picking, adding or updating a recipe enables it again.
    connect(m_ui->txtRecipename, &QLineEdit::textChanged, this,
            [this] { m_ui->cmdAdd_NewRecipe->setEnabled(false); });
    connect(m_ui->cmdAdd_NewRecipe, &QPushButton::clicked, this,
            &RecipeEditorTab::clearFormCommand);
    connect(m_ui->cmdRecipeAdd, &QPushButton::clicked, this, &RecipeEditorTab::addRecipe);
    connect(m_ui->cmdUpdateRecipe, &QPushButton::clicked, this, &RecipeEditorTab::updateRecipe);
    connect(m_ui->cmdDeleteRecipe, &QPushButton::clicked, this, &RecipeEditorTab::deleteRecipe);
    for (QPushButton* button :
         {m_ui->cmdAdd_NewRecipe, m_ui->cmdRecipeAdd, m_ui->cmdUpdateRecipe, m_ui->cmdDeleteRecipe})
        ActivationFilter::clickOnEnter(button);
}

RecipeEditorTab::~RecipeEditorTab() = default;

// Clearing the flag makes the next showEvent read the list from this context's database, even if
// the tab was filled before.
void RecipeEditorTab::load(AppContext& context)
{
    m_context = &context;
    m_listFilled = false;
}

void RecipeEditorTab::showEvent(QShowEvent* event)
{
    // Before load() there is no context, and showing the tab reads nothing.
    if (!m_listFilled && m_context)
        fillList();
    QWidget::showEvent(event);
}

void RecipeEditorTab::fillList()
{
    // The flag is set before the read, so a read that fails is not retried on every later show.
    m_listFilled = true;
    // A list that cannot be read stays empty.
    const auto names = RecipeStore(m_context->database()).names();
    PlannerLists::fill(m_ui->List_AllRecipe, names.valueOr({}));
}

RecipeForm RecipeEditorTab::form() const
{
    RecipeForm f;
    f.name = m_ui->txtRecipename->text();
    f.ingredients = m_ui->txtRecipeingredients->toPlainText();
    f.directions = m_ui->txtRecipedirections->toPlainText();
    f.servings = m_ui->Textservings->text();
    f.calories = m_ui->Textcalories->text();
    f.protein = m_ui->Textprotein->text();
    f.fat = m_ui->Textfat->text();
    f.carbs = m_ui->Textcarbs->text();
    f.fibre = m_ui->Textfibre->text();
    f.cholesterol = m_ui->Textcholesterol->text();
    f.sodium = m_ui->Textsodium->text();
    f.potassium = m_ui->Textpotasium->text();
    f.description = m_ui->txtRecipedescription->toPlainText();
    return f;
}

Recipe RecipeEditorTab::recipeOf(const RecipeForm& f)
{
    // Recipe is built by position: calories come before servings here, unlike in the form, so this
    // order must follow Recipe's members. Every field is trimmed, so " 250 " is stored as "250".
    return Recipe{f.name.trimmed(),        f.ingredients.trimmed(), f.directions.trimmed(),
                  f.calories.trimmed(),    f.servings.trimmed(),    f.protein.trimmed(),
                  f.fat.trimmed(),         f.carbs.trimmed(),       f.fibre.trimmed(),
                  f.cholesterol.trimmed(), f.sodium.trimmed(),      f.potassium.trimmed(),
                  f.description.trimmed()};
}

void RecipeEditorTab::show(const Recipe& r)
{
    m_ui->txtRecipename->setText(r.name);
    m_ui->txtRecipeingredients->setPlainText(r.ingredients);
    m_ui->txtRecipedirections->setPlainText(r.directions);
    m_ui->Textcalories->setText(r.calories);
    m_ui->Textservings->setText(r.serving);
    m_ui->Textprotein->setText(r.protein);
    m_ui->Textfat->setText(r.fat);
    m_ui->Textcarbs->setText(r.carbohydrate);
    m_ui->Textfibre->setText(r.fibre);
    m_ui->Textcholesterol->setText(r.cholesterol);
    m_ui->Textsodium->setText(r.sodium);
    m_ui->Textpotasium->setText(r.potassium);
    m_ui->txtRecipedescription->setPlainText(r.description);
}

void RecipeEditorTab::clearForm()
{
    // A default Recipe empties every box. Setting the name box emits textChanged, which disables
    // the new-recipe button.
    show(Recipe{});
}

QWidget* RecipeEditorTab::box(RecipeField field) const
{
    switch (field) {
    case RecipeField::Name:
        return m_ui->txtRecipename;
    case RecipeField::Ingredients:
        return m_ui->txtRecipeingredients;
    case RecipeField::Directions:
        return m_ui->txtRecipedirections;
    case RecipeField::Servings:
        return m_ui->Textservings;
    case RecipeField::Calories:
        return m_ui->Textcalories;
    case RecipeField::Protein:
        return m_ui->Textprotein;
    case RecipeField::Fat:
        return m_ui->Textfat;
    case RecipeField::Carbs:
        return m_ui->Textcarbs;
    case RecipeField::Fibre:
        return m_ui->Textfibre;
    case RecipeField::Cholesterol:
        return m_ui->Textcholesterol;
    case RecipeField::Sodium:
        return m_ui->Textsodium;
    case RecipeField::Potassium:
        return m_ui->Textpotasium;
    case RecipeField::Description:
        return m_ui->txtRecipedescription;
    }
    // Reached only for a value outside the listed enumerators; the name box is the fallback.
    return m_ui->txtRecipename;
}

void RecipeEditorTab::exclaim(const QString& text)
{
    m_context->messages().inform(text, MessageIcon::Exclamation);
}

void RecipeEditorTab::refuse(const RecipeRefusal& refusal)
{
    // The message is always shown. With no focus field, the refusal ends there.
    exclaim(refusal.message);
    if (!refusal.focus)
        return;
    // clearBox empties the name box, whichever field then takes the focus.
    if (refusal.clearBox)
        m_ui->txtRecipename->clear();
    QWidget* target = box(*refusal.focus);
    target->update();
    target->setFocus();
}

void RecipeEditorTab::showPickedRecipe()
{
    if (!m_context)
        return;
    // The list's current item is used, which a click or an activation has just set.
    const QListWidgetItem* item = m_ui->List_AllRecipe->currentItem();
    if (!item)
        return;
    // The form is emptied first, so a recipe that cannot be found or read leaves blank boxes
    // rather than the previous recipe.
    clearForm();
    m_selectedRecipe = item->text().trimmed();
    // A recipe that cannot be read leaves the form empty.
    const auto recipe = RecipeStore(m_context->database()).find(m_selectedRecipe);
    // Both the read and the lookup must succeed: the outer result holds the error, and the inner
    // value is empty when no recipe has that name.
    if (recipe && recipe.value())
        show(*recipe.value());
    // This comes after show(), because filling the name box just disabled the button.
    m_ui->cmdAdd_NewRecipe->setEnabled(true);
}

void RecipeEditorTab::addRecipe()
{
    if (!m_context)
        return;
    const RecipeForm typed = form();
    RecipeStore store(m_context->database());
    // A name of blanks names no recipe, not even a '' stored before: the checks
    // below ask for a name.
    if (!text::isBlank(typed.name)) {
        const auto taken = store.nameTaken(typed.name.trimmed());
        if (!taken) {
            m_context->messages().inform(taken.error(), MessageIcon::Critical);
            return;
        }
        if (taken.value()) {
            exclaim(QStringLiteral("Sorry, '") + typed.name + QStringLiteral("' already exist"));
            return;
        }
    }
    if (auto refused = RecipeEditorChecks::checkAdd(typed)) {
        refuse(*refused);
        return;
    }
    // recipeOf trims the fields, so the stored name matches the one checked above.
    if (auto added = store.add(recipeOf(typed)); !added) {
        // Reported, never a success: the form keeps what was typed.
        m_context->messages().inform(added.error(), MessageIcon::Critical);
        return;
    }
    // The form is cleared before the button is enabled, because clearing the name box disables it.
    clearForm();
    fillList();
    m_context->messages().inform(QStringLiteral("You have successfully added '") + typed.name +
                                 QStringLiteral("' to your recipe list"));
    m_ui->cmdAdd_NewRecipe->setEnabled(true);
}

void RecipeEditorTab::updateRecipe()
{
    if (!m_context)
        return;
    const RecipeForm typed = form();
    // Unlike add, the form checks come before the name lookup.
    if (auto refused = RecipeEditorChecks::checkUpdate(typed)) {
        refuse(*refused);
        return;
    }
    // Names stay unique: every lookup takes the first recipe of a name.
    RecipeStore store(m_context->database());
    // The selected recipe's name is passed along with the new trimmed name.
    const auto taken = store.nameTaken(typed.name.trimmed(), m_selectedRecipe);
    if (!taken) {
        m_context->messages().inform(taken.error(), MessageIcon::Critical);
        return;
    }
    if (taken.value()) {
        refuse({QStringLiteral("Sorry, '") + typed.name + QStringLiteral("' already exist"),
                RecipeField::Name});
        return;
    }
    if (auto updated = store.update(m_selectedRecipe, recipeOf(typed)); !updated) {
        m_context->messages().inform(updated.error(), MessageIcon::Critical);
        return;
    }
    // After a rename, the selection follows the new name, so a second update changes the same row.
    m_selectedRecipe = typed.name.trimmed();
    fillList();
    m_ui->cmdAdd_NewRecipe->setEnabled(true);
}

void RecipeEditorTab::deleteRecipe()
{
    if (!m_context)
        return;
    const RecipeForm typed = form();
    const QString name = typed.name.trimmed();
    RecipeStore store(m_context->database());
    // An empty name skips the lookup and is left for checkDelete to refuse.
    if (!name.isEmpty()) {
        const auto found = store.find(name);
        if (!found) {
            m_context->messages().inform(found.error(), MessageIcon::Critical);
            return;
        }
        if (!found.value()) {
            refuse({QStringLiteral("Sorry, '") + typed.name +
                        QStringLiteral("' does not exist, therefore you cannot delete it"),
                    RecipeField::Name});
            return;
        }
    }
    if (auto refused = RecipeEditorChecks::checkDelete(typed)) {
        refuse(*refused);
        return;
    }
    // The question defaults to No; any answer other than a confirmation leaves the recipe in
    // place.
    if (!m_context->messages().ask(
            QStringLiteral(" You are about to delete '") + name + QStringLiteral("' permanently.") +
                QStringLiteral(" Are you sure you want to do this?"),
            MessageIcon::Exclamation, MessageAnswer::No, QStringLiteral("Deleting Recipe")))
        return;
    // Only the first recipe stored under the trimmed name is removed.
    if (auto removed = store.removeFirst(name); !removed) {
        m_context->messages().inform(removed.error(), MessageIcon::Critical);
        return;
    }
    clearForm();
    fillList();
}

void RecipeEditorTab::clearFormCommand()
{
    if (!m_context)
        return;
    // checkClear sees the form as it stands and may refuse to clear it.
    if (auto refused = RecipeEditorChecks::checkClear(form())) {
        refuse(*refused);
        return;
    }
    // The recipe shown before stays the one an update changes.
    clearForm();
    fillList();
}
