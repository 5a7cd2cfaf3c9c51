/*
 * Tests the body measurement rules and the calendar store against literal expectations. The first
 * group feeds strings straight to the bodychecks and bodyfigures functions, table-driven through
 * Qt Test's _data slots. The last three build a fresh TempProgramFolder, seed calender_info with
 * SQL where needed, drive CalendarStore, and read rows back through rows() to check exactly which
 * columns each call changed.
 */
#include "data/CalendarStore.h"
#include "planner/BodyChecks.h"
#include "planner/BodyFigures.h"
#include "support/TempProgramFolder.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

// Refusals as worded by the checks: the 'number' messages meet text that does not parse, the
// 'valid' ones a signed figure such as +180 or -20.
const QString weightNumber = "You must enter a number for your weight. Example 104, 241, etc";
const QString weightValid = "You must enter a valid number for your weight. Example 104, 241, etc";
const QString waistNumber =
    "You must enter a number for your waist measurement. Example 10, 24, etc";
const QString waistValid =
    "You must enter a valid number for your waist measurement. Example 10, 24, etc";
const QString hipNumber = "You must enter a number for your hip measurement. Example 10, 24, etc";
const QString thighNumber =
    "You must enter a number for your thigh measurement. Example 10, 24, etc";
const QString thighValid =
    "You must enter a valid number for your thigh measurement. Example 10, 24, etc";

// Rows of calender_info as "user|date|weight|waist|hip|thigh|notes", NULL as "~".
QStringList rows(TempProgramFolder& folder)
{
    QSqlQuery q(folder.database().connection());
    QStringList out;
    // Ordering by rowid lists the rows in the order they were inserted here.
    q.exec("SELECT UserName, date, weight, waist, hip, thigh, notes FROM calender_info "
           "ORDER BY rowid");
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 7; ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("~") : q.value(i).toString());
        out << cells.join('|');
    }
    return out;
}

} // namespace

// Registered so MeasurementBox can be a table column and a QFETCH target.
Q_DECLARE_METATYPE(MeasurementBox)

class BodyRulesTest final : public QObject {
    Q_OBJECT

private slots:
    void measurementChecks_data();
    void measurementChecks();
    void notesCheck();
    void percentageChange_data();
    void percentageChange();
    void bmi_data();
    void bmi();
    void monthSelectsOneMonthOfOneUser();
    void savesWriteOnlyTheirColumns();
    void aSecondRowOfADayIsLeftAlone();
};

// Rows give the sex, the four boxes, the refusal text expected (empty when the save goes on) and
// the box the refusal clears, None when it clears nothing.
void BodyRulesTest::measurementChecks_data()
{
    QTest::addColumn<bool>("man");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("hip");
    QTest::addColumn<QString>("waist");
    QTest::addColumn<QString>("thigh");
    QTest::addColumn<QString>("message"); // empty: the save goes on
    QTest::addColumn<MeasurementBox>("cleared");

    using B = MeasurementBox;
    QTest::newRow("man ok") << true << "180"
                            << ""
                            << "34"
                            << ""
                            << "" << B::None;
    // A leading + or - makes the weight not valid, and the weight box is cleared.
    QTest::newRow("man +180") << true << "+180"
                              << ""
                              << "34"
                              << "" << weightValid << B::Weight;
    QTest::newRow("man -180") << true << "-180"
                              << ""
                              << "34"
                              << "" << weightValid << B::Weight;
    QTest::newRow("man abc weight") << true << "abc"
                                    << ""
                                    << ""
                                    << "" << weightNumber << B::Weight;
    // Spaces alone count as text that is not a number and clear the box; an empty box instead
    // gives 'Weight is required!' and clears nothing.
    QTest::newRow("man blank weight") << true << "  "
                                      << ""
                                      << "34"
                                      << "" << weightNumber << B::Weight;
    QTest::newRow("man no weight") << true << ""
                                   << ""
                                   << "34"
                                   << ""
                                   << "Weight is required!" << B::None;
    // A missing waist is refused without clearing anything.
    QTest::newRow("man no waist") << true << "180"
                                  << ""
                                  << ""
                                  << ""
                                  << "You must enter your waist measurement" << B::None;
    // A man's unparsable waist is refused but kept, whereas a woman's is cleared in a later row.
    QTest::newRow("man abc waist kept") << true << "180"
                                        << ""
                                        << "abc"
                                        << "" << waistNumber << B::None;
    QTest::newRow("man +34 waist") << true << "180"
                                   << ""
                                   << "+34"
                                   << "" << waistValid << B::Waist;
    // Men's checks read only weight and waist, so junk in hip and thigh passes.
    QTest::newRow("man ignores hip and thigh") << true << "180"
                                               << "x"
                                               << "34"
                                               << "y"
                                               << "" << B::None;
    // A woman's thigh may be empty, and a decimal weight passes.
    QTest::newRow("woman ok, no thigh") << false << "140.5"
                                        << "38"
                                        << "28"
                                        << ""
                                        << "" << B::None;
    // With hip and waist both empty the hip is asked for, so hip is checked before waist.
    QTest::newRow("woman hip before waist") << false << "140"
                                            << ""
                                            << ""
                                            << ""
                                            << "You must enter your hip measurement" << B::None;
    QTest::newRow("woman abc hip") << false << "140"
                                   << "abc"
                                   << "28"
                                   << "" << hipNumber << B::Hip;
    QTest::newRow("woman abc waist emptied") << false << "140"
                                             << "38"
                                             << "abc"
                                             << "" << waistNumber << B::Waist;
    QTest::newRow("woman abc thigh") << false << "140"
                                     << "38"
                                     << "28"
                                     << "abc" << thighNumber << B::Thigh;
    QTest::newRow("woman -20 thigh") << false << "140"
                                     << "38"
                                     << "28"
                                     << "-20" << thighValid << B::Thigh;
    // Weight is checked first: a signed weight and a bad hip give the weight refusal.
    QTest::newRow("woman weight first") << false << "+1"
                                        << "abc"
                                        << ""
                                        << "" << weightValid << B::Weight;
}

