// The Trends tab of the planner: its charts over each range, what a screen
// reader hears of them, the target weight and the saved picture.
#include "PlannerFixture.h"

#include "core/DayText.h"
#include "data/AccountStore.h"
#include "data/CalendarStore.h"
#include "data/FoodLogStore.h"
#include "data/TrendStore.h"

#include <QAreaSeries>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stores a measurement holding only a weight for the account "ann" on the given day. QVERIFY
// returns from this helper alone, so a refused save logs a failure and the calling test still runs
// on.
void weigh(PlannerFixture& f, const QDate& day, double weight)
{
    Measurements m;
    m.weight = weight;
    QVERIFY(CalendarStore(f.app().database()).saveMeasurements("ann", daytext::dateText(day), m));
}

// Logs one food for "ann" with amount "1", the given calories and a fixed fat of 10; day and
// dateText come from the same date, so the two cannot disagree.
void eat(PlannerFixture& f, const QDate& day, const QString& food, double calories)
{
    ScheduleRow row;
    row.username = QStringLiteral("ann");
    row.day = day;
    row.dateText = daytext::dateText(day);
    row.food = food;
    row.amount = QStringLiteral("1");
    row.totals.calories = calories;
    row.totals.fat = 10;
    QVERIFY(FoodLogStore(f.app().database()).add(row));
}

// Looks the chart view up by object name; it is null until the Trends tab has built it, which the
// first test relies on.
QChartView* chart(PlannerFixture& f, const char* name)
{
    return f.control<QChartView>(QString::fromLatin1(name));
}

// Scans the chart's series for the object name and yields null when none matches or when the match
// is not a T, since qobject_cast gives null on a wrong type.
template <class T> T* series(QChartView* view, const char* name)
{
    for (QAbstractSeries* s : view->chart()->series()) {
        if (s->objectName() == QLatin1String(name))
            return qobject_cast<T*>(s);
    }
    return nullptr;
}

// Counts each bar as four points of the area's upper line, so an upper series of 12 points reads
// as 3 bars. The series must exist, as the result of series() is used without a check.
int bars(QChartView* view, const char* name)
{
    return static_cast<int>(series<QAreaSeries>(view, name)->upperSeries()->count() / 4);
}

// Shows the Trends tab from the food log as a person does with the keys: the
// tab before the first is the last.
void showTrends(PlannerFixture& f)
{
    QTabBar* bar = f.control<QTabWidget>("SSTab1")->tabBar();
    // The Ctrl+Shift+Backtab key only switches tabs when it reaches the bar, hence the focus
    // first.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
}

} // namespace

// init gives each test function, and each data row, a new fixture and cleanup destroys it, so no
// stored weights, foods or targets carry over from one run to the next.
class PlannerTrendsTest final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingIsBuiltOrReadUntilShown();
    void rangesShowTheirPointsAndBars_data();
    void rangesShowTheirPointsAndBars();
    void trendIsToldInWords();
    void targetWeightIsKeptPerAccount();
    void savedImageIsReadable_data();
    void savedImageIsReadable();

private:
    std::unique_ptr<PlannerFixture> m_f;
};

void PlannerTrendsTest::init()
{
    m_f = std::make_unique<PlannerFixture>();
}

void PlannerTrendsTest::cleanup()
{
    m_f.reset();
}

void PlannerTrendsTest::nothingIsBuiltOrReadUntilShown()
{
    PlannerFixture& f = *m_f;
    QVERIFY(openActive(f));
    auto* tabs = f.control<QTabWidget>("SSTab1");
    // Trends is already listed as a tab while its charts are still unbuilt.
    QCOMPARE(tabs->tabText(frmAllShed::Trends), QStringLiteral("Trends"));
    QVERIFY(!chart(f, "chartWeightTrend"));
    showTrends(f);
    QCOMPARE(tabs->currentIndex(), int(frmAllShed::Trends));
    QVERIFY(chart(f, "chartWeightTrend"));
    QVERIFY(chart(f, "chartCalories"));
    // Building the charts and reading their data must raise no message box.
    QVERIFY(f.messages().shown().isEmpty());
}

void PlannerTrendsTest::rangesShowTheirPointsAndBars_data()
{
    // downKeys is the number of Down presses from the range box's first entry; points are the
    // weighed days in range; within and over count calorie bars against the limit; weeks is the
    // row count of the weekly table.
    QTest::addColumn<int>("downKeys");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("within");
    QTest::addColumn<int>("over");
    QTest::addColumn<int>("weeks");
    // Today is 5 January 2006.
    QTest::newRow("Last 3 months") << 0 << 3 << 2 << 1 << 2;
    // Six months back adds the 1 September weighing and the 600 calories of 15 August, which count
    // as within a limit of 600, so only a day above the limit is over.
    QTest::newRow("Last 6 months") << 1 << 4 << 3 << 1 << 3;
    // The year adds the 1 March 2005 weighing, while 25 December 2004 falls before its start, so
    // the bars and weeks stay as for six months.
    QTest::newRow("Last year") << 2 << 5 << 3 << 1 << 3;
    // All adds the June 2004 weighing and the 25 December 2004 food as a fourth week and fourth
    // bar within the limit.
    QTest::newRow("All") << 3 << 6 << 4 << 1 << 4;
}

