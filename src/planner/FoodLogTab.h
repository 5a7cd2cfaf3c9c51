#pragma once

#include "data/MealSlot.h"
#include "planner/FoodMatcher.h"
#include "planner/MealLines.h"

#include <QWidget>

#include <memory>

class AppContext;
class QLineEdit;
class QListWidget;
class QTimer;
class QuickAddBar;
class RecentFoodsList;
struct FoodToCopy;
struct PlannerDay;

namespace Ui {
class FoodLogTab;
}

// The "Daily Food Log " tab: the food list with its searches, and the three meals
// of the picked day with their add, remove and edit commands.
class FoodLogTab final : public QWidget {
    Q_OBJECT

public:
    FoodLogTab(AppContext& context, PlannerDay& day, QWidget* parent = nullptr);
    ~FoodLogTab() override;

    void setDayLabels(const QDate& date);
    // The month and year labels only; the day label stays.
    void setMonthLabels(const QDate& date);
    // Empties the search and category boxes and hides the properties hint.
    void resetSearch();
    void fillCategoryBox();
    void setFoodList(const QStringList& lines);
    void setQuantities(const QString& text);
    void setMeal(MealSlot slot, const MealLines& lines);

    QString pickedFoodLine() const;
    void hideHint();

    // Ctrl+K: the quick-add box takes the keyboard.
    void focusQuickAdd();

    // Store the logged food: a schedule row for the picked food in the meal, from
    // the window's current state (picked line, quantity box, calendar day).
    void PopMorningfood() { storeLoggedFood(MealSlot::Morning); }
    void PopMiddayfood() { storeLoggedFood(MealSlot::Midday); }
    void PopEveningfood() { storeLoggedFood(MealSlot::Evening); }

signals:
    // The window reads its calendar into the day before a food is stored.
    void takeCalendarDayRequested();
    // "&Display All Foods": both food lists are rebuilt without the header gaps.
    void displayAllRequested();
    // A meal's lines changed after an add or a removal.
    void mealChanged(MealSlot slot, const QStringList& visibleLines);

private:
    struct Meal {
        QListWidget* visible;
        QListWidget* names;
        QLineEdit* quantity;
        const char* word; // "morning", in the select-food messages
    };

    const Meal& meal(MealSlot slot) const;
    void refillMeal(MealSlot slot, bool everyRow);

    void addToMeal(MealSlot slot);
    // The add's road for a food and a quantity from anywhere on the tab: the
    // checks against the meal's lists, the limit questions, the stored row, the
    // meal's refill; true when the row was stored.
    bool addFood(MealSlot slot, const QString& picked, const QString& quantity);
    void storeLoggedFood(MealSlot slot);
    bool storeFood(MealSlot slot, const QString& picked, const QString& quantity);
    void removeFromMeal(MealSlot slot);
    void editQuantity(MealSlot slot);

    void searchByName();
    void searchByCategory();
    void displayAll();
    void foodLinePicked();
    void showProperties();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Quick add, the recent foods and the copy commands.
    void setUpQuickAdd();
    // Reads the dictionary's names into the matcher unless it holds them; true
    // when they are there. A failure is told only when asked.
    bool loadMatcher(bool tellFailure);
    QStringList quickMatches(const QString& typed);
    void quickAdd(const QString& food, const QString& servings, MealSlot slot);
    void refreshRecent();
    // A meal's foods when a slot is given, else the whole day's.
    void askCopy(std::optional<MealSlot> slot);
    void copyFoods(const QList<FoodToCopy>& foods, const QDate& target);

    std::unique_ptr<Ui::FoodLogTab> m_ui;
    AppContext& m_context;
    PlannerDay& m_day;
    Meal m_meals[3];
    QuickAddBar* m_quickAdd = nullptr;
    RecentFoodsList* m_recent = nullptr;
    // Built shortly after the food lists were filled (m_matcherTimer), or at the
    // first key typed when that comes sooner.
    std::optional<FoodMatcher> m_matcher;
    // The file's write mark when the matcher's names were read: a refill with
    // nothing written since (a tab change) keeps the names.
    std::optional<std::pair<qint64, qint64>> m_matcherMark;
    QTimer* m_matcherTimer = nullptr;
    QStringList m_recentFoods;
};
