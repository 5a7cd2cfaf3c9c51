#include "foodimport/FoodNames.h"

namespace foodnames {

QString shorten(const QString& description, int limit)
{
    const QString d = description.simplified();
    if (d.size() <= limit)
        return d;
    // A comma ends a part, and so does the blank before a bracket:
    // "Apples, raw, with skin (Includes ...)".
    qsizetype cut = -1;
    for (qsizetype i = 1; i <= limit && i < d.size(); ++i) {
        if (d.at(i) == u',' || (d.at(i) == u' ' && i + 1 < d.size() && d.at(i + 1) == u'('))
            cut = i;
    }
    if (cut > 0)
        return d.left(cut).trimmed();
    const qsizetype blank = d.lastIndexOf(u' ', limit);
    if (blank > 0)
        return d.left(blank).trimmed();
    return d.left(limit);
}

QString uniqueName(const QString& description, qint64 number, int limit)
{
    const QString suffix = QStringLiteral(" (%1)").arg(number);
    return shorten(description, limit - int(suffix.size())) + suffix;
}

QString key(const QString& name)
{
    // SQLite's NOCASE folds the ASCII letters only.
    QString folded = name;
    for (QChar& c : folded) {
        if (c.unicode() >= 'A' && c.unicode() <= 'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

} // namespace foodnames
