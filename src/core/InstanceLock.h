#pragma once

#include <QLockFile>
#include <QString>

// One running Nutrova per data file: a lock file beside the database (or, when
// that folder cannot be written, in the per-user folder, named after the
// database's path). A lock left behind by a crashed run is taken over.
class InstanceLock final {
public:
    enum class Outcome {
        Taken,         // nobody held it
        TakenOver,     // a crashed run left it behind: the file was not closed cleanly
        HeldElsewhere, // another running Nutrova holds it
        Unavailable    // the lock file cannot be made: the run goes on unguarded
    };

    // The lock file for a database: "<database>.lock" when its folder can be
    // written, else a file in the fallback folder named after the path.
    static QString lockPathFor(const QString& databasePath, const QString& fallbackFolder);

    explicit InstanceLock(const QString& lockPath);
    ~InstanceLock() = default;
    Q_DISABLE_COPY_MOVE(InstanceLock)

    Outcome take();
    const QString& path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
};