void BodyRulesTest::measurementChecks()
{
    QFETCH(bool, man);
    QFETCH(QString, weight);
    QFETCH(QString, hip);
    QFETCH(QString, waist);
    QFETCH(QString, thigh);
    QFETCH(QString, message);
    QFETCH(MeasurementBox, cleared);
    // The form takes the boxes as weight, waist, hip, thigh.
    const MeasurementForm form{weight, waist, hip, thigh};
    const auto refusal = man ? bodychecks::checkMan(form) : bodychecks::checkWoman(form);
    // No refusal compares as an empty message and MeasurementBox::None.
    QCOMPARE(refusal ? refusal->message : QString(), message);
    QCOMPARE(refusal ? refusal->clear : MeasurementBox::None, cleared);
    // The box emptied is the box the check concerns.
    if (refusal && cleared != MeasurementBox::None)
        QCOMPARE(refusal->box, cleared);
}

void BodyRulesTest::notesCheck()
{
    // Only empty notes are refused; spaces alone count as notes.
    QCOMPARE(bodychecks::checkNotes(""),
             std::optional<QString>("You must enter some notes in order to press this button"));
    QCOMPARE(bodychecks::checkNotes("   "), std::nullopt);
}

// Text is the size of the change in whole percent, rounded half to even, and direction says up or
// down; rows probe the weight range, rounding and missing values.
void BodyRulesTest::percentageChange_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction"); // 0 none, 1 up, 2 down

    QTest::newRow("no weight") << ""
                               << "150"
                               << "" << 0;
    // A day weight of 30 or 1001 gives no text and no direction, while 1000 does.
    QTest::newRow("30 is below 40") << "30"
                                    << "150"
                                    << "" << 0;
    QTest::newRow("1001 is above 1000") << "1001"
                                        << "150"
                                        << "" << 0;
    // (1000 - 500)/500 = 100 %, upward.
    QTest::newRow("1000 counts") << "1000"
                                 << "500"
                                 << "100" << 1;
    QTest::newRow("150 / 150") << "150"
                               << "150"
                               << "0" << 0;
    // (160 - 150)/150 = 6.67 % rounds to 7, upward.
    QTest::newRow("160 / 150: 6.67") << "160"
                                     << "150"
                                     << "7" << 1;
    // The text holds only the size: -0.67 % shows 1 with direction down.
    QTest::newRow("149 / 150: -0.67") << "149"
                                      << "150"
                                      << "1" << 2;
    // Halves round to even: 1/200 = 0.5 % gives 0 and no direction, while 3/200 = 1.5 % gives 2;
    // direction follows the rounded figure.
    QTest::newRow("201 / 200: 0.5 to even") << "201"
                                            << "200"
                                            << "0" << 0;
    QTest::newRow("190 / 200") << "190"
                               << "200"
                               << "5" << 2;
    QTest::newRow("203 / 200: 1.5 to even") << "203"
                                            << "200"
                                            << "2" << 1;
    // A missing initial weight gives 0 rather than empty text.
    QTest::newRow("no initial weight") << "180"
                                       << ""
                                       << "0" << 0;
    // The day weight is rounded half to even before use: 150.5 becomes 150, a 0 % change.
    QTest::newRow("day weight rounded first: 150.5") << "150.5"
                                                     << "150"
                                                     << "0" << 0;
    // The initial 199.5 rounds to 200, so 190 is a 5 % drop.
    QTest::newRow("initial rounded: 199.5 to 200") << "190"
                                                   << "199.5"
                                                   << "5" << 2;
}

