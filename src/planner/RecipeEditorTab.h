#pragma once

#include "planner/RecipeEditorChecks.h"

#include <QWidget>

#include <memory>

class AppContext;
struct Recipe;

namespace Ui {
class RecipeEditorTab;
}

// The "Create/Ed&it Recipe" tab: the shared recipes. A recipe picked in the list
// is shown in the form, which adds, changes or deletes recipes.
class RecipeEditorTab final : public QWidget {
    Q_OBJECT

public:
    explicit RecipeEditorTab(QWidget* parent = nullptr);
    ~RecipeEditorTab() override;

    // The window's loading: the tab works on the context's recipes from here on;
    // the list of all recipes is filled when the tab is first shown.
    void load(AppContext& context);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void showPickedRecipe();
    void addRecipe();
    void updateRecipe();
    void deleteRecipe();
    void clearFormCommand();

    RecipeForm form() const;
    static Recipe recipeOf(const RecipeForm& form);
    void show(const Recipe& recipe);
    void clearForm();
    QWidget* box(RecipeField field) const;
    void refuse(const RecipeRefusal& refusal);
    void exclaim(const QString& text);

    std::unique_ptr<Ui::RecipeEditorTab> m_ui;
    AppContext* m_context = nullptr;
    // The recipe last shown or updated; the row an update changes.
    QString m_selectedRecipe;
    bool m_listFilled = false;
};
