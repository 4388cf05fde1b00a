#include "platform/l10n/InterfaceText.h"

#include <QCoreApplication>

QString InterfaceText::get(const char *key, std::initializer_list<std::pair<QString, QString>> values)
{
    QString text = QCoreApplication::translate("InterfaceText", key);
    for (const auto &[name, value] : values)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return text;
}
