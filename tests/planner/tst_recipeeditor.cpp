/*
 * Drives the planner's recipe tab through its real widgets to check the editor's rules for adding,
 * updating, deleting and clearing recipes. Each test builds an Editor, which seeds two recipes
 * into a fresh program folder, opens the planner on the recipe tab, activates the window and
 * empties the message log. So every test starts from the same two rows and no messages. Tests type
 * into boxes found by object name and press buttons. They then compare the recorded messages,
 * icons and focus with the rules, and read the recipes table directly to see what was stored.
 * Confirmation questions are answered by queueing an answer before the button is pressed.
 */
#include "EditorDriver.h"
#include "PlannerFixture.h"

#include "data/RecipeStore.h"

#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QtTest>

using EditorDriver::type;

namespace {

// The thirteen boxes of a whole recipe, in tab order.
const QList<QPair<QString, QString>> crepes{{"txtRecipename", "Crepes"},
                                            {"txtRecipeingredients", "Flour, eggs, milk"},
                                            {"txtRecipedirections", "Whisk and fry thin."},
                                            {"Textservings", "4"},
                                            {"Textcalories", "220"},
                                            {"Textprotein", "8"},
                                            {"Textfat", "9"},
                                            {"Textcarbs", "25"},
                                            {"Textfibre", "1"},
                                            {"Textcholesterol", "95"},
                                            {"Textsodium", "180"},
                                            {"Textpotasium", "150"},
                                            {"txtRecipedescription", "Thin pancakes"}};

// The planner open on the recipe tab over two recipes, the window active.
struct Editor {
    // Owns the application, its program folder and database, the planner window and the message
    // recorder the checks read.
    PlannerFixture f;

    // The rows are inserted before open(), so the recipe list holds them when the tab is shown.
    // Seeding or activation failures only warn here, and later comparisons against seeded then
    // fail. Clearing the messages last keeps anything shown while opening out of the checks.
    Editor()
    {
        const bool seeded = f.app().folder().exec(
            "INSERT INTO recipes (name, ingredients, Directions, Description, serving, calories, "
            "protein, fat, Carbohydrate, fibre, cholesterol, sodium, potasium) VALUES "
            "('Pancakes', 'Flour, milk, eggs', 'Mix and fry.', 'Breakfast', '4', '250', '7', "
            "'8', '35', '1', '60', '300', '120'),"
            "('apple crumble', 'Apples, oats', 'Bake.', 'Dessert', '6', '310', '3', '12', '48', "
            "'4', '20', '90', '200')");
        if (!seeded)
            qWarning("recipes not seeded");
        f.open();
        f.chooseTab(frmAllShed::RecipeEditor);
        if (!EditorDriver::activate(f.planner()))
            qWarning("planner not active");
        f.messages().clear();
    }

