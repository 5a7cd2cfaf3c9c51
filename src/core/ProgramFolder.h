#pragma once

#include <QLoggingCategory>
#include <QString>

// Where Nutrova finds its files. The program folder is the executable's folder.
// A copy run from its build tree or from an unpacked folder keeps everything
// there: help/, flash/ and the database. An installed copy (bin/nutrova with no
// help/ beside it, and share/nutrova/help/ under the same prefix) reads its
// pages from ../share/nutrova/ and keeps its database in the per-user data
// folder, so it never writes under the install prefix.
namespace programfolder {

// True for the installed layout described above.
bool isInstalled(const QString& executableFolder);

// The folder holding the help pages: <program folder>/help, or
// <prefix>/share/nutrova/help for an installed copy.
QString helpFolder(const QString& executableFolder);

// The help viewer's table of contents: index.html in the help folder.
QString helpContentsPage(const QString& executableFolder);

// The "flash" folder with the yoga pages: <program folder>/flash, or
// <prefix>/share/nutrova/flash for an installed copy.
QString flashFolder(const QString& executableFolder);

// The folder of the database file and why it was chosen: the executable's
// folder when the copy is not installed and that folder holds a database
// (writable or not) or can be written; the per-user data folder otherwise
// (created when missing).
struct DataFolderChoice {
    QString folder;
    QString reason;
};
DataFolderChoice chooseDataFolder(const QString& executableFolder);
QString dataFolder(const QString& executableFolder);

} // namespace programfolder

// "nutrova.folders": at start-up the program names, at info level, the folders it
// uses; off unless QT_LOGGING_RULES turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcFolders)
