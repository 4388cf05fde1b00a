/*
 * Offers the language codes, taken from Localization, and a fixed list of display names to go with
 * them.
 */
#include "platform/l10n/TranslationUtils.h"

#include "platform/l10n/Localization.h"

const QStringList &TranslationUtils::supportedLocales()
{
    return Localization::supportedLanguages();
}

// The names carry no codes and are matched by position: index 3 is "Bahasa Melayu (Malaysian)"
// here and "ms" in supportedLocales(). Both lists must keep the same length and order, or a
// language would appear under another's name; nothing in the code checks this.
const QStringList &TranslationUtils::localeNames()
{
    static const QStringList names = {
        QStringLiteral("العربية (Arabic)"),
        QStringLiteral("English"),
        QStringLiteral("Bahasa Indonesia (Indonesian)"),
        QStringLiteral("Bahasa Melayu (Malaysian)"),
        QStringLiteral("Bangla (বাংলা)"),
        QStringLiteral("Deutsch (German)"),
        QStringLiteral("Français (French)"),
        QStringLiteral("Italiano (Italian)"),
        QStringLiteral("Русский (Russian)"),
        QStringLiteral("Español (Spanish)"),
        QStringLiteral("Türkçe (Turkish)"),
        QStringLiteral("اُردُو (Urdu)"),
        QStringLiteral("(Uzbek) o‘zbekcha"),
        QStringLiteral("中文 (Chinese Simplified)"),
        QStringLiteral("Filipino (Tagalog)"),
        QStringLiteral("Português (Portuguese)"),
        QStringLiteral("bosanski (Bosnian)"),
        QStringLiteral("Hrvatski (Croatian)"),
        QStringLiteral("Српски (Serbian)"),
        QStringLiteral("Persian (فارسی)"),
        QStringLiteral("Thai (ภาษาไทย)"),
        QStringLiteral("Albanian (shqip)"),
    };
    return names;
}
