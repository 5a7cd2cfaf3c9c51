// The trend, its rate and projection, and the calorie bars, in tables.
#include "planner/CalorieBars.h"
#include "planner/ChartDays.h"
#include "planner/TrendTexts.h"
#include "planner/WeightTrend.h"

#include <QtTest>

#include <cmath>

using namespace weighttrend;

namespace {

// The day offsets that weights() builds, the "today" passed to project(), and the first week
// expected from weeklyAverages all count from this date. weeks[0].monday is compared with it, so
// it must stay a Monday.
const QDate d0(2006, 1, 2); // a Monday

// "200,199,-,197": a weight per day from d0, "-" for a day not weighed.
QList<DayWeight> weights(const QString& text)
{
    // Each item's place in the list is its day offset, so a "-" skips a date but still moves on by
    // one day. For example, "200,-,197" gives d0 weighing 200 and d0+2 weighing 197.
    QList<DayWeight> out;
    const QStringList parts = text.split(u',');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] != QLatin1String("-"))
            out.append({d0.addDays(i), parts[i].toDouble()});
    }
    return out;
}

// The trend of each day to four decimals, "*" marking a day not weighed.
QString trendText(const QList<TrendDay>& days)
{
    QStringList out;
    for (const TrendDay& day : days) {
        // The trend is rounded to four places and printed with four decimals, then trailing zeros
        // and a bare point are cut off. So 199.9 prints as "199.9000" and becomes "199.9", and 200
        // becomes "200". A day whose weight is empty gets a "*".
        out << QString::number(std::round(day.trend * 10000) / 10000, 'f', 4)
                       .remove(QRegularExpression(QStringLiteral("\\.?0+$"))) +
                   (day.weight ? QString() : QStringLiteral("*"));
    }
    // Joining an empty list gives an empty string, which is what the "none" row expects.
    return out.join(u',');
}

} // namespace

// QtTest runs each private slot as one test. A slot ending in _data fills the table that its
// namesake reads with QFETCH, and the namesake runs once per row.
class WeightTrendTest final : public QObject {
    Q_OBJECT

private slots:
    void smoothing_data();
    void smoothing();
    void firstWeightOfADayCounts();
    void slope_data();
    void slope();
    void projection_data();
    void projection();
    void summaries_data();
    void summaries();
    void rangeStarts_data();
    void rangeStarts();
    void barColours_data();
    void barColours();
    void weeklyAverages();
    void thinnedLines_data();
    void thinnedLines();
    void axisDaysComeBack();
};

// Tracing the worked row: 200, then 200+(199-200)/10 = 199.9, then 199.9+(201-199.9)/10 = 200.01,
// then 200.01-0.201 = 199.809. The unweighed day holds 199.809. Then 199.809+(197-199.809)/10 =
// 199.5281.
void WeightTrendTest::smoothing_data()
{
    QTest::addColumn<QString>("weights");
    QTest::addColumn<QString>("trends");
    // The worked table: each trend moves a tenth of the way to the day's weight;
    // the day without a weight carries the trend.
    QTest::newRow("worked table") << "200,199,201,198,-,197"
                                  << "200,199.9,200.01,199.809,199.809*,199.5281";
    QTest::newRow("single weighed day") << "180"
                                        << "180";
    QTest::newRow("none") << ""
                          << "";
    // A week's gap: the trend waits, then takes the next weight as one step.
    QTest::newRow("long gap") << "150,-,-,-,-,-,-,160"
                              << "150,150*,150*,150*,150*,150*,150*,151";
    // Days before the first weighing give no rows at all, not "*" rows. This is unlike a gap after
    // the trend has started.
    QTest::newRow("first days not weighed") << "-,-,170"
                                            << "170";
}

