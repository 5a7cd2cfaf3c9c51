/*
 * Turns the account form's age, sex, weight, height and goal into suggested daily limits. suggest
 * first runs every box through checked, collecting one sentence per faulty box, and does no
 * arithmetic while any problem stands. Otherwise it converts pounds and feet and inches to metric,
 * gets restingEnergy, multiplies it by the activity factor, adjusts it by the goal's Aim in
 * calorieLimit and divides the result with split. It then checks the figures against what the
 * limit boxes hold and writes the working out with English-locale numbers.
 */
#include "accounts/LimitSuggestion.h"

#include "accounts/AccountVocabulary.h"
#include "accounts/UnitConverters.h"
#include "core/TextRules.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace limitsuggestion {

namespace {

// The longest figures the limit boxes take (4 and 3 characters).
constexpr qint64 largestCalories = 9999;
constexpr qint64 largestGrams = 999;

// Built once on first call, so every figure in the working uses the same grouping and decimal
// point whatever the system locale: whole(1500) gives "1,500".
const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString whole(qint64 value)
{
    return english().toString(value);
}

QString oneDecimal(double value)
{
    return english().toString(value, 'f', 1);
}

// A box checked as the account checks it: empty, not a number, or a whole part
// outside its range each get their own sentence.
struct Rule {
    QString empty;
    QString notNumber;
    QString outside;
    // Both bounds are inclusive and are compared with the whole part of the text, not with the
    // parsed number.
    qint64 low;
    qint64 high;
};

// The tests run in a fixed order and stop at the first failure, so a box adds at most one
// sentence. The text must pass isNumeric, parse with toNumber and be finite before its range is
// looked at.
std::optional<double> checked(const QString& value, const Rule& rule, QStringList& problems)
{
    if (text::isBlank(value)) {
        problems << rule.empty;
        return std::nullopt;
    }
    const std::optional<double> number = text::toNumber(value);
    if (!text::isNumeric(value) || !number || !std::isfinite(*number)) {
        problems << rule.notNumber;
        return std::nullopt;
    }
    const std::optional<qint64> part = text::wholePart(value);
    if (!part || *part < rule.low || *part > rule.high) {
        problems << rule.outside;
        return std::nullopt;
    }
    return number;
}

// The figures in these sentences restate calorieLimit's rules, while calories is the result
// already worked out, so both must change together for the working to match the limit.
QString goalWords(const QString& goal, Aim aim, BodySex sex, qint64 calories)
{
    switch (aim) {
    case Aim::Lose:
        return QStringLiteral("Goal %1: 500 kcal less, never below %2 kcal for %3: %4 kcal.")
            .arg(goal, whole(calorieFloor(sex)),
                 sex == BodySex::Male ? QStringLiteral("men") : QStringLiteral("women"),
                 whole(calories));
    case Aim::Gain:
        return QStringLiteral("Goal %1: 300 kcal more: %2 kcal.").arg(goal, whole(calories));
    case Aim::Keep:
        break;
    }
    return QStringLiteral("Goal %1: the same: %2 kcal.").arg(goal, whole(calories));
}

} // namespace

const QList<Activity>& activities()
{
    static const QList<Activity> all{Activity::Sedentary, Activity::LightlyActive,
                                     Activity::ModeratelyActive, Activity::VeryActive};
    return all;
}

double factor(Activity activity)
{
    switch (activity) {
    case Activity::Sedentary:
        return 1.2;
    case Activity::LightlyActive:
        return 1.375;
    case Activity::ModeratelyActive:
        return 1.55;
    case Activity::VeryActive:
        break;
    }
    return 1.725;
}

QString activityName(Activity activity)
{
    switch (activity) {
    case Activity::Sedentary:
        return QStringLiteral("Sedentary");
    case Activity::LightlyActive:
        return QStringLiteral("Lightly active");
    case Activity::ModeratelyActive:
        return QStringLiteral("Moderately active");
    case Activity::VeryActive:
        break;
    }
    return QStringLiteral("Very active");
}

