/*
 * Tests the limit-suggestion arithmetic one function at a time, then the whole path from form text
 * to suggestion. restingEnergy applies Mifflin–St Jeor to kilograms, centimetres and years, and
 * restingEnergyFromPounds reaches the same value from the pounds and feet-and-inches the account
 * keeps. factor scales that by an activity level, calorieLimit applies a goal's change and a
 * per-sex floor, and split turns the calories into grams. suggest chains these from an AccountForm
 * of raw text and returns either a Suggestion with a four-line formula or an ordered list of
 * problems, and the rows here never expect both.
 */
#include "accounts/LimitSuggestion.h"

#include <QtTest>

using namespace limitsuggestion;

// Each type used as a QTest data column must be a declared metatype, or addColumn and QFETCH
// cannot carry it.
Q_DECLARE_METATYPE(BodySex)
Q_DECLARE_METATYPE(limitsuggestion::Activity)
Q_DECLARE_METATYPE(limitsuggestion::Aim)
Q_DECLARE_METATYPE(AccountForm)
Q_DECLARE_METATYPE(limitsuggestion::Macros)

namespace {

// The form of the worked example: a 30-year-old man of 80 kg and 180 cm.
AccountForm man()
{
    // Every field holds text, as the account window's boxes do, so these rows exercise parsing as
    // well as arithmetic.
    AccountForm f;
    f.age = QStringLiteral("30");
    f.sex = QStringLiteral("Male");
    f.weight = QStringLiteral("176.37");
    f.height1 = QStringLiteral("5");
    f.height2 = QStringLiteral("10.87");
    f.goalMen = QStringLiteral("Lose Weight");
    // The other frame's goal never counts for a man.
    f.goalWomen = QStringLiteral("Gain Weight");
    return f;
}

} // namespace

// Each private slot runs as one test, and a slot with a _data twin runs once for each row added
// there.
class LimitSuggestionTest final : public QObject {
    Q_OBJECT

private slots:
    void restingEnergy_data();
    void restingEnergy();
    void fromTheUnitsTheAccountKeeps();
    void activityFactors_data();
    void activityFactors();
    void calorieLimitByAim_data();
    void calorieLimitByAim();
    void goalWords_data();
    void goalWords();
    void splitAddsBackToTheCalories_data();
    void splitAddsBackToTheCalories();
    void suggestionFromTheForm_data();
    void suggestionFromTheForm();
    void missingOrInvalidInputsSuggestNothing_data();
    void missingOrInvalidInputsSuggestNothing();
};

void LimitSuggestionTest::restingEnergy_data()
{
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<double>("centimetres");
    QTest::addColumn<double>("years");
    QTest::addColumn<BodySex>("sex");
    QTest::addColumn<double>("kcal");

    // 10 × 80 + 6.25 × 180 − 5 × 30 + 5 = 800 + 1125 − 150 + 5 = 1780.
    QTest::newRow("man 30, 80 kg, 180 cm") << 80.0 << 180.0 << 30.0 << BodySex::Male << 1780.0;
    // 650 + 1031.25 − 225 − 161 = 1295.25; a woman's constant is −161 where a man's is +5.
    QTest::newRow("woman 45, 65 kg, 165 cm") << 65.0 << 165.0 << 45.0 << BodySex::Female << 1295.25;
    // The sexes differ by 166 kcal for the same body.
    QTest::newRow("woman 30, 80 kg, 180 cm") << 80.0 << 180.0 << 30.0 << BodySex::Female << 1614.0;
}

void LimitSuggestionTest::restingEnergy()
{
    QFETCH(double, kilograms);
    QFETCH(double, centimetres);
    QFETCH(double, years);
    QFETCH(BodySex, sex);
    QFETCH(double, kcal);
    // QCOMPARE on doubles is a fuzzy compare, so values such as 1295.25 need not match to the last
    // bit.
    QCOMPARE(limitsuggestion::restingEnergy(kilograms, centimetres, years, sex), kcal);
}