void PlannerTrendsTest::rangesShowTheirPointsAndBars()
{
    QFETCH(int, downKeys);
    QFETCH(int, points);
    QFETCH(int, within);
    QFETCH(int, over);
    QFETCH(int, weeks);
    PlannerFixture& f = *m_f;
    for (const QDate& day : {QDate(2006, 1, 5), QDate(2006, 1, 1), QDate(2005, 12, 1),
                             QDate(2005, 9, 1), QDate(2005, 3, 1), QDate(2004, 6, 1)})
        weigh(f, day, 150);
    // A day with notes only is no weighing.
    QVERIFY(CalendarStore(f.app().database()).saveNotes("ann", "12/15/2005", "rest day"));
    // Two foods on the 4th make one bar, above the limit; the 3rd has no food.
    eat(f, QDate(2006, 1, 4), "Apple pie", 300);
    eat(f, QDate(2006, 1, 4), "O'Brien Stew", 350);
    eat(f, QDate(2006, 1, 5), "Cola", 140);
    eat(f, QDate(2005, 11, 20), "Milk", 120);
    eat(f, QDate(2005, 8, 15), "Milk", 600);
    eat(f, QDate(2004, 12, 25), "Apple pie", 300);
    f.setLimits("600", "");
    QVERIFY(openActive(f));
    showTrends(f);
    auto* range = f.control<QComboBox>("cmbTrendRange");
    range->setFocus();
    for (int i = 0; i < downKeys; ++i)
        QTest::keyClick(range, Qt::Key_Down);
    // Each data tag must equal the range box's text, so the row names double as the expected
    // labels.
    QCOMPARE(range->currentText(), QString::fromLatin1(QTest::currentDataTag()));

    QChartView* weights = chart(f, "chartWeightTrend");
    QCOMPARE(series<QLineSeries>(weights, "weightPoints")->count(), points);
    // The trend line carries one point per weighed day, matching the dots.
    QCOMPARE(series<QLineSeries>(weights, "trendLine")->count(), points);
    QChartView* calories = chart(f, "chartCalories");
    QCOMPARE(bars(calories, "caloriesWithinLimit"), within);
    QCOMPARE(bars(calories, "caloriesOverLimit"), over);
    auto* limit = series<QLineSeries>(calories, "calorieLimitLine");
    QVERIFY(limit->isVisible());
    QCOMPARE(limit->at(0).y(), 600.0);
    // Only weeks with food logged count; 4 and 5 January fall in one week.
    QCOMPARE(f.control<QTableWidget>("tblWeeklyAverages")->rowCount(), weeks);
    // The latest week: 650 and 140 calories on two days.
    QCOMPARE(f.control<QTableWidget>("tblWeeklyAverages")->item(0, 2)->text(),
             QStringLiteral("395"));
}

void PlannerTrendsTest::trendIsToldInWords()
{
    PlannerFixture& f = *m_f;
    // The worked table, ending today: the 4th has no weight.
    const double weights[] = {200, 199, 201, 198, 0, 197};
    // A zero weight is skipped, so five weighed days remain, as the spoken description counts.
    for (int i = 0; i < 6; ++i) {
        if (weights[i] > 0)
            weigh(f, QDate(2005, 12, 31).addDays(i), weights[i]);
    }
    eat(f, QDate(2006, 1, 5), "Cola", 140);
    QVERIFY(openActive(f));
    showTrends(f);
    QCOMPARE(f.labelText("lblTrendSummary"),
             QStringLiteral("Trend 199.5 lbs, down 0.6 lbs a week over 4 weeks"));
    QCOMPARE(chart(f, "chartWeightTrend")->accessibleDescription(),
             QStringLiteral("Trend 199.5 lbs, down 0.6 lbs a week over 4 weeks. Last 3 months: 5 "
                            "weighed days from 12/31/2005 to 1/05/2006, weights from 197.0 to "
                            "201.0 lbs; trend from 200.0 to 199.5 lbs. Set a target weight to see "
                            "when the trend would reach it."));
    // The 92 days run from 6 October 2005 to 5 January 2006 counted inclusive, and the one Cola
    // day gives the 140 average.
    QCOMPARE(chart(f, "chartCalories")->accessibleDescription(),
             QStringLiteral("Last 3 months: food logged on 1 of 92 days, 140 calories a day on "
                            "average; no calorie limit is set."));
    // With no limit set, the limit line is hidden.
    QVERIFY(!series<QLineSeries>(chart(f, "chartCalories"), "calorieLimitLine")->isVisible());
}

