/*
 * Asks for a time with three drop-downs (hours 1 to 12, minutes in steps of five, AM or PM) and
 * hands it to the scheduler window. OK turns the three texts into one time string, hides the
 * dialog and then drives the scheduler's addition in a fixed order: its checks, the stored entry,
 * the reload ordered by time. Cancel and Escape clear the scheduler's pending mark and unload the
 * dialog.
 */
#include "fitness/TimeDialog.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/MainModule.h"
#include "data/ExerciseTime.h"
#include "fitness/WorkoutForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* timeBox(const QString& name, const QString& accessibleName, const QStringList& entries,
                   QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->addItems(entries);
    // Each box starts at its first entry, so a fresh dialog reads 1 : 00 AM.
    box->setCurrentIndex(0);
    return box;
}

} // namespace

TimeDialog::TimeDialog(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("TimeDialog"));
    setWindowTitle(QStringLiteral("Nutrova"));
    setModal(false);
    mainmodule::givePlainDialogFrame(this);

    auto* question = new QLabel(
        QStringLiteral("What time of day are you planning on performing the exercise ?"), this);
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);

    QStringList hours;
    for (int h = 1; h <= 12; ++h)
        hours << QString::number(h);
    QStringList minutes;
    // Twelve entries, zero-padded to two digits: 0 gives "00", 5 gives "05", and so on up to "55".
    for (int m = 0; m < 60; m += 5)
        minutes << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_hour = timeBox(QStringLiteral("timeHour"), QStringLiteral("Hour"), hours, this);
    m_minutes = timeBox(QStringLiteral("timeMin"), QStringLiteral("Minutes"), minutes, this);
    m_amPm = timeBox(QStringLiteral("timeAMPM"), QStringLiteral("AM or PM"),
                     {QStringLiteral("AM"), QStringLiteral("PM")}, this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* button : {ok, cancel})
        ActivationFilter::clickOnEnter(button);

    auto* time = new QHBoxLayout;
    time->addWidget(m_hour);
    time->addWidget(new QLabel(QStringLiteral(":"), this));
    time->addWidget(m_minutes);
    time->addWidget(m_amPm);
    time->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(time);
    layout->addLayout(buttons);
    setTabOrder(m_hour, m_minutes);
    setTabOrder(m_minutes, m_amPm);
    setTabOrder(m_amPm, ok);
    setTabOrder(ok, cancel);
    resize(380, sizeHint().height());

    connect(ok, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void TimeDialog::formLoad()
{
    // Over the main window, a quarter of its width and height in from its top left.
    QWidget* main = m_context.forms().find(QStringLiteral("MainProgram"));
    if (!main)
        return;
    const QRect frame = main->geometry();
    // Passing the current flags keeps it a separate window while the main window becomes its
    // parent; setParent alone would reset the flags and embed it as a child widget.
    setParent(main, windowFlags());
    // For a main window at (100, 50) sized 800 by 600, the dialog goes to (300, 200).
    move(frame.x() + frame.width() / 4, frame.y() + frame.height() / 4);
}

void TimeDialog::OKButton_Click()
{
    m_choice = exercisetime::pickerText(m_hour->currentText(), m_minutes->currentText(),
                                        m_amPm->currentText());
    auto* scheduler = m_context.forms().find<WorkoutForm>(QStringLiteral("WorkoutForm"));
    hide();
    // Without a scheduler the choice is only kept for timechoice().
    if (!scheduler)
        return;
    // The order matters: with addit set, btnRight_Click runs its checks and only clears the mark
    // instead of opening the picker again; addrecord then stores the entry at myTime and Sortlist
    // reloads the day ordered by time.
    scheduler->theTime = m_choice;
    scheduler->addit = 1;
    scheduler->btnRight_Click();
    scheduler->myTime = m_choice;
    scheduler->addrecord();
    scheduler->Sortlist();
}

void TimeDialog::CancelButton_Click()
{
    // Clearing the mark lets the next right-arrow click open the picker again rather than treat
    // the click as a completion.
    if (auto* scheduler = m_context.forms().find<WorkoutForm>(QStringLiteral("WorkoutForm")))
        scheduler->addit = 0;
    m_context.forms().unload(QStringLiteral("TimeDialog"));
}

void TimeDialog::reject()
{
    CancelButton_Click();
}
