// The reports made from the store's rows: days, totals and averages, the CSV
// text and the rich text of the preview.
#include "ReportFixture.h"

#include "core/Csv.h"
#include "core/TextRules.h"
#include "data/ReportStore.h"
#include "reports/ExerciseReport.h"
#include "reports/FoodReport.h"
#include "reports/ReportCsv.h"
#include "reports/ReportSheet.h"
#include "support/TempProgramFolder.h"

#include <QtTest>

using namespace reportfixture;

namespace {

// Every test day falls in January 2006.
QDate jan(int day)
{
    return QDate(2006, 1, day);
}

// On a store error the warning is logged and the report is built from no rows, so the test fails
// at its comparisons rather than here.
FoodReport foodReport(Database& database, const QString& user, const QDate& first,
                      const QDate& last)
{
    const auto rows = ReportStore(database).foods(user, first, last);
    if (!rows)
        qWarning("%s", qPrintable(rows.error()));
    return FoodReport::build(user, first, last, rows.valueOr({}));
}

} // namespace

// Each test makes its own TempProgramFolder and fills its database with fixture rows before
// reading reports back.
class ReportContentTest final : public QObject {
    Q_OBJECT

private slots:
    void totalsAndAverages_data();
    void totalsAndAverages();
    void averagesAreShortAndExact_data();
    void averagesAreShortAndExact();
    void csvReadsBackToTheSameRowsAndSums();
    void csvTextFields_data();
    void csvTextFields();
    void exerciseCsv();
    void emptyRangeSaysSo_data();
    void emptyRangeSaysSo();
};

void ReportContentTest::totalsAndAverages_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // Both ranges must give the same report, as ann has food only on the 5th and 6th.
    QTest::newRow("the two days") << jan(5) << jan(6);
    // Days without food count neither in the totals nor in the averages.
    QTest::newRow("the whole month") << jan(1) << jan(31);
}

void ReportContentTest::totalsAndAverages()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempProgramFolder folder;
    addAppleAndMilk(folder.database(), QStringLiteral("ann"), jan(5));
    addAppleAndMilk(folder.database(), QStringLiteral("ann"), jan(6));
    // bob's row on the 6th must not reach ann's report: each day still has exactly two rows.
    addAppleAndMilk(folder.database(), QStringLiteral("bob"), jan(6));
    const FoodReport report = foodReport(folder.database(), QStringLiteral("ann"), first, last);

    QCOMPARE(report.days.size(), 2);
    for (const FoodReportDay& day : report.days) {
        QCOMPARE(day.rows.size(), 2);
        QCOMPARE(text::formatNumber(day.totals.fat), QStringLiteral("3.1"));
        QCOMPARE(text::formatNumber(day.totals.calories), QStringLiteral("310"));
    }
    QCOMPARE(report.days.at(0).day, jan(5));
    QCOMPARE(report.days.at(1).day, jan(6));
    QCOMPARE(text::formatNumber(report.totals.fat), QStringLiteral("6.2"));
    QCOMPARE(text::formatNumber(report.totals.calories), QStringLiteral("620"));
    // Averages divide by the 2 logged days, not the 31 days of the month range: 6.2 / 2 = 3.1 and
    // 620 / 2 = 310.
    QCOMPARE(report.loggedDays(), 2);
    QCOMPARE(reportsheet::average(report.averages().fat), QStringLiteral("3.1"));
    QCOMPARE(reportsheet::average(report.averages().calories), QStringLiteral("310"));

    const QString text = reportsheet::food(report).plainText();
    QVERIFY(text.contains(QStringLiteral("over the 2 days with logged food")));
    QVERIFY(text.contains(QStringLiteral("User: ann")));
    // The day total line has two empty cells between its label and the fat.
    QVERIFY(text.contains(QStringLiteral("Day total\t\t\t3.1\t310\t")));
    QVERIFY(text.contains(QStringLiteral("Fat\t6.2 g\t3.1 g")));
    QVERIFY(text.contains(QStringLiteral("Calories\t620\t310")));
    // Sodium per day is 2 x 2 from the apples plus 100 from the milk, 104, and 208 over both days.
    QVERIFY(text.contains(QStringLiteral("Sodium\t208 mg\t104 mg")));
}