void LimitSuggestionTest::fromTheUnitsTheAccountKeeps()
{
    // 176.37 lbs and 5 ft 10.87 in are 80 kg and 180 cm to the second decimal.
    const double man = restingEnergyFromPounds(176.37, 70.87, 30, BodySex::Male);
    // Converting units leaves a small remainder, so the check allows half a kilocalorie instead of
    // demanding 1780 exactly.
    QVERIFY2(std::abs(man - 1780.0) < 0.5, qPrintable(QString::number(man)));
    const double woman = restingEnergyFromPounds(143.3, 165 / 2.54, 45, BodySex::Female);
    // 165 / 2.54 inches is exactly 165 cm, so only the pounds conversion can drift, and the
    // tolerance is tighter.
    QVERIFY2(std::abs(woman - 1295.25) < 0.05, qPrintable(QString::number(woman)));
}

void LimitSuggestionTest::activityFactors_data()
{
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("name");

    QTest::newRow("sedentary") << Activity::Sedentary << 1.2 << "Sedentary";
    QTest::newRow("lightly") << Activity::LightlyActive << 1.375 << "Lightly active";
    QTest::newRow("moderately") << Activity::ModeratelyActive << 1.55 << "Moderately active";
    QTest::newRow("very") << Activity::VeryActive << 1.725 << "Very active";
}

void LimitSuggestionTest::activityFactors()
{
    QFETCH(Activity, activity);
    QFETCH(double, factor);
    QFETCH(QString, name);
    QCOMPARE(limitsuggestion::factor(activity), factor);
    QCOMPARE(activityName(activity), name);
    QVERIFY(activities().contains(activity));
}

void LimitSuggestionTest::calorieLimitByAim_data()
{
    QTest::addColumn<double>("daily");
    QTest::addColumn<Aim>("aim");
    QTest::addColumn<BodySex>("sex");
    QTest::addColumn<qint64>("limit");

    // 2136.09 − 500 = 1636.09, which becomes 1636 and stays above the 1500 floor.
    QTest::newRow("man loses 500") << 2136.09 << Aim::Lose << BodySex::Male << qint64(1636);
    // 2000 − 500 lands exactly on the 1500 floor and is kept.
    QTest::newRow("man lands on his floor") << 2000.0 << Aim::Lose << BodySex::Male << qint64(1500);
    // 1900 − 500 = 1400 falls below the men's 1500, so it is raised to 1500.
    QTest::newRow("man held at his floor") << 1900.0 << Aim::Lose << BodySex::Male << qint64(1500);
    QTest::newRow("woman above her floor")
        << 1750.0 << Aim::Lose << BodySex::Female << qint64(1250);
    // 1600 − 500 = 1100 is below the women's 1200, so it is raised to 1200.
    QTest::newRow("woman held at her floor")
        << 1600.0 << Aim::Lose << BodySex::Female << qint64(1200);
    // The men's floor is not the women's.
    QTest::newRow("woman below the men's floor")
        << 1900.0 << Aim::Lose << BodySex::Female << qint64(1400);
    // Gain adds 300: 2300.4 becomes 2300.
    QTest::newRow("gain 300") << 2000.4 << Aim::Gain << BodySex::Female << qint64(2300);
    // Keep only rounds. These rows expect halves to go to the even number: 2136.5 gives 2136 here,
    // and 291.5 gives 292 in the split rows.
    QTest::newRow("keep") << 2136.5 << Aim::Keep << BodySex::Male << qint64(2136);
}

void LimitSuggestionTest::calorieLimitByAim()
{
    QFETCH(double, daily);
    QFETCH(Aim, aim);
    QFETCH(BodySex, sex);
    QFETCH(qint64, limit);
    QCOMPARE(calorieLimit(daily, aim, sex), limit);
}

