/*
 * A heart-rate calculator dialog. formLoad reads the age from the account of the logged-in user,
 * or of the fallback account, converts it with heartRateAge and fills the beginner rates. If no
 * age can be had, it tells the user and unloads the window at once. calculate combines the resting
 * rate typed by the user with the age kept in m_age to give the advanced rates. m_age is set only
 * in formLoad, so calculate depends on a formLoad that succeeded.
 */
#include "calculators/heartcalc.h"

#include "ui_heartcalc.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SvgPicture.h"
#include "calculators/HeartRate.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"

heartcalc::heartcalc(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::heartcalc>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("heartcalc"));
    m_ui->imgHeart->setPixmap(
        SvgPicture::pixmap(QStringLiteral(":/images/heart.svg"), QSize(64, 64)));

    connect(m_ui->btncalc, &QPushButton::clicked, this, &heartcalc::calculate);
    connect(m_ui->btnClose, &QPushButton::clicked, this,
            [this] { m_context.forms().unload(objectName()); });
}

heartcalc::~heartcalc() = default;

void heartcalc::formLoad()
{
    // Placed over the main window a quarter of its width in, as the BMI calculator is.
    if (QWidget* main = m_context.forms().find(QStringLiteral("MainProgram")))
        move(main->frameGeometry().topLeft() + QPoint(main->width() / 4, 0));

    // The logged-in user, or the account saved last when nobody is logged in.
    const QString user = m_context.session().userOrFallback().trimmed();
    // A failed lookup, a missing account and an age heartRateAge rejects all end in the same
    // message below.
    const auto found = AccountStore(m_context.database()).find(user);
    std::optional<int> age;
    if (found.ok() && found.value())
        age = heartRateAge(found.value()->age);
    if (!age) {
        m_context.messages().inform(
            QStringLiteral("Your profile could not be found. Please log in again."),
            MessageIcon::Exclamation);
        // The window unloads itself from inside formLoad, before any rate is shown.
        m_context.forms().unload(objectName());
        return;
    }

    // Kept for calculate, which has no other source for the age.
    m_age = *age;
    const HeartRates rates = beginnerRates(m_age);
    m_ui->txtage->setText(QString::number(m_age));
    m_ui->txtmax->setText(QString::number(rates.maximum));
    m_ui->txtminhr->setText(QString::number(rates.minTraining));
    m_ui->txtmaxhr->setText(QString::number(rates.maxTraining));
}

void heartcalc::calculate()
{
    // advancedRates judges the typed text; a message means the entry was refused, so only the box
    // is cleared and earlier results stay on screen.
    const AdvancedRates result = advancedRates(m_age, m_ui->txtresthr->text());
    if (result.message) {
        m_context.messages().inform(*result.message, MessageIcon::Exclamation);
        m_ui->txtresthr->clear();
        return;
    }
    m_ui->txtmax2->setText(QString::number(result.rates.maximum));
    m_ui->txtminhr2->setText(QString::number(result.rates.minTraining));
    m_ui->txtmaxhr2->setText(QString::number(result.rates.maxTraining));
}

void heartcalc::reject()
{
    // Escape does not close the window: it has no cancel button.
}
