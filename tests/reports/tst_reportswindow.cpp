// The reports window and the preview, driven as a user does, over a fixed clock
// (5 January 2006) and the recording message and dialog services.
#include "ReportFixture.h"

#include "app/MainProgram.h"
#include "core/Csv.h"
#include "data/AccountStore.h"
#include "reports/Nut_Reports.h"
#include "reports/ReportPageView.h"
#include "reports/ReportPreview.h"
#include "support/TestApp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace reportfixture;

namespace {

// The form name used both to show the reports window and to look up its controls.
const QString reportsWindow = QStringLiteral("Nut_Reports");
// The exact text of the message shown when neither kind of row exists at all.
const QString noData = QStringLiteral("Sorry but there is no data at all to be displayed");

// jan(5) is today for the window under test, and jan(12) is the default last day.
QDate jan(int day)
{
    return QDate(2006, 1, day);
}

// Returns an empty string when the widget has no accessible interface, so a check that a non-empty
// caption is contained then fails.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The text of the pages a PDF holds, page by page, as pdftotext reads them.
QString pdfPageText(const QString& file, int page)
{
    // -f and -l both set to the page read a single page; -layout keeps the columns on their lines;
    // "-" sends the text to standard output. If the tool fails or takes more than 30 s, a marker
    // text carrying its error output is returned instead, so the contains check that follows fails
    // and shows why.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromLocal8Bit(tool.readAllStandardError()));
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Reads the page count from the "Pages:" line that pdfinfo prints, and returns -1 on any failure,
// so it never equals a real count.
int pdfPages(const QString& file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {file});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return -1;
    const QString info = QString::fromUtf8(tool.readAllStandardOutput());
    // MultilineOption lets ^ match at the start of any line, not only at the start of the whole
    // output.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The recording dialogs with "Pages from … to …" filled in in the print dialog,
// as Qt hands the choice to the program: as the printer's page ranges.
class PageRangeDialogs final : public SystemDialogs {
public:
    // Forwards everything to the recording dialogs and only adds the page range once they have
    // accepted, so a cancelled print stays cancelled.
    PageRangeDialogs(RecordingDialogs& recording, int from, int to)
        : m_recording(recording), m_from(from), m_to(to)
    {}
    QString saveFileName(QWidget* parent, const SaveFileRequest& request) override
    {
        return m_recording.saveFileName(parent, request);
    }
    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        if (!m_recording.choosePrinter(parent, printer))
            return false;
        // The "all" data row passes 0 and 0, and with that range the test expects every page to be
        // printed.
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(m_from, m_to);
        return true;
    }

private:
    // Borrowed from the TestApp, not owned.
    RecordingDialogs& m_recording;
    int m_from;
    int m_to;
};

// Sets an environment variable for as long as it lives.
class ScopedEnvironment final {
public:
    // The earlier state is recorded before any change. A null value unsets the variable, while an
    // empty but non-null value would set it to an empty string.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Puts back the old value if the variable was set before (even if it was empty), and otherwise
    // removes it.
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable twice.
    Q_DISABLE_COPY_MOVE(ScopedEnvironment)

private:
    // The pointer is kept, not copied, so the name must outlive the object; the callers pass
    // string literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// init gives each test a new TestApp with ann as the current user, and cleanup throws it away, so
// no test sees another's rows, forms or recorded messages.
class ReportsWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadShowsTodayAndAWeekOn();
    void noDataAtAll_data();
    void noDataAtAll();
    void anotherUsersRowsGiveAnEmptyReport_data();
    void anotherUsersRowsGiveAnEmptyReport();
    void reportOfTheChosenDays();
    void foodWorkoutReportsShowsTheHiddenWindowAgain();
    void previewIsANormalWindowWithItsCommandsOnTop();
    void previewFitsTheScreen();
    void pagesScrollWithTheKeys();
    void failingReadShowsError_data();
    void failingReadShowsError();
    void failingCheckKeepsTheWindow();
    void saveAsPdfWritesAFileThatRenders();
    void printedPagesRepeatTheHeaderAndNumberThePage();
    void printsOnlyThePagesChosen_data();
    void printsOnlyThePagesChosen();
    void saveDialogStartsInDocumentsElseHome_data();
    void saveDialogStartsInDocumentsElseHome();
    void saveAsCsv();
    void cancelledAndFailedSaves();
    void closeReportsUnloads();
    void plannerTabOpensReportsAndClosesThePlanner();

private:
    Nut_Reports* open();
    // Looks a button up by object name in the reports window; the tests verify the result before
    // using it.
    QPushButton* button(const QString& name)
    {
        return m_app->control<QPushButton>(reportsWindow, name);
    }
    QCalendarWidget* calendar(const QString& name)
    {
        return m_app->control<QCalendarWidget>(reportsWindow, name);
    }
    // Returns null while no preview is loaded, which is how the tests check that a preview was
    // never opened or has been closed.
    ReportPreview* preview()
    {
        return m_app->forms().find<ReportPreview>(ReportPreview::windowName());
    }
    QPushButton* previewButton(const QString& name)
    {
        return m_app->control<QPushButton>(ReportPreview::windowName(), name);
    }
    // Gives an empty string when there is no preview, so contains checks fail rather than
    // dereference null.
    QString previewText() { return preview() ? preview()->sheet().plainText() : QString(); }
    // Moves a calendar's day with the arrow keys, as a user does.
    void stepDays(QCalendarWidget* calendar, int days);
    MainProgram* openMainWindow();
    void clickToolButton(MainProgram* main, const QString& tip);
    // Returns a marker text when the label is missing, so failure messages show that instead of an
    // empty line.
    QString statusLine()
    {
        auto* label =
            m_app->control<QLabel>(ReportPreview::windowName(), QStringLiteral("lblStatus"));
        return label ? label->text() : QStringLiteral("<no status line>");
    }
    // A food report of the given number of days from 1 January, previewed.
    void previewDays(int days);