void WeightTrendTest::smoothing()
{
    QFETCH(QString, weights);
    QFETCH(QString, trends);
    // An empty text is kept out of weights(), because splitting "" gives one empty item that is
    // not "-". It would become a weighing of 0.
    QList<DayWeight> given = weights.isEmpty() ? QList<DayWeight>() : ::weights(weights);
    // The weighings are passed newest first. The expected trends run oldest first, so the row
    // passes only if smooth() puts the days in date order itself.
    std::reverse(given.begin(), given.end());
    const QList<TrendDay> days = smooth(given);
    QCOMPARE(trendText(days), trends);
    // Only weighed days carry a weight: the trend never invents one.
    QCOMPARE(weighedDays(days).size(), given.size());
}

void WeightTrendTest::firstWeightOfADayCounts()
{
    // Two weighings fall on d0: 200, then 100. The next day's trend is 200+(190-200)/10 = 199 only
    // if the 200 is the one kept. Counting the 100 would give a different trend.
    const QList<TrendDay> days = smooth({{d0, 200}, {d0, 100}, {d0.addDays(1), 190}});
    QCOMPARE(days.size(), 2);
    QCOMPARE(*days[0].weight, 200.0);
    QCOMPARE(days[1].trend, 199.0);
}

void WeightTrendTest::slope_data()
{
    QTest::addColumn<QString>("weights");
    QTest::addColumn<double>("perWeek"); // NaN: no rate
    // A trend that is a straight line gives its own slope back.
    QTest::newRow("one weighing") << "200" << qQNaN();
    QTest::newRow("flat") << "180,180,180,180" << 0.0;
    // 200 then 193: trends 200 and 199.3 a week apart: 0.7 a week down.
    QTest::newRow("two weighings a week apart") << "200,-,-,-,-,-,-,193" << -0.7;
    // Only the last four weeks count: the fall before them is left out.
    QTest::newRow("older than four weeks")
        << QStringLiteral("300,") + QStringLiteral("-,").repeated(40) + QStringLiteral("200")
        << qQNaN();
}

void WeightTrendTest::slope()
{
    QFETCH(QString, weights);
    QFETCH(double, perWeek);
    // The -0.7 comes from floating arithmetic on 199.3 and 200, so the rate is compared within
    // 1e-9, not exactly. On a failure, the actual rate is printed.
    const auto rate = slopePerWeek(smooth(::weights(weights)));
    if (qIsNaN(perWeek)) {
        QVERIFY(!rate);
    } else {
        QVERIFY(rate);
        QVERIFY2(std::abs(*rate - perWeek) < 1e-9, qPrintable(QString::number(*rate)));
    }
}

void WeightTrendTest::projection_data()
{
    QTest::addColumn<double>("trend");
    QTest::addColumn<double>("perWeek"); // NaN: no rate
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("date");
    using K = Projection::Kind;
    // 10 lbs at 1 lb a week is 10 weeks, so 70 days after d0. Below, 1 lb at 0.5 a week is 14
    // days.
    QTest::newRow("target below, going down")
        << 180.0 << -1.0 << 170.0 << int(K::OnDate) << d0.addDays(70);
    QTest::newRow("target above, going up")
        << 120.0 << 0.5 << 121.0 << int(K::OnDate) << d0.addDays(14);
    // 0.5 lb at 2 lbs a week is 0.25 weeks, or 1.75 days. The date is d0+2, so the part day is
    // rounded up.
    QTest::newRow("a part day counts as a whole day")
        << 180.0 << -2.0 << 179.5 << int(K::OnDate) << d0.addDays(2);
    QTest::newRow("target below, going up") << 180.0 << 0.4 << 170.0 << int(K::WrongWay) << QDate();
    QTest::newRow("target above, going down")
        << 120.0 << -0.4 << 130.0 << int(K::WrongWay) << QDate();
    // A rate of 0.04 a week counts as flat here, not as a very distant date.
    QTest::newRow("flat") << 180.0 << 0.04 << 170.0 << int(K::Flat) << QDate();
    QTest::newRow("at target") << 170.02 << -1.0 << 170.0 << int(K::AtTarget) << QDate();
    QTest::newRow("no rate") << 180.0 << qQNaN() << 170.0 << int(K::NoRate) << QDate();
    // 100 lbs at 0.1 a week would take 1000 weeks, so the kind is TooFar and there is no date.
    QTest::newRow("years away") << 250.0 << -0.1 << 150.0 << int(K::TooFar) << QDate();
}

