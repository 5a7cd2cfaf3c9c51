#pragma once

#include "data/MealSlot.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QComboBox;
class QDateEdit;

// "Copy this meal to…" and "Copy this day to…": the day to copy to (the next
// day at first) and, for a meal, the meal it goes into.
class CopyFoodsDialog final : public QDialog {
    Q_OBJECT

public:
    // A meal copy when `slot` is given, else a day copy.
    CopyFoodsDialog(const QDate& from, std::optional<MealSlot> slot, QWidget* parent = nullptr);

    QDate target() const;
    std::optional<MealSlot> targetSlot() const;

private:
    QDateEdit* m_date;
    QComboBox* m_slot = nullptr;
};
