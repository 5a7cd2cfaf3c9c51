/*
 * Shows the Body Information tab: the profile's starting values and the day's values, each in a
 * men's and a women's frame. showInitial fills the starting labels and keeps the heights and sex
 * for later; showCurrent fills the day's labels and then computes BMI and the waist figures from
 * them. showPercentageChange reads the current and starting labels of both frames, so the labels
 * are the state these methods share, and it gives sensible figures only after showInitial and
 * showCurrent. The BMI link is a label made to act as a button through eventFilter.
 */
#include "planner/BodyInfoTab.h"

#include "ui_BodyInfoTab.h"

#include "accounts/AccountProfile.h"
#include "app/ClickableAccessible.h"
#include "core/TextRules.h"
#include "planner/BodyFigures.h"
#include "planner/BodyMetrics.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The first character upper-cased, the rest as stored.
QString capitalised(const QString& value)
{
    if (value.isEmpty())
        return value;
    return value.left(1).toUpper() + value.mid(1);
}

qint64 wholeHeight(const QString& value)
{
    const auto number = text::toNumber(value);
    // A height text that is no number counts as 0; a half goes to the even neighbour, so "5.5"
    // gives 6.
    return number ? text::roundHalfEven(*number) : 0;
}

void setPictures(SvgPicture* up, SvgPicture* down, bodyfigures::Direction direction)
{
    up->setVisible(direction == bodyfigures::Direction::Up);
    down->setVisible(direction == bodyfigures::Direction::Down);
}

} // namespace

BodyInfoTab::BodyInfoTab(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::BodyInfoTab>())
{
    m_ui->setupUi(this);
    // The pictures are loaded once here; afterwards only their visibility changes.
    for (SvgPicture* up : {m_ui->Men_Pic_Up_Weight, m_ui->Women_Pic_Up_Weight})
        up->load(QStringLiteral(":/images/weight_up.svg"));
    for (SvgPicture* down : {m_ui->Men_Pic_Down_Weight, m_ui->Women_Pic_Down_Weight})
        down->load(QStringLiteral(":/images/weight_down.svg"));
    setPictures(m_ui->Men_Pic_Up_Weight, m_ui->Men_Pic_Down_Weight, bodyfigures::Direction::None);
    setPictures(m_ui->Women_Pic_Up_Weight, m_ui->Women_Pic_Down_Weight,
                bodyfigures::Direction::None);

    // The link to the BMI calculator works like a button: the pointing hand over
    // it, Tab reaches it, and a click, Enter or Space opens the calculator.
    QLabel* link = m_ui->lblMorBMI_info;
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::StrongFocus);
    link->setAccessibleDescription(QStringLiteral("Opens the BMI calculator"));
    link->setStyleSheet(QStringLiteral("QLabel { color: #1d5fa8; text-decoration: underline; }"
                                       "QLabel:focus { border: 1px dotted #1d5fa8; }"));
    link->installEventFilter(this);
    ClickableAccessible::mark(link);
    // Before any day is shown, the advice asks for today's weight.
    m_ui->BMI_Advice->setText(bodyfigures::logYourWeight());
    for (QLabel* label : {m_ui->lblWaistHeightRatio, m_ui->lblWaistHipRatio, m_ui->lblBodyFat,
                          m_ui->lblMeasureHint})
        label->hide();
}

BodyInfoTab::~BodyInfoTab()
{
    // Removed before the child labels are torn down after this body, so their last events no
    // longer reach this object's filter.
    m_ui->lblMorBMI_info->removeEventFilter(this);
}

