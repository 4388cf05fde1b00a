#include "platform/system/FileLogMessageHandler.h"

#include "platform/system/FileLogger.h"

#include <QMessageLogContext>
#include <QMutex>
#include <QWaitCondition>

#include <cstdio>

namespace {
// The process-wide part Qt asks for: the handler is a plain function.
struct Target {
    QMutex mutex;
    QWaitCondition idle;
    FileLogger *log = nullptr;
    QtMessageHandler previous = nullptr;
    // Messages being written now; the log stays until they are done.
    int writing = 0;
};

Target &target()
{
    static Target instance;
    return instance;
}

const char *typeName(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    case QtInfoMsg:
        return "info";
    case QtDebugMsg:
        return "debug";
    }
    return "message";
}

bool belongsInFile(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}
} // namespace

FileLogMessageHandler::FileLogMessageHandler(FileLogger &log)
{
    Target &t = target();
    const QMutexLocker lock(&t.mutex);
    Q_ASSERT_X(!t.log, "FileLogMessageHandler", "one at a time: Qt has one message handler");
    t.log = &log;
    t.previous = qInstallMessageHandler(&FileLogMessageHandler::handle);
}

FileLogMessageHandler::~FileLogMessageHandler()
{
    Target &t = target();
    QMutexLocker lock(&t.mutex);
    t.log = nullptr;
    while (t.writing > 0)
        t.idle.wait(&t.mutex);
    qInstallMessageHandler(t.previous);
    t.previous = nullptr;
}

QString FileLogMessageHandler::lineFor(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = context.category ? context.category : "default";
    return QStringLiteral("[%1] %2: %3").arg(QLatin1String(typeName(type)), QLatin1String(category), message);
}

void FileLogMessageHandler::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Target &t = target();
    FileLogger *log = nullptr;
    QtMessageHandler previous = nullptr;
    {
        const QMutexLocker lock(&t.mutex);
        previous = t.previous;
        if (belongsInFile(type) && t.log) {
            log = t.log;
            ++t.writing;
        }
    }
    if (log) {
        // The log serialises its writers; no lock of ours is held meanwhile. A message
        // raised inside it (it cannot make its file) does not come back here: Qt sends
        // what a handler logs straight to stderr.
        log->println(lineFor(type, context, message));
        const QMutexLocker lock(&t.mutex);
        if (--t.writing == 0)
            t.idle.wakeAll();
    }
    if (previous) {
        previous(type, context, message);
    } else {
        const QString line = qFormatLogMessage(type, context, message);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
}
