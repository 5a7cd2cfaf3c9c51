/*
 * Maps a FoodData Central food-group description, with a food's own description, onto one of seven
 * category names. groups() holds a fixed table of group names. categoryOf first gives eggs of the
 * dairy and egg group to the meat category. It then looks the lower-cased group up in a hash built
 * once from that table. Failing that, it scans the word list in its own order against every word
 * of the group and returns "Other Foods" when nothing matches.
 */
#include "foodimport/FdcCategories.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The seven category names; both tables point at these strings and categoryOf returns them as
// text.
const char* const combination = "Combination Foods";
const char* const drinks = "Drinks";
const char* const grain = "Grain Products";
const char* const meat = "Meat & Alternatives";
const char* const milk = "Milk Products";
const char* const other = "Other Foods";
const char* const vegetables = "Vegetables & Fruit";

// Words of a group's description, tried in this order: a juice is a fruit before
// it is a drink, a soup a combination before it is a vegetable.
struct WordMapping {
    // A prefix match on whole group words: "beverages" matches "beverage", and "eggs" matches
    // "egg". The list order decides ties, since the outer loop runs over the list. For example,
    // the group "fruit drinks" reaches "drink" before "fruit", so it becomes Drinks.
    const char* word; // a word of the description begins with it
    const char* category;
};
const WordMapping words[] = {
    {"egg", meat},           {"juice", vegetables},    {"meal", combination},
    {"entree", combination}, {"soup", combination},    {"sandwich", combination},
    {"pizza", combination},  {"burrito", combination}, {"taco", combination},
    {"burger", combination}, {"mixed", combination},   {"restaurant", combination},
    {"fast", combination},   {"milk", milk},           {"dairy", milk},
    {"cheese", milk},        {"yogurt", milk},         {"cream", milk},
    {"beverage", drinks},    {"drink", drinks},        {"coffee", drinks},
    {"tea", drinks},         {"water", drinks},        {"soda", drinks},
    {"alcohol", drinks},     {"wine", drinks},         {"beer", drinks},
    {"liquor", drinks},      {"cereal", grain},        {"grain", grain},
    {"pasta", grain},        {"bread", grain},         {"baked", grain},
    {"rice", grain},         {"tortilla", grain},      {"cracker", grain},
    {"bagel", grain},        {"noodle", grain},        {"meat", meat},
    {"poultry", meat},       {"chicken", meat},        {"turkey", meat},
    {"beef", meat},          {"pork", meat},           {"lamb", meat},
    {"sausage", meat},       {"fish", meat},           {"seafood", meat},
    {"shellfish", meat},     {"legume", meat},         {"bean", meat},
    {"nuts", meat},          {"seed", meat},           {"vegetable", vegetables},
    {"fruit", vegetables},   {"potato", vegetables},   {"salad", vegetables},
};

} // namespace

namespace fdccategories {

const QList<GroupMapping>& groups()
{
    static const QList<GroupMapping> table{
        {"Dairy and Egg Products", milk},
        {"Spices and Herbs", other},
        {"Baby Foods", other},
        {"Fats and Oils", other},
        {"Poultry Products", meat},
        {"Soups, Sauces, and Gravies", combination},
        {"Sausages and Luncheon Meats", meat},
        {"Breakfast Cereals", grain},
        {"Fruits and Fruit Juices", vegetables},
        {"Pork Products", meat},
        {"Vegetables and Vegetable Products", vegetables},
        {"Nut and Seed Products", meat},
        {"Beef Products", meat},
        {"Beverages", drinks},
        {"Finfish and Shellfish Products", meat},
        {"Legumes and Legume Products", meat},
        {"Lamb, Veal, and Game Products", meat},
        {"Baked Products", grain},
        {"Sweets", other},
        {"Cereal Grains and Pasta", grain},
        {"Fast Foods", combination},
        {"Meals, Entrees, and Side Dishes", combination},
        {"Snacks", other},
        {"American Indian/Alaska Native Foods", other},
        {"Restaurant Foods", combination},
        {"Alcoholic Beverages", drinks},
    };
    return table;
}

QString categoryOf(const QString& group, const QString& foodDescription)
{
    // Built once, on the first call; keys are lower-cased, so the lookup ignores case and
    // surrounding blanks.
    static const QHash<QString, QString> byGroup = [] {
        QHash<QString, QString> map;
        for (const GroupMapping& m : groups())
            map.insert(QString::fromLatin1(m.group).toLower(), QString::fromLatin1(m.category));
        return map;
    }();
    const QString key = group.trimmed().toLower();
    // Captures the leading ASCII letters of the food description: "Eggs, scrambled" gives "Eggs",
    // and "Eggnog" gives "Eggnog", which is not an egg.
    static const QRegularExpression firstWord(QStringLiteral("^\\s*([A-Za-z]+)"));
    // Tested before the table, which would otherwise give every food of this group the milk
    // category.
    if (key == QLatin1String("dairy and egg products")) {
        // "Egg, whole" and "Eggs, scrambled", but not "Eggnog".
        const QString word = firstWord.match(foodDescription).captured(1).toLower();
        if (word == QLatin1String("egg") || word == QLatin1String("eggs"))
            return QString::fromLatin1(meat);
    }
    if (const auto found = byGroup.constFind(key); found != byGroup.constEnd())
        return found.value();
    static const QRegularExpression wordSplit(QStringLiteral("[^a-z]+"));
    // Anything but a-z separates words, so "Yogurt, regular" gives "yogurt" and "regular", and
    // "yogurt" maps to Milk Products; digits and non-ASCII letters also separate.
    const QStringList groupWords = key.split(wordSplit, Qt::SkipEmptyParts);
    for (const WordMapping& m : words) {
        for (const QString& w : groupWords) {
            if (w.startsWith(QLatin1String(m.word)))
                return QString::fromLatin1(m.category);
        }
    }
    // Reached when neither the table nor any word matches.
    return QString::fromLatin1(other);
}

} // namespace fdccategories
