#pragma once

#include "app/FormWindow.h"
#include "data/ExerciseStore.h"

#include <QDate>
#include <QList>
#include <QWidget>

class AppContext;
class QCalendarWidget;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QToolButton;

// The exercise scheduler "Workouts": the current user's exercises of a calendar
// day with their times. An exercise of the chosen category goes to the day with
// the right arrow and a time from the picker (TimeDialog); the left arrow takes
// a day entry off. Every addition and removal reaches the database at once.
class WorkoutForm final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit WorkoutForm(AppContext& context, QWidget* parent = nullptr);
    ~WorkoutForm() override;

    void formLoad() override;
    void formUnload() override;

    // What the picker hands over: the time chosen last, the time of the entry
    // being added, and the mark of a pick that the picker is completing.
    QString theTime;
    QString myTime;
    int addit = 0;

    // The right arrow: the checks, then the picker (or, with addit set, only
    // clears addit).
    void btnRight_Click();
    // Stores the selected catalogue exercise at myTime on the selected day.
    void addrecord();
    // Loads the selected day again, ordered by time.
    void Sortlist();
    // The left arrow: removes the selected day entry.
    void btnLeft_Click();
    void CalYoga_DateClick(const QDate& day);

    QDate selectedDay() const { return m_day; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Side { None, Catalogue, Day };

    // Each read says whether it worked; a failure has been shown.
    bool LoadUser();
    void LoadCategory(int index);
    bool LoadDay();
    // Reads again what failed before; false while the account or the day is unknown.
    bool readyToAdd();
    void showReadFailure(const QString& text);
    void showDay();
    void catalogueRowChanged(int row);
    void dayRowChanged(int row);
    void timeRowChanged(int row);
    void setSide(Side side);
    void refreshArrows();
    int selectedCatalogueRow() const;
    int selectedDayRow() const;

    AppContext& m_context;
    QCalendarWidget* m_calendar = nullptr;
    QLabel* m_dateLabel = nullptr;
    QComboBox* m_categoryBox = nullptr;
    QListWidget* m_catalogue = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QListWidget* m_dayList = nullptr;
    QListWidget* m_timeList = nullptr;
    QToolButton* m_right = nullptr;
    QToolButton* m_left = nullptr;

    QString m_user;
    qint64 m_userId = 0; // 0 until the account has been read
    bool m_dayRead = false;
    QDate m_day;
    QList<ExerciseCategory> m_categories;
    QList<Exercise> m_exercises;        // parallel to listYoga
    QList<ScheduledExercise> m_entries; // parallel to catList and tLIst
    Side m_side = Side::None;
    bool m_syncing = false;
    bool m_hoverRight = false;
    bool m_hoverLeft = false;
};
