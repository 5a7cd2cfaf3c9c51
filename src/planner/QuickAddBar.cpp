/*
 * A quick-add row. Each edit in the box goes to the finder, and its names fill a completer
 * drop-down; a chosen name becomes the taken food, and focus moves to the servings box. Enter in
 * servings emits addRequested with the taken food, the servings text and the selected meal; when
 * nothing was taken, the best match is taken first. m_taken is the state these steps share, and
 * every edit in the box clears it. An event filter on the box, the servings box, the meal selector
 * and the drop-down gives Escape and Alt+1/2/3 to the bar.
 */
#include "planner/QuickAddBar.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <algorithm>

QuickAddBar::QuickAddBar(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(QStringLiteral("&Quick add:"), this)),
      m_box(new QLineEdit(this)), m_slot(new QComboBox(this)),
      m_servingsLabel(new QLabel(QStringLiteral("Servi&ngs:"), this)),
      m_servings(new QLineEdit(QStringLiteral("1"), this)), m_completer(new QCompleter(this)),
      m_matches(new QStringListModel(this))
{
    setObjectName(QStringLiteral("QuickAddBar"));
    m_label->setObjectName(QStringLiteral("lblQuickAdd"));
    m_label->setBuddy(m_box);
    m_box->setObjectName(QStringLiteral("txtQuickAdd"));
    m_box->setAccessibleName(QStringLiteral("Quick add"));
    m_box->setToolTip(QStringLiteral(
        "Type part of a food's name (Ctrl+K from anywhere in the planner). Up/Down choose, "
        "Enter takes the food, Alt+1/2/3 choose the meal, Escape clears."));
    m_box->setPlaceholderText(QStringLiteral("food name, e.g. chk brst"));

    m_slot->setObjectName(QStringLiteral("cmbQuickSlot"));
    m_slot->addItems(
        {QStringLiteral("Morning"), QStringLiteral("Midday"), QStringLiteral("Evening")});
    m_slot->setAccessibleName(QStringLiteral("Meal"));
    m_slot->setAccessibleDescription(
        QStringLiteral("The meal quick add adds to: Alt+1 morning, Alt+2 midday, Alt+3 evening"));
    m_slot->setToolTip(QStringLiteral("Meal: Alt+1 morning, Alt+2 midday, Alt+3 evening"));

    m_servingsLabel->setObjectName(QStringLiteral("lblQuickServings"));
    m_servingsLabel->setBuddy(m_servings);
    m_servings->setObjectName(QStringLiteral("txtQuickServings"));
    m_servings->setAccessibleName(QStringLiteral("Quick add servings"));
    m_servings->setToolTip(QStringLiteral("Servings; Enter adds the food, Escape clears."));
    m_servings->setMaximumWidth(70);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_box, 1);
    layout->addWidget(m_slot);
    layout->addWidget(m_servingsLabel);
    layout->addWidget(m_servings);

    m_completer->setModel(m_matches);
    // The finder has already filtered and ranked the names, so the completer shows its list as
    // given instead of filtering it again by the box's text.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setWidget(m_box);
    m_completer->popup()->setObjectName(QStringLiteral("QuickAddMatches"));
    // Every line of the drop-down is one name in the same font: the list measures
    // the first and lays out the others alike, instead of shaping every name's text
    // again at each key (the lines stretch to the list's width either way).
    if (auto* list = qobject_cast<QListView*>(m_completer->popup()))
        list->setUniformItemSizes(true);
    m_completer->popup()->setAccessibleName(QStringLiteral("Matching foods"));
    // Installed after the completer's own filter, so it sees the keys first.
    m_completer->popup()->installEventFilter(this);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            &QuickAddBar::takeFood);

    connect(m_box, &QLineEdit::textEdited, this, &QuickAddBar::typed);
    connect(m_box, &QLineEdit::returnPressed, this, &QuickAddBar::enterInBox);
    connect(m_servings, &QLineEdit::returnPressed, this, &QuickAddBar::enterInServings);
    m_box->installEventFilter(this);
    m_servings->installEventFilter(this);
    m_slot->installEventFilter(this);
}

