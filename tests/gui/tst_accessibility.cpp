// What a screen reader or a keyboard user meets in every window the registry
// knows: names that say what is shown, captions in the names of what can be
// pressed, pictures that take the focus, and Enter on a focused button.
#include "app/SvgPicture.h"
#include "data/AccountStore.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QtTest>

#include <functional>

namespace {

// The planner's tab whose choosing opens the reports window in its place; that
// window is checked under its own name.
constexpr int plannerReportsTab = 3;

QString plain(const QString& text)
{
    const QString flat =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return flat.simplified();
}

// A caption as it is read: without the mnemonic "&" ("&&" is a drawn "&").
QString caption(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                out += u'&';
            ++i;
            if (i >= text.size())
                break;
        }
        out += text.at(i);
    }
    return out.simplified();
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

bool contains(const QString& name, const QString& shown)
{
    return name.simplified().contains(shown, Qt::CaseInsensitive);
}

QString where(const QString& window, const QObject* object)
{
    return QStringLiteral("window %1, %2 \"%3\"")
        .arg(window, QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// Every fault of one window, one line each.
QStringList faultsOf(const QString& window, QWidget* root)
{
    QStringList faults;
    const auto buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        const QString shown = caption(button->text());
        if (shown.isEmpty())
            continue;
        const QString name = accessibleName(button);
        if (!contains(name, shown))
            faults << QStringLiteral("%1: caption \"%2\" missing from its accessible name \"%3\"")
                          .arg(where(window, button), shown, name);
    }
    const auto labels = root->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // A label that draws a picture is a picture: its name says what it shows.
        if (!label->pixmap().isNull() || label->movie())
            continue;
        // With a buddy the "&" marks the buddy's key and is drawn as an underline.
        const QString shown = label->buddy() ? caption(plain(label->text())) : plain(label->text());
        const QString name = accessibleName(label);
        if (!label->accessibleName().isEmpty() && shown.isEmpty())
            faults << QStringLiteral("%1: accessible name \"%2\" would hide the value it shows")
                          .arg(where(window, label), name);
        else if (!contains(name, shown))
            faults << QStringLiteral("%1: shows \"%2\" but is read as \"%3\"")
                          .arg(where(window, label), shown, name);
    }
    const auto pictures = root->findChildren<SvgPicture*>();
    for (SvgPicture* picture : pictures) {
        if (!picture->isClickable())
            continue;
        if (!(picture->focusPolicy() & Qt::TabFocus))
            faults << QStringLiteral("%1: clickable picture that Tab does not reach")
                          .arg(where(window, picture));
        if (picture->accessibleName().isEmpty())
            faults << QStringLiteral("%1: clickable picture without an accessible name")
                          .arg(where(window, picture));
    }
    // What acts on a click without being a button (a picture with an action, a label
    // under the pointing hand) is a push button with a press action to a screen
    // reader; a picture that does nothing offers no press.
    const auto widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QAbstractButton*>(widget))
            continue;
        auto* picture = qobject_cast<SvgPicture*>(widget);
        const bool acts = picture ? picture->isClickable()
                                  : widget->testAttribute(Qt::WA_SetCursor) &&
                                        widget->cursor().shape() == Qt::PointingHandCursor;
        if (!acts && !picture)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        const bool press =
            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        if (!acts) {
            if (press || (iface && iface->role() == QAccessible::Button))
                faults << QStringLiteral("%1: a picture without an action is read as a button")
                              .arg(where(window, widget));
            continue;
        }
        if (!iface || iface->role() != QAccessible::Button)
            faults << QStringLiteral("%1: acts on a click but is not read as a push button")
                          .arg(where(window, widget));
        if (!press)
            faults << QStringLiteral("%1: acts on a click but offers no press action")
                          .arg(where(window, widget));
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << QStringLiteral("%1: acts on a click but has no accessible name")
                          .arg(where(window, widget));
    }
    // Boxes, lists and calendars have no caption of their own: they need a name.
    const auto controls = root->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool input =
            (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parent())) ||
            qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
            qobject_cast<QCalendarWidget*>(control) || qobject_cast<QTextEdit*>(control) ||
            qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control);
        // Parts of a composite control (the calendar's own table) are named by it.
        const bool part = qobject_cast<QCalendarWidget*>(control->parentWidget()) ||
                          (control->parentWidget() &&
                           qobject_cast<QCalendarWidget*>(control->parentWidget()->parentWidget()));
        if (!input || part || !control->isVisibleTo(root))
            continue;
        if (accessibleName(control).trimmed().isEmpty())
            faults << QStringLiteral("%1: a control without an accessible name")
                          .arg(where(window, control));
    }
    const auto menus = root->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(menu);
        const QList<QAction*> items = menu->actions();
        for (int i = 0; iface && i < items.size() && i < iface->childCount(); ++i) {
            const QString shown = caption(items.at(i)->text());
            const QString name = iface->child(i)->text(QAccessible::Name);
            if (!items.at(i)->isSeparator() && !contains(name, shown))
                faults << QStringLiteral("window %1, menu item \"%2\": caption \"%3\" missing from "
                                         "its accessible name \"%4\"")
                              .arg(window, items.at(i)->objectName(), shown, name);
        }
    }
    return faults;
}

