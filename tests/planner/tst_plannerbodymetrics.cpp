/*
 * Drives the planner through a test fixture to check the three waist figures and the measurement
 * hint that sit under the BMI on the Body Information tab. Each test writes a profile and calendar
 * rows straight into the database, opens the planner, then changes tabs with a real mouse click,
 * so the tab's refresh runs as it does for a user. shownLines reads the three figure labels and
 * then the hint, always in that order. Expected lists therefore have four entries, with "" for
 * each hidden line. The profile is always 140 lb at 5 ft 4 in, a height of 64 inches, which the
 * worked numbers below use.
 */
#include "PlannerFixture.h"
#include "support/KeyTyping.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// The waist figures under the BMI of the Body Information tab, for the day
// chosen on the calendar.
namespace {

// Order matters: shownLines and tooltipsNameTheSources match expected values to labels by their
// position in this list.
const QStringList figureLabels{"lblWaistHeightRatio", "lblWaistHipRatio", "lblBodyFat"};

// Writes the sex, a fixed weight of 140 and the height into ann's profile row; the tests' figures
// divide by the height in inches, 5 ft 4 in giving 64.
void profile(PlannerFixture& f, const QString& sex, const QString& feet, const QString& inches)
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("UPDATE UserInfo SET sex = ?, weight = '140', height_feet = ?, height_inch = ? "
              "WHERE username = 'ann'");
    q.addBindValue(sex);
    q.addBindValue(feet);
    q.addBindValue(inches);
    QVERIFY(q.exec());
}

// Adds one calendar row for ann; an empty waist or hip is bound as a null QVariant, so it is
// stored as NULL rather than as an empty string, which is the case the hint lines test.
void dayRow(PlannerFixture& f, const QString& date, const QString& waist, const QString& hip)
{
    QSqlQuery q(f.app().database().connection());
    q.prepare("INSERT INTO calender_info (UserName, date, weight, waist, hip, thigh) "
              "VALUES ('ann', ?, 140, ?, ?, NULL)");
    q.addBindValue(date);
    q.addBindValue(waist.isEmpty() ? QVariant() : QVariant(waist));
    q.addBindValue(hip.isEmpty() ? QVariant() : QVariant(hip));
    QVERIFY(q.exec());
}

// A click on a tab's title, as the user changes tabs.
void clickTab(PlannerFixture& f, int index)
{
    QTabBar* bar = f.control<QTabWidget>("SSTab1")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // QTRY_COMPARE waits until the tab has really changed, so no label is read before the switch.
    QTRY_COMPARE(f.control<QTabWidget>("SSTab1")->currentIndex(), index);
}

// What the tab shows under the BMI: the text of each shown line, "" for a hidden one.
QStringList shownLines(PlannerFixture& f)
{
    QStringList out;
    for (const QString& name : figureLabels + QStringList{"lblMeasureHint"}) {
        const QLabel* label = f.control<QLabel>(name);
        // A missing or hidden label gives an empty string, so a hidden figure and an absent one
        // compare alike.
        out << (label && label->isVisible() ? label->text() : QString());
    }
    return out;
}

} // namespace

// Each test builds its own PlannerFixture and writes its rows before the planner is opened.
class PlannerBodyMetricsTest final : public QObject {
    Q_OBJECT

private slots:
    void figuresOfTheDay_data();
    void figuresOfTheDay();
    void tooltipsNameTheSources();
    void anotherDayWithoutMeasurementsShowsOnlyTheLine();
    void measurementsSavedOnTheCalendarShowAtOnce();
};

void PlannerBodyMetricsTest::figuresOfTheDay_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("waist");
    QTest::addColumn<QString>("hip");
    QTest::addColumn<QStringList>("lines");

    // Worked at 64 inches: 30 / 64 = 0.47, 30 / 38 = 0.79, and the woman's body fat is 76 - 20 *
    // 64 / 30 = 33.3.
    QTest::newRow("woman with waist and hip")
        << "Female"
        << "30"
        << "38"
        << QStringList{"Waist-to-height ratio: 0.47, healthy range",
                       "Waist-to-hip ratio: 0.79, below the WHO cut-off for women (0.85)",
                       "Body fat (Relative Fat Mass): 33.3 %", ""};
    QTest::newRow("woman without waist or hip")
        << "Female"
        << ""
        << ""
        << QStringList{"", "", "",
                       "Log your waist and hip on the Calendar tab to see your waist ratios "
                       "and body fat."};
    // Without a hip only the waist-to-hip line hides; the other two need just the waist and the
    // height, and the hint names only the missing hip.
    QTest::newRow("woman with a waist only")
        << "Female"
        << "30"
        << ""
        << QStringList{"Waist-to-height ratio: 0.47, healthy range", "",
                       "Body fat (Relative Fat Mass): 33.3 %",
                       "Log your hip on the Calendar tab to see your waist-to-hip ratio."};
    // The same day of a man: his RFM has no 12 added, his cut-off is 0.90.
    QTest::newRow("man with waist and hip")
        << "Male"
        << "30"
        << "38"
        << QStringList{"Waist-to-height ratio: 0.47, healthy range",
                       "Waist-to-hip ratio: 0.79, below the WHO cut-off for men (0.90)",
                       "Body fat (Relative Fat Mass): 21.3 %", ""};
    // With neither measure the man's hint names only the waist, while the woman's also asks for
    // the hip.
    QTest::newRow("man without a waist")
        << "Male"
        << ""
        << ""
        << QStringList{"", "", "",
                       "Log your waist on the Calendar tab to see your waist-to-height ratio "
                       "and body fat."};
}