    std::unique_ptr<TestApp> m_app;
    // Set only by printsOnlyThePagesChosen, where it stands in for the app's dialogs.
    std::unique_ptr<SystemDialogs> m_dialogs;
};

void ReportsWindowTest::init()
{
    m_app = std::make_unique<TestApp>();
    m_app->session().setCurrentUser(QStringLiteral("ann"));
}

void ReportsWindowTest::cleanup()
{
    // Both are reset after every test, so no dialog wrapper carries over to the next one.
    m_app.reset();
    m_dialogs.reset();
}

// From moves 4 days back from the 5th, to 1 January; To starts on the 12th and moves days-12, so
// it lands on day number days. For example, 3 days gives To a step of -9, which is 3 January, and
// 45 days gives +33, which is 14 February.
void ReportsWindowTest::previewDays(int days)
{
    for (int day = 0; day < days; ++day)
        addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(1).addDays(day));
    open();
    stepDays(calendar(QStringLiteral("Nut_Calendar_From")), -4);
    stepDays(calendar(QStringLiteral("Nut_Calendar_To")), days - 12);
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
}

// Resizing and activation are only done when the form is a top-level window. When it is hosted
// inside the main window it is left as it is. If activation fails, only a warning is logged.
Nut_Reports* ReportsWindowTest::open()
{
    m_app->forms().show(reportsWindow);
    auto* window = m_app->forms().find<Nut_Reports>(reportsWindow);
    if (window && window->isWindow()) {
        window->resize(1000, 640);
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            qWarning("reports window not active");
    }
    return window;
}

// After setFocus the focus may sit on a widget inside the calendar, so keys go to the widget that
// actually holds focus. Each Left or Right moves the selection one day; a negative count moves
// back.
void ReportsWindowTest::stepDays(QCalendarWidget* calendar, int days)
{
    calendar->setFocus();
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    for (int i = 0; i < std::abs(days); ++i)
        QTest::keyClick(target, days < 0 ? Qt::Key_Left : Qt::Key_Right);
}

// Opens the main window at a fixed size and waits for it to be active, logging only a warning if
// it never is.
MainProgram* ReportsWindowTest::openMainWindow()
{
    m_app->forms().show(QStringLiteral("MainProgram"));
    auto* main = m_app->forms().find<MainProgram>(QStringLiteral("MainProgram"));
    if (main) {
        main->resize(1100, 800);
        QApplication::setActiveWindow(main);
        if (!QTest::qWaitForWindowActive(main))
            qWarning("main window not active");
    }
    return main;
}

// Clicks the toolbar widget whose action has the given tooltip. The test fails, naming the
// tooltip, when no action in Toolbar2 matches.
void ReportsWindowTest::clickToolButton(MainProgram* main, const QString& tip)
{
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar2"));
    QVERIFY(bar);
    const auto actions = bar->actions();
    for (QAction* action : actions) {
        if (action->toolTip() == tip) {
            QWidget* tool = bar->widgetForAction(action);
            QVERIFY(tool);
            QTest::mouseClick(tool, Qt::LeftButton);
            TestApp::settle();
            return;
        }
    }
    QFAIL(qPrintable(tip));
}

// The range opens on today, the 5th, and ends a week later on the 12th.
void ReportsWindowTest::loadShowsTodayAndAWeekOn()
{
    Nut_Reports* window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Create Nutritional Reports"));
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_From"))->selectedDate(), jan(5));
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_To"))->selectedDate(), jan(12));
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("Image1")));
    // Each button's accessible name must include its visible caption.
    for (const char* name : {"GenerateRpt1", "GenerateRpt2", "CloseWin"}) {
        QPushButton* b = button(QLatin1String(name));
        QVERIFY(b);
        QVERIFY(accessibleName(b).contains(b->text()));
    }
    QCOMPARE(button(QStringLiteral("GenerateRpt1"))->text(),
             QStringLiteral("Generate Food Schedule"));
    QCOMPARE(button(QStringLiteral("GenerateRpt2"))->text(),
             QStringLiteral("Generate Exercise Schedule"));
    QCOMPARE(button(QStringLiteral("CloseWin"))->text(), QStringLiteral("CLOSE REPORTS"));
}