void ReportContentTest::averagesAreShortAndExact_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << 310.0 << "310";
    QTest::newRow("one decimal") << 3.1 << "3.1";
    // 620 / 3 is 206.666…, cut to two decimals and rounded; 0.1 + 0.2 is not exactly 0.3 in a
    // double but must still show as 0.3.
    QTest::newRow("a third") << 620.0 / 3 << "206.67";
    QTest::newRow("sum noise") << 0.1 + 0.2 << "0.3";
    QTest::newRow("zero") << 0.0 << "0";
}

void ReportContentTest::averagesAreShortAndExact()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    QCOMPARE(reportsheet::average(value), shown);
}

void ReportContentTest::csvReadsBackToTheSameRowsAndSums()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    addAppleAndMilk(db, QStringLiteral("ann"), jan(5));
    addAppleAndMilk(db, QStringLiteral("ann"), jan(6));
    // Inserted after both of the 6th's other rows yet read back between them: rows come out by
    // day, then Morning, Midday, Evening.
    addFood(db, QStringLiteral("ann"), jan(6), MealSlot::Midday, QStringLiteral("Fish, \"fresh\""),
            QStringLiteral("1.5"), fatAndCalories(0, 0));
    const FoodReport report = foodReport(db, QStringLiteral("ann"), jan(5), jan(6));

    const QList<QStringList> lines = csv::parse(reportcsv::food(report));
    // One header line plus two rows on the 5th and three on the 6th.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.at(0),
             (QStringList{"date", "meal", "food", "amount", "fat", "calories", "protein",
                          "carbohydrate", "fibre", "sodium", "cholesterol"}));
    // Apple times 2: protein 0.5 x 2 = 1, carbohydrate 25.1 x 2 = 50.2, fibre 4.4 x 2 = 8.8,
    // sodium 2 x 2 = 4.
    QCOMPARE(lines.at(1), (QStringList{"2006-01-05", "Morning", "Apple", "2", "0.6", "190", "1",
                                       "50.2", "8.8", "4", "0"}));
    // The comma and quotes in the name survive the CSV quoting, and the amount stays the text 1.5.
    QCOMPARE(lines.at(4), (QStringList{"2006-01-06", "Midday", "Fish, \"fresh\"", "1.5", "0", "0",
                                       "0", "0", "0", "0", "0"}));
    double fat = 0;
    double calories = 0;
    // Summing the CSV's fat and calories must match the report totals: the fish adds 0, so fat is
    // 6.2 and calories 620.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).size(), 11);
        fat += lines.at(i).at(4).toDouble();
        calories += lines.at(i).at(5).toDouble();
    }
    QCOMPARE(text::formatNumber(fat), text::formatNumber(report.totals.fat));
    QCOMPARE(text::formatNumber(calories), QStringLiteral("620"));
}

void ReportContentTest::csvTextFields_data()
{
    QTest::addColumn<QString>("food");
    QTest::addColumn<QString>("readBack");
    // Text beginning with =, +, - or @ reads back with a leading apostrophe, even when a comma
    // inside makes it quoted; the sign anywhere else changes nothing.
    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("plus") << "+44 shake"
                          << "'+44 shake";
    QTest::newRow("minus") << "-2 cake"
                           << "'-2 cake";
    QTest::newRow("at") << "@SUM(A1:A9)"
                        << "'@SUM(A1:A9)";
    QTest::newRow("formula with a comma") << "=HYPERLINK(\"x\",\"y\")"
                                          << "'=HYPERLINK(\"x\",\"y\")";
    QTest::newRow("equals inside") << "Tea = good"
                                   << "Tea = good";
    QTest::newRow("line break") << "Apple\npie"
                                << "Apple\npie";
    QTest::newRow("plain") << "Apple"
                           << "Apple";
}

