#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The one connection to the program folder's "Nutrova.mdb". It creates a missing
// file with the schema and the reference data, migrates an older file forward,
// and refuses, without writing a byte, a file that is not a Nutrova database.
class Database final {
public:
    static QString fileName() { return QStringLiteral("Nutrova.mdb"); }
    // "Nutr" in ASCII: marks a Nutrova file in the SQLite header.
    static constexpr qint32 applicationId = 0x4E757472;
    static constexpr int schemaVersion = 2;

    // How long a statement waits for another program's lock before it is told
    // the database is in use: short, so the window never freezes for long.
    static constexpr int busyTimeoutMs = 250;

    struct Options {
        // Runs SQLite's quick check before anything is written; a damaged file
        // is then refused with its name.
        bool checkIntegrity = false;
    };

    // Opens the folder's database. A file that can be read but not written (or
    // whose folder cannot be written) opens read-only: readOnly() says so and
    // every save is refused by the engine in plain words. Every refusal is a
    // sentence that names the file, and leaves it byte for byte as it was.
    // What start-up needs to know of a refused open beyond its sentence.
    struct OpenFault {
        QString details; // the engine's or the check's own words
        bool damaged = false;
    };

    // A refused open while it is worded (Database.cpp).
    struct Fault;

    static Result<std::unique_ptr<Database>> open(const QString& folder);
    static Result<std::unique_ptr<Database>> open(const QString& folder, const Options& options,
                                                  OpenFault* fault = nullptr);

    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    QSqlDatabase connection() const;
    const QString& filePath() const { return m_filePath; }

    // Runs the work in one transaction: committed when it succeeds, rolled back
    // (and its error handed on) when it fails.
    Status transaction(const std::function<Status()>& work);

    int userVersion() const;

    bool readOnly() const { return m_readOnly; }
    // Why the file opened read-only, as the start-up notice words it ("the file
    // is read-only"); empty for a writable file.
    const QString& readOnlyReason() const { return m_readOnlyReason; }
    // The sentence shown at start for a read-only database; empty otherwise.
    QString readOnlyNotice() const;

private:
    Database(QString connectionName, QString filePath);

    std::optional<Fault> prepare(bool fresh, const Options& options);
    Status migrate(int fromVersion, bool seed);

    QString m_connectionName;
    QString m_filePath;
    bool m_readOnly = false;
    QString m_readOnlyReason;
};
