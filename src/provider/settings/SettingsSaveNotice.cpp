/*
 * Keeps the first reported failure as a notice until the view has shown it; m_reported stays set
 * when noticeShown() clears the words, so a later report() changes nothing.
 */
#include "provider/settings/SettingsSaveNotice.h"

#include "platform/l10n/InterfaceText.h"

#include <QJSEngine>

SettingsSaveNotice::SettingsSaveNotice(QObject *parent)
    : QObject(parent)
{ }

SettingsSaveNotice::~SettingsSaveNotice() = default;

void SettingsSaveNotice::report(const QString &reason)
{
    if (m_reported)
        return;
    m_reported = true;
    m_notice = InterfaceText::get("error_settings_not_saved", {{QLatin1String("reason"), reason}});
    Q_EMIT noticeChanged();
}

void SettingsSaveNotice::noticeShown()
{
    if (m_notice.isEmpty())
        return;
    m_notice.clear();
    Q_EMIT noticeChanged();
}
