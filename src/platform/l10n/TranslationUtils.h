#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface languages with their display names, and the number format of the
// current language (localised digits).
class TranslationUtils
{
public:
    [[nodiscard]] static const QStringList &supportedLocales();
    [[nodiscard]] static const QStringList &localeNames();
    [[nodiscard]] static QString currentLocale();
    static void updateLanguage(const QString &code);
    [[nodiscard]] static bool isRTL();
    // n in the current language's digits, without grouping (pattern "0").
    [[nodiscard]] static QString formatNumber(qint64 n);
};
