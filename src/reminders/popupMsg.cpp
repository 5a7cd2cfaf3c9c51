#include "reminders/popupMsg.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/StretchedPicture.h"
#include "core/Clock.h"
#include "core/Session.h"

#include "ui_popupMsg.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QScreen>
#include <QTimer>

namespace {

QRect screenArea(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

popupMsg::popupMsg(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_ui(std::make_unique<Ui::popupMsg>()),
      m_watch(context.database(), context.clock()), m_timer1(new QTimer(this)),
      m_timer2(new QTimer(this))
{
    m_ui->setupUi(this);
    // The caption is one blank (a .ui file would drop it).
    setWindowTitle(QStringLiteral(" "));
    auto* picture = new StretchedPicture(QStringLiteral(":/images/reminder.svg"),
                                         QStringLiteral("imgBG"), this);
    picture->setAccessibleName(QStringLiteral("Reminder picture"));
    picture->lower();
    // A reminder comes up in front without taking the keyboard from what the
    // user is typing elsewhere.
    setAttribute(Qt::WA_ShowWithoutActivating);
    ActivationFilter::clickOnEnter(m_ui->Command1);
    connect(m_ui->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(250);
    connect(m_timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
}

popupMsg::~popupMsg() = default;

void popupMsg::formLoad()
{
    // Bottom-right corner of the screen, hidden until a reminder comes.
    const QRect area = screenArea(this);
    if (area.isValid())
        move(area.right() + 1 - width(), area.bottom() + 1 - height());

    // The account the reminders work for; none found reminds of nothing.
    const Status found = m_watch.findUser(m_context.session().currentUser());
    if (!found)
        qWarning("reminders: %s", qPrintable(found.error()));

    m_timer1->start();
}

void popupMsg::MakeTopMost(QWidget* window)
{
    if (!window || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // Changing a window's flags hides it; it comes back where it was.
    const bool visible = window->isVisible();
    const QPoint place = window->pos();
    const QSize size = window->size();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->move(place);
    window->resize(size);
    if (visible)
        window->show();
}

void popupMsg::MakeNormal(QWidget* window)
{
    if (!window || !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const bool visible = window->isVisible();
    const QPoint place = window->pos();
    const QSize size = window->size();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    window->move(place);
    window->resize(size);
    if (visible)
        window->show();
}

void popupMsg::Timer1_Timer()
{
    if (auto reminder = m_watch.checkTick())
        ShowReminder(*reminder);
}

void popupMsg::Timer2_Timer()
{
    if (m_watch.quietTick())
        m_timer2->stop();
}

void popupMsg::Command1_Click()
{
    HideReminder();
    startQuietPeriod();
}

void popupMsg::ShowReminder(const reminders::Reminder& reminder)
{
    m_ui->List1->clear();
    m_ui->List1->addItems(reminder.exercises);
    m_ui->List2->clear();
    m_ui->List2->addItems(reminder.foods);
    const QRect area = screenArea(this);
    if (area.isValid())
        move(area.topLeft());
    m_hidingItself = true;
    MakeTopMost(this);
    m_hidingItself = false;
    show();
    raise();
}

void popupMsg::HideReminder()
{
    m_hidingItself = true;
    hide();
    MakeNormal(this);
    m_hidingItself = false;
    m_ui->List1->clear();
}

void popupMsg::startQuietPeriod()
{
    m_watch.close();
    m_ui->List1->clear();
    m_ui->List2->clear();
    if (m_watch.state() == reminders::ReminderWatch::State::Quiet)
        m_timer2->start();
}

void popupMsg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden by another window while a reminder is up (the account window's
    // save): as if closed, so the reminders go on after the quiet period.
    if (!event->spontaneous() && !m_hidingItself &&
        m_watch.state() == reminders::ReminderWatch::State::Showing) {
        HideReminder();
        startQuietPeriod();
    }
}

void popupMsg::closeEvent(QCloseEvent* event)
{
    // The frame's close button does what "Close Reminder" does; the window
    // stays loaded and the reminders go on.
    event->ignore();
    if (isVisible())
        Command1_Click();
}
