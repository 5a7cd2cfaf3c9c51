/*
 * Picks where the lock file for a database goes and takes a QLockFile on it without waiting.
 * lockPathFor tests the database's folder by creating a temporary file there. take reports one of
 * four outcomes: the lock was free, it was left behind, another process holds it, or it could not
 * be made.
 */
#include "core/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

QString InstanceLock::lockPathFor(const QString& databasePath, const QString& fallbackFolder)
{
    const QFileInfo info(databasePath);
    // The probe file is removed when it goes out of scope, so a successful test leaves nothing in
    // the folder.
    QTemporaryFile probe(QDir(info.path()).filePath(QStringLiteral(".nutrova-probe-XXXXXX")));
    if (probe.open())
        return databasePath + QStringLiteral(".lock");
    // The fallback name is the first 16 hex digits of the SHA-1 of the absolute path, so databases
    // at different paths get different lock files in the shared folder.
    const QByteArray key =
        QCryptographicHash::hash(info.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    QDir().mkpath(fallbackFolder);
    return QDir(fallbackFolder)
        .filePath(QStringLiteral("Nutrova-%1.lock").arg(QString::fromLatin1(key)));
}

InstanceLock::InstanceLock(const QString& lockPath) : m_path(lockPath), m_lock(lockPath)
{
    // A running Nutrova holds its lock for days; only a dead process's lock is
    // stale.
    m_lock.setStaleLockTime(0);
}

InstanceLock::Outcome InstanceLock::take()
{
    // Checked before tryLock, which creates the file. A file that was already there and still gets
    // taken was left by a run whose process is gone.
    const bool leftBehind = QFileInfo::exists(m_path);
    if (m_lock.tryLock(0))
        return leftBehind ? Outcome::TakenOver : Outcome::Taken;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                        : Outcome::Unavailable;
}
