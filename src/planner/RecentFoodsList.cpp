/*
 * A labelled list of recent food names that emits foodChosen with a name on a double-click or on
 * Enter. setFoods replaces the whole list, and foods reads the names back in list order.
 */
#include "planner/RecentFoodsList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

RecentFoodsList::RecentFoodsList(QWidget* parent) : QWidget(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("RecentFoods"));
    auto* label = new QLabel(QStringLiteral("Recent"), this);
    label->setObjectName(QStringLiteral("lblRecent"));
    label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("List_Recent"));
    m_list->setAccessibleName(QStringLiteral("Recent"));
    m_list->setAccessibleDescription(
        QStringLiteral("Foods logged last; Enter or a double-click puts one into quick add"));
    m_list->setToolTip(
        QStringLiteral("Foods you logged last: Enter or a double-click puts one into quick add "
                       "(Ctrl+K)"));
    // Capped at 110 pixels high; a longer list scrolls.
    m_list->setMaximumHeight(110);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_list);
    // The lambda passes the item's text, so listeners get a name rather than the item.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit foodChosen(item->text()); });
    m_list->installEventFilter(this);
}

void RecentFoodsList::setFoods(const QStringList& foods)
{
    // Cleared first, so repeated calls do not stack names.
    m_list->clear();
    m_list->addItems(foods);
}

QStringList RecentFoodsList::foods() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

bool RecentFoodsList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter both count; with no current item the key falls through to
        // the list's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentItem()) {
            emit foodChosen(m_list->currentItem()->text());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
