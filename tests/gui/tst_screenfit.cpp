// Every window on a laptop screen: run with the screen reported as
// NUTROVA_TEST_SCREEN (WxH, 1280x720 unless set), every window the registry
// opens lies inside the available area, frame and title bar included, and every
// button it shows can be seen whole.
#include "app/MainProgram.h"
#include "data/AccountStore.h"
#include "support/TestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

namespace {

// The planner's tab whose choosing opens the reports window in its place.
constexpr int plannerReportsTab = 3;

QSize screenSizeAsked()
{
    const QByteArray asked = qgetenv("NUTROVA_TEST_SCREEN");
    const QList<QByteArray> parts = (asked.isEmpty() ? QByteArray("1280x720") : asked).split('x');
    if (parts.size() != 2)
        return {};
    return {parts[0].toInt(), parts[1].toInt()};
}

std::unique_ptr<TestApp> loggedIn()
{
    auto app = std::make_unique<TestApp>();
    UserProfile p;
    p.fname = QStringLiteral("Ann");
    p.lname = QStringLiteral("Lee");
    p.username = QStringLiteral("ann");
    p.passwordHash = QStringLiteral("unused"); // nobody logs in through the login window here
    p.age = QStringLiteral("35");
    p.sex = QStringLiteral("Female");
    p.heightFeet = QStringLiteral("5");
    p.heightInch = QStringLiteral("6");
    p.weight = QStringLiteral("140");
    p.waist = QStringLiteral("30");
    p.popstatus = 0;
    p.tipstatus = 0;
    if (!AccountStore(app->database()).add(p).ok())
        qWarning("the account was not stored");
    app->session().setCurrentUser(QStringLiteral("ann"));
    return app;
}

// The windows on screen that stand on their own: the ones a frame is drawn round.
QList<QWidget*> framedWindows()
{
    QList<QWidget*> windows;
    const auto all = QApplication::topLevelWidgets();
    for (QWidget* w : all) {
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            windows << w;
    }
    return windows;
}

QString nameOf(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// The part of a widget that its window shows: its rectangle cut by every
// widget it lies in, in the window's coordinates.
QRect shownPart(QWidget* widget)
{
    QWidget* window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        if (up == window)
            break;
    }
    return shown;
}

QStringList buttonsCutOff(QWidget* root, const QString& place)
{
    QStringList faults;
    const auto buttons = root->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (!button->isVisible() || button->size().isEmpty())
            continue;
        QWidget* window = button->window();
        const QRect whole(button->mapTo(window, QPoint(0, 0)), button->size());
        if (shownPart(button) != whole)
            faults << QStringLiteral("%1: button %2 \"%3\" at %4 is cut to %5")
                          .arg(place, nameOf(button), button->text(), QDebug::toString(whole),
                               QDebug::toString(shownPart(button)));
    }
    return faults;
}

QStringList framesOutside(const QRect& area)
{
    QStringList faults;
    for (QWidget* w : framedWindows()) {
        if (!area.contains(w->frameGeometry()))
            faults << QStringLiteral("window %1 \"%2\": frame %3 is not inside %4")
                          .arg(nameOf(w), w->windowTitle(), QDebug::toString(w->frameGeometry()),
                               QDebug::toString(area));
    }
    return faults;
}

// Lets the window system's answers (a maximised size, a frame) arrive.
void settleWindows()
{
    for (int i = 0; i < 5; ++i) {
        TestApp::settle();
        QTest::qWait(10);
    }
}

} // namespace

class ScreenFitTest final : public QObject {
    Q_OBJECT

public:
    explicit ScreenFitTest(QSize screen) : m_screen(screen) {}

private slots:
    void initTestCase();
    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void menuScreenFillsTheAreaAfterEachSection_data();
    void menuScreenFillsTheAreaAfterEachSection();
    void windowPlacedOffTheScreenComesInside_data();
    void windowPlacedOffTheScreenComesInside();
    void smallDialogsHaveAPlainFrame_data();
    void smallDialogsHaveAPlainFrame();

private:
    QSize m_screen;
};

void ScreenFitTest::initTestCase()
{
    // The run is only worth its name on the screen it was asked for.
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->geometry().size(), m_screen);
}

