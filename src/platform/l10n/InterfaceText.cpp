/*
 * Both overloads translate first and fill afterwards, so placeholders are found in the translated
 * text; ArbTranslator ignores the context and goes by the key alone.
 */
#include "platform/l10n/InterfaceText.h"

#include "platform/l10n/Localization.h"

#include <QCoreApplication>

QString InterfaceText::get(const char *key, std::initializer_list<std::pair<QLatin1String, QString>> values)
{
    return Localization::fill(QCoreApplication::translate("InterfaceText", key), values);
}

QString InterfaceText::get(const char *key, const QList<std::pair<QLatin1String, QString>> &values)
{
    return Localization::fill(QCoreApplication::translate("InterfaceText", key), values);
}
