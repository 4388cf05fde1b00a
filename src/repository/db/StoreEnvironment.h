#pragma once

#include "repository/db/StoreConnections.h"

#include <QDir>
#include <QString>

#include <memory>

class FileLogger;

// What a store needs from the run it belongs to: where the databases are kept, where
// the shipped copies come from, the key every open runs, and the file log that records
// which SQLite serves them. The composition root makes one; a test makes its own with
// temporary directories.
struct StoreEnvironment {
    // The stores' files (copies of the shipped databases, downloaded works).
    QString databasesDir;
    // Kept copies of the lists that go with the stores (the translation catalogue).
    QString filesDir;
    // The shipped assets the databases are copied from; never written.
    QString assetsDir;
    // Run as "PRAGMA key" on every open; empty runs none.
    QString databaseKey;
    // Not owned; null writes no file log. Lines come from the database thread.
    FileLogger *fileLog = nullptr;
    // Shared by every copy of the environment: which stores hold a connection to which
    // file, so that a repair can close them all (see StoreConnections).
    std::shared_ptr<StoreConnections> connections = std::make_shared<StoreConnections>();

    [[nodiscard]] QString assetPath(const QString &relative) const { return QDir(assetsDir).filePath(relative); }
};
