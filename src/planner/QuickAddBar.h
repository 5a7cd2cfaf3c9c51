#pragma once

#include "data/MealSlot.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QStringListModel;

// "&Quick add:": a food typed from the keyboard, chosen in the drop-down of
// matches, given its servings and added to the meal of the selector beside it.
// Up/Down choose, Enter takes the food and then adds it, Alt+1/2/3 pick the meal,
// Escape clears.
class QuickAddBar final : public QWidget {
    Q_OBJECT

public:
    // The names the drop-down offers for a typed text, best first.
    using Finder = std::function<QStringList(const QString& typed)>;

    explicit QuickAddBar(QWidget* parent = nullptr);

    void setFinder(Finder finder) { m_find = std::move(finder); }

    MealSlot slot() const;
    void setSlot(MealSlot slot);

    // The food goes into the box as taken; the servings box waits for Enter.
    void takeFood(const QString& food);
    // Back to an empty box, servings "1", no drop-down.
    void clear();
    void focusBox();

signals:
    // Enter in the servings box with a food taken.
    void addRequested(const QString& food, const QString& servings, MealSlot slot);
    // Enter on a text that finds no food.
    void nothingFound();

private:
    void typed(const QString& text);
    void enterInBox();
    void enterInServings();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape, Enter and Alt+1/2/3 wherever the bar's keys arrive; true when used.
    bool handleKey(const QKeyEvent* key);

    QLabel* m_label;
    QLineEdit* m_box;
    QComboBox* m_slot;
    QLabel* m_servingsLabel;
    QLineEdit* m_servings;
    QCompleter* m_completer;
    QStringListModel* m_matches;
    Finder m_find;
    QString m_taken;
};
