#include "planner/CopyFoodsDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include <algorithm>

// Asks for a target day, starting the day after `from`, and, for a meal copy only, the meal to
// copy into. Callers read target and targetSlot once the dialog is accepted. The meal box is built
// only when a slot is given, and targetSlot keys off whether it exists.
CopyFoodsDialog::CopyFoodsDialog(const QDate& from, std::optional<MealSlot> slot, QWidget* parent)
    : QDialog(parent), m_date(new QDateEdit(from.addDays(1), this))
{
    setObjectName(QStringLiteral("CopyFoodsDialog"));
    setWindowTitle(slot ? QStringLiteral("Copy this meal to…")
                        : QStringLiteral("Copy this day to…"));
    m_date->setObjectName(QStringLiteral("dateCopyTo"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("d/M/yyyy"));
    m_date->setAccessibleName(QStringLiteral("Copy to day"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Copy to &day:"), m_date);
    if (slot) {
        m_slot = new QComboBox(this);
        m_slot->setObjectName(QStringLiteral("cmbCopySlot"));
        m_slot->addItems(
            {QStringLiteral("Morning"), QStringLiteral("Midday"), QStringLiteral("Evening")});
        // The index is the slot's integer value, and targetSlot maps it back through allMealSlots,
        // so the three items must stay in the slots' order.
        m_slot->setCurrentIndex(static_cast<int>(*slot));
        m_slot->setAccessibleName(QStringLiteral("Copy to meal"));
        form->addRow(QStringLiteral("Copy to &meal:"), m_slot);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("copyButtons"));
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("&Copy"));
    ok->setObjectName(QStringLiteral("cmdCopy"));
    ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCopyCancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_date->setFocus();
}

QDate CopyFoodsDialog::target() const
{
    return m_date->date();
}

std::optional<MealSlot> CopyFoodsDialog::targetSlot() const
{
    if (!m_slot)
        return std::nullopt;
    // The clamp turns -1, a combo with nothing selected, into the first slot rather than reading
    // outside the array.
    return allMealSlots[std::clamp(m_slot->currentIndex(), 0, 2)];
}
