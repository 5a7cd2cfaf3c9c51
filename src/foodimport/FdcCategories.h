#pragma once

#include <QList>
#include <QString>

// FoodData Central food groups onto the seven categories of the food dictionary.
namespace fdccategories {

struct GroupMapping {
    const char* group;    // the group's description in food_category.csv
    const char* category; // the dictionary's category
};

// The groups of SR Legacy and Foundation Foods, by their description.
const QList<GroupMapping>& groups();

// The dictionary's category for a food of that group. A group the table does
// not name (the survey foods' WWEIA categories) goes by the words it holds;
// eggs of the dairy and egg group are "Meat & Alternatives".
QString categoryOf(const QString& group, const QString& foodDescription);

} // namespace fdccategories
