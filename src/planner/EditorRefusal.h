#pragma once

#include <QString>

#include <optional>

// What a refused editor command shows: its message (exclamation icon), the box
// that gets the focus (none: the focus stays where it was) and whether that box
// is emptied first.
template <class Field> struct EditorRefusal {
    QString message;
    std::optional<Field> focus;
    bool clearBox = false;
};