void BodyRulesTest::percentageChange()
{
    QFETCH(QString, current);
    QFETCH(QString, initial);
    QFETCH(QString, text);
    QFETCH(int, direction);
    const auto change = bodyfigures::percentageChange(current, initial);
    QCOMPARE(change.text, text);
    QCOMPARE(static_cast<int>(change.direction), direction);
}

// The expected BMIs agree with weight x 703 / inches squared: 180 x 703 / 70^2 = 25.8 shows 26,
// 185 gives 26.5 shown as 27 and high, and 30 gives 4.3 shown as 4.
void BodyRulesTest::bmi_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<qint64>("feet");
    QTest::addColumn<qint64>("inches");
    QTest::addColumn<QString>("bmi");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("logWeight");

    QTest::newRow("180 at 5 ft 10") << "180" << qint64(5) << qint64(10) << "26" << false << false;
    QTest::newRow("185 at 5 ft 10") << "185" << qint64(5) << qint64(10) << "27" << true << false;
    // 184.5 rounds half to even to 184, giving 26.4, still normal.
    QTest::newRow("184.5 rounds to 184")
        << "184.5" << qint64(5) << qint64(10) << "26" << false << false;
    QTest::newRow("no weight") << "" << qint64(5) << qint64(10) << "" << false << true;
    // 0.4 rounds to 0, which counts as no weight.
    QTest::newRow("weight 0.4 is 0") << "0.4" << qint64(5) << qint64(10) << "" << false << true;
    QTest::newRow("weight 30") << "30" << qint64(5) << qint64(10) << "4" << false << false;
    // No height also gives the prompt to log a weight.
    QTest::newRow("no height") << "180" << qint64(0) << qint64(0) << "" << false << true;
    // 40000 exceeds 32767 and is handled as if no weight were logged.
    QTest::newRow("beyond 16 bits") << "40000" << qint64(5) << qint64(10) << "" << false << true;
}

void BodyRulesTest::bmi()
{
    QFETCH(QString, weight);
    QFETCH(qint64, feet);
    QFETCH(qint64, inches);
    QFETCH(QString, bmi);
    QFETCH(bool, high);
    QFETCH(bool, logWeight);
    const auto advice = bodyfigures::bmiAdvice(weight, feet, inches);
    QCOMPARE(advice.bmi, bmi);
    if (logWeight)
        QCOMPARE(advice.advice, QString("To know your BMI, log your weight for today."));
    else if (high)
        QVERIFY(advice.advice.startsWith("Your BMI is higher than normal. Remember, "));
    else
        QCOMPARE(advice.advice, QString("Your BMI is normal."));
    // Red marks a high BMI; every other case, including no BMI, uses (0, 0, 128).
    QVERIFY(advice.colour == (high ? bodyfigures::Rgb{255, 0, 0} : bodyfigures::Rgb{0, 0, 128}));
    if (high)
        QVERIFY(advice.advice.contains("This page can point you to some links, but you should "));
}

