#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface languages with their display names. The language in force and its
// digits belong to Localization.
class TranslationUtils
{
public:
    [[nodiscard]] static const QStringList &supportedLocales();
    [[nodiscard]] static const QStringList &localeNames();
};
