#include "planner/CalendarTab.h"

#include "ui_CalendarTab.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "core/Messages.h"
#include "core/TextRules.h"
#include "planner/PlannerDay.h"
#include "planner/PlannerLists.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QScopedValueRollback>

#include <utility>

CalendarTab::CalendarTab(AppContext& context, PlannerDay& day, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CalendarTab>()), m_context(context), m_day(day)
{
    m_ui->setupUi(this);
    // Other windows and tests find the calendar by name as soon as the planner
    // is loaded, so it is made with the tab, not when the tab is first shown.
    calendar();

    connect(m_ui->cmdCalMenSave, &QPushButton::clicked, this, &CalendarTab::saveManMeasurements);
    connect(m_ui->txtCal_WomenSave, &QPushButton::clicked, this,
            &CalendarTab::saveWomanMeasurements);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &CalendarTab::saveNotes);
    // Enter saves on the man's SAVE, in his waist box and on the notes button;
    // the woman's SAVE answers only a click or Space.
    ActivationFilter::clickOnEnter(m_ui->cmdCalMenSave);
    ActivationFilter::clickOnEnter(m_ui->cmdOK);
    connect(m_ui->txtCal_MenWaist, &QLineEdit::returnPressed, this,
            &CalendarTab::saveManMeasurements);
}

CalendarTab::~CalendarTab()
{
    if (auto* grid = m_calendar ? m_calendar->findChild<QAbstractItemView*>() : nullptr) {
        grid->removeEventFilter(this);
        grid->viewport()->removeEventFilter(this);
    }
}

QCalendarWidget* CalendarTab::calendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setObjectName(QStringLiteral("Diet_Calendar"));
        m_calendar->setAccessibleName(QStringLiteral("Calendar"));
        m_calendar->setGridVisible(true);
        if (m_date.isValid())
            m_calendar->setSelectedDate(m_date);
        m_ui->topLayout->insertWidget(0, m_calendar);
        setTabOrder(m_calendar, m_ui->txtCal_MenWeight);
        // Date texts keep a four-digit year (the month's chart reads it by
        // position); a date typed on the calendar that cannot be read would
        // otherwise land on its earliest day.
        m_calendar->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
        // Every change of the day made by the user loads it, whether by a click,
        // the arrows, PageUp/PageDown, Home/End, a typed date or the month
        // buttons. A click or Enter that did not change it loads the day shown
        // if it is not loaded yet; one that did was loaded with the change.
        connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] {
            if (m_settingDate)
                return;
            m_changedInGesture = true;
            emit dayPicked();
        });
        const auto pickedAgain = [this] {
            if (!m_settingDate && !std::exchange(m_changedInGesture, false))
                emit dayPicked();
        };
        connect(m_calendar, &QCalendarWidget::clicked, this, pickedAgain);
        connect(m_calendar, &QCalendarWidget::activated, this, pickedAgain);
        if (auto* grid = m_calendar->findChild<QAbstractItemView*>()) {
            grid->installEventFilter(this);
            grid->viewport()->installEventFilter(this);
        }
        // Made while the page is being shown: it has to be shown by hand.
        if (isVisible()) {
            m_calendar->show();
            m_ui->calendarLayout->activate();
        }
    }
    return m_calendar;
}

bool CalendarTab::eventFilter(QObject* watched, QEvent* event)
{
    // A press starts a gesture on the calendar's grid: whether it changes the
    // day is known when its click or Enter arrives.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)
        m_changedInGesture = false;
    return QWidget::eventFilter(watched, event);
}

void CalendarTab::showEvent(QShowEvent* event)
{
    calendar();
    QWidget::showEvent(event);
}

QDate CalendarTab::selectedDate() const
{
    return m_calendar ? m_calendar->selectedDate() : m_date;
}

void CalendarTab::setSelectedDate(const QDate& date)
{
    m_date = date;
    if (m_calendar) {
        const QScopedValueRollback<bool> moving(m_settingDate, true);
        m_calendar->setSelectedDate(date);
    }
}

void CalendarTab::setMeal(MealSlot slot, const QStringList& lines)
{
    QListWidget* const lists[] = {m_ui->List_Cal_Sched_Mor, m_ui->List_Cal_Sched_Mid,
                                  m_ui->List_Cal_Sched_Eve};
    PlannerLists::fill(lists[static_cast<int>(slot)], lines);
}

void CalendarTab::showNotes(const QString& dateText, const std::optional<CalendarDay>& day)
{
    m_ui->txtCalender->clear();
    m_notesDateText = dateText;
    if (day)
        m_ui->txtCalender->setPlainText(day->notes);
}

void CalendarTab::showUnreadDay()
{
    showNotes(QString(), std::nullopt);
    showMeasurements(QString(), std::nullopt);
}

bool CalendarTab::holdsDay(const QString& dateText) const
{
    return !dateText.isEmpty() && m_notesDateText == dateText && m_measurementsDateText == dateText;
}