// fromStep moves the From day: +30 puts it on 4 February, after To on 12 January; -40 puts it on
// 26 November 2005. The empty user row has no one logged in.
void ReportsWindowTest::noDataAtAll_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("fromStep");
    QTest::newRow("food, ann, a week") << "GenerateRpt1"
                                       << "ann" << 0;
    QTest::newRow("food, bob, first day after the last") << "GenerateRpt1"
                                                         << "bob" << 30;
    QTest::newRow("exercise, ann, a week") << "GenerateRpt2"
                                           << "ann" << 0;
    QTest::newRow("exercise, nobody, earlier days") << "GenerateRpt2"
                                                    << "" << -40;
}

void ReportsWindowTest::noDataAtAll()
{
    QFETCH(QString, button);
    QFETCH(QString, user);
    QFETCH(int, fromStep);
    // The user is set before the window opens, so the report is built for this user.
    m_app->session().setCurrentUser(user);
    // Rows of the other kind do not count.
    if (button == QLatin1String("GenerateRpt1"))
        addExercise(m_app->database(), QStringLiteral("ann"), jan(5), QStringLiteral("1:00 PM"),
                    QStringLiteral("13:00:00"), 1);
    else
        addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    Nut_Reports* window = open();
    stepDays(calendar(QStringLiteral("Nut_Calendar_From")), fromStep);
    QTest::mouseClick(this->button(button), Qt::LeftButton);
    TestApp::settle();

    // Exactly one plain message with only an Ok button; no preview opens, and the reports window
    // stays on screen.
    QCOMPARE(m_app->messages().shown().size(), 1);
    const Message message = m_app->messages().last();
    QCOMPARE(message.text, noData);
    QCOMPARE(message.icon, MessageIcon::None);
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.title, QStringLiteral("Nutrova"));
    QVERIFY(!preview());
    QVERIFY(window->isVisible());
}

// The "no data at all" check looks at the whole table, so bob's rows let the report go ahead.
// Ann's range is still empty, and the preview says so.
void ReportsWindowTest::anotherUsersRowsGiveAnEmptyReport_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("nothing");
    QTest::newRow("food") << "GenerateRpt1"
                          << "FOOD Report"
                          << "No food was logged in this range.";
    QTest::newRow("exercise") << "GenerateRpt2"
                              << "EXERCISE Report"
                              << "No exercise was scheduled in this range.";
}

void ReportsWindowTest::anotherUsersRowsGiveAnEmptyReport()
{
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, nothing);
    addAppleAndMilk(m_app->database(), QStringLiteral("bob"), jan(5));
    addExercise(m_app->database(), QStringLiteral("bob"), jan(5), QStringLiteral("1:00 PM"),
                QStringLiteral("13:00:00"), 1);
    Nut_Reports* window = open();
    QTest::mouseClick(this->button(button), Qt::LeftButton);
    TestApp::settle();

    QVERIFY2(m_app->messages().shown().isEmpty(), qPrintable(m_app->messages().texts().join('|')));
    QVERIFY(preview());
    QCOMPARE(preview()->windowTitle(), title);
    QVERIFY(preview()->isVisible());
    QVERIFY(previewText().contains(nothing));
    QVERIFY(previewText().contains(QStringLiteral("User: ann")));
    // Nothing of bob's appears, not even his name.
    QVERIFY(!previewText().contains(QStringLiteral("bob")));
    // Hidden, not unloaded.
    QVERIFY(m_app->forms().isLoaded(reportsWindow));
    QVERIFY(!window->isVisible());
}

// Both calendars move 2 days back, to 3 and 10 January; the rows on the 2nd and 11th lie just
// outside the range and bob's row on the 5th lies inside it.
void ReportsWindowTest::reportOfTheChosenDays()
{
    Database& db = m_app->database();
    const QString ann = QStringLiteral("ann");
    for (int day : {2, 3, 10, 11})
        addFood(db, ann, jan(day), MealSlot::Morning, QStringLiteral("Food of the %1th").arg(day),
                QStringLiteral("1"), fatAndCalories(day, day * 10));
    addFood(db, QStringLiteral("bob"), jan(5), MealSlot::Morning, QStringLiteral("Bob's food"),
            QStringLiteral("1"), fatAndCalories(1, 1));
    open();
    stepDays(calendar(QStringLiteral("Nut_Calendar_From")), -2);
    stepDays(calendar(QStringLiteral("Nut_Calendar_To")), -2);
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_From"))->selectedDate(), jan(3));
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_To"))->selectedDate(), jan(10));
    QPushButton* generate = button(QStringLiteral("GenerateRpt1"));
    generate->setFocus();
    // Return on the focused button starts the report just as a click does.
    QTest::keyClick(generate, Qt::Key_Return);
    TestApp::settle();

    QVERIFY(preview());
    const QString text = previewText();
    QVERIFY(
        text.contains(QStringLiteral("From Tuesday 3 January 2006 to Tuesday 10 January 2006")));
    QVERIFY(text.contains(QStringLiteral("Food of the 3th")));
    QVERIFY(text.contains(QStringLiteral("Food of the 10th")));
    QVERIFY(!text.contains(QStringLiteral("Food of the 2th")));
    QVERIFY(!text.contains(QStringLiteral("Food of the 11th")));
    QVERIFY(!text.contains(QStringLiteral("Bob's food")));
    // The count is of the days that have food, the 3rd and the 10th, not of the 8 days in the
    // range.
    QVERIFY(text.contains(QStringLiteral("over the 2 days with logged food")));
}

