#pragma once

#include "accounts/BodySex.h"
#include "data/CalendarStore.h"
#include "data/UserProfile.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class BodyInfoTab;
}

// The "&Body Information" tab: the starting profile, the day's figures, the
// change of weight against the start and the day's BMI. It only shows.
class BodyInfoTab final : public QWidget {
    Q_OBJECT

public:
    explicit BodyInfoTab(QWidget* parent = nullptr);
    ~BodyInfoTab() override;

    // The starting figures of both sets from the profile; the height is kept for
    // the BMI. No profile empties them.
    void showInitial(const std::optional<UserProfile>& profile);
    // The day's figures of both sets, then the BMI with its advice and the
    // waist figures under it (or the line saying which measurement to log).
    void showCurrent(const std::optional<CalendarDay>& day);
    // The day's row could not be read: the day's figures, the BMI, its advice and
    // the change of weight are emptied.
    void clearCurrent();
    // The change of each set's day weight against its starting weight.
    void showPercentageChange();
    // The men's three frames for "Male", the women's for anything else.
    void showFramesFor(bool male);

signals:
    // "Click here for more BMI Info..": the BMI calculator is wanted.
    void bmiInfoRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBmi();
    void showWaistFigures(const CalendarDay& day);

    std::unique_ptr<Ui::BodyInfoTab> m_ui;
    qint64 m_heightFeet = 0;
    qint64 m_heightInches = 0;
    // The height as the account keeps it, for the waist figures, which need no
    // rounding, and the sex their equations and cut-offs ask for.
    QString m_heightFeetText;
    QString m_heightInchText;
    BodySex m_sex = BodySex::Female;
};