void WeightTrendTest::projection()
{
    QFETCH(double, trend);
    QFETCH(double, perWeek);
    QFETCH(double, target);
    QFETCH(int, kind);
    QFETCH(QDate, date);
    // A NaN in the table becomes an empty optional. d0 is the day that the projected date counts
    // from.
    const Projection p =
        project(d0, trend, qIsNaN(perWeek) ? std::nullopt : std::optional<double>(perWeek), target);
    QCOMPARE(int(p.kind), kind);
    QCOMPARE(p.date, date);
}

void WeightTrendTest::summaries_data()
{
    QTest::addColumn<double>("trend");
    QTest::addColumn<double>("perWeek"); // NaN: no rate
    QTest::addColumn<QString>("text");
    // Trend and rate are shown to one decimal: 176.44 shows as 176.4 and -0.76 as "down 0.8". The
    // "up" row expects 0.25 to show as 0.3.
    QTest::newRow("down") << 176.44 << -0.76 << "Trend 176.4 lbs, down 0.8 lbs a week over 4 weeks";
    QTest::newRow("up") << 120.0 << 0.25 << "Trend 120.0 lbs, up 0.3 lbs a week over 4 weeks";
    // What would show as "down 0.0" is steady.
    QTest::newRow("steady") << 150.0 << -0.04 << "Trend 150.0 lbs, steady over 4 weeks";
    QTest::newRow("no rate") << 150.0 << qQNaN()
                             << "Trend 150.0 lbs, too few weighings in the last 4 weeks to tell a "
                                "rate";
}

void WeightTrendTest::summaries()
{
    QFETCH(double, trend);
    QFETCH(double, perWeek);
    QFETCH(QString, text);
    QCOMPARE(
        trendtexts::summary(trend, qIsNaN(perWeek) ? std::nullopt : std::optional<double>(perWeek)),
        text);
}

void WeightTrendTest::rangeStarts_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<QDate>("start");
    // Counted back from 15 June 2010, each start is the day after the date that many months
    // earlier. "All" gives an empty date, meaning no start.
    QTest::newRow("3 months") << int(Range::LastThreeMonths) << QDate(2010, 3, 16);
    QTest::newRow("6 months") << int(Range::LastSixMonths) << QDate(2009, 12, 16);
    QTest::newRow("year") << int(Range::LastYear) << QDate(2009, 6, 16);
    QTest::newRow("all") << int(Range::All) << QDate();
}

void WeightTrendTest::rangeStarts()
{
    QFETCH(int, range);
    QFETCH(QDate, start);
    // The range goes through the table as an int and is cast back to Range here.
    QCOMPARE(rangeStart(static_cast<Range>(range), QDate(2010, 6, 15)), start);
}

void WeightTrendTest::barColours_data()
{
    QTest::addColumn<double>("calories");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("over");
    // Whole calories against the whole limit, as the food log's question asks.
    QTest::newRow("below") << 1999.0 << "2000" << true << false;
    QTest::newRow("at") << 2000.0 << "2000" << true << false;
    // 2000.5 rounds to 2000, which is at the limit and not over. 2000.6 rounds to 2001, which is
    // over.
    QTest::newRow("half rounds to even, at") << 2000.5 << "2000" << true << false;
    QTest::newRow("above") << 2000.6 << "2000" << true << true;
    // A limit of 1800.4 is taken as 1800, so 1801 is over.
    QTest::newRow("limit typed with a point") << 1801.0 << "1800.4" << true << true;
    // A limit of zero, an empty one, or one that is not a number gives no limit line, and no bar
    // is marked over.
    QTest::newRow("limit 0") << 5000.0 << "0" << false << false;
    QTest::newRow("limit empty") << 5000.0 << "" << false << false;
    QTest::newRow("limit not a number") << 5000.0 << "lots" << false << false;
}