void PlannerTrendsTest::targetWeightIsKeptPerAccount()
{
    PlannerFixture& f = *m_f;
    for (int i = 0; i < 6; ++i) {
        const double weights[] = {200, 199, 201, 198, 0, 197};
        if (weights[i] > 0)
            weigh(f, QDate(2005, 12, 31).addDays(i), weights[i]);
    }
    QVERIFY(openActive(f));
    showTrends(f);
    QLineEdit* target = f.edit("txtTargetWeight");
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), target);
    // "19o" ends in the letter o, not a zero, so it is no number.
    QTest::keyClicks(target, "19o");
    QTest::keyClick(target, Qt::Key_Return);
    // Bad input: told, kept in the box, nothing stored.
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(f.messages().shown().first().icon, MessageIcon::Exclamation);
    QCOMPARE(target->text(), QStringLiteral("19o"));
    QCOMPARE(QApplication::focusWidget(), target);
    // The stored target stays empty after the refusal.
    QVERIFY(!TrendStore(f.app().database()).settings("ann").value()->targetWeight);

    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClicks(target, "190");
    // Tab to the button and press Enter.
    QTest::keyClick(target, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.button("cmdSetTarget"));
    QTest::keyClick(f.button("cmdSetTarget"), Qt::Key_Return);
    // A valid target raises no further message; the count stays at the one warning.
    QCOMPARE(f.messages().shown().size(), 1);
    QCOMPARE(*TrendStore(f.app().database()).settings("ann").value()->targetWeight, 190.0);
    // A rate of 0.64 lbs a week down covers the 9.53 lbs in 104 days.
    QCOMPARE(
        f.labelText("lblProjection"),
        QStringLiteral("At this rate the trend reaches your target of 190.0 lbs on 4/19/2006."));
    QVERIFY(series<QLineSeries>(chart(f, "chartWeightTrend"), "targetLine")->isVisible());

    // Another account has its own (no) target; ann's comes back with the planner.
    UserProfile bo;
    bo.username = QStringLiteral("bo");
    QVERIFY(AccountStore(f.app().database()).add(bo));
    QVERIFY(!TrendStore(f.app().database()).settings("bo").value()->targetWeight);
    // The form is unloaded and opened again, so the box must be refilled from the stored target.
    f.app().forms().unload(QStringLiteral("frmAllShed"));
    TestApp::settle();
    QVERIFY(openActive(f));
    showTrends(f);
    QCOMPARE(f.edit("txtTargetWeight")->text(), QStringLiteral("190"));

    // An empty box clears the target.
    target = f.edit("txtTargetWeight");
    QTest::mouseClick(target, Qt::LeftButton);
    target->selectAll();
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!TrendStore(f.app().database()).settings("ann").value()->targetWeight);
    QCOMPARE(f.labelText("lblProjection"),
             QStringLiteral("Set a target weight to see when the trend would reach it."));
}

void PlannerTrendsTest::savedImageIsReadable_data()
{
    // name is the file the save dialog answers with; format is what that file must turn out to be.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "trend.png" << QByteArray("png");
    QTest::newRow("svg") << "trend.svg" << QByteArray("svg");
}

void PlannerTrendsTest::savedImageIsReadable()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    PlannerFixture& f = *m_f;
    weigh(f, QDate(2006, 1, 1), 180);
    weigh(f, QDate(2006, 1, 5), 178);
    eat(f, QDate(2006, 1, 5), "Cola", 140);
    QVERIFY(openActive(f));
    showTrends(f);
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    // The save request takes the queued path as its answer, and the request itself is recorded for
    // the checks below.
    f.app().dialogs().queueSaveAnswer(file);
    QPushButton* save = f.button("cmdSaveChartImage");
    QVERIFY(save->text().contains(QStringLiteral("Save Chart as Image")));
    save->setFocus();
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(f.app().dialogs().saveRequests().size(), 1);
    // The filter must offer *.svg even when a .png name is chosen.
    QVERIFY(f.app().dialogs().saveRequests().first().filter.contains("*.svg"));
    QVERIFY(f.messages().shown().isEmpty());
    if (format == "png") {
        // The PNG must decode and be at least 640 by 600 pixels.
        QImageReader reader(file);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.width() >= 640 && image.height() >= 600);
    } else {
        // An SVG is only checked to hold an svg element in its text.
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
    }
    // The label shows the path with the platform's separators.
    QCOMPARE(f.labelText("lblImageSaved"),
             QStringLiteral("Saved as %1").arg(QDir::toNativeSeparators(file)));
}

QTEST_MAIN(PlannerTrendsTest)
#include "tst_plannertrends.moc"
