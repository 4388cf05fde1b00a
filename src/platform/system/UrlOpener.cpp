/*
 * Hands a URL to the handler given at construction if there is one, otherwise to the desktop, and
 * returns its success flag.
 */
#include "platform/system/UrlOpener.h"

#include <QDesktopServices>

UrlOpener::UrlOpener(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{ }

bool UrlOpener::canOpen(const QUrl &url)
{
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

bool UrlOpener::open(const QUrl &url) const
{
    if (m_handler)
        return m_handler(url);
    return QDesktopServices::openUrl(url);
}
