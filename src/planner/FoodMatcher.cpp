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
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return std::uint64_t(1) << (u - u'a');
    if (u >= u'0' && u <= u'9')
        return std::uint64_t(1) << (26 + (u - u'0'));
    return std::uint64_t(1) << 36;
}

std::uint64_t initialsOf(QStringView folded)
{
    std::uint64_t mask = 0;
    bool atStart = true;
    for (const QChar c : folded) {
        if (c == u' ') {
            atStart = true;
        } else if (atStart) {
            mask |= bitOf(c);
            atStart = false;
        }
    }
    return mask;
}

std::uint64_t charactersOf(QStringView folded)
{
    std::uint64_t mask = 0;
    for (const QChar c : folded) {
        if (c != u' ')
            mask |= bitOf(c);
    }
    return mask;
}

// "chk" abbreviates "chicken": the same first letter, the other letters in order.
bool abbreviates(QStringView token, QStringView word)
{
    if (token.isEmpty() || word.isEmpty() || token.front() != word.front())
        return false;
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

FoodMatcher::FoodMatcher(const QStringList& names) : m_names(names)
{
    m_folded.reserve(names.size());
    m_initials.reserve(names.size());
    m_characters.reserve(names.size());
    m_whole.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString folded = fold(names[i]);
        m_folded.push_back(folded);
        m_initials.push_back(initialsOf(folded));
        m_characters.push_back(charactersOf(folded));
        m_whole.push_back({folded, i});
        for (qsizetype at = folded.indexOf(u' '); at >= 0; at = folded.indexOf(u' ', at + 1))
            m_later.push_back({folded.mid(at + 1), i});
    }
    const auto byText = [](const Key& a, const Key& b) {
        return a.text < b.text || (a.text == b.text && a.name < b.name);
    };
    std::sort(m_whole.begin(), m_whole.end(), byText);
    std::sort(m_later.begin(), m_later.end(), byText);
}

void FoodMatcher::collectPrefixed(const std::vector<Key>& keys, const QString& typed,
                                  std::vector<char>& taken, QStringList& out, int limit) const
{
    auto it = std::lower_bound(keys.begin(), keys.end(), typed,
                               [](const Key& k, const QString& t) { return k.text < t; });
    for (; it != keys.end() && out.size() < limit && it->text.startsWith(typed); ++it) {
        if (taken[it->name])
            continue;
        taken[it->name] = 1;
        out << m_names[it->name];
    }
}

QStringList FoodMatcher::matches(const QString& typed, const QStringList& recent, int limit) const
{
    const QString key = fold(typed);
    QStringList out;
    if (key.isEmpty() || limit <= 0)
        return out;

    QStringList recentFolded;
    for (const QString& name : recent) {
        const QString folded = fold(name);
        if (out.size() < limit && !recentFolded.contains(folded) && kindOf(key, folded)) {
            out << name;
            recentFolded << folded;
        }
    }
    // A recent food is not offered a second time under its dictionary spelling.
    std::vector<char> taken(m_names.size(), 0);
    if (!recentFolded.isEmpty()) {
        for (int i = 0; i < size(); ++i)
            taken[i] = recentFolded.contains(m_folded[i]) ? 1 : 0;
    }

    collectPrefixed(m_whole, key, taken, out, limit);
    collectPrefixed(m_later, key, taken, out, limit);
    if (out.size() >= limit)
        return out;

    // The abbreviations are looked for, in name order, among names that hold every
    // typed character and a word starting with each typed word's first one.
    const QStringList tokens = wordsOf(key);
    const std::uint64_t initials = initialsOf(key);
    const std::uint64_t characters = charactersOf(key);
    for (const Key& k : m_whole) {
        if (out.size() >= limit)
            break;
        if (taken[k.name] || (m_initials[k.name] & initials) != initials ||
            (m_characters[k.name] & characters) != characters)
            continue;
        if (abbreviatesInOrder(tokens, k.text)) {
            taken[k.name] = 1;
            out << m_names[k.name];
        }
    }
    return out;
}
