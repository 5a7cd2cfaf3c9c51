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
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".nutrova-probe-XXXXXX")));
    return probe.open();
}

// <prefix>/share/nutrova for an executable in <prefix>/bin.
QString installedPagesFolder(const QString& executableFolder)
{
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

QString dataFolder(const QString& executableFolder)
{
    if (!isInstalled(executableFolder) && writable(executableFolder))
        return executableFolder;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return perUser;
}

} // namespace programfolder
