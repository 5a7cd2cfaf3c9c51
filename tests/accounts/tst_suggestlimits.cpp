/*
 * Drives the three account windows with real key and mouse events to check the Suggest Limits
 * dialog from end to end. TestApp supplies the database, forms, session and message log;
 * openWindow shows a window, the fixture fills its form, and openSuggestion reaches the button by
 * tabbing from the carbohydrate box and pressing Enter. The dialog is found as a child of the
 * window. The tests check that Use These fills the four limit boxes without storing anything until
 * the account is saved, that every other way of closing leaves the boxes as typed, and that
 * problems, keyboard use, the account's own checks and accessible names all behave.
 */
#include "AccountFixture.h"
#include "accounts/SuggestLimitsDialog.h"
#include "app/MainProgram.h"
#include "core/Session.h"
#include "support/KeyTyping.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace fixture;

// "&Suggest Limits…" beside the limit boxes of the three account windows.
namespace {

// The boxes go calories, fat, protein, carbohydrate, so fat comes before protein here, unlike the
// protein, fat, carbohydrate order of Macros.
const QStringList limitBoxes{"txtCal", "txtFat", "txtProtein", "txtCarb"};

// Opens a window as its road does: the first-account window on its own, the
// account window with the main window's mode flag ("" new, "MainModify" change).
QWidget* openWindow(TestApp& app, const QString& window, const QString& flag)
{
    // The current user and MainProgram's mode flag are set before the account window itself is
    // shown.
    if (window == QLatin1String("AccountInfo")) {
        app.session().setCurrentUser(QStringLiteral("ann"));
        app.forms().show(QStringLiteral("MainProgram"));
        app.forms().find<MainProgram>(QStringLiteral("MainProgram"))->setModFlag(flag);
    }
    app.forms().show(window);
    QWidget* shown = app.forms().find(window);
    if (shown) {
        // The window is made active and awaited so that later focus and key events reach it.
        QApplication::setActiveWindow(shown);
        if (!QTest::qWaitForWindowActive(shown))
            qWarning("window not active");
    }
    return shown;
}

QStringList limits(TestApp& app, const QString& window)
{
    QStringList out;
    for (const QString& box : limitBoxes)
        out << text(app, window, box);
    return out;
}

// From the carbohydrate box, Tab to the button and Enter, as a person reaches it.
SuggestLimitsDialog* openSuggestion(TestApp& app, const QString& window)
{
    auto* carbs = app.control<QLineEdit>(window, QStringLiteral("txtCarb"));
    carbs->setFocus();
    // If the focus never arrives, Tab would start somewhere else, so the helper gives up and
    // returns null.
    if (!QTest::qWaitFor([carbs] { return carbs->hasFocus(); }))
        return nullptr;
    QTest::keyClick(carbs, Qt::Key_Tab);
    QWidget* button = QApplication::focusWidget();
    // The button must come right after txtCarb in tab order; anything else returns null and fails
    // the caller's QVERIFY(dialog).
    if (!button || button->objectName() != QLatin1String("cmdSuggestLimits"))
        return nullptr;
    QTest::keyClick(button, Qt::Key_Return);
    // The dialog is looked up as a child of the window, so it must be parented to it to be found.
    auto* dialog = app.forms().find(window)->findChild<SuggestLimitsDialog*>();
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

QString dialogLabel(SuggestLimitsDialog* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

void click(QWidget* widget)
{
    QVERIFY(widget);
    // A failing QVERIFY here returns only from this helper; the calling test keeps running.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void clickSave(TestApp& app, const QString& window)
{
    click(app.control<QPushButton>(window, QStringLiteral("btnCrtAccnt")));
}

// ann, a woman of 35, 140 lbs, 5 ft 6 in, who wants to tone, with a stored limit.
void addAnn(TestApp& app)
{
    // The stored 1800 lets the modify row prove that Use These alone does not overwrite the saved
    // limit.
    UserProfile ann = woman(QStringLiteral("ann"));
    ann.calorieLimit = QStringLiteral("1800");
    add(app, ann);
    QVERIFY(AccountStore(app.database()).markLastLogin(QStringLiteral("ann")).ok());
}

} // namespace

class SuggestLimitsTest final : public QObject {
    Q_OBJECT

private slots:
    void useTheseFillsTheFourBoxes_data();
    void useTheseFillsTheFourBoxes();
    void closingOtherwiseChangesNothing_data();
    void closingOtherwiseChangesNothing();
    void missingInputsAreNamedAndNothingSuggested();
    void activityLevelChosenWithTheKeys();
    void accountChecksKeepTheirOrder_data();
    void accountChecksKeepTheirOrder();
    void namedForScreenReaders();
};

void SuggestLimitsTest::useTheseFillsTheFourBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("calories"); // as the dialog shows it
    QTest::addColumn<QStringList>("boxes");

    // John (fillMan): 40, 180 lbs, 5 ft 10 in, General Health, sedentary:
    // 1,733 at rest × 1.2 = 2,079 kcal; protein 0.8 × 81.6 kg; fat 30 %; the rest.
    const QStringList john{"2079", "69", "65", "300"};
    QTest::newRow("first account") << "FirstAccountInfo"
                                   << ""
                                   << "2,079 kcal" << john;
    QTest::newRow("new account") << "AccountInfo"
                                 << ""
                                 << "2,079 kcal" << john;
    // ann: 35, 140 lbs, 5 ft 6 in, Tone (keeps the calories, 1.2 g protein per kg).
    QTest::newRow("modify account") << "AccountInfo" << Session::modifyMode() << "1,616 kcal"
                                    << QStringList{"1616", "54", "76", "206"};
}

void SuggestLimitsTest::useTheseFillsTheFourBoxes()
{
    QFETCH(QString, window);
    QFETCH(QString, flag);
    QFETCH(QString, calories);
    QFETCH(QStringList, boxes);
    TestApp app;
    // Only the first-account window runs with no accounts; the others get ann first.
    if (window != QLatin1String("FirstAccountInfo"))
        addAnn(app);
    const int accounts = count(app, "SELECT COUNT(*) FROM UserInfo");
    QVERIFY(openWindow(app, window, flag));
    // A new account starts empty and is filled as john; the modify window shows ann's stored
    // values.
    if (flag.isEmpty())
        fillMan(app, window, QStringLiteral("john"));

    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    // The dialog shows a thousands separator, while the boxes receive plain digits.
    QCOMPARE(dialogLabel(dialog, "lblSuggestedCalories"), calories);
    QVERIFY(dialogLabel(dialog, "lblFormula").contains(QStringLiteral("Mifflin–St Jeor")));
    click(dialog->findChild<QPushButton*>(QStringLiteral("cmdUseThese")));
    TestApp::settle();
    QVERIFY(!app.forms().find(window)->findChild<SuggestLimitsDialog*>());
    QCOMPARE(limits(app, window), boxes);

    // Nothing is written until the user saves.
    QCOMPARE(count(app, "SELECT COUNT(*) FROM UserInfo"), accounts);
    if (!flag.isEmpty())
        QCOMPARE(find(app, QStringLiteral("ann"))->calorieLimit, QStringLiteral("1800"));
    QVERIFY(app.messages().shown().isEmpty());

    clickSave(app, window);
    // Modify saves over ann; new and first accounts create john.
    const auto stored = find(app, flag.isEmpty() ? QStringLiteral("john") : QStringLiteral("ann"));
    QVERIFY(stored);
    QCOMPARE((QStringList{stored->calorieLimit, stored->fatLimit, stored->proteinLimit,
                          stored->carbsLimit}),
             boxes);
}

void SuggestLimitsTest::closingOtherwiseChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("frame's close button") << "close";
}

void SuggestLimitsTest::closingOtherwiseChangesNothing()
{
    QFETCH(QString, how);
    TestApp app;
    const QString window = QStringLiteral("FirstAccountInfo");
    QVERIFY(openWindow(app, window, QString()));
    fillMan(app, window, QStringLiteral("john"));
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtCal")), QStringLiteral("1234"));
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtFat")), QStringLiteral("50"));

    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    // A suggestion did exist, so unchanged boxes prove the close threw it away.
    QVERIFY(dialog->suggestion());
    if (how == QLatin1String("Cancel"))
        click(dialog->findChild<QPushButton*>(QStringLiteral("cmdSuggestCancel")));
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        dialog->close();
    TestApp::settle();
    QVERIFY(!app.forms().find(window)->findChild<SuggestLimitsDialog*>());
    QCOMPARE(limits(app, window), (QStringList{"1234", "50", "", ""}));
    QVERIFY(app.messages().shown().isEmpty());
}

void SuggestLimitsTest::missingInputsAreNamedAndNothingSuggested()
{
    TestApp app;
    const QString window = QStringLiteral("FirstAccountInfo");
    QVERIFY(openWindow(app, window, QString()));
    fillMan(app, window, QStringLiteral("john"));
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtAge")), QString());
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtWeight")), QStringLiteral("heavy"));
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtCal")), QStringLiteral("1234"));

    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    // With problems there is no suggestion, and the dialog says why instead of showing numbers.
    QVERIFY(!dialog->suggestion());
    QCOMPARE(dialogLabel(dialog, "lblSuggestProblems"),
             QStringLiteral("Nothing can be suggested until the form is mended:\n"
                            "Age: enter your age in years.\n"
                            "Weight: enter your weight as a number of pounds."));
    QCOMPARE(dialogLabel(dialog, "lblSuggestedCalories"), QString());
    auto* use = dialog->findChild<QPushButton*>(QStringLiteral("cmdUseThese"));
    QVERIFY(!use->isEnabled());
    // Clicking the disabled button does nothing; Escape then closes the dialog.
    click(use);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    TestApp::settle();
    // Only the typed 1234 remains; the other boxes stay empty.
    QCOMPARE(limits(app, window), (QStringList{"1234", "", "", ""}));
    QVERIFY(app.messages().shown().isEmpty());
}

void SuggestLimitsTest::activityLevelChosenWithTheKeys()
{
    TestApp app;
    const QString window = QStringLiteral("FirstAccountInfo");
    QVERIFY(openWindow(app, window, QString()));
    fillMan(app, window, QStringLiteral("john"));
    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    // The activity level has the focus; Down picks "Lightly active" (× 1.375).
    QWidget* activity = QApplication::focusWidget();
    // The activity list has the focus when the dialog opens, starting at Sedentary, so one Down
    // reaches the second level.
    QCOMPARE(activity->objectName(), QStringLiteral("cmbActivity"));
    QTest::keyClick(activity, Qt::Key_Down);
    QCOMPARE(dialogLabel(dialog, "lblSuggestedCalories"), QStringLiteral("2,383 kcal"));
    QVERIFY(dialogLabel(dialog, "lblFormula").contains(QStringLiteral("× 1.375 (lightly active)")));
    // Tab to "Use These" and Enter.
    QTest::keyClick(activity, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdUseThese"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    TestApp::settle();
    // Fat is 2383 × 0.3 ÷ 9 ≈ 79 g; protein stays 65 g because it depends only on weight;
    // carbohydrate takes the rest.
    QCOMPARE(limits(app, window), (QStringList{"2383", "79", "65", "353"}));
}

void SuggestLimitsTest::accountChecksKeepTheirOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("calorieCheck");

    // The two windows word the first-name check differently but share the calorie check.
    QTest::newRow("first account") << "FirstAccountInfo"
                                   << "You must enter your First Name"
                                   << "You must enter a valid numeric value for your calorie limit";
    QTest::newRow("new account") << "AccountInfo"
                                 << "You have entered an invalid first name"
                                 << "You must enter a valid numeric value for your calorie limit";
}

void SuggestLimitsTest::accountChecksKeepTheirOrder()
{
    QFETCH(QString, window);
    QFETCH(QString, firstName);
    QFETCH(QString, calorieCheck);
    TestApp app;
    if (window != QLatin1String("FirstAccountInfo"))
        addAnn(app);
    const int accounts = count(app, "SELECT COUNT(*) FROM UserInfo");
    QVERIFY(openWindow(app, window, QString()));
    fillMan(app, window, QStringLiteral("john"));
    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    click(dialog->findChild<QPushButton*>(QStringLiteral("cmdUseThese")));
    TestApp::settle();

    // Filled limits change nothing of the checks before them...
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtFname")), QString());
    clickSave(app, window);
    // The empty first name is reported first, even though the limits were filled by the dialog.
    QCOMPARE(app.messages().last().text, firstName);
    QCOMPARE(app.messages().last().icon, MessageIcon::Exclamation);
    // ...and a suggested limit the user then mistypes meets the account's own check.
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtFname")), QStringLiteral("John"));
    // A calorie box holding "20x9" is not numeric, so the account refuses it as it would any
    // mistyped value.
    typeInto(app.control<QLineEdit>(window, QStringLiteral("txtCal")), QStringLiteral("20x9"));
    clickSave(app, window);
    QCOMPARE(app.messages().last().text, calorieCheck);
    // Exactly two messages in the whole test, so opening and using the dialog showed none.
    QCOMPARE(app.messages().shown().size(), 2);
    // Neither failed save wrote an account.
    QCOMPARE(count(app, "SELECT COUNT(*) FROM UserInfo"), accounts);
}

void SuggestLimitsTest::namedForScreenReaders()
{
    TestApp app;
    const QString window = QStringLiteral("FirstAccountInfo");
    QVERIFY(openWindow(app, window, QString()));
    fillMan(app, window, QStringLiteral("john"));
    auto* suggest = app.control<QPushButton>(window, QStringLiteral("cmdSuggestLimits"));
    QCOMPARE(suggest->text(), QStringLiteral("&Suggest Limits…"));
    SuggestLimitsDialog* dialog = openSuggestion(app, window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Suggest Limits"));
    // Every dialog button needs an object name and an accessible name that contains its caption
    // without the & mnemonic mark.
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        QVERIFY(!button->objectName().isEmpty());
        const QString caption = button->text().remove(u'&');
        QVERIFY2(QAccessible::queryAccessibleInterface(button)
                     ->text(QAccessible::Name)
                     .contains(caption),
                 qPrintable(caption));
    }
    // (On Linux a drop-down reports its current item as its name; the name set
    // is what other platforms read.)
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("cmbActivity"))->accessibleName(),
             QStringLiteral("Activity level"));
    // A value keeps its text as its name; what it is goes into the description.
    auto* calories = dialog->findChild<QLabel*>(QStringLiteral("lblSuggestedCalories"));
    QCOMPARE(QAccessible::queryAccessibleInterface(calories)->text(QAccessible::Name),
             calories->text());
    QCOMPARE(calories->accessibleDescription(), QStringLiteral("Calories"));
}

// The widgets here need a full QApplication, unlike the GUI-less arithmetic tests.
QTEST_MAIN(SuggestLimitsTest)
#include "tst_suggestlimits.moc"
