#pragma once

#include <QString>

// Names for foods that come from elsewhere: the dictionary keeps at most 49
// characters.
namespace foodnames {

constexpr int maxLength = 49;

// The description itself when it fits; otherwise its longest part that ends
// before a comma or a bracket, else before a blank, else its first characters.
QString shorten(const QString& description, int limit = maxLength);

// A name made unique by the food's number, the same on every computer and in
// every order: "Beef, ground, raw (174036)".
QString uniqueName(const QString& description, qint64 number, int limit = maxLength);

// The letter-case-free form in which the database compares names.
QString key(const QString& name);

} // namespace foodnames