MealSlot QuickAddBar::slot() const
{
    // An index of -1, with no item current, falls to the first meal.
    return allMealSlots[std::clamp(m_slot->currentIndex(), 0, 2)];
}

void QuickAddBar::setSlot(MealSlot slot)
{
    // The meal's numeric value is used directly as the selector's index.
    m_slot->setCurrentIndex(static_cast<int>(slot));
}

void QuickAddBar::typed(const QString& text)
{
    // A user edit forgets the taken food; textEdited does not fire for the setText in takeFood, so
    // taking a food keeps it.
    m_taken.clear();
    const QStringList found = m_find ? m_find(text) : QStringList();
    m_matches->setStringList(found);
    // An empty list hides the drop-down instead of showing an empty one.
    if (found.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->complete();
}

void QuickAddBar::takeFood(const QString& food)
{
    m_completer->popup()->hide();
    m_box->setText(food);
    // Remembered for Enter in either box; the servings text is selected so that typing replaces
    // it.
    m_taken = food;
    m_servings->setFocus(Qt::OtherFocusReason);
    m_servings->selectAll();
}

void QuickAddBar::clear()
{
    m_completer->popup()->hide();
    m_matches->setStringList({});
    m_box->clear();
    m_taken.clear();
    m_servings->setText(QStringLiteral("1"));
}

void QuickAddBar::focusBox()
{
    m_box->setFocus(Qt::ShortcutFocusReason);
    m_box->selectAll();
}

void QuickAddBar::enterInBox()
{
    // A blank box does nothing: no search and no nothingFound signal.
    if (m_box->text().trimmed().isEmpty())
        return;
    if (!m_taken.isEmpty()) {
        // Enter on a food already taken takes it again, which moves focus back to the servings
        // box.
        takeFood(m_taken);
        return;
    }
    // Enter without a choice takes the best match.
    const QStringList found = m_find ? m_find(m_box->text()) : QStringList();
    if (found.isEmpty())
        emit nothingFound();
    else
        takeFood(found.first());
}

void QuickAddBar::enterInServings()
{
    // Enter in servings before any choice first takes the best match: typing "chk brst" and then
    // Enter here adds the top name at once. With no match it stops after nothingFound.
    if (m_taken.isEmpty()) {
        enterInBox();
        if (m_taken.isEmpty())
            return;
    }
    emit addRequested(m_taken, m_servings->text(), slot());
}

bool QuickAddBar::handleKey(const QKeyEvent* key)
{
    const int k = key->key();
    if (k == Qt::Key_Escape) {
        clear();
        focusBox();
        return true;
    }
    // Only Alt on its own counts, so Alt+Shift+1 is not a meal key; Key_1 to Key_3 map to indexes
    // 0 to 2.
    if (key->modifiers() == Qt::AltModifier && k >= Qt::Key_1 && k <= Qt::Key_3) {
        m_slot->setCurrentIndex(k - Qt::Key_1);
        return true;
    }
    return false;
}

bool QuickAddBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape and Alt+1/2/3 belong to the bar while it has the keyboard.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override keeps window shortcuts from taking these keys, so the KeyPress
        // then reaches this filter.
        if (key->key() == Qt::Key_Escape || (key->modifiers() == Qt::AltModifier &&
                                             key->key() >= Qt::Key_1 && key->key() <= Qt::Key_3)) {
            event->accept();
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (handleKey(key))
        return true;
    // Enter in the drop-down takes the highlighted name, or the best match when no line is
    // current.
    if (watched == m_completer->popup() &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        const QModelIndex current = m_completer->popup()->currentIndex();
        if (current.isValid())
            takeFood(current.data().toString());
        else
            enterInBox();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
