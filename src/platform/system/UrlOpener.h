#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Opens web addresses in the system's browser. A test gives its own opener a handler to
// see what would have been opened.
class UrlOpener : public QObject, public QmlSingleton<UrlOpener>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Handler = std::function<bool(const QUrl &)>;

    // No default arguments: a default constructor would make QML build its own instance
    // instead of asking create() for the root's.
    UrlOpener(Handler handler, QObject *parent);

    // An address with a scheme and a host.
    [[nodiscard]] static bool canOpen(const QUrl &url);
    Q_INVOKABLE bool open(const QUrl &url) const;

private:
    Handler m_handler;
};
