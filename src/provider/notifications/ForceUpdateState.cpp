#include "provider/notifications/ForceUpdateState.h"

#include "platform/system/Deployment.h"
#include "platform/system/LogCategories.h"
#include "util/analytics/LunchURL.h"

ForceUpdateState::ForceUpdateState(QObject *parent)
    : QObject(parent)
{ }

ForceUpdateState::ForceUpdateState(const QString &downloadPage, QObject *parent)
    : QObject(parent)
    , m_downloadPage(downloadPage)
    , m_fromSettings(false)
{ }

void ForceUpdateState::setUrlOpener(UrlOpener *opener)
{
    if (m_urlOpener == opener)
        return;
    m_urlOpener = opener;
    Q_EMIT urlOpenerChanged();
}

QString ForceUpdateState::downloadPage() const
{
    // The settings of the engine that made this object, known once QML has set it up.
    return m_fromSettings ? Deployment::settingsFor(this).appPageUrl : m_downloadPage;
}

bool ForceUpdateState::openDownloadPage() const
{
    const QString address = downloadPage();
    if (!m_urlOpener) {
        qCWarning(lcApp).noquote() << QStringLiteral("Could not launch ") + address;
        return false;
    }
    return !LunchURL::urlLaunch(*m_urlOpener, address);
}
