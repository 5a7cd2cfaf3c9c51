/*
 * Shows one food's dictionary values in a read-only panel, read fresh for the food line currently
 * picked in the planner. The panel is placed a quarter of the main window's width to the right of
 * that window's left edge. When it opens, the planner must be loaded for anything to be filled in.
 * Closing it first hides the planner's hint, then unloads this window through the form registry.
 */
#include "planner/frmFoodProperties.h"

#include "ui_frmFoodProperties.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "core/TextRules.h"
#include "data/FoodStore.h"
#include "planner/frmAllShed.h"

frmFoodProperties::frmFoodProperties(AppContext& context, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::frmFoodProperties>()), m_context(context)
{
    m_ui->setupUi(this);
    // The hint is hidden only when the planner is loaded; the unload happens either way.
    connect(m_ui->Com_Close, &QPushButton::clicked, this, [this] {
        if (auto* planner = m_context.forms().find<frmAllShed>(QStringLiteral("frmAllShed")))
            planner->hideFoodPropertiesHint();
        m_context.forms().unload(QStringLiteral("frmFoodProperties"));
    });
}

frmFoodProperties::~frmFoodProperties() = default;

void frmFoodProperties::formLoad()
{
    // Only x moves and y is kept: a main window at x 100 with width 800 puts this panel at x 300.
    if (QWidget* main = m_context.forms().find(QStringLiteral("MainProgram")))
        move(main->x() + main->width() / 4, y());
    const auto* planner = m_context.forms().find<frmAllShed>(QStringLiteral("frmAllShed"));
    if (!planner)
        return;
    // The lookup can fail or find no food; in either case the boxes are left as setupUi made them.
    const auto found = FoodStore(m_context.database()).find(planner->pickedFoodLine().trimmed());
    // A line that names no food leaves the values empty.
    if (!found || !found.value())
        return;
    const FoodItem& food = *found.value();
    const Nutrients& n = food.perServing;
    // A value the dictionary does not hold shows as an empty box, not as 0.
    const auto shown = [&food](double value, const char* column) {
        return food.unsetNutrients.contains(QLatin1String(column)) ? QString()
                                                                   : text::formatNumber(value);
    };
    m_ui->lblname->setText(food.name);
    m_ui->fat->setText(shown(n.fat, "fat"));
    m_ui->calories->setText(shown(n.calories, "calories"));
    m_ui->food_type->setText(food.foodType);
    m_ui->Amount_per_Serving->setText(food.amntPerServing);
    m_ui->lblscale->setText(food.scale);
    m_ui->protein->setText(shown(n.protein, "protein"));
    m_ui->Dietary_Fibre->setText(shown(n.fibre, "Dietary_Fibre"));
    m_ui->Carbohydrate->setText(shown(n.carbohydrate, "Carbohydrate"));
    m_ui->sodium->setText(shown(n.sodium, "sodium"));
    m_ui->cholesterol->setText(shown(n.cholesterol, "cholestorol"));
    m_ui->Description->setPlainText(food.description);
    // Any text other than exactly "False", an empty one included, shows "Yes".
    m_ui->Healthy_Check->setText(food.healthy == QLatin1String("False") ? QStringLiteral("No")
                                                                        : QStringLiteral("Yes"));
}