// When opened from the main toolbar, the reports window sits inside a frame. Generating a report
// hides both the window and the frame; a second click brings back the same window with its dates
// kept.
void ReportsWindowTest::foodWorkoutReportsShowsTheHiddenWindowAgain()
{
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    MainProgram* main = openMainWindow();
    QVERIFY(main);
    clickToolButton(main, QStringLiteral("Food / Workout Reports"));
    auto* window = m_app->forms().find<Nut_Reports>(reportsWindow);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    stepDays(calendar(QStringLiteral("Nut_Calendar_From")), 1);
    stepDays(calendar(QStringLiteral("Nut_Calendar_To")), 3);
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    QVERIFY(!window->isVisible());
    // No empty frame is left in the main window's area.
    QVERIFY(!window->parentWidget()->isVisible());

    clickToolButton(main, QStringLiteral("Food / Workout Reports"));
    // The same object comes back, not a newly loaded form.
    QCOMPARE(m_app->forms().find<Nut_Reports>(reportsWindow), window);
    QVERIFY(window->isVisible());
    // The dates chosen before hiding are kept: the 5th plus 1 is the 6th, and the 12th plus 3 is
    // the 15th.
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_From"))->selectedDate(), jan(6));
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_To"))->selectedDate(), jan(15));
}

void ReportsWindowTest::previewIsANormalWindowWithItsCommandsOnTop()
{
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    MainProgram* main = openMainWindow();
    QVERIFY(main);
    clickToolButton(main, QStringLiteral("Food / Workout Reports"));
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    ReportPreview* shown = preview();
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QStringLiteral("FOOD Report"));
    QVERIFY(shown->isVisible());
    // A window of its own, in front when shown ...
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QCOMPARE(QApplication::activeWindow(), shown);
    // ... but not kept above the main window: nothing ties it to it.
    QVERIFY(shown->isWindow());
    QCOMPARE(shown->parentWidget(), nullptr);
    QVERIFY(shown->windowHandle());
    QCOMPARE(shown->windowHandle()->transientParent(), nullptr);
    QVERIFY(!(shown->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(shown->windowType(), Qt::Window);
    QCOMPARE(shown->windowModality(), Qt::NonModal);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // The commands stand in a toolbar above the pages.
    auto* bar =
        m_app->control<QToolBar>(ReportPreview::windowName(), QStringLiteral("previewToolbar"));
    QVERIFY(bar);
    auto* pages =
        m_app->control<ReportPageView>(ReportPreview::windowName(), QStringLiteral("previewPages"));
    QVERIFY(pages);
    // The toolbar's bottom edge lies at or above the top edge of the page view.
    QVERIFY(bar->geometry().bottom() <= pages->geometry().top());
    // Captions and object names are paired by index.
    const QStringList captions = {"Print…", "Save as PDF…", "Save as CSV…", "Close"};
    const QStringList names = {"cmdPrint", "cmdSavePdf", "cmdSaveCsv", "cmdClose"};
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* b = previewButton(names[i]);
        QVERIFY2(b, qPrintable(names[i]));
        QCOMPARE(b->parentWidget(), bar);
        QCOMPARE(b->text(), captions[i]);
        QVERIFY(accessibleName(b).contains(captions[i]));
        QVERIFY(b->isVisible());
    }

    // Back to the main window for another report: the reports window comes in
    // front, the preview stays open behind it.
    clickToolButton(main, QStringLiteral("Food / Workout Reports"));
    // The reports window is shown inside the main window, so the main window becomes the active
    // one.
    QVERIFY(QTest::qWaitForWindowActive(main));
    auto* window = m_app->forms().find<Nut_Reports>(reportsWindow);
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeWindow(), main);
    QVERIFY(preview()->isVisible());

    // A second report replaces the first preview and comes to the front.
    addExercise(m_app->database(), QStringLiteral("ann"), jan(6), QStringLiteral("1:00 PM"),
                QStringLiteral("13:00:00"), 1);
    // The new preview uses the same form name, so preview() now finds the exercise report.
    QTest::mouseClick(button(QStringLiteral("GenerateRpt2")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    QCOMPARE(preview()->windowTitle(), QStringLiteral("EXERCISE Report"));
    QVERIFY(QTest::qWaitForWindowActive(preview()));
    QVERIFY(previewText().contains(exerciseName(m_app->database(), 1)));
    QVERIFY(previewText().contains(QStringLiteral("1:00 PM")));
    // Enter on Close closes the preview.
    QPushButton* close = previewButton(QStringLiteral("cmdClose"));
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    TestApp::settle();
    // Closing the preview unloads it, not just hides it.
    QVERIFY(!preview());
}

void ReportsWindowTest::previewFitsTheScreen()
{
    // Run under 1280 x 720 and 1366 x 768 screens too (see CMakeLists.txt).
    previewDays(3);
    ReportPreview* shown = preview();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect area = shown->screen()->availableGeometry();
    // The arguments fill %1 to %10 in call order: the frame's position and size, the available
    // area, then the window's size and its minimum size hint.
    QVERIFY2(area.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%7x%8 min %9x%10; %1,%2 %3x%4 outside %5x%6")
                            .arg(shown->frameGeometry().x())
                            .arg(shown->frameGeometry().y())
                            .arg(shown->frameGeometry().width())
                            .arg(shown->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(shown->width())
                            .arg(shown->height())
                            .arg(shown->minimumSizeHint().width())
                            .arg(shown->minimumSizeHint().height())));
    // Large screens show it at its natural size.
    if (area.height() >= 1000 && area.width() >= 900)
        QCOMPARE(shown->size(), QSize(820, 900));
    // Each command button, mapped into the preview's own coordinates, must lie wholly inside the
    // window.
    for (const char* name : {"cmdPrint", "cmdSavePdf", "cmdSaveCsv", "cmdClose"}) {
        QPushButton* b = previewButton(QLatin1String(name));
        QVERIFY(b->isVisible());
        const QRect inWindow(b->mapTo(shown, QPoint(0, 0)), b->size());
        QVERIFY2(shown->rect().contains(inWindow), name);
    }
    // The pages take the rest and show the first page at least in part.
    auto* pages =
        m_app->control<ReportPageView>(ReportPreview::windowName(), QStringLiteral("previewPages"));
    QVERIFY(pages->height() > 100);

    // The placement itself, for the screens people have.
    const QMargins frame(4, 30, 4, 4);
    for (const QSize screen :
         {QSize(1280, 720), QSize(1366, 768), QSize(1600, 1000), QSize(800, 600)}) {
        // The top-left corner is (0, 0), and 40 px of height are taken away for a panel.
        const QRect available(QPoint(0, 0), screen - QSize(0, 40));
        const QRect placed = ReportPreview::placeInside(available, frame);
        QVERIFY(available.contains(placed.marginsAdded(frame)));
        // The natural 820 x 900 is capped by what is left once the frame is added. On 1280 x 720
        // the available area is 1280 x 680, giving 820 x 646; on 800 x 600 it gives 792 x 526.
        QCOMPARE(placed.width(), std::min(820, available.width() - 8));
        QCOMPARE(placed.height(), std::min(900, available.height() - 34));
    }
}

// 45 days of food make at least four pages.
void ReportsWindowTest::pagesScrollWithTheKeys()
{
    previewDays(45);
    QVERIFY(preview());
    const int count = preview()->pages().pageCount();
    QVERIFY(count >= 4);
    auto* pages =
        m_app->control<ReportPageView>(ReportPreview::windowName(), QStringLiteral("previewPages"));
    QVERIFY(QTest::qWaitForWindowExposed(preview()));
    QCOMPARE(pages->currentPage(), 1);
    // Only the pages in view are drawn.
    pages->viewport()->repaint();
    QVERIFY(pages->pagesDrawn() >= 1);
    QVERIFY2(pages->pagesDrawn() <= 2, qPrintable(QString::number(pages->pagesDrawn())));
    // Tab from the commands reaches the pages.
    QPushButton* close = previewButton(QStringLiteral("cmdClose"));
    close->setFocus();
    // Tab from the last command moves focus into the page view.
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), pages);
    QTest::keyClick(pages, Qt::Key_End);
    QCOMPARE(pages->currentPage(), count);
    // arg(count) fills both %1 markers, for example "Page 4 of 4".
    QCOMPARE(pages->accessibleDescription(), QStringLiteral("Page %1 of %1").arg(count));
    QTest::keyClick(pages, Qt::Key_Home);
    QCOMPARE(pages->currentPage(), 1);
    QTest::keyClick(pages, Qt::Key_PageDown);
    QTest::keyClick(pages, Qt::Key_PageDown);
    QVERIFY(pages->currentPage() > 1);
}

