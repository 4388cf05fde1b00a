#include "platform/system/StartupReport.h"

#include <QDateTime>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

#if defined(Q_OS_LINUX)
#include <unistd.h>
#endif

void StartupReport::installIfRequested(QQmlApplicationEngine *engine)
{
    if (qEnvironmentVariableIntValue("QURAN_REPORT_STARTUP") != 1 || !engine || engine->rootObjects().isEmpty())
        return;
    auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().constFirst());
    if (!window)
        return;
    // Direct: frameSwapped comes from the render thread, and the time is taken there.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::printf("startup: first frame %lld ms after process start (epoch %lld ms)\n",
                        static_cast<long long>(msSinceProcessStart()),
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

qint64 StartupReport::msSinceProcessStart()
{
#if defined(Q_OS_LINUX)
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the
    // command name (field 2) may hold spaces, so count from its closing parenthesis.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const qint64 startTicks = fields.at(19).toLongLong(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now {};
    if (!ok || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 nowMs = static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / ticksPerSecond;
#else
    return -1;
#endif
}
