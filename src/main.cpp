/*
 * Starts the program: sets the application identity and style, opens the log, chooses the data
 * folder and logs where the program, help page and flash folder were found. It then opens the data
 * through DataOpening with two callbacks bound to the system clock, one offering a backup of a
 * damaged file and one backing up before a schema upgrade. When the data cannot be opened it exits
 * with status 1 before any window appears; otherwise it builds the shared context, registers the
 * windows and runs the event loop.
 */
#include "WindowCatalog.h"
#include "app/AppContext.h"
#include "app/AppStyle.h"
#include "app/Forms.h"
#include "app/QtMessages.h"
#include "app/Startup.h"
#include "backup/AutomaticBackups.h"
#include "backup/DamagedFileOffer.h"
#include "core/AppLog.h"
#include "core/Clock.h"
#include "core/ProgramFolder.h"
#include "core/Session.h"
#include "data/DataOpening.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppStyle::install();
    QApplication::setApplicationName(QStringLiteral("Nutrova"));
    QApplication::setOrganizationName(QStringLiteral("Nutrova"));
    QApplication::setApplicationVersion(QStringLiteral("1.6.0"));
    // Ties the windows to the launcher entry (Wayland app id, desktop shells).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.nutrova.Nutrova"));
    // The event loop ends, and main returns, when the last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(true);

    QtMessages messages;
    const QString stateFolder = applog::defaultFolder();
    applog::open(stateFolder);
    const QString programFolder = QApplication::applicationDirPath();
    // The reason for the chosen folder is logged next to it.
    const auto choice = programfolder::chooseDataFolder(programFolder);
    const QString dataFolder = choice.folder;
    applog::note(
        QStringLiteral("Nutrova %1 starts from %2; data folder %3: %4")
            .arg(QApplication::applicationVersion(), programFolder, dataFolder, choice.reason));
    qCInfo(lcFolders).noquote() << "program folder:" << programFolder;
    qCInfo(lcFolders).noquote() << "data folder:" << dataFolder;
    const QString helpPage = programfolder::helpContentsPage(programFolder);
    qCInfo(lcFolders).noquote() << "help contents:" << helpPage
                                << (QFileInfo(helpPage).isFile() ? "(found)" : "(missing)");
    const QString flash = programfolder::flashFolder(programFolder);
    qCInfo(lcFolders).noquote() << "flash folder:" << flash
                                << (QFileInfo(flash).isDir() ? "(found)" : "(missing)");
    SystemClock clock;
    DataOpening::Request request;
    request.dataFolder = dataFolder;
    request.stateFolder = stateFolder;
    request.today = clock.today();
    // Both callbacks capture the clock by reference; it is a local of main and lives until exec
    // returns.
    request.offerBackup = [&clock](const QString& path, Messages& asked) {
        return damagedfile::offerBackup(path, asked, clock.now());
    };
    request.beforeUpgrade = [&clock](Database& database, int fromVersion) {
        // A failure is logged; the day's copy after the open tries again and tells it.
        static_cast<void>(
            AutomaticBackups(database.filePath())
                .makeBeforeChange(
                    database, clock.today(),
                    QStringLiteral("before the upgrade of schema %1").arg(fromVersion)));
    };
    // Opening may run the upgrade and damaged-file callbacks above and uses messages to ask the
    // user.
    const auto data = DataOpening::open(request, messages);
    if (!data)
        return 1;

    // The context keeps references to the database, messages, clock and session, all locals that
    // outlive the event loop.
    Session session;
    AppContext context(*data->database, messages, clock, session, programFolder);
    registerAllWindows(context.forms());
    startNutrova(context);
    return QApplication::exec();
}
