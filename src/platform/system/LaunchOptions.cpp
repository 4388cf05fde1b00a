#include "platform/system/LaunchOptions.h"

#include <QJSEngine>
#include <QQmlEngine>

LaunchOptions::LaunchOptions(const LaunchRequest &request, QObject *parent)
    : QObject(parent)
    , m_request(request)
{ }

LaunchOptions *LaunchOptions::create(QQmlEngine *engine, QJSEngine *)
{
    if (!qmlInstance()) {
        // Views loaded without the app's start-up (view tests) open nothing at first.
        return new LaunchOptions(LaunchRequest(), engine);
    }
    return qmlInstance();
}

void LaunchOptions::open(const LaunchRequest &request)
{
    m_request = request;
    Q_EMIT openRequested();
}