void ReportContentTest::csvTextFields()
{
    QFETCH(QString, food);
    QFETCH(QString, readBack);
    TempProgramFolder folder;
    addFood(folder.database(), QStringLiteral("ann"), jan(5), MealSlot::Morning, food,
            QStringLiteral("1"), fatAndCalories(1, 2));
    const FoodReport report = foodReport(folder.database(), QStringLiteral("ann"), jan(5), jan(5));
    const QList<QStringList> lines = csv::parse(reportcsv::food(report));
    // Two lines show the line break stayed inside one quoted field instead of starting a new
    // record.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1).size(), 11);
    QCOMPARE(lines.at(1).at(2), readBack);
    // The fat column stays the plain number 1, with no apostrophe.
    QCOMPARE(lines.at(1).at(4), QStringLiteral("1"));
}

void ReportContentTest::exerciseCsv()
{
    TempProgramFolder folder;
    Database& db = folder.database();
    // Added at 1:00 PM first and 7:30 AM second, yet the CSV lists 7:30 AM first, so rows within a
    // day follow the time of day.
    addExercise(db, QStringLiteral("ann"), jan(5), QStringLiteral("1:00 PM"),
                QStringLiteral("13:00:00"), 1);
    addExercise(db, QStringLiteral("ann"), jan(5), QStringLiteral("7:30 AM"),
                QStringLiteral("07:30:00"), 2);
    const auto rows = ReportStore(db).exercises(QStringLiteral("ann"), jan(1), jan(31));
    QVERIFY(rows.ok());
    const ExerciseReport report =
        ExerciseReport::build(QStringLiteral("ann"), jan(1), jan(31), rows.value());
    QCOMPARE(csv::parse(reportcsv::exercise(report)),
             (QList<QStringList>{{"date", "time", "exercise"},
                                 {"2006-01-05", "7:30 AM", exerciseName(db, 2)},
                                 {"2006-01-05", "1:00 PM", exerciseName(db, 1)}}));
    QVERIFY(reportsheet::exercise(report).plainText().contains(
        QStringLiteral("2 exercises on 1 day.")));
}

void ReportContentTest::emptyRangeSaysSo_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    // One range holds no logged day; the other has its first day after its last.
    QTest::newRow("nothing logged") << jan(7) << jan(9);
    QTest::newRow("first day after the last") << jan(6) << jan(5);
}

void ReportContentTest::emptyRangeSaysSo()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    TempProgramFolder folder;
    addAppleAndMilk(folder.database(), QStringLiteral("ann"), jan(5));
    addExercise(folder.database(), QStringLiteral("ann"), jan(5), QStringLiteral("1:00 PM"),
                QStringLiteral("13:00:00"), 1);
    const FoodReport food = foodReport(folder.database(), QStringLiteral("ann"), first, last);
    QVERIFY(food.days.isEmpty());
    const ReportSheet sheet = reportsheet::food(food);
    // With no days the sheet is just the title, user and range lines and the no-food message.
    QCOMPARE(
        sheet.plainText(),
        QStringLiteral("Food Report\nUser: ann\nFrom %1 to %2\nNo food was logged in this range.")
            .arg(reportsheet::dayText(first), reportsheet::dayText(last)));
    // The CSV of an empty report is only its header line.
    QCOMPARE(csv::parse(reportcsv::food(food)).size(), 1);

    const auto rows = ReportStore(folder.database()).exercises(QStringLiteral("ann"), first, last);
    QVERIFY(rows.ok());
    // *rows is read only after ok() has been checked above.
    const QString exercises =
        reportsheet::exercise(ExerciseReport::build(QStringLiteral("ann"), first, last, *rows))
            .plainText();
    QVERIFY(exercises.contains(QStringLiteral("No exercise was scheduled in this range.")));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ReportContentTest)
#include "tst_reportcontent.moc"
