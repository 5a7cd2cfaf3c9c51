/*
 * Dialog that shows what limitsuggestion::suggest works out from a copy of the account form, for
 * the activity picked in the combo box. The constructor fills the combo from activities(), lays
 * out one value label per figure plus the formula and problem labels, and calls refresh once.
 * After that each index change calls refresh again. refresh stores the outcome in m_suggestion,
 * which suggestion() hands to the caller, and shows either the figures or the problems, enabling
 * Use These only with a suggestion.
 */
#include "accounts/SuggestLimitsDialog.h"

#include "app/MainModule.h"
#include "core/TextRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gives text such as "Sedentary: little or no exercise (× 1.2)"; up to 4 significant digits keep
// 1.375 whole.
QString activityChoice(limitsuggestion::Activity activity)
{
    using limitsuggestion::Activity;
    QString habit;
    switch (activity) {
    case Activity::Sedentary:
        habit = QStringLiteral("little or no exercise");
        break;
    case Activity::LightlyActive:
        habit = QStringLiteral("light exercise 1 to 3 days a week");
        break;
    case Activity::ModeratelyActive:
        habit = QStringLiteral("moderate exercise 3 to 5 days a week");
        break;
    case Activity::VeryActive:
        habit = QStringLiteral("hard exercise 6 to 7 days a week");
        break;
    }
    return QStringLiteral("%1: %2 (× %3)")
        .arg(limitsuggestion::activityName(activity), habit,
             QLocale(QLocale::English).toString(limitsuggestion::factor(activity), 'g', 4));
}

// Value labels are selectable with the mouse so the figures and the working can be copied.
QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// m_form is a value member, so later edits to the caller's form do not change these figures. Every
// child is parented to the dialog.
SuggestLimitsDialog::SuggestLimitsDialog(const AccountForm& form, QWidget* parent)
    : QDialog(parent), m_form(form), m_activity(new QComboBox(this)),
      m_resting(valueLabel("lblRestingEnergy", this)),
      m_calories(valueLabel("lblSuggestedCalories", this)),
      m_fat(valueLabel("lblSuggestedFat", this)),
      m_protein(valueLabel("lblSuggestedProtein", this)),
      m_carbs(valueLabel("lblSuggestedCarbs", this)), m_formula(valueLabel("lblFormula", this)),
      m_problems(valueLabel("lblSuggestProblems", this)),
      m_use(new QPushButton(QStringLiteral("&Use These"), this))
{
    setObjectName(QStringLiteral("SuggestLimitsDialog"));
    setWindowTitle(QStringLiteral("Suggest Limits"));
    mainmodule::givePlainDialogFrame(this);

    m_activity->setObjectName(QStringLiteral("cmbActivity"));
    m_activity->setAccessibleName(QStringLiteral("Activity level"));
    for (limitsuggestion::Activity activity : limitsuggestion::activities())
        m_activity->addItem(activityChoice(activity));
    // This emits no refresh, as the signal is connected further down; the first refresh is the
    // explicit call at the end.
    m_activity->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("Worked out from the age, sex, weight, height and goal in the form. "
                       "These are general estimates, not medical advice."),
        this);
    intro->setObjectName(QStringLiteral("lblSuggestIntro"));
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* figures = new QFormLayout;
    auto* activityLabel = new QLabel(QStringLiteral("&Activity level:"), this);
    activityLabel->setObjectName(QStringLiteral("lblActivity"));
    // The ampersand in the caption makes Alt+A move the focus to the combo box.
    activityLabel->setBuddy(m_activity);
    figures->addRow(activityLabel, m_activity);
    const std::pair<const char*, QLabel*> rows[] = {{"Resting energy:", m_resting},
                                                    {"Calories:", m_calories},
                                                    {"Fat:", m_fat},
                                                    {"Protein:", m_protein},
                                                    {"Carbs:", m_carbs}};
    for (const auto& [caption, value] : rows) {
        // The caption says what the value is; the value label keeps its text as its name.
        value->setAccessibleDescription(QString::fromLatin1(caption).chopped(1));
        figures->addRow(QString::fromLatin1(caption), value);
    }
    layout->addLayout(figures);

    m_formula->setWordWrap(true);
    m_formula->setAccessibleDescription(QStringLiteral("How the limits were worked out"));
    layout->addWidget(m_formula);
    m_problems->setWordWrap(true);
    m_problems->setAccessibleDescription(QStringLiteral("Why nothing can be suggested"));
    QPalette palette = m_problems->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_problems->setPalette(palette);
    layout->addWidget(m_problems);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_use->setObjectName(QStringLiteral("cmdUseThese"));
    m_use->setAccessibleDescription(QStringLiteral("Puts the four limits into the form's boxes"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdSuggestCancel"));
    buttons->addWidget(m_use);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Use These only accepts; the caller then reads suggestion().
    connect(m_use, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Each change of activity works the whole outcome out again from m_form.
    connect(m_activity, &QComboBox::currentIndexChanged, this, &SuggestLimitsDialog::refresh);
    setMinimumWidth(460);
    refresh();
    m_activity->setFocus();
}

void SuggestLimitsDialog::refresh()
{
    // Clamped because currentIndex is −1 for a combo with no current item, which at() would not
    // take.
    const int index = std::max(0, m_activity->currentIndex());
    const limitsuggestion::Outcome outcome =
        limitsuggestion::suggest(m_form, limitsuggestion::activities().at(index));
    // Stored before the labels change, so suggestion() matches what is shown.
    m_suggestion = outcome.suggestion;
    const QLocale english(QLocale::English);
    if (m_suggestion) {
        const limitsuggestion::Suggestion& s = *m_suggestion;
        m_resting->setText(QStringLiteral("%1 kcal a day")
                               .arg(english.toString(text::roundHalfEven(s.restingEnergy))));
        m_calories->setText(QStringLiteral("%1 kcal").arg(english.toString(s.calories)));
        // suggest refuses more than 999 g, so the grams need no thousands separator.
        m_fat->setText(QStringLiteral("%1 g").arg(s.macros.fat));
        m_protein->setText(QStringLiteral("%1 g").arg(s.macros.protein));
        m_carbs->setText(QStringLiteral("%1 g").arg(s.macros.carbohydrate));
        m_formula->setText(s.formula);
        m_problems->clear();
    } else {
        // Empties every figure and the formula so nothing from an earlier activity stays behind.
        for (QLabel* label : {m_resting, m_calories, m_fat, m_protein, m_carbs, m_formula})
            label->clear();
        m_problems->setText(QStringLiteral("Nothing can be suggested until the form is "
                                           "mended:\n") +
                            outcome.problems.join(u'\n'));
    }
    // The formula and the problem list are never shown together, and Use These follows the same
    // test.
    m_formula->setVisible(m_suggestion.has_value());
    m_problems->setVisible(!m_suggestion.has_value());
    m_use->setEnabled(m_suggestion.has_value());
}
