/*
 * Writes a copy of the live database to a target path in stages: the folder is checked, SQLite
 * copies into a .partial file beside the target, the copy is optionally inspected for an integrity
 * result of "ok", and only then is it renamed onto the target. Each failure logs its technical
 * reason under lcBackup, removes the partial file and returns a sentence for a person.
 */
#include "backup/DatabaseCopy.h"

#include "backup/BackupWords.h"
#include "data/BackupStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

// Messages below warning level are off unless logging rules turn them on.
Q_LOGGING_CATEGORY(lcBackup, "nutrova.backup", QtWarningMsg)

namespace databasecopy {

Status write(Database& database, const QString& target, bool checkIntegrity)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (const QString problem = backupwords::folderProblem(folder); !problem.isEmpty()) {
        qCWarning(lcBackup).noquote() << "cannot write into" << folder;
        return Error{problem};
    }
    // SQLite refuses to copy into an existing file, and a half-written copy
    // must never carry the target's name.
    const QString partial = info.absoluteFilePath() + QStringLiteral(".partial");
    QFile::remove(partial);
    if (auto s = BackupStore(database).copyTo(partial); !s) {
        qCWarning(lcBackup).noquote() << "copy to" << partial << "failed:" << s.error();
        QFile::remove(partial);
        return Error{backupwords::cannotWrite(target, s.error())};
    }
    if (checkIntegrity) {
        const auto facts = BackupStore::inspect(partial);
        if (!facts || facts->integrity != QStringLiteral("ok")) {
            qCWarning(lcBackup).noquote()
                << "copy" << partial
                << "failed its check:" << (facts ? facts->integrity : facts.error());
            QFile::remove(partial);
            return Error{backupwords::cannotWrite(target, QString())};
        }
    }
    std::error_code error;
    // std::filesystem::rename replaces an existing target, which QFile::rename refuses to do; the
    // error_code form reports failure without throwing.
    std::filesystem::rename(partial.toStdString(), info.absoluteFilePath().toStdString(), error);
    if (error) {
        qCWarning(lcBackup).noquote()
            << "rename to" << target << "failed:" << error.message().c_str();
        QFile::remove(partial);
        return Error{backupwords::cannotWrite(target, QString::fromStdString(error.message()))};
    }
    return {};
}

} // namespace databasecopy