void LimitSuggestionTest::goalWords_data()
{
    QTest::addColumn<QString>("goal");
    QTest::addColumn<bool>("known");
    QTest::addColumn<Aim>("aim");
    QTest::addColumn<bool>("buildsMuscle");

    // A known goal maps to an aim and a muscle flag; the flag raises protein from 0.8 to 1.2 g per
    // kg in split.
    QTest::newRow("Lose Weight") << "Lose Weight" << true << Aim::Lose << false;
    QTest::newRow("Gain Weight") << "Gain Weight" << true << Aim::Gain << false;
    QTest::newRow("Build Bulk") << "Build Bulk" << true << Aim::Gain << true;
    QTest::newRow("Tone") << "Tone" << true << Aim::Keep << true;
    QTest::newRow("General Health") << "General Health" << true << Aim::Keep << false;
    // Blanks around the goal are trimmed before it is matched.
    QTest::newRow("blanks around") << " Tone " << true << Aim::Keep << true;
    // The goals list is matched with letter case, as the account checks it.
    QTest::newRow("other case") << "lose weight" << false << Aim::Keep << false;
    QTest::newRow("empty") << "" << false << Aim::Keep << false;
}

void LimitSuggestionTest::goalWords()
{
    QFETCH(QString, goal);
    QFETCH(bool, known);
    QFETCH(Aim, aim);
    QFETCH(bool, buildsMuscle);
    const auto plan = planOf(goal);
    QCOMPARE(plan.has_value(), known);
    if (known)
        QCOMPARE(*plan, (GoalPlan{aim, buildsMuscle}));
}

void LimitSuggestionTest::splitAddsBackToTheCalories_data()
{
    QTest::addColumn<qint64>("calories");
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<bool>("buildsMuscle");
    QTest::addColumn<Macros>("macros");

    // Protein is 0.8 × 80.0014 ≈ 64 g; fat is 30 % of 1636 ÷ 9 ≈ 54.5, so 55 g; carbohydrate is
    // (1636 − 256 − 495) ÷ 4 = 221.25, so 221 g, taken from the already rounded grams.
    QTest::newRow("worked example") << qint64(1636) << 80.0014 << false << Macros{64, 55, 221};
    // 1.2 × 80 = 96 g protein; 730.8 ÷ 9 gives 81 g fat; (2436 − 384 − 729) ÷ 4 = 330.75, so 331
    // g.
    QTest::newRow("builds muscle") << qint64(2436) << 80.0 << true << Macros{96, 81, 331};
    QTest::newRow("woman at her floor") << qint64(1200) << 54.4 << false << Macros{44, 40, 166};
    // 57.84 rounds to 58 g protein and 66.7 to 67 g fat; (2001 − 232 − 603) ÷ 4 = 291.5, which
    // becomes 292.
    QTest::newRow("odd calories") << qint64(2001) << 72.3 << false << Macros{58, 67, 292};
}

void LimitSuggestionTest::splitAddsBackToTheCalories()
{
    QFETCH(qint64, calories);
    QFETCH(double, kilograms);
    QFETCH(bool, buildsMuscle);
    QFETCH(Macros, macros);
    const Macros result = split(calories, kilograms, buildsMuscle);
    QCOMPARE(result, macros);
    // Rounding each gram count makes the total drift: the odd row gives back 232 + 603 + 1168 =
    // 2003, 2 over, which is the most allowed.
    const qint64 back = 4 * result.protein + 9 * result.fat + 4 * result.carbohydrate;
    QVERIFY2(std::abs(back - calories) <= 2, qPrintable(QString::number(back)));
}

