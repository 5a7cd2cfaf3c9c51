/*
 * Shared account entry widget that builds the designer UI, makes each drop-down keep typed text,
 * and swaps the men's and women's frames when the sex text is exactly "Male" or "Female". Pressing
 * Enter in a centimetre or kilogram box converts into the height, waist or weight boxes and paints
 * them red, or warns through the Messages pointer when the conversion fails. Owners call fillLists
 * first. They read the boxes with values(), put a stored account back with setValues, and hand a
 * failed check to apply.
 */
#include "accounts/AccountEntryForm.h"

#include "accounts/AccountVocabulary.h"
#include "accounts/SuggestLimitsDialog.h"
#include "accounts/UnitConverters.h"
#include "app/TypedComboBox.h"
#include "core/Messages.h"
#include "ui_AccountEntryForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Light yellow behind the boxes lockIdentity makes read-only: the Base role of line edits and
// CmbSex, and the Window role of the CmbSex2 label.
const QColor lockedBackground(255, 255, 192);

// Replaces a drop-down's items and leaves it blank, with no item picked and no text in its edit
// line, so a fresh list shows nothing until a pick.
void fill(QComboBox* box, const QStringList& items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->clearEditText();
}

// A listed text is picked as its item; any other text stands as typed.
void setComboText(QComboBox* box, const QString& text)
{
    // The match is exact and case-sensitive: "Male" picks its item, while "male" gives index -1,
    // which empties the box before setEditText puts "male" back as typed text.
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    if (index < 0)
        box->setEditText(text);
}

void clearCombo(QComboBox* box)
{
    box->setCurrentIndex(-1);
    box->clearEditText();
}

void paintBackground(QWidget* widget, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, lockedBackground);
    widget->setPalette(palette);
}

} // namespace

AccountEntryForm::AccountEntryForm(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AccountEntryForm>())
{
    m_ui->setupUi(this);
    // CmbSex2 shows only once lockIdentity or showSexLabel asks for it, the password hint only
    // once setPasswordHint gets text, and the women's frame only once CmbSex_Click picks it.
    m_ui->CmbSex2->hide();
    m_ui->lblPasswordHint->hide();
    m_ui->frmWomen->hide();

    for (QComboBox* box : comboBoxes()) {
        TypedComboBox::keepWhatIsTyped(box);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(box == m_ui->CmbSex ? 7 : 14);
        // textEdited fires only on typing, never on setEditText, so in pick-only mode a keystroke
        // that leaves text empties the box while setValues still loads stored text.
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, box] {
            if (m_pickOnly && !box->currentText().isEmpty())
                clearCombo(box);
        });
    }
    connect(m_ui->CmbSex, &QComboBox::currentIndexChanged, this, &AccountEntryForm::CmbSex_Click);
    // A sex typed in full shows its frame too, so a check never focuses a hidden box.
    connect(m_ui->CmbSex, &QComboBox::editTextChanged, this, &AccountEntryForm::CmbSex_Click);

    connect(m_ui->txtCmCnv, &QLineEdit::returnPressed, this, &AccountEntryForm::txtCmCnv_KeyPress);
    connect(m_ui->txtCmCnv2, &QLineEdit::returnPressed, this,
            &AccountEntryForm::txtCmCnv2_KeyPress);
    connect(m_ui->txtKgCnv, &QLineEdit::returnPressed, this, &AccountEntryForm::txtKgCnv_KeyPress);
    // textChanged fires for setText as well as typing, so loading a waist in setValues also
    // triggers the inches default.
    connect(m_ui->txtWstSize, &QLineEdit::textChanged, this, &AccountEntryForm::txtWstSize_Change);
    connect(m_ui->cmdSuggestLimits, &QPushButton::clicked, this,
            &AccountEntryForm::cmdSuggestLimits_Click);
}

AccountEntryForm::~AccountEntryForm() = default;

QList<QComboBox*> AccountEntryForm::comboBoxes() const
{
    return {m_ui->CmbSex,         m_ui->CmbBodyType_m, m_ui->CmbBodyType2_m, m_ui->CmbBodyType_f,
            m_ui->CmbBodyType2_f, m_ui->CmbStomach_m,  m_ui->CmbStomach_f,   m_ui->CmbArms_m,
            m_ui->CmbArms_f,      m_ui->CmbChest_f,    m_ui->CmbGoal_m,      m_ui->CmbGoal_f};
}

