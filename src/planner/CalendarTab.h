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

    // The notes box shows the notes of the planner's day.
    void loadNotes();
    // The date text whose notes the notes box was loaded with.
    const QString& notesDateText() const { return m_notesDateText; }
    // The six measurement boxes show the day's row (both panels are filled).
    void showMeasurements(const std::optional<CalendarDay>& day);
    // The man's panel for "Male", the woman's for anything else.
    void showPanelsFor(bool male);
    // The focus goes to the weight box of the panel shown, if it can take it.
    void focusWeight();

    void saveManMeasurements();
    void saveWomanMeasurements();
    void saveNotes();

signals:
    // The user clicked a day.
    void dateClicked(const QDate& date);
    // The window reads its calendar into the day before a save.
    void takeCalendarDayRequested();
    // A measurement save stored the day's row.
    void measurementsSaved();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void saveMeasurements(bool man);
    QLineEdit* box(bool man, MeasurementBox which) const;

    std::unique_ptr<Ui::CalendarTab> m_ui;
    AppContext& m_context;
    PlannerDay& m_day;
    // The picked day, kept beside the calendar.
    QCalendarWidget* m_calendar = nullptr;
    QDate m_date;
    QString m_notesDateText;
};
