/*
 * Checks the bodymetrics calculations against worked figures, table-driven through Qt Test's _data
 * slots. The ratio tests cover waist-to-height hundredths and their bands, then the sex-specific
 * waist-to-hip cut-offs. relativeFatMassTenths is checked on plain numbers, and dayFigures on the
 * raw text of the waist, hip, feet and inches boxes, comparing its three figure lines and the
 * prompt naming what is missing.
 */
#include "planner/BodyMetrics.h"

#include <QtTest>

using namespace bodymetrics;

// Registering the enums as metatypes lets them be table columns and QFETCH targets.
Q_DECLARE_METATYPE(BodySex)
Q_DECLARE_METATYPE(bodymetrics::WaistHeightBand)

class BodyMetricsTest final : public QObject {
    Q_OBJECT

private slots:
    void waistHeightBands_data();
    void waistHeightBands();
    void waistHipCutOffs_data();
    void waistHipCutOffs();
    void relativeFatMass_data();
    void relativeFatMass();
    void dayFigures_data();
    void dayFigures();
};

// Each row gives inches of waist and height, the expected ratio in hundredths (35/70 = 0.50 gives
// 50) and its band; rows sit on each side of the 0.50 and 0.60 edges.
void BodyMetricsTest::waistHeightBands_data()
{
    QTest::addColumn<double>("waist");
    QTest::addColumn<double>("height");
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<WaistHeightBand>("band");

    using B = WaistHeightBand;
    QTest::newRow("well below") << 30.0 << 70.0 << qint64(43) << B::Healthy;
    QTest::newRow("0.49") << 34.3 << 70.0 << qint64(49) << B::Healthy;
    QTest::newRow("exactly 0.5") << 35.0 << 70.0 << qint64(50) << B::Increased;
    // Shown as 0.50, so it is judged as 0.50: the figure and its band agree.
    QTest::newRow("0.4996 shows 0.50") << 34.97 << 70.0 << qint64(50) << B::Increased;
    // 41.3/70 = 0.59 is the top of the increased band; 42/70 = 0.60 starts high.
    QTest::newRow("0.59") << 41.3 << 70.0 << qint64(59) << B::Increased;
    QTest::newRow("exactly 0.6") << 42.0 << 70.0 << qint64(60) << B::High;
    QTest::newRow("far above") << 60.0 << 64.0 << qint64(94) << B::High;
}

void BodyMetricsTest::waistHeightBands()
{
    QFETCH(double, waist);
    QFETCH(double, height);
    QFETCH(qint64, hundredths);
    QFETCH(WaistHeightBand, band);
    // Each row must yield a ratio; the band is then taken from that rounded value.
    const auto ratio = ratioHundredths(waist, height);
    QVERIFY(ratio);
    QCOMPARE(*ratio, hundredths);
    QCOMPARE(waistHeightBand(*ratio), band);
}

void BodyMetricsTest::waistHipCutOffs_data()
{
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<BodySex>("sex");
    QTest::addColumn<bool>("atOrAbove");

    // Cut-offs are inclusive: men at 90 hundredths, women at 85, each tested one below and at the
    // edge.
    QTest::newRow("man 0.89") << qint64(89) << BodySex::Male << false;
    QTest::newRow("man 0.90") << qint64(90) << BodySex::Male << true;
    QTest::newRow("woman 0.84") << qint64(84) << BodySex::Female << false;
    QTest::newRow("woman 0.85") << qint64(85) << BodySex::Female << true;
    // 0.87 is above the women's cut-off and below the men's.
    QTest::newRow("man 0.87") << qint64(87) << BodySex::Male << false;
    QTest::newRow("woman 0.87") << qint64(87) << BodySex::Female << true;
}

void BodyMetricsTest::waistHipCutOffs()
{
    QFETCH(qint64, hundredths);
    QFETCH(BodySex, sex);
    QFETCH(bool, atOrAbove);
    QCOMPARE(atOrAboveCutOff(hundredths, sex), atOrAbove);
}

void BodyMetricsTest::relativeFatMass_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("waist");
    QTest::addColumn<BodySex>("sex");
    QTest::addColumn<qint64>("tenths"); // -1: none

    // The expected tenths agree with 64 - 20 x height/waist for men and 76 - 20 x height/waist for
    // women: 64 - 20 x 70/34 = 22.82 gives 228, 76 - 20 x 64/30 = 33.33 gives 333, while 64 - 20 x
    // 70/10 is negative and gives none.
    QTest::newRow("man 70 in, waist 34 in") << 70.0 << 34.0 << BodySex::Male << qint64(228);
    QTest::newRow("woman 64 in, waist 30 in") << 64.0 << 30.0 << BodySex::Female << qint64(333);
    // A zero waist or height yields no value, read as -1 through value_or.
    QTest::newRow("no waist") << 70.0 << 0.0 << BodySex::Male << qint64(-1);
    QTest::newRow("no height") << 0.0 << 34.0 << BodySex::Female << qint64(-1);
    // A waist no body has would give a negative percentage.
    QTest::newRow("waist far too small") << 70.0 << 10.0 << BodySex::Male << qint64(-1);
}

void BodyMetricsTest::relativeFatMass()
{
    QFETCH(double, height);
    QFETCH(double, waist);
    QFETCH(BodySex, sex);
    QFETCH(qint64, tenths);
    const auto result = relativeFatMassTenths(height, waist, sex);
    QCOMPARE(result.value_or(-1), tenths);
}

