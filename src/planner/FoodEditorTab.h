#pragma once

#include "planner/FoodEditorChecks.h"

#include <QWidget>

#include <memory>

class AppContext;
struct FoodEntry;

namespace Ui {
class FoodEditorTab;
}

// The "Create/Edit &Food" tab: the shared food dictionary. A food picked in the
// list of all foods is shown in the form, which adds, changes or deletes foods.
class FoodEditorTab final : public QWidget {
    Q_OBJECT

public:
    explicit FoodEditorTab(QWidget* parent = nullptr);
    ~FoodEditorTab() override;

    // The window's loading: the tab works on the context's dictionary from here
    // on; its serving-unit and category choices are filled when the tab is
    // first shown.
    void load(AppContext& context);

    void setFoodList(const QStringList& lines);
    // Font size 7 in light blue, as at loading.
    void styleFoodList();

    // The units a serving is measured in, offered beside the scale box.
    static const QStringList& scaleChoices();

signals:
    // A food was added, changed or deleted, or the form cleared: both food lists
    // are filled again as at loading.
    void dictionaryChanged();

private:
    void showPickedFood();
    void addFood();
    void updateFood();
    void deleteFood();
    void clearFormCommand();

    FoodForm form() const;
    FoodEntry entryOf(const FoodForm& form) const;
    void show(const FoodEntry& food);
    void clearForm();
    void setAmountFlagCaption(const QString& caption);
    QWidget* box(FoodField field) const;
    void refuse(const FoodRefusal& refusal);
    void exclaim(const QString& text);
    void critical(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void fillChoices();

    std::unique_ptr<Ui::FoodEditorTab> m_ui;
    AppContext* m_context = nullptr;
    // The food last shown or updated; the row an update changes.
    QString m_selectedFood;
    bool m_choicesFilled = false;
};