// The stomach, arms and goal lists serve both sexes, each filled into its own box; fill leaves
// every box blank.
void AccountEntryForm::fillLists()
{
    fill(m_ui->CmbSex, vocabulary::sexes());
    fill(m_ui->CmbBodyType_m, vocabulary::bodyTypesMen());
    fill(m_ui->CmbBodyType2_m, vocabulary::desiredBodyTypesMen());
    fill(m_ui->CmbBodyType_f, vocabulary::bodyTypesWomen());
    fill(m_ui->CmbBodyType2_f, vocabulary::desiredBodyTypesWomen());
    fill(m_ui->CmbStomach_m, vocabulary::stomachs());
    fill(m_ui->CmbStomach_f, vocabulary::stomachs());
    fill(m_ui->CmbArms_m, vocabulary::arms());
    fill(m_ui->CmbArms_f, vocabulary::arms());
    fill(m_ui->CmbChest_f, vocabulary::chests());
    fill(m_ui->CmbGoal_m, vocabulary::goals());
    fill(m_ui->CmbGoal_f, vocabulary::goals());
    // fill left the sex blank; index 0 picks the first listed sex and CmbSex_Click shows its
    // frame, so one frame is visible once loading ends.
    m_ui->CmbSex->setCurrentIndex(0);
    CmbSex_Click();
}

void AccountEntryForm::setMenLabelsStarred(bool starred)
{
    const QString star = starred ? QStringLiteral("* ") : QString();
    m_ui->lblBodyType_m->setText(star + QStringLiteral("Body Type"));
    m_ui->lblBodyType2_m->setText(star + QStringLiteral("Desired Body Type"));
    m_ui->lblGoal_m->setText(star + QStringLiteral("Goals"));
    m_ui->lblStomach_m->setText(star + QStringLiteral("Stomach"));
    m_ui->lblArms_m->setText(star + QStringLiteral("Arms"));
}

// Raw box text, untrimmed. A drop-down gives its current text, which may be typed rather than
// picked, and the sex comes from CmbSex even while CmbSex2 stands in for it.
AccountForm AccountEntryForm::values() const
{
    AccountForm f;
    f.fname = m_ui->txtFname->text();
    f.lname = m_ui->txtLname->text();
    f.age = m_ui->txtAge->text();
    f.sex = m_ui->CmbSex->currentText();
    f.username = m_ui->txtUsername->text();
    f.password1 = m_ui->txtPassword1->text();
    f.password2 = m_ui->txtPassword2->text();
    f.weight = m_ui->txtWeight->text();
    f.height1 = m_ui->txtHeight1->text();
    f.height2 = m_ui->txtHeight2->text();
    f.waist = m_ui->txtWstSize->text();
    f.calorieLimit = m_ui->txtCal->text();
    f.fatLimit = m_ui->txtFat->text();
    f.proteinLimit = m_ui->txtProtein->text();
    f.carbsLimit = m_ui->txtCarb->text();
    f.bodyTypeMen = m_ui->CmbBodyType_m->currentText();
    f.desiredBodyTypeMen = m_ui->CmbBodyType2_m->currentText();
    f.goalMen = m_ui->CmbGoal_m->currentText();
    f.stomachMen = m_ui->CmbStomach_m->currentText();
    f.armsMen = m_ui->CmbArms_m->currentText();
    f.bodyTypeWomen = m_ui->CmbBodyType_f->currentText();
    f.desiredBodyTypeWomen = m_ui->CmbBodyType2_f->currentText();
    f.goalWomen = m_ui->CmbGoal_f->currentText();
    f.stomachWomen = m_ui->CmbStomach_f->currentText();
    f.armsWomen = m_ui->CmbArms_f->currentText();
    f.chestWomen = m_ui->CmbChest_f->currentText();
    f.hipWomen = m_ui->txtHip_f->text();
    f.thighWomen = m_ui->txtThigh_f->text();
    return f;
}