// Example: 70 kg, 175 cm, 30 years, male gives 700 + 1093.75 − 150 + 5 = 1648.75 kcal. Small
// bodies at great ages can give zero or less.
double restingEnergy(double kilograms, double centimetres, double years, BodySex sex)
{
    return 10.0 * kilograms + 6.25 * centimetres - 5.0 * years +
           (sex == BodySex::Male ? 5.0 : -161.0);
}

double restingEnergyFromPounds(double pounds, double heightInches, double years, BodySex sex)
{
    return restingEnergy(convert::kilogramsFromPounds(pounds),
                         convert::centimetresFromInches(heightInches), years, sex);
}

// The trimmed word must be in vocabulary::goals() before it is matched. A listed word other than
// the four compared below gets Keep without extra protein.
std::optional<GoalPlan> planOf(const QString& goal)
{
    const QString word = goal.trimmed();
    if (!vocabulary::inList(vocabulary::goals(), word))
        return std::nullopt;
    if (word == QLatin1String("Lose Weight"))
        return GoalPlan{Aim::Lose, false};
    if (word == QLatin1String("Gain Weight"))
        return GoalPlan{Aim::Gain, false};
    if (word == QLatin1String("Build Bulk"))
        return GoalPlan{Aim::Gain, true};
    if (word == QLatin1String("Tone"))
        return GoalPlan{Aim::Keep, true};
    return GoalPlan{Aim::Keep, false};
}

qint64 calorieFloor(BodySex sex)
{
    return sex == BodySex::Male ? 1500 : 1200;
}

// Rounds before adjusting, so the limit is whole. Example: 2,273.3 rounds to 2,273; Lose for a man
// gives max(1,773, 1,500) = 1,773, but 1,650 for a woman gives max(1,150, 1,200) = 1,200. Gain has
// no ceiling here.
qint64 calorieLimit(double dailyEnergy, Aim aim, BodySex sex)
{
    const qint64 daily = text::roundHalfEven(dailyEnergy);
    switch (aim) {
    case Aim::Lose:
        return std::max(daily - 500, calorieFloor(sex));
    case Aim::Gain:
        return daily + 300;
    case Aim::Keep:
        break;
    }
    return daily;
}

// Protein and fat are rounded first and carbohydrate takes what is left, so all rounding lands on
// carbohydrate. Example: 2,000 kcal, 70 kg, no muscle: protein 56, fat round(66.67) = 67, rest
// 2,000 − 224 − 603 = 1,173, carbohydrate round(293.25) = 293.
Macros split(qint64 calories, double kilograms, bool buildsMuscle)
{
    Macros macros;
    macros.protein = text::roundHalfEven((buildsMuscle ? 1.2 : 0.8) * kilograms);
    macros.fat = text::roundHalfEven(0.3 * static_cast<double>(calories) / 9.0);
    // The rest from the rounded grams, so the three add back to the calories
    // within 2 kcal.
    const double rest = static_cast<double>(calories - 4 * macros.protein - 9 * macros.fat);
    // The rest can be negative: 1,200 kcal at 250 kg with muscle gives protein 300 g, already
    // 1,200 kcal, plus fat 40 g, so carbohydrate would be −90 g.
    macros.carbohydrate = std::max<qint64>(0, text::roundHalfEven(rest / 4.0));
    return macros;
}

