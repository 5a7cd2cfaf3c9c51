#pragma once

#include "app/FormWindow.h"
#include "reminders/ReminderWatch.h"

#include <QWidget>

#include <memory>

class AppContext;
class QTimer;

namespace Ui {
class popupMsg;
}

// The reminder pop-up: loaded hidden, it watches the clock for the current
// user's exercises of the minute and the planned foods at the three meal times,
// and shows them top-left, on top of every window, until "Close Reminder".
class popupMsg final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit popupMsg(AppContext& context, QWidget* parent = nullptr);
    ~popupMsg() override;

    void formLoad() override;

    // Put the window into, or take it out of, the always-on-top layer without
    // moving or resizing it.
    static void MakeTopMost(QWidget* window);
    static void MakeNormal(QWidget* window);

    // The check timer (every 100 ms) and the quiet-period timer (every 250 ms).
    void Timer1_Timer();
    void Timer2_Timer();
    void Command1_Click();

    const reminders::ReminderWatch& watch() const { return m_watch; }
    QTimer* checkTimer() const { return m_timer1; }
    QTimer* quietTimer() const { return m_timer2; }

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowReminder(const reminders::Reminder& reminder);
    void HideReminder();
    void startQuietPeriod();

    AppContext& m_context;
    std::unique_ptr<Ui::popupMsg> m_ui;
    reminders::ReminderWatch m_watch;
    QTimer* m_timer1;
    QTimer* m_timer2;
    // Set while the window hides itself, so that only a hide from outside
    // counts as closing the reminder.
    bool m_hidingItself = false;
};