void PlannerBodyMetricsTest::figuresOfTheDay()
{
    QFETCH(QString, sex);
    QFETCH(QString, waist);
    QFETCH(QString, hip);
    QFETCH(QStringList, lines);
    PlannerFixture f;
    profile(f, sex, "5", "4");
    // 1/05/2006 is the day the planner shows on opening in these tests, so this is the row the tab
    // reads.
    dayRow(f, "1/05/2006", waist, hip);
    openActive(f);
    clickTab(f, frmAllShed::BodyInformation);
    QCOMPARE(shownLines(f), lines);
    // The BMI above them is as it was.
    QCOMPARE(f.labelText("lblBMI"), QString("24"));
    QCOMPARE(f.labelText("BMI_Advice"), QString("Your BMI is normal."));
}

void PlannerBodyMetricsTest::tooltipsNameTheSources()
{
    PlannerFixture f;
    profile(f, "Female", "5", "4");
    dayRow(f, "1/05/2006", "30", "38");
    openActive(f);
    clickTab(f, frmAllShed::BodyInformation);
    const QStringList sources{"National Institute for Health and Care Excellence",
                              "World Health Organization", "Woolcott and Bergman"};
    // sources[i] pairs with figureLabels[i]: height ratio, then hip ratio, then body fat.
    for (int i = 0; i < figureLabels.size(); ++i) {
        const QLabel* label = f.control<QLabel>(figureLabels[i]);
        QVERIFY2(label->toolTip().contains(sources[i]), qPrintable(label->toolTip()));
        // A screen reader hears the figure as the name and its source as the description.
        QVERIFY(label->accessibleName().isEmpty());
        QCOMPARE(label->accessibleDescription(), label->toolTip());
    }
}

void PlannerBodyMetricsTest::anotherDayWithoutMeasurementsShowsOnlyTheLine()
{
    PlannerFixture f;
    profile(f, "Female", "5", "4");
    dayRow(f, "1/05/2006", "30", "38");
    dayRow(f, "1/06/2006", "", "");
    openActive(f);
    clickTab(f, frmAllShed::BodyInformation);
    // Only checks that at least one of the three figures shows for 1/05, as a contrast with the
    // next day.
    QCOMPARE(shownLines(f).mid(0, 3).join(QString()).isEmpty(), false);

    // The next day, picked on the calendar with the arrow key.
    clickTab(f, frmAllShed::Calendar);
    auto* grid = f.control<QCalendarWidget>("Diet_Calendar")
                     ->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(grid);
    // The calendar grid must have keyboard focus for the Right arrow to move the selection one day
    // on, from 1/05 to 1/06.
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(f.control<QCalendarWidget>("Diet_Calendar")->selectedDate(), QDate(2006, 1, 6));
    // Returning to the tab must reread the newly selected day; that row has no waist or hip, so
    // all three figures hide and only the hint shows.
    clickTab(f, frmAllShed::BodyInformation);
    QCOMPARE(shownLines(f), (QStringList{"", "", "",
                                         "Log your waist and hip on the Calendar tab to see "
                                         "your waist ratios and body fat."}));
}

// No row is written beforehand: the measurements are typed and saved on the Calendar tab, and the
// figures must then show without reopening the planner.
void PlannerBodyMetricsTest::measurementsSavedOnTheCalendarShowAtOnce()
{
    PlannerFixture f;
    profile(f, "Female", "5", "4");
    openActive(f);
    clickTab(f, frmAllShed::Calendar);
    typeInto(f.edit("txtCal_WomenWeight"), "140");
    typeInto(f.edit("txtCal_WomenHip"), "40");
    typeInto(f.edit("txtCal_WomenWaist"), "34");
    typeInto(f.edit("txtCal_WomenThigh"), "22");
    QPushButton* save = f.button("txtCal_WomenSave");
    QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    QCOMPARE(f.messages().last().text, QString("Your body information has been saved."));
    clickTab(f, frmAllShed::BodyInformation);
    // 34 / 64 = 0.53; 34 / 40 = 0.85 meets the women's cut-off; 76 - 20 * 64 / 34 = 38.4.
    QCOMPARE(shownLines(f),
             (QStringList{"Waist-to-height ratio: 0.53, increased risk",
                          "Waist-to-hip ratio: 0.85, at or above the WHO cut-off for women (0.85)",
                          "Body fat (Relative Fat Mass): 38.4 %", ""}));
}

QTEST_MAIN(PlannerBodyMetricsTest)
#include "tst_plannerbodymetrics.moc"
