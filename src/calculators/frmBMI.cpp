/*
 * A BMI calculator dialog. The constructor loads the generated form, puts the results frame on a
 * dark ground, hides Label3 until a result exists and wires the Go button, Enter in the inches box
 * and the close button. calculate passes the three box texts to calculateBmi and writes back the
 * inches text it returns. It then shows the failure message and clears and focuses the named box,
 * or shows the BMI and the advice in its colour. An event filter lets Enter press Go, and an empty
 * reject keeps Escape from closing the window.
 */
#include "calculators/frmBMI.h"

#include "ui_frmBMI.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SvgPicture.h"
#include "calculators/BmiCalculation.h"
#include "core/Messages.h"

#include <QKeyEvent>

namespace {

bool isEnter(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmBMI::frmBMI(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::frmBMI>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("frmBMI"));
    m_ui->imgCalculator->setPixmap(
        SvgPicture::pixmap(QStringLiteral(":/images/calculator.svg"), QSize(64, 64)));

    // Light advice colours need a dark ground to be read.
    QPalette results = m_ui->FrameResults->palette();
    // A dark blue-grey window colour with white text for the frame's labels.
    results.setColor(QPalette::Window, QColor(32, 48, 72));
    results.setColor(QPalette::WindowText, Qt::white);
    m_ui->FrameResults->setPalette(results);
    // Label3 stays hidden until a successful calculate shows it.
    m_ui->Label3->setVisible(false);

    connect(m_ui->cmdCalcBMI, &QPushButton::clicked, this, &frmBMI::calculate);
    // Enter in the last box calculates without reaching for the button.
    connect(m_ui->txtinches, &QLineEdit::returnPressed, this, &frmBMI::calculate);
    // Command1 unloads the form under its object name, "frmBMI" as set above.
    connect(m_ui->Command1, &QPushButton::clicked, this,
            [this] { m_context.forms().unload(objectName()); });
    // The filter below sees the Go button's key presses before the button does.
    m_ui->cmdCalcBMI->installEventFilter(this);
}

frmBMI::~frmBMI() = default;

// For a main window 800 pixels wide, this dialog's top-left lands 200 pixels to the right of the
// main window's top-left, at the same height.
void frmBMI::formLoad()
{
    // Over the main window, a quarter of its width in from its left edge.
    if (QWidget* main = m_context.forms().find(QStringLiteral("MainProgram")))
        move(main->frameGeometry().topLeft() + QPoint(main->width() / 4, 0));
}

void frmBMI::calculate()
{
    const BmiOutcome outcome = calculateBmi(
        BmiEntry{m_ui->txtweight->text(), m_ui->txtfeet->text(), m_ui->txtinches->text()});
    // The inches box is rewritten only when calculateBmi returns different text, so an unchanged
    // box is left as typed.
    if (outcome.inches != m_ui->txtinches->text())
        m_ui->txtinches->setText(outcome.inches);

    if (outcome.failure) {
        QLineEdit* box = nullptr;
        // BmiBox::None shows the message but clears no box.
        switch (outcome.failure->clearAndFocus) {
        case BmiBox::Weight:
            box = m_ui->txtweight;
            break;
        case BmiBox::Feet:
            box = m_ui->txtfeet;
            break;
        case BmiBox::Inches:
            box = m_ui->txtinches;
            break;
        case BmiBox::None:
            break;
        }
        // The message comes first; the box is then emptied and focused for a new entry.
        m_context.messages().inform(outcome.failure->message, MessageIcon::Exclamation);
        if (box) {
            box->clear();
            box->setFocus();
        }
        return;
    }

    // QString::number uses six significant digits, so a BMI of 24.691358 shows as "24.6914".
    m_ui->lblBMI->setText(QString::number(outcome.bmi));
    QPalette advice = m_ui->BMI_Advice->palette();
    const BmiColour& colour = outcome.advice.colour;
    // Only the text colour of the advice label changes; the dark frame behind it stays.
    advice.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
    m_ui->BMI_Advice->setPalette(advice);
    m_ui->Label3->setVisible(true);
    m_ui->BMI_Advice->setText(outcome.advice.text);
}

bool frmBMI::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on "Go!" runs it, as Space does.
    if (watched == m_ui->cmdCalcBMI && isEnter(event)) {
        calculate();
        // Returning true keeps the key press from reaching the button.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmBMI::reject()
{
    // Escape does not close the window: it has no cancel button.
}