void BodyRulesTest::monthSelectsOneMonthOfOneUser()
{
    TempProgramFolder folder;
    // Each row other than ann's January 2006 ones differs in one part: the year, the month (10, 11
    // and 12 all begin with 1 yet are left out) or the user; 'ANN' is still returned as ann, and
    // the row with a NULL weight appears as 'none'.
    QVERIFY(folder.exec("INSERT INTO calender_info (UserName, date, weight, notes) VALUES "
                        "('ann', '1/20/2006', 151, NULL), ('ann', '1/05/2006', 150.5, NULL), "
                        "('ann', '11/05/2006', 160, NULL), ('ann', '1/05/2005', 170, NULL), "
                        "('bob', '1/06/2006', 180, NULL), ('ann', '1/07/2006', NULL, 'rest'), "
                        "('ann', '10/05/2006', 140, NULL), ('ANN', '1/31/2006', 152, NULL), "
                        "('ann', '12/25/2005', 155, NULL)"));
    CalendarStore store(folder.database());
    // Results come sorted by day: 1/20 was inserted before 1/05.
    const auto january = store.month("ann", 1, 2006);
    QVERIFY2(january.ok(), january.ok() ? "" : qPrintable(january.error()));
    QStringList got;
    for (const MonthWeight& row : january.value())
        got << row.dateText + '=' + (row.weight ? QString::number(*row.weight) : "none");
    QCOMPARE(got,
             QStringList({"1/05/2006=150.5", "1/07/2006=none", "1/20/2006=151", "1/31/2006=152"}));
    const auto november = store.month("ann", 11, 2006);
    QVERIFY2(november.ok(), november.ok() ? "" : qPrintable(november.error()));
    QCOMPARE(november.value().size(), 1);
    QCOMPARE(store.month("ann", 10, 2006).value().size(), 1);
    QCOMPARE(store.month("ann", 12, 2005).value().size(), 1);
    QCOMPARE(store.month("ann", 2, 2006).value().size(), 0);
    // A name with a quote matches no row and does not break the query.
    QCOMPARE(store.month("o'neil", 1, 2006).value().size(), 0);
}

void BodyRulesTest::savesWriteOnlyTheirColumns()
{
    TempProgramFolder folder;
    CalendarStore store(folder.database());
    // The first save creates the day's row with only the notes set.
    QVERIFY(store.saveNotes("ann", "1/05/2006", "walk").ok());
    QCOMPARE(rows(folder), QStringList{"ann|1/05/2006|~|~|~|~|walk"});

    Measurements m;
    m.weight = 180.5;
    m.waist = "34";
    m.hip = "40";
    m.thigh = "22";
    // Saving measurements fills weight, waist, hip and thigh on that same row and leaves the notes
    // alone; weight is a number, the others text.
    QVERIFY(store.saveMeasurements("ann", "1/05/2006", m).ok());
    QCOMPARE(rows(folder), QStringList{"ann|1/05/2006|180.5|34|40|22|walk"});

    // An empty thigh box keeps the stored thigh.
    m.weight = 179;
    m.thigh.reset();
    QVERIFY(store.saveMeasurements("ann", "1/05/2006", m).ok());
    // Only the weight changes; waist and hip are rewritten with the same values.
    QCOMPARE(rows(folder), QStringList{"ann|1/05/2006|179|34|40|22|walk"});

    // Empty notes are stored as an empty string, not NULL, so the cell is blank.
    QVERIFY(store.saveNotes("ann", "1/05/2006", "").ok());
    QCOMPARE(rows(folder), QStringList{"ann|1/05/2006|179|34|40|22|"});

    // Another day and another user get rows of their own; a quote is a quote.
    QVERIFY(store.saveNotes("o'neil", "1/05/2006", "it's").ok());
    // day returns an optional row: present for o'neil's day, empty for ann's 1/06/2006.
    const auto day = store.day("o'neil", "1/05/2006");
    QVERIFY(day.ok() && day.value());
    QCOMPARE(day.value()->notes, QString("it's"));
    // Only notes were saved, so weight is unset.
    QVERIFY(!day.value()->weight);
    QVERIFY(!store.day("ann", "1/06/2006").value().has_value());
}

void BodyRulesTest::aSecondRowOfADayIsLeftAlone()
{
    TempProgramFolder folder;
    // Two rows share one user and date; day reads the first inserted, and saveNotes changes only
    // that one, leaving the second as it was.
    QVERIFY(folder.exec("INSERT INTO calender_info (UserName, date, weight, notes) VALUES "
                        "('ann', '1/05/2006', 150, 'first'), ('ann', '1/05/2006', 160, 'second')"));
    CalendarStore store(folder.database());
    QCOMPARE(store.day("ann", "1/05/2006").value()->notes, QString("first"));
    QVERIFY(store.saveNotes("ann", "1/05/2006", "changed").ok());
    QCOMPARE(rows(folder),
             QStringList({"ann|1/05/2006|150|~|~|~|changed", "ann|1/05/2006|160|~|~|~|second"}));
}

// Runs without a GUI application, since no widget is involved.
QTEST_GUILESS_MAIN(BodyRulesTest)
#include "tst_bodyrules.moc"