void ScreenFitTest::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    const auto app = loggedIn();
    const QStringList names = app->forms().registeredNames();
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void ScreenFitTest::everyWindowFitsTheScreen()
{
    QFETCH(QString, window);
    const auto app = loggedIn();
    // The main window first, as the user meets every other window over it.
    app->forms().show(QStringLiteral("MainProgram"));
    settleWindows();
    app->forms().show(window);
    settleWindows();
    QWidget* root = app->forms().find(window);
    QVERIFY2(root, qPrintable(window + QStringLiteral(" did not load")));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList faults = framesOutside(area);
    for (QWidget* w : framedWindows())
        faults << buttonsCutOff(w, window);
    // A planner tab's buttons are seen when the tab is chosen.
    if (auto* tabs = root->findChild<QTabWidget*>(QStringLiteral("SSTab1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == plannerReportsTab || !app->forms().isLoaded(window))
                continue;
            tabs->setCurrentIndex(i);
            settleWindows();
            faults << buttonsCutOff(tabs->widget(i),
                                    QStringLiteral("%1, tab \"%2\"").arg(window, tabs->tabText(i)));
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void ScreenFitTest::menuScreenFillsTheAreaAfterEachSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::newRow("planner") << "frmAllShed";
    QTest::newRow("reports") << "Nut_Reports";
    QTest::newRow("catalogue") << "frmWorkout";
    QTest::newRow("scheduler") << "WorkoutForm";
    QTest::newRow("yoga pages") << "frmYoga";
    QTest::newRow("health intro") << "introhealth";
    QTest::newRow("fitness intro") << "introyoga";
}

void ScreenFitTest::menuScreenFillsTheAreaAfterEachSection()
{
    QFETCH(QString, section);
    const auto app = loggedIn();
    Forms& forms = app->forms();
    forms.show(QStringLiteral("MainProgram"));
    settleWindows();
    auto* main = forms.find<MainProgram>(QStringLiteral("MainProgram"));
    QVERIFY(main && QTest::qWaitForWindowExposed(main));
    auto* area = main->findChild<QMdiArea*>(QStringLiteral("MDIArea"));
    QWidget* menu = forms.find(QStringLiteral("bgForm"));
    QVERIFY(area && menu);
    const auto fillsTheArea = [&] {
        const QRect work = area->viewport()->rect();
        return menu->isVisible() && menu->parentWidget()->geometry() == work &&
               menu->size() == work.size();
    };
    const auto where = [&] {
        return QStringLiteral("menu %1 in area %2")
            .arg(QDebug::toString(menu->parentWidget()->geometry()),
                 QDebug::toString(area->viewport()->rect()));
    };
    QTRY_VERIFY2(fillsTheArea(), qPrintable(where()));

    // Twice: a section shown over the menu once already must not shrink it the second time.
    for (int round = 0; round < 2; ++round) {
        forms.show(section);
        settleWindows();
        QWidget* window = forms.find(section);
        QVERIFY(window && window->isVisible());
        // Nothing of the menu shows beside a section narrower than the area.
        QTRY_VERIFY(!menu->isVisible());
        forms.unload(section);
        settleWindows();
        QTRY_VERIFY2(fillsTheArea(), qPrintable(where()));
    }
    // "Return to Main Menu" over an open section brings the whole menu to the front.
    forms.show(section);
    settleWindows();
    main->mainmenu_Click();
    settleWindows();
    QTRY_VERIFY2(fillsTheArea(), qPrintable(where()));
}

void ScreenFitTest::windowPlacedOffTheScreenComesInside_data()
{
    // Windows that place themselves: a place that fits is kept, one that does not is
    // moved just inside.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<bool>("kept");
    QTest::newRow("food properties above the top")
        << "frmFoodProperties" << QPoint(300, -40) << false;
    QTest::newRow("food properties past the right")
        << "frmFoodProperties" << QPoint(5000, 100) << false;
    QTest::newRow("food properties inside") << "frmFoodProperties" << QPoint(120, 60) << true;
    QTest::newRow("about box left of the screen") << "frmAbout" << QPoint(-300, 50) << false;
}

void ScreenFitTest::windowPlacedOffTheScreenComesInside()
{
    QFETCH(QString, window);
    QFETCH(QPoint, placed);
    QFETCH(bool, kept);
    const auto app = loggedIn();
    QWidget* w = app->forms().load(window);
    QVERIFY(w);
    w->move(placed);
    app->forms().show(window);
    settleWindows();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QDebug::toString(w->frameGeometry())));
    if (kept) {
        QCOMPARE(w->frameGeometry().topLeft(), placed);
    } else {
        // Moved only as far as needed: one edge touches the area's edge.
        const QRect f = w->frameGeometry();
        QVERIFY(f.left() == area.left() || f.top() == area.top() || f.right() == area.right() ||
                f.bottom() == area.bottom());
    }
}

void ScreenFitTest::smallDialogsHaveAPlainFrame_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("time picker") << "TimeDialog";
    QTest::newRow("quantity dialog") << "Mor_Edit_Qty";
}

void ScreenFitTest::smallDialogsHaveAPlainFrame()
{
    QFETCH(QString, window);
    const auto app = loggedIn();
    app->forms().show(QStringLiteral("MainProgram"));
    app->forms().show(window);
    settleWindows();
    QWidget* w = app->forms().find(window);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = w->windowHandle()->flags();
    QVERIFY2(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)),
             "the dialog offers minimise or maximise");
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // A dialog of the main window: the window system keeps it over that window.
    QWidget* main = app->forms().find(QStringLiteral("MainProgram"));
    QCOMPARE(w->windowHandle()->transientParent(), main->windowHandle());
}

int main(int argc, char** argv)
{
    // The screen is the test's own: the offscreen platform reads it from a file.
    const QSize screen = screenSizeAsked();
    QTemporaryDir dir;
    if (!screen.isValid() || !dir.isValid())
        return 2;
    const QJsonObject config{
        {QStringLiteral("windowFrameMargins"), true},
        {QStringLiteral("screens"),
         QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Laptop")},
                                {QStringLiteral("x"), 0},
                                {QStringLiteral("y"), 0},
                                {QStringLiteral("width"), screen.width()},
                                {QStringLiteral("height"), screen.height()},
                                {QStringLiteral("logicalDpi"), 96},
                                {QStringLiteral("logicalBaseDpi"), 96},
                                {QStringLiteral("dpr"), 1}}}}};
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    QApplication app(argc, argv);
    ScreenFitTest test(screen);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
