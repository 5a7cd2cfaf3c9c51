#pragma once

#include "app/FormWindow.h"
#include "data/ExerciseStore.h"

#include <QList>
#include <QWidget>

class AppContext;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class SvgPicture;

// "Fitness Exercises": browses the catalogue in two steps, a category and then
// one of its exercises, with its title, description and picture. Only reads.
class frmWorkout final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit frmWorkout(AppContext& context, QWidget* parent = nullptr);
    ~frmWorkout() override;

    void formLoad() override;

    void cmbChoice_Click(int index);
    void lst1_Click(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main window's height and 80 % of its width, at the top left of its area.
    void takeAreaSize();

    AppContext& m_context;
    QComboBox* m_categoryBox = nullptr;
    QComboBox* m_exerciseBox = nullptr;
    QLabel* m_title = nullptr;
    QPlainTextEdit* m_text = nullptr;
    SvgPicture* m_picture = nullptr;
    QList<ExerciseCategory> m_categories;
    QList<Exercise> m_exercises; // parallel to lst1
};