    QWidget* box(const QString& name) { return f.control<QWidget>(name); }
    // Multi-line boxes are QPlainTextEdit and are read with toPlainText; every other box is read
    // through the fixture's line edit lookup.
    QString text(const QString& name)
    {
        if (auto* plain = f.control<QPlainTextEdit>(name))
            return plain->toPlainText();
        return f.edit(name)->text();
    }
    // Types each pair in list order, which for crepes is the form's tab order.
    void fill(const QList<QPair<QString, QString>>& boxes)
    {
        for (const auto& [name, value] : boxes)
            type(box(name), value);
    }
    void press(const char* button) { QTest::mouseClick(f.button(button), Qt::LeftButton); }
    // The list as shown; the tests expect it sorted ignoring case, so "apple crumble" comes before
    // "Pancakes".
    QStringList listed() { return PlannerFixture::lines(f.list("List_AllRecipe")); }
    // Clicking the line loads that recipe into the form. If the name is not listed, QVERIFY
    // records the failure and returns only from this helper.
    void showRecipe(const QString& name)
    {
        const int row = static_cast<int>(listed().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        PlannerFixture::clickLine(f.list("List_AllRecipe"), row);
    }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Reads names in rowid order, which is insertion order. An update that keeps its row therefore
    // keeps its place (Crepes first after replacing Pancakes), while an add appends.
    QStringList names()
    {
        QSqlQuery q(f.app().database().connection());
        QStringList out;
        q.exec(QStringLiteral("SELECT name FROM recipes ORDER BY rowid"));
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // A failed lookup and a missing recipe both come back as nullopt.
    std::optional<Recipe> stored(const QString& name)
    {
        return RecipeStore(f.app().database()).find(name).valueOr(std::nullopt);
    }
};

// Names in rowid order right after an Editor is built; tests compare against it to show that
// nothing was written.
const QStringList seeded{"Pancakes", "apple crumble"};

} // namespace

class RecipeEditorTest final : public QObject {
    Q_OBJECT

private slots:
    void listAndButtons();
    void checks_data();
    void checks();
    void addStoresEmptyNumbersAsEmptyText();
    void quotedNameAllTheWay();
    void updateAfterClearingChangesTheShownRecipe();
    void renameOntoAnotherRecipeIsRefused();
    void deleteChecksAndAsks();
    void blankNameBesideAStoredEmptyName_data();
    void blankNameBesideAStoredEmptyName();
    void clearing();
    void failingStoreKeepsTheForm();
};

// Checks the captions first. Then typing a name disables Create New Recipe, and showing a stored
// recipe enables it again and fills every box from the stored row.
void RecipeEditorTest::listAndButtons()
{
    Editor e;
    QCOMPARE(e.listed(), (QStringList{"apple crumble", "Pancakes"}));
    QCOMPARE(e.f.labelText("lblAllRecipe"), QStringLiteral("List of All Recipe"));
    QStringList captions;
    for (const char* b : {"cmdAdd_NewRecipe", "cmdRecipeAdd", "cmdUpdateRecipe", "cmdDeleteRecipe"})
        captions << e.f.button(b)->text();
    QCOMPARE(captions, (QStringList{"Create New Recipe", "Add", "Update", "Delete"}));

    type(e.box("txtRecipename"), "x");
    QVERIFY(!e.f.button("cmdAdd_NewRecipe")->isEnabled());
    e.showRecipe("Pancakes");
    QVERIFY(e.f.button("cmdAdd_NewRecipe")->isEnabled());
    QCOMPARE(e.text("txtRecipename"), QStringLiteral("Pancakes"));
    QCOMPARE(e.text("txtRecipedirections"), QStringLiteral("Mix and fry."));
    QCOMPARE(e.text("Textservings"), QStringLiteral("4"));
    QCOMPARE(e.text("Textpotasium"), QStringLiteral("120"));
    QCOMPARE(e.text("txtRecipedescription"), QStringLiteral("Breakfast"));
}

// Each row fills the whole crepes form, retypes one box with value, then presses Add, or Update
// with Pancakes shown. message is the single message expected (empty means none), and focus is the
// widget expected to hold focus afterwards (empty means unchecked). Several messages end with a
// blank, and the number messages differ in their example: "10, 41" for servings and calories on
// add, "0, 41" elsewhere.
void RecipeEditorTest::checks_data()
{
    QTest::addColumn<QString>("command"); // add, or update of Pancakes
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    const QString added("You have successfully added '%1' to your recipe list");
    // The taken-name check ignores case and the leading blank, but the message quotes the name as
    // typed.
    QTest::newRow("add: name taken") << "add"
                                     << "txtRecipename"
                                     << " pancakes"
                                     << "Sorry, ' pancakes' already exist"
                                     << "";
    // Blanks are no text: stored trimmed, they would be ''.
    QTest::newRow("add: name of blanks") << "add"
                                         << "txtRecipename"
                                         << "   "
                                         << "You must enter the recipe name"
                                         << "";
    QTest::newRow("add: directions of blanks")
        << "add"
        << "txtRecipedirections"
        << "   "
        << "You must enter the directions or instructions to prepare 'Crepes' "
        << "txtRecipedirections";
    QTest::newRow("add: description of blanks")
        << "add"
        << "txtRecipedescription"
        << "  "
        << "You must enter the description for 'Crepes' in the 'Description of Recipe:' field"
        << "txtRecipedescription";
    QTest::newRow("update: name of blanks") << "update"
                                            << "txtRecipename"
                                            << "   "
                                            << "You must enter the recipe name"
                                            << "txtRecipename";
    QTest::newRow("update: directions of blanks")
        << "update"
        << "txtRecipedirections"
        << " "
        << "You must enter the directions or instructions to prepare 'Crepes' "
        << "txtRecipedirections";
    // Servings refuses letters and either sign, as the -2 and +2 rows show, but 2.5 is accepted
    // and stored as typed.
    QTest::newRow("add: servings x")
        << "add"
        << "Textservings"
        << "x"
        << "You must enter a number for the 'Servings' field. Example 10, 41, etc"
        << "Textservings";
    QTest::newRow("add: calories x")
        << "add"
        << "Textcalories"
        << "x"
        << "You must enter a number for the 'Calories' field. Example 10, 41, etc"
        << "Textcalories";
    QTest::newRow("add: servings -2")
        << "add"
        << "Textservings"
        << "-2"
        << "You must enter a number for the 'Servings' field. Example 10, 41, etc"
        << "Textservings";
    QTest::newRow("add: servings +2")
        << "add"
        << "Textservings"
        << "+2"
        << "You must enter a number for the 'Servings' field. Example 10, 41, etc"
        << "Textservings";
    QTest::newRow("add: servings 2.5") << "add"
                                       << "Textservings"
                                       << "2.5" << added.arg("Crepes") << "";
    // A refused protein box keeps no focus of its own: the button pressed keeps it.
    QTest::newRow("add: protein x")
        << "add"
        << "Textprotein"
        << "x"
        << "You must enter a number for the 'Protein' field. Example 0, 41, etc"
        << "cmdRecipeAdd";
    QTest::newRow("add: no directions")
        << "add"
        << "txtRecipedirections"
        << ""
        << "You must enter the directions or instructions to prepare 'Crepes' "
        << "txtRecipedirections";
    // 49 characters is the longest accepted name; 50 is refused with "too long", and checks then
    // expects the name box cleared.
    QTest::newRow("add: name of 49")
        << "add"
        << "txtRecipename" << QString(49, u'r') << added.arg(QString(49, u'r')) << "";
    QTest::newRow("add: name of 50")
        << "add"
        << "txtRecipename" << QString(50, u'r') << "Recipe Name is too long"
        << "txtRecipename";
    // On update, an empty calories or protein box gets the "left blank or alphabets" message
    // rather than the "must enter a number" one.
    QTest::newRow("update: calories empty")
        << "update"
        << "Textcalories"
        << ""
        << "You either left 'Calorie' blank or you've entered alphabets such as 'abc' "
        << "Textcalories";
    QTest::newRow("update: protein empty")
        << "update"
        << "Textprotein"
        << ""
        << "You either left 'Protein' field blank or you've entered alphabets such as 'abc' "
        << "Textprotein";
    QTest::newRow("update: potassium abc")
        << "update"
        << "Textpotasium"
        << "abc"
        << "You must enter a number for the 'Potassium' field. Example 0, 41, etc"
        << "Textpotasium";
    QTest::newRow("update: servings empty")
        << "update"
        << "Textservings"
        << ""
        << "You must enter a number for the 'Servings' field. Example 0, 41, etc"
        << "Textservings";
    QTest::newRow("update: servings -2")
        << "update"
        << "Textservings"
        << "-2"
        << "You must enter a number for the 'Servings' field. Example 0, 41, etc"
        << "Textservings";
    // A successful update shows no message at all, unlike add, which confirms.
    QTest::newRow("update: servings 2.5") << "update"
                                          << "Textservings"
                                          << "2.5"
                                          << ""
                                          << "";
    QTest::newRow("update: no description")
        << "update"
        << "txtRecipedescription"
        << ""
        << "You must enter the description for 'Crepes' in the 'Description of Recipe:' field"
        << "txtRecipedescription";
    QTest::newRow("update: name of 50")
        << "update"
        << "txtRecipename" << QString(50, u'r') << "Recipe Name is too long"
        << "txtRecipename";
}

// Runs one row. A refused row must leave the table as seeded, end with an Exclamation message and
// keep the form, except a 50-character name, which is cleared. A stored row is looked up by the
// retyped name, or by Crepes.
void RecipeEditorTest::checks()
{
    QFETCH(QString, command);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Editor e;
    const bool update = command == QLatin1String("update");
    if (update)
        e.showRecipe("Pancakes");
    e.fill(crepes);
    type(e.box(box), value);
    e.press(update ? "cmdUpdateRecipe" : "cmdRecipeAdd");

    // A row expects exactly one message or none; a second message fails the comparison even if the
    // first matches.
    QCOMPARE(e.f.messages().texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!focus.isEmpty())
        QCOMPARE(e.focused(), e.box(focus));
    // A row counts as stored when no message was shown (update success) or the add success message
    // was shown.
    const bool stored = message.isEmpty() || message.startsWith("You have successfully");
    if (!stored) {
        QCOMPARE(e.names(), seeded);
        QCOMPARE(e.f.messages().last().icon, MessageIcon::Exclamation);
        QCOMPARE(e.text(box), value.size() == 50 ? QString() : value);
        QCOMPARE(e.text("txtRecipeingredients"), QStringLiteral("Flour, eggs, milk"));
        return;
    }
    const QString name = box == QLatin1String("txtRecipename") ? value : QStringLiteral("Crepes");
    const auto recipe = e.stored(name);
    QVERIFY(recipe);
    QCOMPARE(recipe->serving, box == QLatin1String("Textservings") ? value : QStringLiteral("4"));
    QCOMPARE(recipe->directions, QStringLiteral("Whisk and fry thin."));
    QVERIFY(e.listed().contains(name));
    // An update rewrites Pancakes in place and keeps the form showing the new name. An add appends
    // a row and clears the form. Create New Recipe ends enabled either way.
    if (update) {
        QCOMPARE(e.names(), (QStringList{"Crepes", "apple crumble"}));
        QCOMPARE(e.text("txtRecipename"), QStringLiteral("Crepes"));
        QVERIFY(e.f.button("cmdAdd_NewRecipe")->isEnabled());
    } else {
        QCOMPARE(e.names(), seeded + QStringList{name});
        QCOMPARE(e.text("txtRecipename"), QString());
        QCOMPARE(e.text("txtRecipedescription"), QString());
        QVERIFY(e.f.button("cmdAdd_NewRecipe")->isEnabled());
    }
}

// Only name, ingredients, directions and description are filled. The empty number boxes must be
// stored as empty text, not NULL, which the protein IS NOT NULL condition also checks.
void RecipeEditorTest::addStoresEmptyNumbersAsEmptyText()
{
    Editor e;
    e.fill(crepes.mid(0, 3));
    type(e.box("txtRecipedescription"), "Thin pancakes");
    e.press("cmdRecipeAdd");
    QCOMPARE(e.f.messages().texts(),
             QStringList{"You have successfully added 'Crepes' to your recipe list"});
    QSqlQuery q(e.f.app().database().connection());
    QVERIFY(q.exec("SELECT COUNT(*) FROM recipes WHERE name = 'Crepes' AND serving = '' AND "
                   "calories = '' AND potasium = '' AND protein IS NOT NULL"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

// The apostrophe must survive every step: add message, list, lookup, reloading the form, update,
// the delete question and the delete itself.
void RecipeEditorTest::quotedNameAllTheWay()
{
    Editor e;
    e.fill(crepes);
    type(e.box("txtRecipename"), "O'Brien Stew");
    e.press("cmdRecipeAdd");
    QCOMPARE(e.f.messages().texts(),
             QStringList{"You have successfully added 'O'Brien Stew' to your recipe list"});
    QCOMPARE(e.listed(), (QStringList{"apple crumble", "O'Brien Stew", "Pancakes"}));
    QCOMPARE(e.stored("O'Brien Stew")->name, QStringLiteral("O'Brien Stew"));

    e.showRecipe("O'Brien Stew");
    QCOMPARE(e.text("txtRecipename"), QStringLiteral("O'Brien Stew"));
    type(e.box("Textcalories"), "400");
    e.press("cmdUpdateRecipe");
    // The update must show exactly one message; its text is not checked here.
    QCOMPARE(e.f.messages().shown().size(), 1);
    QCOMPARE(e.stored("O'Brien Stew")->calories, QStringLiteral("400"));

    // The answer is queued before the press, so the question the delete asks receives Yes at once.
    e.f.messages().queueAnswer(MessageAnswer::Yes);
    e.press("cmdDeleteRecipe");
    QCOMPARE(e.f.messages().last().text,
             QStringLiteral(" You are about to delete 'O'Brien Stew' permanently. Are you sure "
                            "you want to do this?"));
    QCOMPARE(e.names(), seeded);
    QCOMPARE(e.listed(), (QStringList{"apple crumble", "Pancakes"}));
    QCOMPARE(e.text("txtRecipename"), QString());
}

// Create New Recipe after showing Pancakes clears the form silently and disables itself. Update
// still targets Pancakes, so Crepes replaces it in place rather than being added.
void RecipeEditorTest::updateAfterClearingChangesTheShownRecipe()
{
    Editor e;
    e.showRecipe("Pancakes");
    e.press("cmdAdd_NewRecipe");
    QVERIFY(e.f.messages().shown().isEmpty());
    QCOMPARE(e.text("txtRecipename"), QString());
    QVERIFY(!e.f.button("cmdAdd_NewRecipe")->isEnabled());
    e.fill(crepes);
    e.f.button("cmdUpdateRecipe")->setFocus(Qt::TabFocusReason);
    // Return on the focused Update button must trigger it just as a click does.
    QTest::keyClick(e.focused(), Qt::Key_Return);
    QVERIFY(e.f.messages().shown().isEmpty());
    QCOMPARE(e.names(), (QStringList{"Crepes", "apple crumble"}));
    QCOMPARE(e.listed(), (QStringList{"apple crumble", "Crepes"}));
}

// Renaming onto another stored recipe's name, differing only in case, is refused with focus on the
// name box and apple crumble untouched.
void RecipeEditorTest::renameOntoAnotherRecipeIsRefused()
{
    Editor e;
    e.showRecipe("Pancakes");
    type(e.box("txtRecipename"), "Apple Crumble");
    e.press("cmdUpdateRecipe");
    QCOMPARE(e.f.messages().texts(), QStringList{"Sorry, 'Apple Crumble' already exist"});
    QCOMPARE(e.focused(), e.box("txtRecipename"));
    QCOMPARE(e.names(), seeded);
    QCOMPARE(e.stored("apple crumble")->calories, QStringLiteral("310"));

    // Its own name in capitals is fine.
    e.f.messages().clear();
    // Its own name in a new case is allowed, and the stored name takes the new capitals.
    type(e.box("txtRecipename"), "PANCAKES");
    e.press("cmdUpdateRecipe");
    QVERIFY(e.f.messages().shown().isEmpty());
    QCOMPARE(e.names(), (QStringList{"PANCAKES", "apple crumble"}));
}

// Walks the delete checks in order: an empty form, an unknown name, a blank name with another box
// filled, then a known recipe answered No and then Yes.
void RecipeEditorTest::deleteChecksAndAsks()
{
    Editor e;
    e.press("cmdDeleteRecipe");
    QCOMPARE(e.f.messages().texts(), QStringList{"You cannot delete empty fields"});

    e.f.messages().clear();
    type(e.box("txtRecipename"), "Waffles");
    e.press("cmdDeleteRecipe");
    QCOMPARE(e.f.messages().texts(),
             QStringList{"Sorry, 'Waffles' does not exist, therefore you cannot delete it"});
    QCOMPARE(e.focused(), e.box("txtRecipename"));

    e.f.messages().clear();
    type(e.box("txtRecipename"), "");
    type(e.box("Textfat"), "3");
    e.press("cmdDeleteRecipe");
    QCOMPARE(e.f.messages().texts(),
             QStringList{"Provide the name of the recipe you want to delete"});

    e.f.messages().clear();
    e.showRecipe("Pancakes");
    e.f.messages().queueAnswer(MessageAnswer::No);
    e.press("cmdDeleteRecipe");
    // The question must default to No, so pressing Return on it would keep the recipe.
    const Message question = e.f.messages().last();
    QCOMPARE(question.text, QStringLiteral(" You are about to delete 'Pancakes' permanently. Are "
                                           "you sure you want to do this?"));
    QCOMPARE(question.title, QStringLiteral("Deleting Recipe"));
    QCOMPARE(question.icon, MessageIcon::Exclamation);
    QCOMPARE(question.defaultAnswer, MessageAnswer::No);
    QCOMPARE(e.names(), seeded);

    // After a confirmed delete, the row, the list line and the form are all cleared.
    e.f.messages().queueAnswer(MessageAnswer::Yes);
    e.press("cmdDeleteRecipe");
    QCOMPARE(e.names(), QStringList{"apple crumble"});
    QCOMPARE(e.listed(), QStringList{"apple crumble"});
    QCOMPARE(e.text("Textservings"), QString());
}

void RecipeEditorTest::clearing()
{
    Editor e;
    // The seven number boxes after calories are not looked at.
    type(e.box("Textfat"), "3");
    // With only fat filled, Create New Recipe warns, moves focus to the name box and keeps what
    // was typed.
    e.press("cmdAdd_NewRecipe");
    QCOMPARE(e.f.messages().texts(), QStringList{"Please fill out the form"});
    QCOMPARE(e.focused(), e.box("txtRecipename"));
    QCOMPARE(e.text("Textfat"), QStringLiteral("3"));

    e.f.messages().clear();
    // With description filled, the same button clears every box silently, fat included.
    type(e.box("txtRecipedescription"), "x");
    e.press("cmdAdd_NewRecipe");
    QVERIFY(e.f.messages().shown().isEmpty());
    QCOMPARE(e.text("Textfat"), QString());
    QCOMPARE(e.text("txtRecipedescription"), QString());
}

// The trigger aborts every insert into recipes. Add must show one Critical message carrying the
// database's error text, keep all thirteen boxes exactly as typed and leave the table as seeded.
void RecipeEditorTest::failingStoreKeepsTheForm()
{
    Editor e;
    QVERIFY(e.f.app().folder().exec("CREATE TRIGGER refuse BEFORE INSERT ON recipes BEGIN "
                                    "SELECT RAISE(ABORT, 'the disk is full'); END"));
    e.fill(crepes);
    e.press("cmdRecipeAdd");
    QCOMPARE(e.f.messages().shown().size(), 1);
    QVERIFY(e.f.messages().last().text.contains(QStringLiteral("the disk is full")));
    QCOMPARE(e.f.messages().last().icon, MessageIcon::Critical);
    for (const auto& [name, value] : crepes)
        QCOMPARE(e.text(name), value);
    QCOMPARE(e.names(), seeded);
}

// Pairs each button pressed with the only message expected when the name is blank.
void RecipeEditorTest::blankNameBesideAStoredEmptyName_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("add") << "cmdRecipeAdd"
                         << "You must enter the recipe name";
    QTest::newRow("delete") << "cmdDeleteRecipe"
                            << "Provide the name of the recipe you want to delete";
}

// A stored recipe named '' must not be matched by a name of blanks. Add must give the blank-name
// message, not the taken-name one, and delete must ask for a name instead of offering to delete
// that row.
void RecipeEditorTest::blankNameBesideAStoredEmptyName()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    Editor e;
    // A recipe named '' from an earlier build is never matched by blanks.
    QVERIFY(e.f.app().folder().exec("INSERT INTO recipes (name, ingredients) VALUES ('', 'x')"));
    const QStringList before = e.names();
    e.fill(crepes);
    type(e.box("txtRecipename"), "   ");
    // The pointer from qPrintable stays valid through the call, since its temporary lives to the
    // end of the full expression.
    e.press(qPrintable(command));
    QCOMPARE(e.f.messages().texts(), QStringList{message});
    QCOMPARE(e.f.messages().last().icon, MessageIcon::Exclamation);
    QCOMPARE(e.names(), before);
}

QTEST_MAIN(RecipeEditorTest)
#include "tst_recipeeditor.moc"
