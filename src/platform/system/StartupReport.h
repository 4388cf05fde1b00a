#pragma once

#include <QObject>

class QQmlApplicationEngine;

// Start-up timing for the benchmark harness: with QURAN_REPORT_STARTUP=1 the app prints
// one line when the first frame of its window has been shown,
//
//     startup: first frame 231 ms after process start (epoch 1765771200123 ms)
//
// measured from the kernel's start time of the process (10 ms resolution), and the
// wall-clock time of that moment so a harness can measure from its own spawn.
class StartupReport : public QObject
{
    Q_OBJECT

public:
    // Watches the engine's first window; does nothing unless the variable is set.
    static void installIfRequested(QQmlApplicationEngine *engine);

    // Milliseconds since this process started, or -1 when the system cannot say.
    [[nodiscard]] static qint64 msSinceProcessStart();

private:
    using QObject::QObject;
};