// The food row renames a column that the food read needs. The exercise row swaps the view for a
// table that has only a username and one row for ann, so the table is not empty and the failure
// comes from the read itself, whose text names dRepDate.
void ReportsWindowTest::failingReadShowsError_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("breakIt");
    QTest::addColumn<QString>("errorPart");
    QTest::newRow("food") << "GenerateRpt1"
                          << QStringList{"ALTER TABLE schedule RENAME COLUMN total_fat TO fat_old"}
                          << "total_fat";
    QTest::newRow("exercise") << "GenerateRpt2"
                              << QStringList{"DROP VIEW ExerciseSchd",
                                             "CREATE TABLE ExerciseSchd (username TEXT)",
                                             "INSERT INTO ExerciseSchd VALUES ('ann')"}
                              << "dRepDate";
}

void ReportsWindowTest::failingReadShowsError()
{
    QFETCH(QString, button);
    QFETCH(QStringList, breakIt);
    QFETCH(QString, errorPart);
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    for (const QString& statement : breakIt)
        QVERIFY(m_app->folder().exec(statement));
    Nut_Reports* window = open();
    QTest::mouseClick(this->button(button), Qt::LeftButton);
    TestApp::settle();
    // One critical message titled Error, carrying the database text. No preview opens, and the
    // reports window stays loaded but is no longer visible.
    QCOMPARE(m_app->messages().shown().size(), 1);
    const Message message = m_app->messages().last();
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.icon, MessageIcon::Critical);
    QVERIFY2(message.text.contains(errorPart), qPrintable(message.text));
    QVERIFY(!preview());
    QVERIFY(m_app->forms().isLoaded(reportsWindow));
    QVERIFY(!window->isVisible());
}

