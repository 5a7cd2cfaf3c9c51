/*
 * Works out from the executable's folder where the program reads its pages and keeps its database.
 * isInstalled decides the layout, and pagesFolder turns that into the base for the help and flash
 * folders. chooseDataFolder picks the database folder and gives a reason for the start-up log.
 * Whether a folder can be written is tested by creating a temporary file in it, not by reading its
 * permissions.
 */
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

Q_LOGGING_CATEGORY(lcFolders, "nutrova.folders", QtWarningMsg)

namespace programfolder {

namespace {

bool writable(const QString& folder)
{
    // The temporary file is deleted when probe is destroyed, so a passing test leaves nothing
    // behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".nutrova-probe-XXXXXX")));
    return probe.open();
}

// <prefix>/share/nutrova for an executable in <prefix>/bin.
QString installedPagesFolder(const QString& executableFolder)
{
    // cleanPath folds away the "..": /usr/bin gives /usr/share/nutrova.
    return QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral("../share/nutrova")));
}

QString pagesFolder(const QString& executableFolder)
{
    return isInstalled(executableFolder) ? installedPagesFolder(executableFolder)
                                         : QDir::cleanPath(executableFolder);
}

} // namespace

bool isInstalled(const QString& executableFolder)
{
    const QDir folder(executableFolder);
    // A help folder beside the executable wins, so a build tree or unpacked copy counts as not
    // installed even when a share/nutrova/help exists under the same prefix.
    if (QFileInfo(folder.filePath(QStringLiteral("help"))).isDir())
        return false;
    return QFileInfo(QDir(installedPagesFolder(executableFolder)).filePath(QStringLiteral("help")))
        .isDir();
}

QString helpFolder(const QString& executableFolder)
{
    return QDir(pagesFolder(executableFolder)).filePath(QStringLiteral("help"));
}

QString helpContentsPage(const QString& executableFolder)
{
    return QDir(helpFolder(executableFolder)).filePath(QStringLiteral("index.html"));
}

QString flashFolder(const QString& executableFolder)
{
    return QDir(pagesFolder(executableFolder)).filePath(QStringLiteral("flash"));
}

DataFolderChoice chooseDataFolder(const QString& executableFolder)
{
    // An installed copy skips both checks and goes straight to the per-user folder.
    if (!isInstalled(executableFolder)) {
        // A database in the program folder is the person's data, even where it
        // cannot be written: it is opened (read-only if need be), never
        // silently replaced by an empty one elsewhere.
        if (QFileInfo::exists(QDir(executableFolder).filePath(QStringLiteral("Nutrova.mdb"))))
            return {executableFolder, QStringLiteral("the program folder holds the database")};
        if (writable(executableFolder))
            return {executableFolder,
                    QStringLiteral("the program folder holds no database and can be written")};
    }
    // Reached for an installed copy, and for a program folder that holds no database and cannot be
    // written. mkpath creates the per-user folder so the database can be made there.
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    // isInstalled is asked again only to choose the wording of the reason.
    return {perUser, isInstalled(executableFolder)
                         ? QStringLiteral("an installed copy keeps its data per user")
                         : QStringLiteral("the program folder holds no database and cannot be "
                                          "written")};
}

QString dataFolder(const QString& executableFolder)
{
    return chooseDataFolder(executableFolder).folder;
}

} // namespace programfolder