void addAccount(TestApp& app, const QString& username)
{
    UserProfile p;
    p.fname = QStringLiteral("Ann");
    p.lname = QStringLiteral("Lee");
    p.username = username;
    // Nobody logs in here: a stored hash is not needed, and Argon2 is slow.
    p.passwordHash = QStringLiteral("unused");
    p.age = QStringLiteral("35");
    p.sex = QStringLiteral("Female");
    p.heightFeet = QStringLiteral("5");
    p.heightInch = QStringLiteral("6");
    p.weight = QStringLiteral("140");
    p.waist = QStringLiteral("30");
    p.popstatus = 0;
    p.tipstatus = 0;
    QVERIFY(AccountStore(app.database()).add(p).ok());
}

// A test application with one account logged in, as most windows expect.
std::unique_ptr<TestApp> loggedIn()
{
    auto app = std::make_unique<TestApp>();
    addAccount(*app, QStringLiteral("ann"));
    app->session().setCurrentUser(QStringLiteral("ann"));
    return app;
}

// Shows a window as the user meets it: in front and active, so it takes the focus.
QWidget* showActive(TestApp& app, const QString& name)
{
    app.forms().show(name);
    QWidget* window = app.forms().find(name);
    if (!window)
        return nullptr;
    QWidget* top = window->window();
    top->show();
    QApplication::setActiveWindow(top);
    if (!QTest::qWaitForWindowActive(top))
        qWarning("%s did not become active", qPrintable(name));
    return window;
}

} // namespace

class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void everyWindowReadsWhatItShows_data();
    void everyWindowReadsWhatItShows();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void bmiResultsAreReadAsShown();
    void healthPicturesOpenThePlannerFromTheKeyboard_data();
    void healthPicturesOpenThePlannerFromTheKeyboard();
    void statusLineIsReadAsShown();
    void menuScreenCommandIsPressedByAScreenReader();
};

void AccessibilityTest::everyWindowReadsWhatItShows_data()
{
    QTest::addColumn<QString>("window");
    // Every window the registry knows, so windows added later are checked too.
    // Each loads alone, with a logged-in user and no other window open.
    const auto app = loggedIn();
    const QStringList names = app->forms().registeredNames();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// Runs the check on the window as loaded and, for the planner, on each tab as it
// is shown when chosen (a tab's controls are visible only then).
static QStringList checkEveryPage(TestApp& app, const QString& window, QWidget* root,
                                  const std::function<QStringList(const QString&, QWidget*)>& check)
{
    QStringList faults = check(window, root);
    if (auto* tabs = root->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == plannerReportsTab || !app.forms().isLoaded(window))
                continue;
            tabs->setCurrentIndex(i);
            faults << check(QStringLiteral("%1, tab \"%2\"").arg(window, tabs->tabText(i)),
                            tabs->widget(i));
        }
    }
    faults.removeDuplicates();
    return faults;
}

