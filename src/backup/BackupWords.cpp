/*
 * Builds the sentences shown when a backup, restore or export fails, each naming its file with the
 * platform's own path separators. The write message is picked by matching lowercase keywords in
 * the system's or SQLite's error text: a full-disk match wins over a read-only match, and a text
 * matching neither gets the general message. Restore refusals end with the shared nothing-changed
 * sentence.
 */
#include "backup/BackupWords.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Case-insensitive substring test, so "Disk full" and "No space left on device" both match; an
// empty text matches nothing.
bool looksFull(const QString& text)
{
    const QString lower = text.toLower();
    return lower.contains(QStringLiteral("full")) || lower.contains(QStringLiteral("no space"));
}

// Tested only after looksFull, so a text that mentions both a full disk and a permission gets the
// free-space message.
bool looksReadOnly(const QString& text)
{
    const QString lower = text.toLower();
    return lower.contains(QStringLiteral("readonly")) ||
           lower.contains(QStringLiteral("read-only")) ||
           lower.contains(QStringLiteral("permission")) ||
           lower.contains(QStringLiteral("access")) ||
           lower.contains(QStringLiteral("unable to open"));
}

} // namespace

namespace backupwords {

QString nothingChanged()
{
    return QStringLiteral("Your current data has not been changed.");
}

QString cannotWrite(const QString& path, const QString& systemText)
{
    // An empty systemText, as DatabaseCopy passes when a copy fails its check, matches neither
    // test and reaches the general message.
    if (looksFull(systemText))
        return QStringLiteral("There is not enough free space on the disk to write \"%1\". Free "
                              "some space or choose another disk, then try again.")
            .arg(native(path));
    if (looksReadOnly(systemText))
        return QStringLiteral("Nutrova is not allowed to write \"%1\". Choose another folder, "
                              "such as your Documents folder, and try again.")
            .arg(native(path));
    return QStringLiteral("Nutrova could not write \"%1\". Check that the disk is connected "
                          "and has free space, then try again.")
        .arg(native(path));
}

QString folderNotWritable(const QString& folder)
{
    return QStringLiteral("Nutrova is not allowed to write into the folder \"%1\". Choose another "
                          "folder, such as your Documents folder, and try again.")
        .arg(native(folder));
}

QString folderMissing(const QString& folder)
{
    return QStringLiteral("The folder \"%1\" is not there (perhaps its disk was removed). Choose "
                          "another folder and try again.")
        .arg(native(folder));
}

QString folderProblem(const QString& folder)
{
    // A path that does not exist is not a directory either, so a missing folder and a path naming
    // a plain file both give folderMissing; writability is tested only on real folders.
    const QFileInfo info(folder);
    if (!info.isDir())
        return folderMissing(folder);
    if (!info.isWritable())
        return folderNotWritable(folder);
    // Empty means no problem; callers test isEmpty instead of a separate flag.
    return QString();
}

QString cannotMakeFolder(const QString& folder)
{
    return QStringLiteral("Nutrova could not make the backups folder \"%1\".").arg(native(folder));
}

QString notNutrova(const QString& path)
{
    // The two-argument arg fills both placeholders in one pass, so a path that itself contains
    // "%2" is not replaced a second time.
    return QStringLiteral("The file \"%1\" is not a Nutrova backup, so it cannot be restored. %2")
        .arg(native(path), nothingChanged());
}

QString newerVersion(const QString& path)
{
    return QStringLiteral("The backup \"%1\" was made by a newer version of Nutrova, which this "
                          "version cannot read. Restore it with the newer version. %2")
        .arg(native(path), nothingChanged());
}

QString damaged(const QString& path)
{
    return QStringLiteral("The backup \"%1\" is damaged, so it cannot be restored. Choose another "
                          "backup. %2")
        .arg(native(path), nothingChanged());
}

QString cannotRead(const QString& path)
{
    return QStringLiteral("Nutrova cannot read the file \"%1\". Check that it is still there and "
                          "that you may open it. %2")
        .arg(native(path), nothingChanged());
}

QString isTheLiveFile(const QString& path)
{
    return QStringLiteral("\"%1\" is the file Nutrova is using now, not a backup. Choose a backup "
                          "file. %2")
        .arg(native(path), nothingChanged());
}

QString inUse()
{
    return QStringLiteral("Another program is still using Nutrova's data file (perhaps a second "
                          "Nutrova). Close it and try again. %1")
        .arg(nothingChanged());
}

// Unlike the refusals, this one reports that a copy of the current data was kept, so it does not
// end with nothingChanged.
QString restoreFailed(const QString& keptPath)
{
    return QStringLiteral("The backup could not be put in place. Your data is as it was; a copy "
                          "of it is also kept as \"%1\".")
        .arg(native(keptPath));
}

} // namespace backupwords