void AccountEntryForm::setValues(const AccountForm& f)
{
    // In the order the boxes are read from the row: the inches before the
    // waist, so a stored empty inches box becomes "0" as typing would make it.
    m_ui->txtFname->setText(f.fname);
    m_ui->txtLname->setText(f.lname);
    m_ui->txtHeight1->setText(f.height1);
    m_ui->txtHeight2->setText(f.height2);
    m_ui->txtWeight->setText(f.weight);
    m_ui->txtAge->setText(f.age);
    setComboText(m_ui->CmbSex, f.sex);
    // CmbSex2 holds the stored text too, so showSexLabel can show it.
    m_ui->CmbSex2->setText(f.sex);
    // The matching frame shows before its body-shape boxes are filled; a sex that matches neither
    // leaves the frame as it was.
    CmbSex_Click();
    m_ui->txtWstSize->setText(f.waist);
    setComboText(m_ui->CmbBodyType_m, f.bodyTypeMen);
    setComboText(m_ui->CmbBodyType2_m, f.desiredBodyTypeMen);
    setComboText(m_ui->CmbStomach_m, f.stomachMen);
    setComboText(m_ui->CmbArms_m, f.armsMen);
    setComboText(m_ui->CmbGoal_m, f.goalMen);
    setComboText(m_ui->CmbBodyType_f, f.bodyTypeWomen);
    setComboText(m_ui->CmbBodyType2_f, f.desiredBodyTypeWomen);
    setComboText(m_ui->CmbStomach_f, f.stomachWomen);
    setComboText(m_ui->CmbArms_f, f.armsWomen);
    setComboText(m_ui->CmbChest_f, f.chestWomen);
    setComboText(m_ui->CmbGoal_f, f.goalWomen);
    m_ui->txtHip_f->setText(f.hipWomen);
    m_ui->txtThigh_f->setText(f.thighWomen);
    m_ui->txtCal->setText(f.calorieLimit);
    m_ui->txtFat->setText(f.fatLimit);
    m_ui->txtProtein->setText(f.proteinLimit);
    m_ui->txtCarb->setText(f.carbsLimit);
    m_ui->txtUsername->setText(f.username);
    m_ui->txtPassword1->setText(f.password1);
    m_ui->txtPassword2->setText(f.password2);
}

void AccountEntryForm::apply(const Failure& failure)
{
    // The failure names its box by object name; a name that matches no child leaves the form
    // untouched.
    QWidget* box = findChild<QWidget*>(failure.box);
    if (!box)
        return;
    // Only line edits and drop-downs can be emptied; any other kind of widget is at most focused.
    if (failure.clear) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->clear();
        else if (auto* combo = qobject_cast<QComboBox*>(box))
            clearCombo(combo);
    }
    if (failure.focus)
        box->setFocus();
}

void AccountEntryForm::clearAfterSave()
{
    // The converter boxes and txtWstSize are not in this list, so they keep their text.
    for (QLineEdit* box :
         {m_ui->txtFname, m_ui->txtLname, m_ui->txtHeight1, m_ui->txtHeight2, m_ui->txtWeight,
          m_ui->txtAge, m_ui->txtHip_f, m_ui->txtThigh_f, m_ui->txtUsername, m_ui->txtPassword1,
          m_ui->txtPassword2, m_ui->txtCal, m_ui->txtFat, m_ui->txtProtein, m_ui->txtCarb})
        box->clear();
    // Emptying CmbSex runs CmbSex_Click with no text, which changes no frame, so the last shown
    // frame stays up.
    for (QComboBox* box : comboBoxes()) {
        if (box != m_ui->CmbGoal_f)
            clearCombo(box);
    }
}

void AccountEntryForm::lockIdentity(const QString& sex, const validation::IdentityLocks& locks)
{
    // First name, last name and age each lock on their own flag; a locked box becomes read-only,
    // frameless and yellow, and nothing in this form unlocks it.
    for (auto [box, locked] :
         {std::pair{m_ui->txtFname, locks.fname}, std::pair{m_ui->txtLname, locks.lname},
          std::pair{m_ui->txtAge, locks.age}}) {
        if (!locked)
            continue;
        box->setReadOnly(true);
        box->setFrame(false);
        paintBackground(box, QPalette::Base);
    }
    // The sex lock swaps the drop-down for the CmbSex2 label, while values() still reads the
    // hidden CmbSex.
    if (!locks.sex)
        return;
    paintBackground(m_ui->CmbSex, QPalette::Base);
    // A label paints its Window role only with auto-fill on, so the yellow needs it.
    m_ui->CmbSex2->setAutoFillBackground(true);
    paintBackground(m_ui->CmbSex2, QPalette::Window);
    m_ui->CmbSex2->setText(sex);
    m_ui->CmbSex->hide();
    m_ui->CmbSex2->show();
}

void AccountEntryForm::showSexLabel(bool shown)
{
    m_ui->CmbSex2->setVisible(shown);
}

