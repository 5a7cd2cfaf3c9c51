/*
 * Adds the Data menu's backup, restore and export items and carries out each command through the
 * shared application context: its database, clock, session, dialogs, forms and messages. Each item
 * is wired to a member function, and Restore and Export are re-enabled from the login state
 * whenever the menu is about to open. The two static functions work without the menu: one writes
 * the day's automatic backup, the other restores from a chosen file and then returns to the login
 * window.
 */
#include "backup/DataCommands.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SystemDialogs.h"
#include "backup/AutomaticBackups.h"
#include "backup/DatabaseCopy.h"
#include "backup/MyDataExport.h"
#include "backup/RestorePlan.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/Database.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

// Looks the menu up by object name so several command groups share one Data menu; the first caller
// creates it at the end of the bar and names both the menu and its action.
QMenu* dataMenu(QMenuBar* bar)
{
    if (auto* menu = bar->findChild<QMenu*>(QStringLiteral("mnuData")))
        return menu;
    QMenu* menu = bar->addMenu(QStringLiteral("&Data"));
    menu->setObjectName(QStringLiteral("mnuData"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuDataMenu"));
    return menu;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

DataCommands::DataCommands(AppContext& context, QMenuBar* bar, QWidget* window)
    : QObject(window), m_context(context), m_window(window)
{
    QMenu* menu = dataMenu(bar);
    // The separator goes in only after existing items, so the backup group never starts the menu
    // with a line.
    if (!menu->actions().isEmpty())
        menu->addSeparator()->setObjectName(QStringLiteral("sepBackup"));
    // Adds one item, names it, and on trigger calls the given member function; the
    // pointer-to-member is captured by value because item returns long before any trigger.
    const auto item = [&](const QString& name, const QString& caption,
                          void (DataCommands::*run)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
        return action;
    };
    m_backUpNow = item(QStringLiteral("mnuBackUpNow"), QStringLiteral("&Back Up Now…"),
                       &DataCommands::backUpNow);
    m_restore =
        item(QStringLiteral("mnuRestore"), QStringLiteral("&Restore…"), &DataCommands::restore);
    m_export = item(QStringLiteral("mnuExportMyData"), QStringLiteral("&Export My Data…"),
                    &DataCommands::exportMyData);
    m_restore->setStatusTip(QStringLiteral("Put a backup in the place of all of Nutrova's data"));
    m_export->setStatusTip(QStringLiteral("Save your own records as CSV files in a ZIP archive"));
    // Re-checked at each opening because the login state changes while this object lives; the
    // direct call sets the state before the first opening.
    connect(menu, &QMenu::aboutToShow, this, &DataCommands::updateItems);
    updateItems();
}

void DataCommands::updateItems()
{
    const bool loggedIn = m_context.session().isLoggedIn();
    m_restore->setEnabled(loggedIn);
    m_export->setEnabled(loggedIn);
}

void DataCommands::makeDailyBackup(AppContext& context)
{
    const AutomaticBackups backups(context.database().filePath());
    const auto made = backups.makeDaily(context.database(), context.clock().today());
    // A failure only leaves a notice in the status line; startup goes on.
    if (!made)
        context.setStatusNotice(
            QStringLiteral("Today's automatic backup could not be made. %1").arg(made.error()));
}

void DataCommands::backUpNow()
{
    const QString suggested =
        QStringLiteral("Nutrova-%1.mdb").arg(m_context.clock().today().toString(Qt::ISODate));
    const QString target = m_context.dialogs().saveFileName(
        m_window, {QStringLiteral("Back Up Now"), suggested,
                   QStringLiteral("Nutrova backups (*.mdb)"), QStringLiteral("mdb")});
    if (target.isEmpty())
        return;
    // Absolute paths are compared so a relative name for the live file is caught too; the copy is
    // refused before anything is written.
    if (QFileInfo(target).absoluteFilePath() ==
        QFileInfo(m_context.database().filePath()).absoluteFilePath()) {
        m_context.messages().inform(
            QStringLiteral("\"%1\" is the file Nutrova is using now. Choose another name or "
                           "folder for the backup.")
                .arg(native(target)),
            MessageIcon::Exclamation);
        return;
    }
    // Passing true makes databasecopy::write check the copy before it takes the target's name,
    // which the success message states.
    if (auto s = databasecopy::write(m_context.database(), target, true); !s) {
        m_context.messages().inform(s.error(), MessageIcon::Exclamation);
        return;
    }
    m_context.messages().inform(
        QStringLiteral("Your data has been backed up to \"%1\" and the copy has been checked.")
            .arg(native(target)),
        MessageIcon::Information);
}

void DataCommands::restore()
{
    // Checked again here because restore can be called without the menu, whose items are only
    // refreshed when it opens.
    if (!m_context.session().isLoggedIn())
        return;
    m_context.forms().show(QStringLiteral("RestoreBackup"), true);
}

bool DataCommands::restoreFrom(AppContext& context, QWidget* parent, const QString& file)
{
    Q_UNUSED(parent);
    const RestorePlan plan(context.database());
    const auto candidate = plan.prepare(file);
    if (!candidate) {
        context.messages().inform(candidate.error(), MessageIcon::Exclamation);
        return false;
    }
    // One time is read and used for the question, the swap and the success message, so the kept
    // name the person is told matches the one used.
    const QDateTime now = context.clock().now();
    const QString accounts = candidate->accounts.isEmpty()
                                 ? QStringLiteral("no account")
                                 : candidate->accounts.join(QStringLiteral(", "));
    const QString question =
        QStringLiteral("Restoring replaces all of Nutrova's data - every account with its food "
                       "log, measurements and exercises - with the backup \"%1\" (%2, accounts: "
                       "%3).\n\nYour current data will be kept as \"%4\". Every window will "
                       "close and you will log in again.\n\nRestore this backup now?")
            .arg(native(file),
                 QFileInfo(file).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                 accounts, RestorePlan::keptName(now));
    // No is the default answer; on No the prepared candidate is discarded.
    if (!context.messages().ask(question, MessageIcon::Question, MessageAnswer::No)) {
        plan.discard(*candidate);
        return false;
    }

    Forms& forms = context.forms();
    // Forms are unloaded and the current user and modification flag cleared before the swap;
    // afterwards, success or not, the login window is shown since the session has no user.
    forms.unloadAll();
    context.session().setCurrentUser(QString());
    context.session().setModFlag(QString());
    const Status swapped = plan.swapIn(*candidate, now);
    if (!swapped)
        context.messages().inform(swapped.error(), MessageIcon::Critical);
    else
        context.messages().inform(
            QStringLiteral("The backup has been restored. Log in to go on; your earlier data is "
                           "kept as \"%1\".")
                .arg(native(plan.keptPath(now))),
            MessageIcon::Information);
    forms.load(QStringLiteral("Login"));
    forms.show(QStringLiteral("Login"));
    return swapped.ok();
}

void DataCommands::exportMyData()
{
    // Trimmed so a name of only spaces counts as no user; the trimmed name is also the one used in
    // the file name and the export.
    const QString user = m_context.session().currentUser().trimmed();
    if (user.isEmpty())
        return;
    const QString suggested = QStringLiteral("Nutrova-%1-%2.zip")
                                  .arg(user, m_context.clock().today().toString(Qt::ISODate));
    const QString target = m_context.dialogs().saveFileName(
        m_window, {QStringLiteral("Export My Data"), suggested,
                   QStringLiteral("ZIP archives (*.zip)"), QStringLiteral("zip")});
    if (target.isEmpty())
        return;
    if (auto s = mydataexport::write(m_context.database(), user, target); !s) {
        m_context.messages().inform(s.error(), MessageIcon::Exclamation);
        return;
    }
    m_context.messages().inform(
        QStringLiteral("Your records have been saved to \"%1\". The file holds health data, so "
                       "only you can open it on this computer; keep it as safe as your other "
                       "private papers.")
            .arg(native(target)),
        MessageIcon::Information);
}