void LimitSuggestionTest::suggestionFromTheForm_data()
{
    QTest::addColumn<AccountForm>("form");
    QTest::addColumn<Activity>("activity");
    QTest::addColumn<qint64>("resting");
    QTest::addColumn<qint64>("calories");
    QTest::addColumn<Macros>("macros");
    QTest::addColumn<QString>("goalLine");

    // About 1780 × 1.2 ≈ 2136, less 500, is 1636, above the men's floor, so the floor is named but
    // not applied.
    QTest::newRow("man loses, sedentary")
        << man() << Activity::Sedentary << qint64(1780) << qint64(1636) << Macros{64, 55, 221}
        << "Goal Lose Weight: 500 kcal less, never below 1,500 kcal for men: 1,636 kcal.";
    AccountForm bulk = man();
    bulk.goalMen = QStringLiteral("Build Bulk");
    // About 1780 × 1.725 + 300 ≈ 3371; protein 96 g, fat 3371 × 0.3 ÷ 9 ≈ 112 g, carbohydrate
    // (3371 − 384 − 1008) ÷ 4 ≈ 495 g.
    QTest::newRow("man builds bulk, very active")
        << bulk << Activity::VeryActive << qint64(1780) << qint64(3371) << Macros{96, 112, 495}
        << "Goal Build Bulk: 300 kcal more: 3,371 kcal.";
    AccountForm woman;
    woman.age = QStringLiteral("45");
    woman.sex = QStringLiteral("Female");
    woman.weight = QStringLiteral("143.3");
    woman.height1 = QStringLiteral("5");
    woman.height2 = QStringLiteral("4.96");
    woman.goalWomen = QStringLiteral("Lose Weight");
    // For a woman only goalWomen counts, so this Build Bulk must not change the result.
    woman.goalMen = QStringLiteral("Build Bulk");
    // About 1295 × 1.2 − 500 ≈ 1054 falls below 1200 and is raised; the 52 g of protein is 0.8 ×
    // 65 kg.
    QTest::newRow("woman held at her floor")
        << woman << Activity::Sedentary << qint64(1295) << qint64(1200) << Macros{52, 40, 158}
        << "Goal Lose Weight: 500 kcal less, never below 1,200 kcal for women: 1,200 kcal.";
    woman.goalWomen = QStringLiteral("General Health");
    // Inches read as 0, so height is 152.4 cm: 650 + 952.5 − 225 − 161 ≈ 1216.5 at rest, × 1.55 ≈
    // 1886 kcal.
    woman.height2 = QString(); // empty inches are none
    QTest::newRow("woman keeps, moderately active, 5 ft")
        << woman << Activity::ModeratelyActive << qint64(1217) << qint64(1886)
        << Macros{52, 63, 278} << "Goal General Health: the same: 1,886 kcal.";
}

void LimitSuggestionTest::suggestionFromTheForm()
{
    QFETCH(AccountForm, form);
    QFETCH(Activity, activity);
    QFETCH(qint64, resting);
    QFETCH(qint64, calories);
    QFETCH(Macros, macros);
    QFETCH(QString, goalLine);
    const Outcome outcome = suggest(form, activity);
    QVERIFY2(outcome.problems.isEmpty(), qPrintable(outcome.problems.join('\n')));
    QVERIFY(outcome.suggestion);
    const Suggestion& s = *outcome.suggestion;
    // restingEnergy stays an unrounded double in the suggestion, so it is rounded here before
    // comparing.
    QCOMPARE(qRound64(s.restingEnergy), resting);
    QCOMPARE(s.calories, calories);
    QCOMPARE(s.macros, macros);
    // The formula has exactly four lines: resting energy, activity, goal and macros, in that
    // order.
    const QStringList lines = s.formula.split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith("Resting energy (Mifflin–St Jeor): 10 × "), qPrintable(lines[0]));
    QVERIFY2(
        lines[0].endsWith(
            QStringLiteral(" = %1 kcal a day.").arg(QLocale(QLocale::English).toString(resting))),
        qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(activityName(activity).toLower()), qPrintable(lines[1]));
    QCOMPARE(lines[2], goalLine);
    // The macros line ends with the carbohydrate division, so its grams must match the split.
    QVERIFY2(lines[3].endsWith(QStringLiteral("÷ 4 = %1 g.").arg(macros.carbohydrate)),
             qPrintable(lines[3]));
}