void AccountEntryForm::setPasswordHint(const QString& hint)
{
    m_ui->lblPasswordHint->setText(hint);
    m_ui->lblPasswordHint->setVisible(!hint.isEmpty());
}

QPushButton* AccountEntryForm::createButton() const
{
    return m_ui->btnCrtAccnt;
}

QLabel* AccountEntryForm::ostrelUsername() const
{
    return m_ui->OstrelUsername;
}

void AccountEntryForm::CmbSex_Click()
{
    // Trimmed but case-sensitive: " Female " shows the women's frame, while "female" or empty text
    // leaves both frames as they are.
    const QString sex = m_ui->CmbSex->currentText().trimmed();
    if (sex == QLatin1String("Male")) {
        m_ui->frmWomen->hide();
        m_ui->frmMen->show();
    } else if (sex == QLatin1String("Female")) {
        m_ui->frmMen->hide();
        m_ui->frmWomen->show();
    }
}

void AccountEntryForm::markConverted(QLineEdit* box)
{
    // Converted boxes turn red, and nothing in this form turns them back.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, QColor(255, 0, 0));
    box->setPalette(palette);
}

void AccountEntryForm::warn(const QString& text)
{
    // Without setMessages the warning is dropped, and the converter simply changes nothing.
    if (m_messages)
        m_messages->inform(text, MessageIcon::Exclamation);
}

void AccountEntryForm::txtCmCnv_KeyPress()
{
    // One centimetre entry fills both feet and inches. On any outcome other than Converted, both
    // boxes stay unchanged and the centimetre text is kept.
    const convert::Height height = convert::heightFromCentimetres(m_ui->txtCmCnv->text());
    if (height.outcome != convert::Outcome::Converted) {
        warn(convert::centimetreMessage());
        return;
    }
    m_ui->txtHeight1->setText(height.feet);
    m_ui->txtHeight2->setText(height.inches);
    markConverted(m_ui->txtHeight1);
    markConverted(m_ui->txtHeight2);
    m_ui->txtCmCnv->clear();
}

void AccountEntryForm::txtCmCnv2_KeyPress()
{
    const convert::Value waist = convert::waistFromCentimetres(m_ui->txtCmCnv2->text());
    if (waist.outcome != convert::Outcome::Converted) {
        warn(convert::centimetreMessage());
        // Nothing at all to convert empties the waist; a mistyped number changes nothing.
        if (waist.outcome == convert::Outcome::NoDigit)
            m_ui->txtWstSize->clear();
        return;
    }
    // The converted waist goes in through setText, which fires txtWstSize_Change and so puts "0"
    // into an empty inches box.
    m_ui->txtWstSize->setText(waist.text);
    markConverted(m_ui->txtWstSize);
    m_ui->txtCmCnv2->clear();
}

void AccountEntryForm::txtKgCnv_KeyPress()
{
    const convert::Value weight = convert::weightFromKilograms(m_ui->txtKgCnv->text());
    // Only a converted weight is written and marked; a failed one leaves txtWeight and the
    // kilogram text as they were.
    if (weight.outcome != convert::Outcome::Converted) {
        warn(convert::kilogramMessage());
        return;
    }
    m_ui->txtWeight->setText(weight.text);
    markConverted(m_ui->txtWeight);
    m_ui->txtKgCnv->clear();
}

void AccountEntryForm::txtWstSize_Change()
{
    // Any change to the waist gives an empty inches box "0". Feet 5 with no inches becomes 5 and 0
    // once a waist is typed, and inches already typed stay.
    if (m_ui->txtHeight2->text().isEmpty())
        m_ui->txtHeight2->setText(QStringLiteral("0"));
}

void AccountEntryForm::cmdSuggestLimits_Click()
{
    // The dialog is built from the form as it stands at the click, and it deletes itself when
    // closed.
    auto* dialog = new SuggestLimitsDialog(values(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const auto& suggestion = dialog->suggestion();
        // An accepted dialog without a suggestion fills nothing.
        if (!suggestion)
            return;
        // Plain whole numbers, as a person would type them; the account's own
        // checks run on them at the save as on any typed limit.
        m_ui->txtCal->setText(QString::number(suggestion->calories));
        m_ui->txtFat->setText(QString::number(suggestion->macros.fat));
        m_ui->txtProtein->setText(QString::number(suggestion->macros.protein));
        m_ui->txtCarb->setText(QString::number(suggestion->macros.carbohydrate));
    });
    // Window-modal without blocking, as every dialog of the program.
    dialog->open();
}
