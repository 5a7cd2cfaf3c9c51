/*
 * The main menu screen: a background picture, a logo and labels that act as commands. The
 * constructor styles the section labels and the HELP and EXIT labels, then makes every label but
 * lblMSG focusable and watched by this widget. eventFilter turns Enter, Return, Space or a left
 * click released inside a label into labelClicked with that label's object name, which routes it
 * to the main window, to another form, or to ending the program.
 */
#include "app/bgForm.h"

#include "app/AppContext.h"
#include "app/ClickableAccessible.h"
#include "app/Forms.h"
#include "app/MainModule.h"
#include "app/MainProgram.h"
#include "app/StretchedPicture.h"

#include "ui_bgForm.h"

#include <QKeyEvent>
#include <QMouseEvent>

bgForm::bgForm(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_ui(std::make_unique<Ui::bgForm>())
{
    m_ui->setupUi(this);
    setWindowTitle(QString());
    // Parented to the form, which deletes it along with itself.
    new StretchedPicture(QStringLiteral(":/images/background.svg"), QStringLiteral("Image1"), this);
    m_ui->imgLogo->load(QStringLiteral(":/images/logo.svg"));

    // The section labels in a heavy display face, HELP and EXIT in a plain one.
    QFont heavy = font();
    // The second family is used where the first is not installed.
    heavy.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
    heavy.setPointSize(17);
    heavy.setWeight(QFont::Black);
    QFont plain = font();
    plain.setPointSize(13);
    plain.setWeight(QFont::Normal);

    const QList<QLabel*> sections = {m_ui->lblHN,      m_ui->lblFR,      m_ui->lblBMI,
                                     m_ui->lblTHRC,    m_ui->lblNewAcct, m_ui->lblModifyAcct,
                                     m_ui->lblrelogin, m_ui->lblPref};
    for (QLabel* label : sections) {
        label->setFont(heavy);
        // These dynamic properties are what the style sheet's selectors match, so they pick which
        // rule each label gets.
        label->setProperty("section", true);
    }
    for (QLabel* label : {m_ui->lblHelp, m_ui->lblExit}) {
        label->setFont(plain);
        label->setProperty("plain", true);
        // Fixed keeps HELP and EXIT at the size of their text instead of stretching with the
        // layout.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The focus rule gives both label kinds a thicker border, so keyboard focus is visible.
    setStyleSheet(QStringLiteral(
        "QLabel[section=\"true\"] { color: #1F4E57; background-color: rgba(255, 255, 255, 170);"
        " border: 2px solid rgba(31, 111, 120, 90); border-radius: 14px; padding: 14px 24px; }"
        "QLabel[section=\"true\"]:hover { background-color: rgba(255, 255, 255, 235); }"
        "QLabel[plain=\"true\"] { color: #1F4E57; background-color: rgba(255, 255, 255, 150);"
        " border-radius: 10px; padding: 6px 16px; }"
        "QLabel[plain=\"true\"]:hover { text-decoration: underline; }"
        "QLabel[section=\"true\"]:focus, QLabel[plain=\"true\"]:focus"
        " { border: 3px solid #1F6F78; }"));
    // Every label in the form becomes a command, including any not in the lists above; only lblMSG
    // stays plain text.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label == m_ui->lblMSG)
            continue;
        // The commands are reached with Tab too, and Enter or Space runs them.
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::StrongFocus);
        label->installEventFilter(this);
        ClickableAccessible::mark(label);
    }
}

bgForm::~bgForm() = default;

// Looked up on each click; null when the main window is not loaded, and the commands that need it
// then do nothing.
MainProgram* bgForm::mainWindow() const
{
    return m_context.forms().find<MainProgram>(QStringLiteral("MainProgram"));
}

void bgForm::labelClicked(const QString& name)
{
    Forms& forms = m_context.forms();
    MainProgram* main = mainWindow();
    // Commands are told apart by the label object names from the form's .ui file.
    if (name == QLatin1String("lblHN")) {
        if (main)
            main->HealthNutrition_Click();
    } else if (name == QLatin1String("lblFR")) {
        if (main)
            main->FitnessRelax_Click();
    } else if (name == QLatin1String("lblBMI")) {
        forms.show(QStringLiteral("frmBMI"));
    } else if (name == QLatin1String("lblTHRC")) {
        forms.show(QStringLiteral("heartcalc"));
    } else if (name == QLatin1String("lblNewAcct")) {
        if (main)
            main->NewAcct_Click();
    } else if (name == QLatin1String("lblModifyAcct")) {
        if (main)
            main->ModAcct_Click();
    } else if (name == QLatin1String("lblrelogin")) {
        if (main)
            main->LoginDiffUser_Click();
    } else if (name == QLatin1String("lblPref")) {
        // The options window is loaded before it is shown; the BMI and heart-rate windows are only
        // shown.
        forms.load(QStringLiteral("frmOptions"));
        forms.show(QStringLiteral("frmOptions"));
    } else if (name == QLatin1String("lblHelp")) {
        if (main)
            main->helpTopic_Click();
    } else if (name == QLatin1String("lblExit")) {
        mainmodule::endProgram(m_context);
    }
}

bool bgForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* label = qobject_cast<QLabel*>(watched);
        // Only Enter, Return and Space on a label count; any other key or watched object goes on
        // to the base class.
        if (label && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            labelClicked(label->objectName());
            // Returning true consumes the event, so the label itself never receives it.
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = qobject_cast<QLabel*>(watched);
        // pos() is in the label's own coordinates, so a release outside its rectangle cancels the
        // click.
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->pos())) {
            labelClicked(label->objectName());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
