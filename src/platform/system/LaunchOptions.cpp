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
        // Views loaded without the app's start-up (view tests) open nothing.
        return new LaunchOptions(LaunchRequest(), engine);
    }
    return qmlInstance();
}
