#pragma once

#include <QString>

class FileLogger;

// Records in the file log where the SQLite library that serves our databases comes from.
// SQLite is linked like any other library on every system (on Windows the sqlite3.dll that
// is deployed beside the executable), so nothing is loaded by hand; what a support request
// needs is the file and the version that were actually used, and that is written before
// every open of a store.
class DBLoadWindows
{
public:
    // Writes to log (not owned); a null log writes nothing.
    explicit DBLoadWindows(FileLogger *log);

    // The file of the SQLite library in use (the executable itself when SQLite is linked
    // statically). Writes "Injecting " + that path to the file log.
    [[nodiscard]] QString getDynamicLibPath() const;

    // Called before every open: logs the path as above and "loading sqlite " + the version.
    void prepareLibrary() const;

    // Appends a line to the file log; callable from any thread.
    void fileLog(const QString &message) const;

private:
    FileLogger *m_log;
};
