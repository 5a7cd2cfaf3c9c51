/*
 * Suggests dictionary food names for text typed in quick add. Each name is folded to lowercase
 * letters and digits separated by single blanks, and the constructor keeps one sorted key for the
 * whole folded name and one for each later word, plus character masks. matches offers recent foods
 * first, then names whose folded text starts with the typed text, then names with a later word
 * starting with it, then names the typed words abbreviate in order, stopping at the limit and
 * skipping names already offered.
 */
#include "planner/FoodMatcher.h"

#include <algorithm>

namespace {

QStringList wordsOf(const QString& folded)
{
    return folded.split(u' ', Qt::SkipEmptyParts);
}

// A character's bit: the letters a to z, the digits, one bit for all others.
std::uint64_t bitOf(QChar c)
{
    // Letters take bits 0 to 25 and digits 26 to 35, e.g. 'c' is bit 2 and '3' bit 29; every other
    // character, such as a folded non-ASCII letter, shares bit 36.
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return std::uint64_t(1) << (u - u'a');
    if (u >= u'0' && u <= u'9')
        return std::uint64_t(1) << (26 + (u - u'0'));
    return std::uint64_t(1) << 36;
}

// "chk" abbreviates "chicken": the same first letter, the other letters in order.
bool abbreviates(QStringView token, QStringView word)
{
    if (token.isEmpty() || word.isEmpty() || token.front() != word.front())
        return false;
    // Each later token character is searched for after the previous match, e.g. "chk" in
    // "chicken": h at 1, k at 4, so it matches.
    qsizetype at = 1;
    for (qsizetype i = 1; i < token.size(); ++i) {
        at = word.indexOf(token[i], at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// Every typed word abbreviates a word of the name, each a later word than the one before.
bool abbreviatesInOrder(const QStringList& tokens, QStringView name)
{
    // A word that a token does not abbreviate is skipped for good, e.g. "rst" against "chicken
    // roast" passes over chicken and matches roast; running out of words fails, and no tokens at
    // all succeeds.
    qsizetype pos = 0; // where the next word of the name starts
    for (const QString& token : tokens) {
        for (;;) {
            if (pos >= name.size())
                return false;
            qsizetype end = name.indexOf(u' ', pos);
            if (end < 0)
                end = name.size();
            const bool found = abbreviates(token, name.mid(pos, end - pos));
            pos = end + 1;
            if (found)
                break;
        }
    }
    return true;
}

} // namespace

QString FoodMatcher::fold(const QString& text)
{
    // Plain ASCII needs no decomposition: letters lowered, digits kept, anything
    // else a blank, as below.
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    // The ASCII path writes into a buffer of the input's size, enough since folding never
    // lengthens the text, e.g. "Chicken, Roast!" becomes "chicken roast" once the trailing blank
    // is cut.
    if (ascii) {
        QString out(text.size(), Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(out.data());
        qsizetype n = 0;
        bool blank = true;
        for (const QChar c : text) {
            char16_t u = c.unicode();
            if (u >= u'A' && u <= u'Z')
                u = char16_t(u - u'A' + u'a');
            if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
                to[n++] = u;
                blank = false;
            } else if (!blank) {
                to[n++] = u' ';
                blank = true;
            }
        }
        if (n > 0 && to[n - 1] == u' ')
            --n;
        out.truncate(n);
        return out;
    }
    // NFKD splits accented letters into a base letter and combining marks, which are then skipped,
    // so "Crème" folds to "creme".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    bool blank = true; // no blank at the start
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c.isLetterOrNumber()) {
            out += c.toCaseFolded();
            blank = false;
        } else if (!blank) {
            out += u' ';
            blank = true;
        }
    }
    if (out.endsWith(u' '))
        out.chop(1);
    return out;
}

// The first kind that fits wins: start of the whole name, start of a later word, then an in-order
// abbreviation of its words.
std::optional<FoodMatcher::Kind> FoodMatcher::kindOf(const QString& typed, const QString& name)
{
    if (typed.isEmpty())
        return std::nullopt;
    if (name.startsWith(typed))
        return Kind::Prefix;
    for (qsizetype at = name.indexOf(u' '); at >= 0; at = name.indexOf(u' ', at + 1)) {
        if (QStringView(name).mid(at + 1).startsWith(typed))
            return Kind::WordPrefix;
    }
    if (abbreviatesInOrder(wordsOf(typed), name))
        return Kind::Abbreviation;
    return std::nullopt;
}

FoodMatcher::Masks FoodMatcher::masksOf(QStringView folded)
{
    Masks m;
    bool atStart = true;
    for (const QChar c : folded) {
        if (c == u' ') {
            atStart = true;
            continue;
        }
        const std::uint64_t bit = bitOf(c);
        if (atStart)
            m.initials |= bit;
        atStart = false;
        // Checked before once is updated, so twice gains a bit on its second sighting and thrice
        // on its third, e.g. the c bit of "chicken" reaches twice.
        if (m.twice & bit)
            m.thrice |= bit;
        if (m.once & bit)
            m.twice |= bit;
        m.once |= bit;
    }
    return m;
}

FoodMatcher::FoodMatcher(const QStringList& names) : m_names(names)
{
    const auto count = size_t(names.size());
    m_folded.reserve(count);
    m_masks.reserve(count);
    m_whole.reserve(count);
    m_later.reserve(count);
    for (int i = 0; i < names.size(); ++i) {
        QString folded = fold(names[i]);
        m_masks.push_back(masksOf(folded));
        m_whole.push_back({i, 0});
        // m_whole gets one key per name at offset 0; m_later one per later word, at the offset
        // just past each blank.
        for (qsizetype at = folded.indexOf(u' '); at >= 0; at = folded.indexOf(u' ', at + 1))
            m_later.push_back({i, int(at + 1)});
        m_folded.push_back(std::move(folded));
    }
    sortKeys(m_whole);
    sortKeys(m_later);
}

void FoodMatcher::sortKeys(std::vector<Key>& keys) const
{
    std::sort(keys.begin(), keys.end(), [this](const Key& a, const Key& b) {
        const int c = textOf(a).compare(textOf(b));
        return c < 0 || (c == 0 && a.name < b.name);
    });
}

void FoodMatcher::collectPrefixed(const std::vector<Key>& keys, QStringView typed, Taken& taken,
                                  QStringList& out, int limit) const
{
    // Keys are sorted by text, so every key starting with typed follows lower_bound in one run; a
    // name already taken is skipped and the run stops at the limit.
    auto it = std::lower_bound(keys.begin(), keys.end(), typed,
                               [this](const Key& k, QStringView t) { return textOf(k) < t; });
    for (; it != keys.end() && out.size() < limit && textOf(*it).startsWith(typed); ++it) {
        if (std::find(taken.begin(), taken.end(), it->name) != taken.end())
            continue;
        taken.push_back(it->name);
        out << m_names[it->name];
    }
}

QStringList FoodMatcher::matches(const QString& typed, const QStringList& recent, int limit) const
{
    const QString key = fold(typed);
    QStringList out;
    // An input that folds to nothing, such as only punctuation, or a limit of 0 yields no
    // suggestions.
    if (key.isEmpty() || limit <= 0)
        return out;

    QStringList recentFolded;
    for (const QString& name : recent) {
        const QString folded = fold(name);
        // Recent foods keep their given order and spelling; any kind of match admits one, and two
        // spellings that fold alike count once.
        if (out.size() < limit && !recentFolded.contains(folded) && kindOf(key, folded)) {
            out << name;
            recentFolded << folded;
        }
    }
    // A recent food is not offered a second time under its dictionary spelling.
    Taken taken;
    for (const QString& folded : recentFolded) {
        const QStringView text(folded);
        auto it = std::lower_bound(m_whole.begin(), m_whole.end(), text,
                                   [this](const Key& k, QStringView t) { return textOf(k) < t; });
        for (; it != m_whole.end() && textOf(*it) == text; ++it)
            taken.push_back(it->name);
    }

    // Whole-name prefixes come before later-word prefixes, each in folded-text order.
    collectPrefixed(m_whole, key, taken, out, limit);
    collectPrefixed(m_later, key, taken, out, limit);
    if (out.size() >= limit)
        return out;

    // The abbreviations are looked for, in name order, among names that hold every
    // typed character as often as typed and a word starting with each typed word's
    // first one.
    const QStringList tokens = wordsOf(key);
    const Masks wanted = masksOf(key);
    for (const Key& k : m_whole) {
        if (out.size() >= limit)
            break;
        if (!m_masks[size_t(k.name)].covers(wanted) ||
            std::find(taken.begin(), taken.end(), k.name) != taken.end())
            continue;
        if (abbreviatesInOrder(tokens, textOf(k))) {
            taken.push_back(k.name);
            out << m_names[k.name];
        }
    }
    return out;
}