// No box returns early, so problems lists every fault at once.
Outcome suggest(const AccountForm& form, Activity activity)
{
    Outcome outcome;
    QStringList& problems = outcome.problems;
    const auto years = checked(
        form.age,
        {QStringLiteral("Age: enter your age in years."),
         QStringLiteral("Age: enter your age as a number of years."),
         QStringLiteral("Age: the equation is made for adults, from 18 to 120 years."), 18, 120},
        problems);
    const bool sexKnown = vocabulary::inList(vocabulary::sexes(), form.sex);
    if (!sexKnown)
        problems << QStringLiteral("Sex: choose Male or Female.");
    const BodySex sex = bodySexOf(form.sex);
    const auto pounds =
        checked(form.weight,
                {QStringLiteral("Weight: enter your weight in pounds."),
                 QStringLiteral("Weight: enter your weight as a number of pounds."),
                 QStringLiteral("Weight: it must be between 1 and 500 lbs."), 1, 500},
                problems);
    const auto feet = checked(form.height1,
                              {QStringLiteral("Height: enter the feet of your height."),
                               QStringLiteral("Height: enter the feet of your height as a number."),
                               QStringLiteral("Height: the feet must be between 1 and 15."), 1, 15},
                              problems);
    // Inches left empty are none, as the waist box's change makes them "0".
    std::optional<double> inches = 0.0;
    // Blank inches keep the 0.0 above, so 5 feet with empty inches is 60 inches; only typed inches
    // are checked.
    if (!text::isBlank(form.height2))
        inches = checked(form.height2,
                         {QString(),
                          QStringLiteral("Height: enter the inches of your height as a number."),
                          QStringLiteral("Height: the inches must be between 0 and 12."), 0, 12},
                         problems);
    const QString goal = (sex == BodySex::Male ? form.goalMen : form.goalWomen).trimmed();
    const std::optional<GoalPlan> plan = planOf(goal);
    if (!sexKnown) {
        // Which frame's goal counts is not known yet.
    } else if (text::isEmpty(goal)) {
        problems << QStringLiteral("Goals: choose a goal.");
    } else if (!plan) {
        problems << QStringLiteral("Goals: choose a goal from the list.");
    }
    // The optionals are tested as well, so the dereferences below never meet an empty value.
    if (!problems.isEmpty() || !years || !pounds || !feet || !inches || !plan)
        return outcome;

    const double heightInches = *feet * 12.0 + *inches;
    const double kilograms = convert::kilogramsFromPounds(*pounds);
    const double centimetres = convert::centimetresFromInches(heightInches);
    Suggestion s;
    s.restingEnergy = restingEnergy(kilograms, centimetres, *years, sex);
    s.dailyEnergy = s.restingEnergy * factor(activity);
    s.calories = calorieLimit(s.dailyEnergy, plan->aim, sex);
    s.macros = split(s.calories, kilograms, plan->buildsMuscle);
    // A tiny weight and height with a great age leave no energy at all.
    if (!(s.restingEnergy > 0) || s.calories <= 0) {
        problems << QStringLiteral("Weight, height and age together give no resting energy; "
                                   "check them.");
        return outcome;
    }
    // Each macro is checked on its own: 8,000 kcal at 70 kg stays under 9999 kcal yet gives 1,343
    // g of carbohydrate.
    if (s.calories > largestCalories || s.macros.protein > largestGrams ||
        s.macros.fat > largestGrams || s.macros.carbohydrate > largestGrams) {
        problems << QStringLiteral("The suggested limits are larger than the limit boxes take "
                                   "(9999 kcal, 999 g).");
        return outcome;
    }
    const qint64 resting = text::roundHalfEven(s.restingEnergy);
    const qint64 daily = text::roundHalfEven(s.dailyEnergy);
    const QStringList lines{
        QStringLiteral("Resting energy (Mifflin–St Jeor): 10 × %1 kg + 6.25 × %2 cm − 5 × %3 "
                       "years %4 = %5 kcal a day.")
            .arg(oneDecimal(kilograms), oneDecimal(centimetres), english().toString(*years, 'g', 4),
                 sex == BodySex::Male ? QStringLiteral("+ 5 for men")
                                      : QStringLiteral("− 161 for women"),
                 whole(resting)),
        QStringLiteral("With your activity: %1 × %2 (%3) = %4 kcal a day.")
            .arg(whole(resting), english().toString(factor(activity), 'g', 4),
                 activityName(activity).toLower(), whole(daily)),
        goalWords(goal, plan->aim, sex, s.calories),
        QStringLiteral("Protein: %1 g × %2 kg = %3 g. Fat: 30 % of %4 kcal ÷ 9 = %5 g. "
                       "Carbohydrate: the rest of the calories ÷ 4 = %6 g.")
            .arg(plan->buildsMuscle ? QStringLiteral("1.2") : QStringLiteral("0.8"),
                 oneDecimal(kilograms), whole(s.macros.protein), whole(s.calories),
                 whole(s.macros.fat), whole(s.macros.carbohydrate))};
    s.formula = lines.join(u'\n');
    outcome.suggestion = s;
    return outcome;
}

} // namespace limitsuggestion
