#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <QFuture>

#include <functional>
#include <stdexcept>

// Runs the event loop until done() holds or timeoutMs passes; returns done() then.
// Reads on the database worker answer through the event loop, so tests wait with this.
inline bool waitFor(const std::function<bool()> &done, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The result of a future that answers through the event loop. A future that has not
// finished by the timeout throws, which fails the test instead of hanging it.
template<class T> T await(QFuture<T> future, int timeoutMs = 20000)
{
    if (!waitFor([&] { return future.isFinished(); }, timeoutMs))
        throw std::runtime_error("the future did not finish in time");
    return future.result();
}
