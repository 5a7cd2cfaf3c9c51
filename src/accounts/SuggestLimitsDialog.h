#pragma once

#include "accounts/AccountForm.h"
#include "accounts/LimitSuggestion.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// "Suggest Limits": the activity level asked, the four daily limits worked out
// from the account form as it stood when the dialog opened, with the working in
// words. "Use These" accepts (the form then fills its boxes); "Cancel", Escape
// and the frame's close button change nothing. With an input missing or invalid
// it names each and suggests nothing.
class SuggestLimitsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit SuggestLimitsDialog(const AccountForm& form, QWidget* parent = nullptr);

    // The limits shown, none while an input is missing or invalid.
    const std::optional<limitsuggestion::Suggestion>& suggestion() const { return m_suggestion; }

private:
    void refresh();

    AccountForm m_form;
    std::optional<limitsuggestion::Suggestion> m_suggestion;
    QComboBox* m_activity;
    QLabel* m_resting;
    QLabel* m_calories;
    QLabel* m_fat;
    QLabel* m_protein;
    QLabel* m_carbs;
    QLabel* m_formula;
    QLabel* m_problems;
    QPushButton* m_use;
};
