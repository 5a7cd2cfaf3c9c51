// Takes the pictures of docs/screenshots: the main window, the planner and the
// report preview as a user with a few logged foods sees them. Run it through
// scripts/screenshots.sh, which gives it an X server of the wanted screen size;
// each picture is the whole screen as ImageMagick's import reads it.
#include "core/DayText.h"
#include "data/AccountStore.h"
#include "data/CalendarStore.h"
#include "data/FoodLogStore.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Twenty rounds of event processing with a 50 ms wait each, about a second in all, so windows are
// fully painted before a picture is taken.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        TestApp::settle();
        QTest::qWait(50);
    }
}

// Writes name-WIDTHxHEIGHT.png into folder with ImageMagick's import of the root window, prints
// whether it was taken, and returns true only on exit code 0.
bool shoot(const QString& folder, const QString& name)
{
    settle();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height()));
    const int code = QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"), file});
    std::printf("%s: %s\n", qPrintable(file), code == 0 ? "taken" : "FAILED");
    return code == 0;
}

// Logs the same four foods for the user ann on the given day; a row that cannot be stored is
// reported but does not stop the run.
void addDay(Database& database, const QDate& day)
{
    FoodLogStore log(database);
    const struct {
        MealSlot slot;
        const char* food;
        const char* amount;
        double calories;
    } foods[] = {{MealSlot::Morning, "Oatmeal", "1", 150},
                 {MealSlot::Morning, "Banana", "1", 105},
                 {MealSlot::Midday, "Chicken Breast", "2", 330},
                 {MealSlot::Evening, "Brown Rice", "1", 215}};
    for (const auto& f : foods) {
        ScheduleRow row;
        row.username = QStringLiteral("ann");
        // Month unpadded, day padded to two digits, year in full: 2 January 2006 becomes
        // 1/02/2006.
        row.dateText = QStringLiteral("%1/%2/%3")
                           .arg(day.month())
                           .arg(day.day(), 2, 10, QLatin1Char('0'))
                           .arg(day.year());
        row.day = day;
        row.slot = f.slot;
        row.food = QString::fromLatin1(f.food);
        row.amount = QString::fromLatin1(f.amount);
        row.totals.calories = f.calories;
        if (!log.add(row))
            std::printf("a food of the fixture was not stored\n");
    }
}

// Four months of weighings, about one day in two, slowly falling with the
// day-to-day swings of water and salt; a waist and hip on each.
void addWeights(Database& database, const QDate& last)
{
    CalendarStore calendar(database);
    const double swing[] = {0.8, -0.6, 1.1, -0.3, 0.2, -0.9, 0.5};
    int n = 0;
    // The step is 2 days when n is a multiple of 3 and 1 day otherwise, so the steps run 2, 1, 1,
    // 2, 1, 1.
    for (QDate day = last.addDays(-120); day <= last; day = day.addDays(1 + (n % 3 == 0))) {
        Measurements m;
        // The weight falls 0.05 per day from 152 and adds the swing for n modulo 7; the first day
        // gives 152 + 0.8 = 152.8, and the day 120 days later sits near 146.
        m.weight = 152.0 - 0.05 * double(last.addDays(-120).daysTo(day)) + swing[n % 7];
        m.waist = QStringLiteral("30");
        m.hip = QStringLiteral("39");
        if (!calendar.saveMeasurements(QStringLiteral("ann"), daytext::dateText(day), m))
            std::printf("a weighing of the fixture was not stored\n");
        ++n;
    }
}

// Switches the planner's tab widget to index and takes a picture; when the widget is missing or
// has too few tabs, it prints a note and returns false without taking one.
bool showPlannerTab(TestApp& app, const QString& folder, int index, const QString& name)
{
    auto* tabs = app.control<QTabWidget>(QStringLiteral("frmAllShed"), QStringLiteral("SSTab1"));
    if (!tabs || index >= tabs->count()) {
        std::printf("the planner's tabs have changed: no %s picture taken\n", qPrintable(name));
        return false;
    }
    tabs->setCurrentIndex(index);
    return shoot(folder, name);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Pictures go to the folder given as the first argument, or to the current folder, which is
    // created when missing.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    TestApp app;
    UserProfile p;
    p.fname = QStringLiteral("Ann");
    p.lname = QStringLiteral("Lee");
    p.username = QStringLiteral("ann");
    p.passwordHash = QStringLiteral("unused");
    p.age = QStringLiteral("35");
    p.sex = QStringLiteral("Female");
    p.heightFeet = QStringLiteral("5");
    p.heightInch = QStringLiteral("6");
    p.weight = QStringLiteral("140");
    p.waist = QStringLiteral("30");
    // Without the account, nothing can be shown, so the run stops with exit code 1.
    if (!AccountStore(app.database()).add(p).ok())
        return 1;
    // Foods are logged for 2 to 5 January 2006, and the weighings end on the 5th, so the logs and
    // the trends cover the same days.
    for (int d = 2; d <= 5; ++d)
        addDay(app.database(), QDate(2006, 1, d));
    addWeights(app.database(), QDate(2006, 1, 5));
    // Ann becomes the current user before any window opens, so every window shows her data.
    app.session().setCurrentUser(QStringLiteral("ann"));

    bool ok = true;
    Forms& forms = app.forms();
    forms.show(QStringLiteral("MainProgram"));
    ok &= shoot(folder, QStringLiteral("main-window"));

    forms.show(QStringLiteral("frmAllShed"));
    ok &= shoot(folder, QStringLiteral("planner"));
    // Tabs 1 and 8 are taken as the body information and trends pages.
    ok &= showPlannerTab(app, folder, 1, QStringLiteral("body-information"));
    ok &= showPlannerTab(app, folder, 8, QStringLiteral("trends"));

    forms.show(QStringLiteral("Nut_Reports"));
    settle();
    auto* from = app.control<QCalendarWidget>(QStringLiteral("Nut_Reports"),
                                              QStringLiteral("Nut_Calendar_From"));
    auto* to = app.control<QCalendarWidget>(QStringLiteral("Nut_Reports"),
                                            QStringLiteral("Nut_Calendar_To"));
    auto* generate =
        app.control<QPushButton>(QStringLiteral("Nut_Reports"), QStringLiteral("GenerateRpt1"));
    // The report covers all of January 2006 and is generated before the picture; when any of the
    // three controls is missing, no preview is taken and the run counts as failed.
    if (from && to && generate) {
        from->setSelectedDate(QDate(2006, 1, 1));
        to->setSelectedDate(QDate(2006, 1, 31));
        generate->click();
        ok &= shoot(folder, QStringLiteral("report-preview"));
    } else {
        std::printf("the reports window has changed: no preview taken\n");
        ok = false;
    }
    // Exit code 0 only when every picture was taken.
    return ok ? 0 : 1;
}