void CalendarTab::showMeasurements(const QString& dateText, const std::optional<CalendarDay>& day)
{
    for (QLineEdit* edit :
         {m_ui->txtCal_WomenWeight, m_ui->txtCal_WomenHip, m_ui->txtCal_WomenWaist,
          m_ui->txtCal_WomenThigh, m_ui->txtCal_MenWeight, m_ui->txtCal_MenWaist})
        edit->clear();
    m_measurementsDateText = dateText;
    if (!day)
        return;
    // The weight is kept as a number and shown in its shortest form.
    const QString weight = day->weight ? text::formatNumber(*day->weight) : QString();
    m_ui->txtCal_WomenWeight->setText(weight);
    m_ui->txtCal_MenWeight->setText(weight);
    m_ui->txtCal_WomenHip->setText(day->hip);
    m_ui->txtCal_WomenWaist->setText(day->waist);
    m_ui->txtCal_MenWaist->setText(day->waist);
    m_ui->txtCal_WomenThigh->setText(day->thigh);
}

void CalendarTab::showPanelsFor(bool male)
{
    m_ui->Frame_CalMenInfo->setEnabled(male);
    m_ui->Frame_CalMenInfo->setVisible(male);
    m_ui->Frame_CalWomenInfo->setEnabled(!male);
    m_ui->Frame_CalWomenInfo->setVisible(!male);
}

void CalendarTab::focusWeight()
{
    // Only a shown, enabled box takes the focus: the other sex's panel is hidden.
    for (QLineEdit* edit : {m_ui->txtCal_WomenWeight, m_ui->txtCal_MenWeight}) {
        if (edit->isVisibleTo(this) && edit->isEnabled())
            edit->setFocus(Qt::OtherFocusReason);
    }
}

QLineEdit* CalendarTab::box(bool man, MeasurementBox which) const
{
    switch (which) {
    case MeasurementBox::Weight:
        return man ? m_ui->txtCal_MenWeight : m_ui->txtCal_WomenWeight;
    case MeasurementBox::Waist:
        return man ? m_ui->txtCal_MenWaist : m_ui->txtCal_WomenWaist;
    case MeasurementBox::Hip:
        return m_ui->txtCal_WomenHip;
    case MeasurementBox::Thigh:
        return m_ui->txtCal_WomenThigh;
    case MeasurementBox::None:
        break;
    }
    return nullptr;
}

void CalendarTab::saveManMeasurements()
{
    saveMeasurements(true);
}

void CalendarTab::saveWomanMeasurements()
{
    saveMeasurements(false);
}

bool CalendarTab::boxesHoldTheCalendarDay(const QString& loadedDateText)
{
    emit takeCalendarDayRequested();
    if (!loadedDateText.isEmpty() && loadedDateText == m_day.texts.dateText)
        return true;
    // What the boxes hold belongs to another day (or to none): written now, it
    // would land on the calendar's day. That day is shown instead.
    emit dayPicked();
    return false;
}

void CalendarTab::saveMeasurements(bool man)
{
    if (!boxesHoldTheCalendarDay(m_measurementsDateText))
        return;
    MeasurementForm form;
    form.weight = box(man, MeasurementBox::Weight)->text();
    form.waist = box(man, MeasurementBox::Waist)->text();
    if (!man) {
        form.hip = m_ui->txtCal_WomenHip->text();
        form.thigh = m_ui->txtCal_WomenThigh->text();
    }
    Messages& messages = m_context.messages();
    const auto refusal = man ? bodychecks::checkMan(form) : bodychecks::checkWoman(form);
    if (refusal) {
        messages.inform(refusal->message, MessageIcon::Exclamation);
        if (QLineEdit* cleared = box(man, refusal->clear))
            cleared->clear();
        if (QLineEdit* checked = box(man, refusal->box))
            checked->setFocus(Qt::OtherFocusReason);
        return;
    }

    Measurements values;
    values.weight = text::toNumber(form.weight);
    const auto filled = [](const QString& typed) -> std::optional<QString> {
        if (text::isEmpty(typed))
            return std::nullopt;
        return typed.trimmed();
    };
    values.waist = filled(form.waist);
    if (!man) {
        values.hip = filled(form.hip);
        values.thigh = filled(form.thigh);
    }
    const Status saved = CalendarStore(m_context.database())
                             .saveMeasurements(m_day.user, m_day.texts.dateText, values);
    if (!saved) {
        // The boxes keep what was typed, so the save can be tried again.
        messages.inform(saved.error(), MessageIcon::Critical);
        return;
    }
    messages.inform(QStringLiteral("Your body information has been saved."),
                    MessageIcon::Exclamation);
    emit measurementsSaved();
}

void CalendarTab::saveNotes()
{
    if (!boxesHoldTheCalendarDay(m_notesDateText))
        return;
    const QString typed = m_ui->txtCalender->toPlainText();
    Messages& messages = m_context.messages();
    if (const auto refusal = bodychecks::checkNotes(typed)) {
        messages.inform(*refusal, MessageIcon::Exclamation);
        return;
    }
    const Status saved = CalendarStore(m_context.database())
                             .saveNotes(m_day.user, m_day.texts.dateText, typed.trimmed());
    if (!saved) {
        messages.inform(saved.error(), MessageIcon::Critical);
        return;
    }
    messages.inform(QStringLiteral("Your Notes/Reminders information has been saved."),
                    MessageIcon::Exclamation);
}