void WeightTrendTest::barColours()
{
    QFETCH(double, calories);
    QFETCH(QString, limit);
    QFETCH(bool, line);
    QFETCH(bool, over);
    // limitLine() parses the typed text. barColour() receives its optional result, so with no line
    // the colour cannot be OverLimit.
    const auto shown = caloriebars::limitLine(limit);
    QCOMPARE(shown.has_value(), line);
    QCOMPARE(caloriebars::barColour(calories, shown) == caloriebars::Colour::OverLimit, over);
}

void WeightTrendTest::weeklyAverages()
{
    // Two days of the first week, one of the next (Sunday 15th closes the second).
    const QList<DayIntake> days{{d0.addDays(13), 1000, 10, 20, 30},
                                {d0, 2000, 60, 50, 200},
                                {d0.addDays(6), 1000, 20, 30, 100}};
    // The days are given out of date order, but the weeks come back ordered by their Monday. Each
    // average divides by the days with food, not by seven: calories (2000+1000)/2 = 1500.
    const auto weeks = caloriebars::weeklyAverages(days);
    QCOMPARE(weeks.size(), 2);
    QCOMPARE(weeks[0].monday, d0);
    QCOMPARE(weeks[0].daysWithFood, 2);
    QCOMPARE(weeks[0].calories, 1500.0);
    QCOMPARE(weeks[0].fat, 40.0);
    QCOMPARE(weeks[0].protein, 40.0);
    QCOMPARE(weeks[0].carbohydrate, 150.0);
    QCOMPARE(weeks[1].monday, d0.addDays(7));
    QCOMPARE(weeks[1].daysWithFood, 1);
    QCOMPARE(weeks[1].calories, 1000.0);
}

void WeightTrendTest::thinnedLines_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("kept");
    // 20 vertices over 10 columns is two per column, so nothing is dropped.
    QTest::newRow("fewer than two a column: as it is") << 20 << 10 << 20;
    // 100 vertices over 10 columns: the first and last of each column.
    QTest::newRow("ten a column") << 100 << 10 << 20;
    // With one column, all 50 vertices reduce to the first and the last.
    QTest::newRow("one column") << 50 << 1 << 2;
}

void WeightTrendTest::thinnedLines()
{
    QFETCH(int, vertices);
    QFETCH(int, columns);
    QFETCH(int, kept);
    QList<QPointF> line;
    // Using y = i % 7 gives a line that goes up and down.
    for (int i = 0; i < vertices; ++i)
        line.append({qreal(i), qreal(i % 7)});
    const QList<QPointF> thin = chartdays::thinned(line, 0, vertices, columns);
    QCOMPARE(thin.size(), kept);
    // The line still starts and ends where it did.
    QCOMPARE(thin.first(), line.first());
    QCOMPARE(thin.last(), line.last());
}

void WeightTrendTest::axisDaysComeBack()
{
    // The dates fall on both sides of 1 January 1970. Each one must come back unchanged through
    // both dayAt() and axisDate().
    for (const QDate& day : {QDate(1969, 12, 31), QDate(1970, 1, 1), QDate(2006, 1, 5)}) {
        QCOMPARE(chartdays::dayAt(chartdays::axisTime(day)), day);
        QCOMPARE(chartdays::axisDate(chartdays::axisTime(day)).date(), day);
    }
}

// The tests create no QApplication, since none of them uses a widget.
QTEST_APPLESS_MAIN(WeightTrendTest)
#include "tst_weighttrend.moc"
