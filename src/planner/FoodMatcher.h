#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

// Which dictionary foods a text typed into the quick-add box finds, best first:
// the user's recent foods that match, then names that start with the text, then
// names with a later word that starts with it, then names whose words the typed
// words abbreviate in order ("chk brst" for "Chicken breast"). Letter case and
// accents are ignored throughout.
class FoodMatcher final {
public:
    enum class Kind { Prefix, WordPrefix, Abbreviation };

    // Lower case without accents, blanks and punctuation as single blanks.
    static QString fold(const QString& text);

    // How a folded typed text finds a folded name; nothing when it does not.
    static std::optional<Kind> kindOf(const QString& typed, const QString& name);

    FoodMatcher() = default;
    // The dictionary's names, in any order.
    explicit FoodMatcher(const QStringList& names);

    int size() const { return int(m_names.size()); }

    // At most `limit` names; a recent food comes as logged, every other as stored.
    QStringList matches(const QString& typed, const QStringList& recent, int limit) const;

private:
    // A folded name from the start of one of its words to its end.
    struct Key {
        int name;
        int from;
    };
    // The names already offered for one typed text: a few, so a short list.
    using Taken = std::vector<int>;

    QStringView textOf(const Key& key) const
    {
        return QStringView(m_folded[size_t(key.name)]).mid(key.from);
    }
    void sortKeys(std::vector<Key>& keys) const;
    // Appends the names of keys that start with the text, in key order.
    void collectPrefixed(const std::vector<Key>& keys, QStringView typed, Taken& taken,
                         QStringList& out, int limit) const;

    QStringList m_names;
    std::vector<QString> m_folded;
    // A bit per character a word starts with; a bit per character the name holds
    // once, twice and three times or more: an abbreviation uses a character of the
    // name at most once, so a name that lacks a typed character as often is passed
    // over before its words are compared.
    struct Masks {
        std::uint64_t initials = 0;
        std::uint64_t once = 0;
        std::uint64_t twice = 0;
        std::uint64_t thrice = 0;
        bool covers(const Masks& typed) const
        {
            return (initials & typed.initials) == typed.initials &&
                   (once & typed.once) == typed.once && (twice & typed.twice) == typed.twice &&
                   (thrice & typed.thrice) == typed.thrice;
        }
    };
    static Masks masksOf(QStringView folded);
    std::vector<Masks> m_masks;
    std::vector<Key> m_whole; // each name from its start
    std::vector<Key> m_later; // each name from each later word
};
