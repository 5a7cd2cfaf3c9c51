#pragma once

#include <QString>
#include <QStringList>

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
    struct Key {
        QString text; // folded, from the start of a word to the end of the name
        int name;
    };

    // Appends the names of keys that start with the text, in key order.
    void collectPrefixed(const std::vector<Key>& keys, const QString& typed,
                         std::vector<char>& taken, QStringList& out, int limit) const;

    QStringList m_names;
    std::vector<QString> m_folded;
    std::vector<std::uint64_t> m_initials;   // a bit per character a word starts with
    std::vector<std::uint64_t> m_characters; // a bit per character the name holds
    std::vector<Key> m_whole;                // each name from its start
    std::vector<Key> m_later;                // each name from each later word
};