// With schedule dropped, the check for any data fails before a report is attempted. Unlike a
// failed read, this leaves the reports window visible.
void ReportsWindowTest::failingCheckKeepsTheWindow()
{
    QVERIFY(m_app->folder().exec(QStringLiteral("DROP TABLE schedule")));
    Nut_Reports* window = open();
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    const Message message = m_app->messages().last();
    QCOMPARE(message.title, QStringLiteral("Error"));
    QCOMPARE(message.icon, MessageIcon::Critical);
    QVERIFY2(message.text.contains(QStringLiteral("schedule")), qPrintable(message.text));
    QVERIFY(window->isVisible());
    QVERIFY(!preview());
}

void ReportsWindowTest::saveAsPdfWritesAFileThatRenders()
{
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    open();
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    // The queued path is what the recording save dialog returns on the next request.
    m_app->dialogs().queueSaveAnswer(pdf);
    QTest::mouseClick(previewButton(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    QVERIFY2(m_app->messages().shown().isEmpty(), qPrintable(m_app->messages().texts().join('|')));
    QCOMPARE(m_app->dialogs().saveRequests().size(), 1);
    const QFileInfo proposed(m_app->dialogs().saveRequests().first().suggestedName);
    // The suggested name is built from the report kind and its range, 5 to 12 January.
    QCOMPARE(proposed.fileName(), QStringLiteral("food-report-2006-01-05-to-2006-01-12.pdf"));
    QCOMPARE(proposed.absolutePath(), ReportPreview::startFolder());
    QVERIFY(QFile::exists(pdf));
    // The status line names the file.
    QVERIFY2(statusLine().contains(QDir::toNativeSeparators(pdf)), qPrintable(statusLine()));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm is missing: run scripts/deps.sh (poppler-utils)");
    QProcess render;
    // pdftoppm writes one PNG per page at 40 dpi, so exactly one PNG means the report fits on one
    // page.
    render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"), pdf,
                            out.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(30000));
    QCOMPARE(render.exitCode(), 0);
    const QStringList pages = QDir(out.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
    QVERIFY(QFileInfo(out.filePath(pages.first())).size() > 1000);
    const QString text = pdfPageText(pdf, 1);
    QVERIFY2(text.contains(QStringLiteral("Apple")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("User: ann")));
}

void ReportsWindowTest::printedPagesRepeatTheHeaderAndNumberThePage()
{
    // A row for each of the 31 days. From moves 4 back to the 1st and To moves 19 on to the 31st.
    for (int day = 1; day <= 31; ++day)
        addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(day));
    open();
    stepDays(calendar(QStringLiteral("Nut_Calendar_From")), -4);
    stepDays(calendar(QStringLiteral("Nut_Calendar_To")), 19);
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
    m_app->dialogs().queuePrintAnswer(pdf);
    QTest::mouseClick(previewButton(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QCOMPARE(m_app->dialogs().printRequests(), 1);
    QVERIFY2(m_app->messages().shown().isEmpty(), qPrintable(m_app->messages().texts().join('|')));
    QVERIFY(QFile::exists(pdf));
    // The sheets are the preview's pages.
    QCOMPARE(pdfPages(pdf), preview()->pages().pageCount());
    const QString second = pdfPageText(pdf, 2);
    // The column headings are repeated on the second page.
    QVERIFY2(second.contains(QStringLiteral("Amount")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("Cholest.")), qPrintable(second));
    // The foot of the page names the report and numbers the page.
    QStringList lines = second.split(u'\n');
    // Trailing blank lines are removed, so the last line is the page footer.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().contains(QStringLiteral("Food Report")), qPrintable(lines.last()));
    QVERIFY2(lines.last().contains(QStringLiteral("Page 2 of ")), qPrintable(lines.last()));
    // A day's heading never stands alone at the foot of a page.
    QVERIFY(!lines.at(lines.size() - 2).contains(QStringLiteral("2006")));
    QVERIFY(pdfPageText(pdf, 1).contains(QStringLiteral("Sunday 1 January 2006")));
}

// previewDays(50) gives five pages. A range past the end is cut off at page 5, and 0 to 0 prints
// everything.
void ReportsWindowTest::printsOnlyThePagesChosen_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("feet");
    QTest::newRow("pages 2 to 3") << 2 << 3 << QStringList{"Page 2 of 5", "Page 3 of 5"};
    QTest::newRow("the last page") << 5 << 5 << QStringList{"Page 5 of 5"};
    QTest::newRow("past the end") << 4 << 8 << QStringList{"Page 4 of 5", "Page 5 of 5"};
    QTest::newRow("all") << 0 << 0
                         << QStringList{"Page 1 of 5", "Page 2 of 5", "Page 3 of 5", "Page 4 of 5",
                                        "Page 5 of 5"};
}

void ReportsWindowTest::printsOnlyThePagesChosen()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, feet);
    previewDays(50);
    QVERIFY(preview());
    QCOMPARE(preview()->pages().pageCount(), 5);
    // The wrapper stands in for the app's dialogs. The print answer is still queued on the
    // recording dialogs, which it forwards to.
    m_dialogs = std::make_unique<PageRangeDialogs>(m_app->dialogs(), from, to);
    m_app->context().setDialogs(m_dialogs.get());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("pages.pdf"));
    m_app->dialogs().queuePrintAnswer(pdf);
    QTest::mouseClick(previewButton(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QVERIFY2(m_app->messages().shown().isEmpty(), qPrintable(m_app->messages().texts().join('|')));
    QCOMPARE(pdfPages(pdf), feet.size());
    for (int page = 1; page <= feet.size(); ++page) {
        const QString text = pdfPageText(pdf, page);
        QVERIFY2(text.contains(feet[page - 1]), qPrintable(text));
    }
    // "Printed N page" also matches "pages", so this covers both one page and several.
    QVERIFY2(statusLine().contains(QStringLiteral("Printed %1 page").arg(feet.size())),
             qPrintable(statusLine()));
    QVERIFY2(statusLine().contains(QDir::toNativeSeparators(pdf)), qPrintable(statusLine()));
}

void ReportsWindowTest::saveDialogStartsInDocumentsElseHome_data()
{
    QTest::addColumn<bool>("documentsExists");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

void ReportsWindowTest::saveDialogStartsInDocumentsElseHome()
{
    QFETCH(bool, documentsExists);
    QTemporaryDir home;
    // HOME points at an empty temporary folder. XDG_CONFIG_HOME is unset so the documents folder
    // is looked up under that home and not in the real user's configuration.
    const ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    const ScopedEnvironment config("XDG_CONFIG_HOME", QByteArray());
    if (documentsExists)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString expected =
        documentsExists ? QDir(home.path()).filePath(QStringLiteral("Documents")) : home.path();
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    open();
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    QTest::mouseClick(previewButton(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    QTest::mouseClick(previewButton(QStringLiteral("cmdSaveCsv")), Qt::LeftButton);
    QCOMPARE(m_app->dialogs().saveRequests().size(), 2);
    for (const SaveFileRequest& request : m_app->dialogs().saveRequests()) {
        const QFileInfo proposed(request.suggestedName);
        // Both the PDF and the CSV dialogs start in the same folder: Documents when it exists,
        // otherwise the home folder itself.
        QCOMPARE(proposed.absolutePath(), expected);
        // The program's own data folder is never offered.
        QVERIFY(!proposed.absolutePath().startsWith(m_app->folder().path()));
    }
}

void ReportsWindowTest::saveAsCsv()
{
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    // A food name that looks like a spreadsheet formula.
    addFood(m_app->database(), QStringLiteral("ann"), jan(6), MealSlot::Midday,
            QStringLiteral("=1+1"), QStringLiteral("1"), fatAndCalories(1, 10));
    open();
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("report.csv"));
    m_app->dialogs().queueSaveAnswer(file);
    QTest::mouseClick(previewButton(QStringLiteral("cmdSaveCsv")), Qt::LeftButton);
    QCOMPARE(QFileInfo(m_app->dialogs().saveRequests().last().suggestedName).fileName(),
             QStringLiteral("food-report-2006-01-05-to-2006-01-12.csv"));
    QCOMPARE(statusLine(), QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(file)));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QStringList> lines = csv::parse(QString::fromUtf8(saved.readAll()));
    // Four lines for three foods; the first line is not a food row. Only the first six columns are
    // compared.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(1).mid(0, 6),
             (QStringList{"2006-01-05", "Morning", "Apple", "2", "0.6", "190"}));
    // The name beginning with = is written with a leading apostrophe, so a spreadsheet shows it as
    // text rather than working it out.
    QCOMPARE(lines.at(3).mid(0, 6), (QStringList{"2006-01-06", "Midday", "'=1+1", "1", "1", "10"}));
}

void ReportsWindowTest::cancelledAndFailedSaves()
{
    addAppleAndMilk(m_app->database(), QStringLiteral("ann"), jan(5));
    open();
    QTest::mouseClick(button(QStringLiteral("GenerateRpt1")), Qt::LeftButton);
    TestApp::settle();
    QVERIFY(preview());
    // Cancelled dialogs write nothing and say nothing.
    QTest::mouseClick(previewButton(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    QTest::mouseClick(previewButton(QStringLiteral("cmdSaveCsv")), Qt::LeftButton);
    QTest::mouseClick(previewButton(QStringLiteral("cmdPrint")), Qt::LeftButton);
    QCOMPARE(m_app->dialogs().saveRequests().size(), 2);
    QCOMPARE(m_app->dialogs().printRequests(), 1);
    QVERIFY(m_app->messages().shown().isEmpty());

    // A folder that does not exist: the system's text, and the preview stays.
    QTemporaryDir out;
    // The folder named in this path is never created, so all three writes fail.
    const QString missing = out.filePath(QStringLiteral("no such folder/report"));
    m_app->dialogs().queueSaveAnswer(missing + QStringLiteral(".pdf"));
    QTest::mouseClick(previewButton(QStringLiteral("cmdSavePdf")), Qt::LeftButton);
    m_app->dialogs().queueSaveAnswer(missing + QStringLiteral(".csv"));
    QTest::mouseClick(previewButton(QStringLiteral("cmdSaveCsv")), Qt::LeftButton);
    m_app->dialogs().queuePrintAnswer(missing + QStringLiteral("-printed.pdf"));
    QTest::mouseClick(previewButton(QStringLiteral("cmdPrint")), Qt::LeftButton);
    // One critical message for each failed write, each with non-empty text. The status line claims
    // neither a save nor a print.
    QCOMPARE(m_app->messages().shown().size(), 3);
    QVERIFY2(!statusLine().contains(QStringLiteral("Saved")), qPrintable(statusLine()));
    QVERIFY2(!statusLine().contains(QStringLiteral("Printed")), qPrintable(statusLine()));
    for (const Message& message : m_app->messages().shown()) {
        QCOMPARE(message.icon, MessageIcon::Critical);
        QVERIFY(!message.text.isEmpty());
    }
    QVERIFY(preview());
    QVERIFY(preview()->isVisible());
    // Nothing is left behind in the temporary folder, not even a partly written file.
    QVERIFY(QDir(out.path()).isEmpty());
}

void ReportsWindowTest::closeReportsUnloads()
{
    open();
    QPushButton* close = button(QStringLiteral("CloseWin"));
    close->setFocus();
    // Close unloads the reports window, unlike generating a report, which only hides it.
    QTest::keyClick(close, Qt::Key_Return);
    TestApp::settle();
    QVERIFY(!m_app->forms().isLoaded(reportsWindow));
}

void ReportsWindowTest::plannerTabOpensReportsAndClosesThePlanner()
{
    // An account for ann is stored before the planner form is shown.
    UserProfile ann;
    ann.username = QStringLiteral("ann");
    ann.sex = QStringLiteral("Female");
    QVERIFY(AccountStore(m_app->database()).add(ann).ok());
    m_app->forms().show(QStringLiteral("frmAllShed"));
    QVERIFY(m_app->forms().isLoaded(QStringLiteral("frmAllShed")));
    auto* tabs = m_app->control<QTabWidget>(QStringLiteral("frmAllShed"), QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    // Choosing the fourth tab opens the reports window and unloads the planner.
    tabs->setCurrentIndex(3);
    TestApp::settle();
    QVERIFY(m_app->forms().isLoaded(reportsWindow));
    QVERIFY(m_app->forms().find(reportsWindow)->isVisible());
    QVERIFY(!m_app->forms().isLoaded(QStringLiteral("frmAllShed")));
    // The reports window opens with From on today, the 5th.
    QCOMPARE(calendar(QStringLiteral("Nut_Calendar_From"))->selectedDate(), jan(5));
}

// Widgets are used here, so a full application object is needed.
QTEST_MAIN(ReportsWindowTest)
#include "tst_reportswindow.moc"