void BodyMetricsTest::dayFigures_data()
{
    QTest::addColumn<QString>("waist");
    QTest::addColumn<QString>("hip");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<QString>("inches");
    QTest::addColumn<BodySex>("sex");
    QTest::addColumn<QStringList>("lines"); // waist-height, waist-hip, body fat, missing

    const QString wantWaistHip = "Log your hip on the Calendar tab to see your waist-to-hip ratio.";
    // Height is feet x 12 + inches: 5 ft 4 is 64 in, so 30/64 = 0.469 shows 0.47, and the
    // waist-to-hip 30/38 = 0.789 shows 0.79.
    QTest::newRow("woman, everything")
        << "30"
        << "38"
        << "5"
        << "4" << BodySex::Female
        << QStringList{"Waist-to-height ratio: 0.47, healthy range",
                       "Waist-to-hip ratio: 0.79, below the WHO cut-off for women (0.85)",
                       "Body fat (Relative Fat Mass): 33.3 %", ""};
    // An empty hip drops only the waist-to-hip line; a man is not prompted for it, so the missing
    // line stays empty.
    QTest::newRow("man, no hip box") << "34"
                                     << ""
                                     << "5"
                                     << "10" << BodySex::Male
                                     << QStringList{"Waist-to-height ratio: 0.49, healthy range",
                                                    "", "Body fat (Relative Fat Mass): 22.8 %", ""};
    // Empty inches count as zero: 6 ft is 72 in, so 36/72 = 0.50 reaches increased risk, 36/40 =
    // 0.90 meets the men's cut-off, and 64 - 20 x 72/36 gives 24.0.
    QTest::newRow("man at the cut-off")
        << "36"
        << "40"
        << "6"
        << "" << BodySex::Male
        << QStringList{"Waist-to-height ratio: 0.50, increased risk",
                       "Waist-to-hip ratio: 0.90, at or above the WHO cut-off for men (0.90)",
                       "Body fat (Relative Fat Mass): 24.0 %", ""};
    // A woman with a waist but no hip gets the other two figures plus a prompt for the hip alone.
    QTest::newRow("woman, waist without hip")
        << "30"
        << ""
        << "5"
        << "4" << BodySex::Female
        << QStringList{"Waist-to-height ratio: 0.47, healthy range", "",
                       "Body fat (Relative Fat Mass): 33.3 %", wantWaistHip};
    QTest::newRow("woman, nothing logged")
        << ""
        << ""
        << "5"
        << "4" << BodySex::Female
        << QStringList{"", "", "",
                       "Log your waist and hip on the Calendar tab to see your waist ratios "
                       "and body fat."};
    // A hip alone gives no figure, since each one shown needs the waist.
    QTest::newRow("woman, hip without waist")
        << ""
        << "38"
        << "5"
        << "4" << BodySex::Female
        << QStringList{"", "", "",
                       "Log your waist on the Calendar tab to see your waist ratios and body "
                       "fat."};
    QTest::newRow("man, no waist")
        << ""
        << ""
        << "5"
        << "10" << BodySex::Male
        << QStringList{"", "", "",
                       "Log your waist on the Calendar tab to see your waist-to-height ratio "
                       "and body fat."};
    QTest::newRow("a waist of 0 is none")
        << "0"
        << ""
        << "5"
        << "10" << BodySex::Male
        << QStringList{"", "", "",
                       "Log your waist on the Calendar tab to see your waist-to-height ratio "
                       "and body fat."};
    // Without a height only the waist-to-hip ratio, which needs none, is shown.
    QTest::newRow("no height in the account")
        << "30"
        << "38"
        << ""
        << "" << BodySex::Female
        << QStringList{"", "Waist-to-hip ratio: 0.79, below the WHO cut-off for women (0.85)", "",
                       "Add your height to your account to see your waist-to-height ratio and "
                       "body fat."};
    // Decimals are accepted: 5 ft 10.5 is 70.5 in, 33.5/70.5 = 0.475 shows 0.48, and 64 - 20 x
    // 70.5/33.5 gives 21.9.
    QTest::newRow("typed decimals") << "33.5"
                                    << ""
                                    << "5"
                                    << "10.5" << BodySex::Male
                                    << QStringList{"Waist-to-height ratio: 0.48, healthy range", "",
                                                   "Body fat (Relative Fat Mass): 21.9 %", ""};
}

void BodyMetricsTest::dayFigures()
{
    QFETCH(QString, waist);
    QFETCH(QString, hip);
    QFETCH(QString, feet);
    QFETCH(QString, inches);
    QFETCH(BodySex, sex);
    QFETCH(QStringList, lines);
    const DayFigures figures = bodymetrics::dayFigures(waist, hip, feet, inches, sex);
    QCOMPARE((QStringList{figures.waistHeight.text, figures.waistHip.text, figures.bodyFat.text,
                          figures.missing}),
             lines);
    // A figure shown always names its source; a line not shown has none.
    for (const Line& line : {figures.waistHeight, figures.waistHip, figures.bodyFat})
        QCOMPARE(line.source.isEmpty(), line.text.isEmpty());
}

QTEST_GUILESS_MAIN(BodyMetricsTest)
#include "tst_bodymetrics.moc"