void LimitSuggestionTest::missingOrInvalidInputsSuggestNothing_data()
{
    QTest::addColumn<AccountForm>("form");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<Activity>("activity");

    // Each row is the valid man() form with exactly the fields it names changed, so only those
    // problems may appear.
    auto with = [](auto change) {
        AccountForm f = man();
        change(f);
        return f;
    };
    QTest::newRow("no age") << with([](AccountForm& f) { f.age.clear(); })
                            << QStringList{"Age: enter your age in years."} << Activity::Sedentary;
    QTest::newRow("age in words") << with([](AccountForm& f) { f.age = "thirty"; })
                                  << QStringList{"Age: enter your age as a number of years."}
                                  << Activity::Sedentary;
    QTest::newRow("a child") << with([](AccountForm& f) {
        f.age = "17";
    }) << QStringList{"Age: the equation is made for adults, from 18 to 120 years."}
                             << Activity::Sedentary;
    QTest::newRow("no sex") << with([](AccountForm& f) { f.sex.clear(); })
                            << QStringList{"Sex: choose Male or Female."} << Activity::Sedentary;
    // A weight made only of blanks counts as missing, not as a bad number.
    QTest::newRow("no weight") << with([](AccountForm& f) { f.weight = "  "; })
                               << QStringList{"Weight: enter your weight in pounds."}
                               << Activity::Sedentary;
    QTest::newRow("weight beyond the account's range")
        << with([](AccountForm& f) { f.weight = "501"; })
        << QStringList{"Weight: it must be between 1 and 500 lbs."} << Activity::Sedentary;
    // A signed value still parses as a number, so it fails the range check rather than the number
    // check.
    QTest::newRow("signed weight")
        << with([](AccountForm& f) { f.weight = "-170"; })
        << QStringList{"Weight: it must be between 1 and 500 lbs."} << Activity::Sedentary;
    QTest::newRow("no feet") << with([](AccountForm& f) { f.height1.clear(); })
                             << QStringList{"Height: enter the feet of your height."}
                             << Activity::Sedentary;
    QTest::newRow("inches in words")
        << with([](AccountForm& f) { f.height2 = "ten"; })
        << QStringList{"Height: enter the inches of your height as a number."}
        << Activity::Sedentary;
    QTest::newRow("13 inches") << with([](AccountForm& f) { f.height2 = "13"; })
                               << QStringList{"Height: the inches must be between 0 and 12."}
                               << Activity::Sedentary;
    QTest::newRow("no goal") << with([](AccountForm& f) { f.goalMen.clear(); })
                             << QStringList{"Goals: choose a goal."} << Activity::Sedentary;
    QTest::newRow("a goal not in the list")
        << with([](AccountForm& f) { f.goalMen = "Run a marathon"; })
        << QStringList{"Goals: choose a goal from the list."} << Activity::Sedentary;
    // Problems pile up in the form's order rather than stopping at the first; feet "0" is a
    // number, so it fails the 1-to-15 range.
    QTest::newRow("every problem, in the form's order")
        << with([](AccountForm& f) {
               f.age.clear();
               f.weight = "abc";
               f.height1 = "0";
               f.goalMen.clear();
           })
        << QStringList{"Age: enter your age in years.",
                       "Weight: enter your weight as a number of pounds.",
                       "Height: the feet must be between 1 and 15.", "Goals: choose a goal."}
        << Activity::Sedentary;
    // Roughly 10 × 0.45 + 6.25 × 30.48 − 600 + 5 ≈ −400, so no positive resting energy is left.
    QTest::newRow("no energy left") << with([](AccountForm& f) {
        f.age = "120";
        f.weight = "1";
        f.height1 = "1";
        f.height2 = "0";
    }) << QStringList{"Weight, height and age together give no resting energy; check them."}
                                    << Activity::Sedentary;
    // About 226.8 kg, 457.2 cm and 18 years give 5040 × 1.725 + 300 ≈ 8995 kcal, which fits the
    // box, but carbohydrate ≈ (8995 − 1088 − 2700) ÷ 4 ≈ 1302 g passes 999.
    QTest::newRow("too large for the boxes")
        << with([](AccountForm& f) {
               f.age = "18";
               f.weight = "500";
               f.height1 = "15";
               f.goalMen = "Build Bulk";
           })
        << QStringList{"The suggested limits are larger than the limit boxes take (9999 kcal, 999 "
                       "g)."}
        << Activity::VeryActive;
}

void LimitSuggestionTest::missingOrInvalidInputsSuggestNothing()
{
    QFETCH(AccountForm, form);
    QFETCH(QStringList, problems);
    QFETCH(Activity, activity);
    const Outcome outcome = suggest(form, activity);
    // The whole list is compared, so both the wording and the order of problems matter.
    QCOMPARE(outcome.problems, problems);
    QVERIFY(!outcome.suggestion);
}

// No window is shown here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(LimitSuggestionTest)
#include "tst_limitsuggestion.moc"