bool BodyInfoTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->lblMorBMI_info) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                m_ui->lblMorBMI_info->rect().contains(mouse->position().toPoint())) {
                emit bmiInfoRequested();
                // Returning true consumes the event so the label does not handle it too.
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // These keys arrive only while the link has focus, which StrongFocus gives it by Tab
            // or click.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                emit bmiInfoRequested();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BodyInfoTab::showInitial(const std::optional<UserProfile>& profile)
{
    // Without a profile, an empty one clears every starting label; the sex stays empty instead of
    // showing the default's value.
    const UserProfile p = profile.value_or(UserProfile{});
    const QString sex = profile ? capitalised(account::sexAsShown(p.sex)) : QString();
    const std::pair<QLabel*, QString> women[] = {
        {m_ui->lblWomenViewBody_infoWeight, p.weight},
        {m_ui->lblWomenViewBody_infoWaist, p.waist},
        {m_ui->lblWomenViewBody_infoHip, p.hip},
        {m_ui->lblWomenViewBody_infoThigh, p.thigh},
        {m_ui->lblWomenViewBody_infoHeight, p.heightFeet},
        {m_ui->lblWomenViewBody_infoHeightInch, p.heightInch},
        {m_ui->lblWomenViewBody_infoBodytype, p.bodytype},
        {m_ui->lblWomenViewBody_infoBodytype_Desired, p.bodytypeDesired},
        {m_ui->lblWomenViewBody_infoArms, p.arms},
        {m_ui->lblWomenViewBody_infoChest, p.chest},
        {m_ui->lblWomenViewBody_infoStomach, p.stomach},
        {m_ui->lblWomenViewBody_infoGoal, p.goal},
        {m_ui->lblWomenViewBody_infoSex, sex}};
    const std::pair<QLabel*, QString> men[] = {
        {m_ui->lblMenViewBody_infoWeight, p.weight},
        {m_ui->lblMenViewBody_infoWaist, p.waist},
        {m_ui->lblMenViewBody_infoHeight, p.heightFeet},
        {m_ui->lblMenViewBody_infoHeightInch, p.heightInch},
        {m_ui->lblMenViewBody_infoBodytype, p.bodytype},
        {m_ui->lblMenViewBody_infoBodytype_Desired, p.bodytypeDesired},
        {m_ui->lblMenViewBody_infoArms, p.arms},
        {m_ui->lblMenViewBody_infoStomach, p.stomach},
        {m_ui->lblMenViewBody_infoGoal, p.goal},
        {m_ui->lblMenViewBody_infoSex, sex}};
    for (const auto& [label, value] : women)
        label->setText(value);
    for (const auto& [label, value] : men)
        label->setText(value);
    // Heights are whole numbers for the BMI, a half to the even neighbour.
    m_heightFeet = wholeHeight(p.heightFeet);
    m_heightInches = wholeHeight(p.heightInch);
    m_heightFeetText = p.heightFeet;
    m_heightInchText = p.heightInch;
    m_sex = bodySexOf(profile ? account::sexAsShown(p.sex) : QString());
}

void BodyInfoTab::showCurrent(const std::optional<CalendarDay>& day)
{
    const CalendarDay d = day.value_or(CalendarDay{});
    // No weight that day leaves the label empty, so showBmi then asks for the weight.
    const QString weight = d.weight ? text::formatNumber(*d.weight) : QString();
    m_ui->lblWomenViewCur_Body_infoWeight->setText(weight);
    m_ui->lblMenViewCur_Body_infoWeight->setText(weight);
    m_ui->lblWomenViewCur_Body_infoWaist->setText(d.waist);
    m_ui->lblMenViewCur_Body_infoWaist->setText(d.waist);
    m_ui->lblWomenViewCur_Body_infoHip->setText(d.hip);
    m_ui->lblWomenViewCur_Body_infoThigh->setText(d.thigh);
    // Both calls read what was just set: showBmi reads the weight label, showWaistFigures the
    // heights and sex from showInitial.
    showBmi();
    showWaistFigures(d);
}

void BodyInfoTab::clearCurrent()
{
    for (QLabel* label :
         {m_ui->lblWomenViewCur_Body_infoWeight, m_ui->lblMenViewCur_Body_infoWeight,
          m_ui->lblWomenViewCur_Body_infoWaist, m_ui->lblMenViewCur_Body_infoWaist,
          m_ui->lblWomenViewCur_Body_infoHip, m_ui->lblWomenViewCur_Body_infoThigh, m_ui->lblBMI,
          m_ui->BMI_Advice, m_ui->Perc_Change_lblWomenViewCur_Body_infoWeight,
          m_ui->Perc_Change_lblMenViewCur_Body_infoWeight})
        label->clear();
    // The derived figures are hidden as well as cleared, since they show only when they have text.
    for (QLabel* label : {m_ui->lblWaistHeightRatio, m_ui->lblWaistHipRatio, m_ui->lblBodyFat,
                          m_ui->lblMeasureHint}) {
        label->clear();
        label->hide();
    }
    setPictures(m_ui->Men_Pic_Up_Weight, m_ui->Men_Pic_Down_Weight, bodyfigures::Direction::None);
    setPictures(m_ui->Women_Pic_Up_Weight, m_ui->Women_Pic_Down_Weight,
                bodyfigures::Direction::None);
}

void BodyInfoTab::showBmi()
{
    // The women's weight label holds the day's weight for both sexes.
    const bodyfigures::BmiAdvice bmi = bodyfigures::bmiAdvice(
        m_ui->lblWomenViewCur_Body_infoWeight->text(), m_heightFeet, m_heightInches);
    m_ui->lblBMI->setText(bmi.bmi);
    m_ui->BMI_Advice->setText(bmi.advice);
    QPalette palette = m_ui->BMI_Advice->palette();
    // The advice colour is set through the palette's text colour: dark blue for normal or missing,
    // red for high.
    palette.setColor(QPalette::WindowText,
                     QColor(bmi.colour.red, bmi.colour.green, bmi.colour.blue));
    m_ui->BMI_Advice->setPalette(palette);
    // The advice always shows, including the request to log a weight.
    m_ui->BMI_Advice->setVisible(true);
}

void BodyInfoTab::showWaistFigures(const CalendarDay& day)
{
    // From the row already read for the day and the profile read at loading:
    // nothing more is read.
    const bodymetrics::DayFigures figures =
        bodymetrics::dayFigures(day.waist, day.hip, m_heightFeetText, m_heightInchText, m_sex);
    const std::pair<QLabel*, bodymetrics::Line> lines[] = {
        {m_ui->lblWaistHeightRatio, figures.waistHeight},
        {m_ui->lblWaistHipRatio, figures.waistHip},
        {m_ui->lblBodyFat, figures.bodyFat},
        {m_ui->lblMeasureHint, {figures.missing, QString()}}};
    for (const auto& [label, line] : lines) {
        // The text is the label's accessible name; where it comes from is its
        // tooltip and its description.
        label->setText(line.text);
        label->setToolTip(line.source);
        label->setAccessibleDescription(line.source);
        // A figure that could not be computed leaves an empty text and its label hides.
        label->setVisible(!line.text.isEmpty());
    }
}

void BodyInfoTab::showPercentageChange()
{
    struct Set {
        QLabel* current;
        QLabel* initial;
        QLabel* percentage;
        SvgPicture* up;
        SvgPicture* down;
    };
    const Set sets[] = {{m_ui->lblWomenViewCur_Body_infoWeight, m_ui->lblWomenViewBody_infoWeight,
                         m_ui->Perc_Change_lblWomenViewCur_Body_infoWeight,
                         m_ui->Women_Pic_Up_Weight, m_ui->Women_Pic_Down_Weight},
                        {m_ui->lblMenViewCur_Body_infoWeight, m_ui->lblMenViewBody_infoWeight,
                         m_ui->Perc_Change_lblMenViewCur_Body_infoWeight, m_ui->Men_Pic_Up_Weight,
                         m_ui->Men_Pic_Down_Weight}};
    // Both frames are computed whatever the sex, since only one of them is visible.
    for (const Set& set : sets) {
        const bodyfigures::PercentageChange change =
            bodyfigures::percentageChange(set.current->text(), set.initial->text());
        set.percentage->setText(change.text);
        setPictures(set.up, set.down, change.direction);
    }
}

void BodyInfoTab::showFramesFor(bool male)
{
    for (QWidget* frame :
         {m_ui->Frame_BodyMenInfo, m_ui->Frame_Men_Per_Change, m_ui->Frame_CurBodyMenInfo}) {
        // Hidden frames are also disabled, so their widgets cannot take focus.
        frame->setEnabled(male);
        frame->setVisible(male);
    }
    for (QWidget* frame :
         {m_ui->Frame_BodyWomenInfo, m_ui->Frame_Women_Per_Change, m_ui->Frame_CurBodyWomenInfo}) {
        frame->setEnabled(!male);
        frame->setVisible(!male);
    }
}