void AccessibilityTest::everyWindowReadsWhatItShows()
{
    QFETCH(QString, window);
    const auto app = loggedIn();
    QWidget* root = showActive(*app, window);
    QVERIFY2(root, qPrintable(window + QStringLiteral(" did not load")));
    const QStringList faults = checkEveryPage(*app, window, root, faultsOf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::enterPressesTheFocusedButton_data()
{
    everyWindowReadsWhatItShows_data();
}

void AccessibilityTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    const auto app = loggedIn();
    QWidget* root = showActive(*app, window);
    QVERIFY2(root, qPrintable(window + QStringLiteral(" did not load")));

    // The buttons only record who was pressed: nothing they would open runs.
    QList<QPushButton*> pressed;
    QList<QPushButton*> recording;
    const auto record = [&](QWidget* under) {
        for (QPushButton* button : under->findChildren<QPushButton*>()) {
            if (recording.contains(button))
                continue;
            recording << button;
            disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            connect(button, &QAbstractButton::clicked, this,
                    [&pressed, button] { pressed << button; });
        }
    };
    record(root);
    const auto check = [&](const QString& place, QWidget* page) {
        QStringList faults;
        // A page that builds its controls when first shown has them now.
        record(page);
        const QList<QPushButton*> onPage = page->findChildren<QPushButton*>();
        for (QPushButton* button : onPage) {
            // A hidden or disabled button cannot be pressed, and one that Tab
            // skips takes no keys; a planner tab's buttons are checked when it
            // is shown.
            if (!button->isVisible() || !button->isEnabled() ||
                !(button->focusPolicy() & Qt::TabFocus))
                continue;
            button->setFocus(Qt::TabFocusReason);
            if (!button->hasFocus()) {
                faults << QStringLiteral("%1 \"%2\": takes no focus")
                              .arg(where(place, button), caption(button->text()));
                continue;
            }
            pressed.clear();
            QTest::keyClick(button, Qt::Key_Return);
            if (pressed != QList<QPushButton*>{button}) {
                QStringList names;
                for (QPushButton* other : std::as_const(pressed))
                    names << other->objectName();
                faults << QStringLiteral("%1 \"%2\": Enter pressed [%3]")
                              .arg(where(place, button), caption(button->text()),
                                   names.join(QStringLiteral(", ")));
            }
        }
        return faults;
    };
    const QStringList faults = checkEveryPage(*app, window, root, check);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::bmiResultsAreReadAsShown()
{
    const auto app = loggedIn();
    QWidget* bmi = showActive(*app, QStringLiteral("frmBMI"));
    QVERIFY(bmi);
    const QList<std::pair<const char*, const char*>> typed{
        {"txtweight", "154"}, {"txtfeet", "5"}, {"txtinches", "9"}};
    for (const auto& [box, text] : typed) {
        auto* edit = bmi->findChild<QLineEdit*>(QString::fromLatin1(box));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    QTest::mouseClick(bmi->findChild<QPushButton*>(QStringLiteral("cmdCalcBMI")), Qt::LeftButton);

    auto* figure = bmi->findChild<QLabel*>(QStringLiteral("lblBMI"));
    auto* advice = bmi->findChild<QLabel*>(QStringLiteral("BMI_Advice"));
    QVERIFY(!figure->text().isEmpty());
    QVERIFY(!advice->text().isEmpty());
    QCOMPARE(accessibleName(figure), figure->text());
    QCOMPARE(accessibleName(advice), advice->text());
}

void AccessibilityTest::healthPicturesOpenThePlannerFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("a screen reader's press") << 0;
}

void AccessibilityTest::healthPicturesOpenThePlannerFromTheKeyboard()
{
    QFETCH(int, key);
    const auto app = loggedIn();
    QWidget* page = showActive(*app, QStringLiteral("introhealth"));
    QVERIFY(page);
    auto* close = page->findChild<QPushButton*>(QStringLiteral("btnCloseNut"));
    close->setFocus(Qt::TabFocusReason);
    // Tab goes round the page's controls; it reaches a picture.
    SvgPicture* reached = nullptr;
    for (int i = 0; i < 20 && !reached; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = qobject_cast<SvgPicture*>(QApplication::focusWidget());
    }
    QVERIFY2(reached, "Tab never reached a health picture");
    QVERIFY(reached->isClickable());
    QVERIFY(!reached->accessibleName().isEmpty());
    QVERIFY(!app->forms().isLoaded(QStringLiteral("frmAllShed")));
    if (key == 0) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(reached);
        QVERIFY(iface && iface->actionInterface());
        QCOMPARE(iface->text(QAccessible::Name), reached->accessibleName());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else {
        QTest::keyClick(reached, static_cast<Qt::Key>(key));
    }
    TestApp::settle();
    QVERIFY(app->forms().isLoaded(QStringLiteral("frmAllShed")));
    QVERIFY(!app->forms().isLoaded(QStringLiteral("introhealth")));
}

void AccessibilityTest::statusLineIsReadAsShown()
{
    const auto app = loggedIn();
    QWidget* main = showActive(*app, QStringLiteral("MainProgram"));
    QVERIFY(main);
    auto* status = main->findChild<QLabel*>(QStringLiteral("Panel1"));
    QVERIFY(status);
    QCOMPARE(status->text(), QStringLiteral("ann is Logged On"));
    QCOMPARE(accessibleName(status), QStringLiteral("ann is Logged On"));
}

void AccessibilityTest::menuScreenCommandIsPressedByAScreenReader()
{
    const auto app = loggedIn();
    QWidget* menu = showActive(*app, QStringLiteral("bgForm"));
    QVERIFY(menu);
    auto* label = menu->findChild<QLabel*>(QStringLiteral("lblBMI"));
    QVERIFY(label);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), plain(label->text()));
    QVERIFY(!app->forms().isLoaded(QStringLiteral("frmBMI")));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    TestApp::settle();
    QVERIFY(app->forms().isLoaded(QStringLiteral("frmBMI")));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
