#pragma once

#include "app/FormWindow.h"

#include <QDialog>

class AppContext;
class QComboBox;

// Asks the time of day of an exercise being added to the scheduler's day. Not
// modal: "OK" hides it (keeping the choice for the next opening) and completes
// the addition; "Cancel" abandons it and unloads the picker.
class TimeDialog final : public QDialog, public FormWindow {
    Q_OBJECT

public:
    explicit TimeDialog(AppContext& context, QWidget* parent = nullptr);

    void formLoad() override;

    // The time chosen by the last "OK", as "7:05 PM".
    QString timechoice() const { return m_choice; }

    void OKButton_Click();
    void CancelButton_Click();

    // Escape and the frame's close button cancel.
    void reject() override;

private:
    AppContext& m_context;
    QComboBox* m_hour = nullptr;
    QComboBox* m_minutes = nullptr;
    QComboBox* m_amPm = nullptr;
    QString m_choice;
};
