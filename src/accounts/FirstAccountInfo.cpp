/*
 * Window that creates an account and then logs straight into it. Its entry form keeps only list
 * picks in the drop-downs and stars the men's labels. The check is checkFirstAccount, the password
 * is hashed, and the row is added with AccountStore::add. After a save the window hides and drives
 * the Login window with the typed name and password.
 */
#include "accounts/FirstAccountInfo.h"

#include "accounts/AccountProfile.h"
#include "accounts/AccountValidation.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/Login.h"
#include "app/MainModule.h"
#include "app/StretchedPicture.h"
#include "core/Messages.h"
#include "core/PasswordHash.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "ui_FirstAccountInfo.h"

#include <QLabel>
#include <QPushButton>

FirstAccountInfo::FirstAccountInfo(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context),
      m_ui(std::make_unique<Ui::FirstAccountInfo>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("FirstAccountInfo"));
    new StretchedPicture(QStringLiteral(":/images/FirstAccount.svg"), QStringLiteral("Image1"),
                         this);
    m_ui->entryForm->setMessages(&m_context.messages());
    m_ui->entryForm->setPickOnly(true);
    m_ui->entryForm->setMenLabelsStarred(true);
    connect(m_ui->entryForm->createButton(), &QPushButton::clicked, this,
            &FirstAccountInfo::btnCrtAccnt_Click);
    connect(m_ui->CmdClose, &QPushButton::clicked, this, &FirstAccountInfo::CmdClose_Click);
}

FirstAccountInfo::~FirstAccountInfo() = default;

void FirstAccountInfo::formLoad()
{
    mainmodule::placeAtTopLeft(this);
    m_ui->entryForm->fillLists();
}

bool FirstAccountInfo::validateAccont()
{
    AccountStore store(m_context.database());
    // A lookup that fails lets the name through; the database's unique index
    // still refuses a taken name when the row is stored.
    const NameTaken taken = [&store](const QString& name) {
        // No account is excluded from the name check, because this window only adds rows.
        return store.nameTaken(name).valueOr(false);
    };
    const auto failure = validation::checkFirstAccount(m_ui->entryForm->values(), taken);
    if (!failure)
        return true;
    m_context.messages().inform(failure->message, MessageIcon::Exclamation);
    m_ui->entryForm->apply(*failure);
    return false;
}

void FirstAccountInfo::btnCrtAccnt_Click()
{
    if (!validateAccont())
        return;
    Messages& messages = m_context.messages();
    const AccountForm form = m_ui->entryForm->values();
    // The profile starts as a default UserProfile, so it holds only what applyForm copies, the
    // three switches and the hash.
    UserProfile profile;
    account::applyForm(form, profile);
    profile.popstatus = 1;
    profile.musstatus = 1;
    profile.tipstatus = 1;
    profile.passwordHash = password::hash(form.password1);
    // An empty hash stops the save before any row is written.
    if (profile.passwordHash.isEmpty()) {
        messages.inform(QStringLiteral("The password could not be stored safely. Nothing was "
                                       "saved; please try again."),
                        MessageIcon::Critical);
        return;
    }
    AccountStore store(m_context.database());
    // A failed add leaves the window open with every entry as typed.
    if (auto added = store.add(profile); !added) {
        messages.inform(added.error(), MessageIcon::Critical);
        return;
    }
    messages.inform(QStringLiteral("Account Information has been saved !"),
                    MessageIcon::Exclamation);
    m_ui->entryForm->ostrelUsername()->setText(form.username);
    m_context.session().setLastSavedUser(form.username);
    hide();
    // hide() keeps the window loaded; logIn uses the password just typed.
    logIn(form.username, form.password1);
}

void FirstAccountInfo::logIn(const QString& username, const QString& password)
{
    Forms& forms = m_context.forms();
    // Read before load, because the load itself would make the window loaded.
    const bool wasLoaded = forms.isLoaded(QStringLiteral("Login"));
    auto* login = dynamic_cast<Login*>(forms.load(QStringLiteral("Login")));
    // Without a Login window the account stays saved, with nobody logged in.
    if (!login)
        return;
    // A login window loaded before this account existed does not list it yet.
    if (wasLoaded)
        login->refreshAccounts();
    login->selectUser(username);
    login->setPassword(password);
    // Enter_Click runs the same login as pressing Enter, with the new account picked and its
    // password filled in.
    login->Enter_Click();
}

void FirstAccountInfo::CmdClose_Click()
{
    m_context.forms().unload(objectName());
}
