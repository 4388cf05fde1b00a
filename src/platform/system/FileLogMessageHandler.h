#pragma once

#include <QString>
#include <QtGlobal>

class FileLogger;
class QMessageLogContext;

// Copies the warnings, criticals and fatal messages of the whole process into the run's
// FileLogger while it lives, so a user's log.txt holds what went wrong and not only the
// steps of the stores; informational and debug messages stay out of the file. Every
// message still goes on to the handler that was installed before (stderr by default).
//
// Qt keeps one message handler per process, so main makes one of these, after the log and
// before anything that logs from another thread, and it restores the previous handler when
// it goes. Messages arrive from any thread (the database worker's among them); the
// destructor waits for those being written.
class FileLogMessageHandler
{
public:
    explicit FileLogMessageHandler(FileLogger &log);
    ~FileLogMessageHandler();

    FileLogMessageHandler(const FileLogMessageHandler &) = delete;
    FileLogMessageHandler &operator=(const FileLogMessageHandler &) = delete;

    // The line a message becomes in the file: "[warning] quran.prefs: Cannot write ...".
    [[nodiscard]] static QString lineFor(QtMsgType type, const QMessageLogContext &context, const QString &message);

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
};
