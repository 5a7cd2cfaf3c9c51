#pragma once

#include "data/CalendarStore.h"
#include "data/MealSlot.h"
#include "planner/BodyChecks.h"

#include <QDate>
#include <QWidget>

#include <memory>

class AppContext;
class QCalendarWidget;
class QLineEdit;
struct PlannerDay;

namespace Ui {
class CalendarTab;
}

// The "Ca&lendar" tab: the calendar that picks the planner's day, the day's
// measurements and notes with their saves, and the day's three meals, read-only.
class CalendarTab final : public QWidget {
    Q_OBJECT

public:
    CalendarTab(AppContext& context, PlannerDay& day, QWidget* parent = nullptr);
    ~CalendarTab() override;

    QDate selectedDate() const;
    void setSelectedDate(const QDate& date);
    void setMeal(MealSlot slot, const QStringList& lines);

    // The month calendar Diet_Calendar.
    QCalendarWidget* calendar();

    // The notes box shows the notes of the day's row, read for the date text.
    void showNotes(const QString& dateText, const std::optional<CalendarDay>& day);
    // The six measurement boxes show the day's row (both panels are filled).
    void showMeasurements(const QString& dateText, const std::optional<CalendarDay>& day);
    // The day's row could not be read: the notes and the six boxes are emptied and
    // hold no day, so a save reads the day again before it writes.
    void showUnreadDay();
    // The date text whose notes the notes box was loaded with.
    const QString& notesDateText() const { return m_notesDateText; }
    // The notes and the six boxes were both loaded for the date text.
    bool holdsDay(const QString& dateText) const;
    // The man's panel for "Male", the woman's for anything else.
    void showPanelsFor(bool male);
    // The focus goes to the weight box of the panel shown, if it can take it.
    void focusWeight();

    void saveManMeasurements();
    void saveWomanMeasurements();
    void saveNotes();

signals:
    // The calendar's day is to be loaded into the tab: the user picked a day
    // (a click, the keys, the calendar's own month buttons), or a save found its
    // boxes loaded for another day than the calendar's.
    void dayPicked();
    // The window reads its calendar into the day before a save.
    void takeCalendarDayRequested();
    // A measurement save stored the day's row.
    void measurementsSaved();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saveMeasurements(bool man);
    QLineEdit* box(bool man, MeasurementBox which) const;
    // Before a save: the calendar's day is the day the boxes hold; otherwise
    // that day is loaded instead and nothing is saved.
    bool boxesHoldTheCalendarDay(const QString& loadedDateText);

    std::unique_ptr<Ui::CalendarTab> m_ui;
    AppContext& m_context;
    PlannerDay& m_day;
    // The picked day, kept beside the calendar.
    QCalendarWidget* m_calendar = nullptr;
    QDate m_date;
    // The program is moving the calendar: not a pick of the user.
    bool m_settingDate = false;
    // The day changed since the last press of a key or a mouse button on the
    // calendar's grid.
    bool m_changedInGesture = false;
    QString m_notesDateText;
    QString m_measurementsDateText;
};
