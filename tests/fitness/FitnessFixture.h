#pragma once

#include "data/ExerciseStore.h"
#include "fitness/TimeDialog.h"
#include "fitness/WorkoutForm.h"
#include "support/TestApp.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

// Two logged-in-able accounts, "ann" (logged in) and "bob", over the reference
// catalogue, with two exercises named "Twin Stretch": cID 100 in category 1
// ("Warm-up and Pulse") and cID 101 in category 2 ("Stretching").
class FitnessFixture final {
public:
    FitnessFixture();

    TestApp& app() { return m_app; }
    RecordingMessages& messages() { return m_app.messages(); }
    qint64 annId() const { return m_annId; }
    qint64 bobId() const { return m_bobId; }
    QDate today() const { return QDate(2006, 1, 5); }

    // Opens the scheduler as the fitness page does, shown and active.
    WorkoutForm* open();
    WorkoutForm* scheduler();
    TimeDialog* picker();
    bool pickerShown();

    template <class T> T* control(const QString& name)
    {
        return m_app.control<T>(QStringLiteral("WorkoutForm"), name);
    }
    QListWidget* list(const QString& name) { return control<QListWidget>(name); }
    QStringList lines(const QString& list);

    void chooseCategory(const QString& name);
    void clickLine(const QString& list, int row);
    void clickExercise(const QString& name);
    void clickRight();
    void clickLeft();
    // In the open picker: sets the three drop-downs and presses a button.
    void choosePickerTime(const QString& hour, const QString& minutes, const QString& amPm);
    void pressPicker(const QString& button);
    // Picks the exercise, presses the right arrow and answers the picker with OK.
    void add(const QString& exercise, const QString& time);
    void clickDate(const QDate& day);

    // Rows of the user's exercises "name|tTime|tRepTime|dRepDate" in dID order.
    QStringList storedRows(const QString& username);
    int count(const QString& table);
    qint64 schedule(const QString& username, const QDate& day, qint64 cId, const QString& time);

private:
    TestApp m_app;
    qint64 m_annId = 0;
    qint64 m_bobId = 0;
};
