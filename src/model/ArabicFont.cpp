#include "ArabicFont.h"

const QList<ArabicFont> &allArabicFonts()
{
    static const QList<ArabicFont> fonts = {
        ArabicFont::meQuran,   ArabicFont::amiri,        ArabicFont::hafs,  ArabicFont::noorehira,
        ArabicFont::noorehuda, ArabicFont::noorehidayat, ArabicFont::kitab,
    };
    return fonts;
}

QString arabicFontStoredName(ArabicFont font)
{
    switch (font) {
    case ArabicFont::meQuran:
        return QStringLiteral("MeQuran");
    case ArabicFont::amiri:
        return QStringLiteral("Amiri");
    case ArabicFont::hafs:
        return QStringLiteral("HAFS");
    case ArabicFont::noorehira:
        return QStringLiteral("Noorehira");
    case ArabicFont::noorehuda:
        return QStringLiteral("Noorehuda");
    case ArabicFont::noorehidayat:
        return QStringLiteral("NooreHidayat");
    case ArabicFont::kitab:
        return QStringLiteral("Kitab");
    }
    return QStringLiteral("HAFS");
}

ArabicFont getArabicFont(const QString &name)
{
    for (const ArabicFont font : allArabicFonts()) {
        if (arabicFontStoredName(font) == name)
            return font;
    }
    return ArabicFont::hafs;
}

const QList<ArabicFont> &arabicFontsForScript(QuranScript script)
{
    static const QList<ArabicFont> uthmani = {ArabicFont::meQuran, ArabicFont::amiri, ArabicFont::hafs};
    static const QList<ArabicFont> indopak = {ArabicFont::noorehira, ArabicFont::noorehuda, ArabicFont::noorehidayat};
    return script == QuranScript::indopak ? indopak : uthmani;
}

bool arabicFontBelongsToScript(ArabicFont font, QuranScript script)
{
    return arabicFontsForScript(script).contains(font);
}

QString arabicFontDisplayName(ArabicFont font)
{
    switch (font) {
    case ArabicFont::meQuran:
        return QStringLiteral("Me-Quran");
    case ArabicFont::amiri:
        return QStringLiteral("Amiri");
    case ArabicFont::hafs:
        return QStringLiteral("KFGQPC Hafs");
    case ArabicFont::noorehira:
        return QStringLiteral("Noorehira");
    case ArabicFont::noorehuda:
        return QStringLiteral("Noorehuda");
    case ArabicFont::noorehidayat:
        return QStringLiteral("NooreHidayat");
    case ArabicFont::kitab:
        return QStringLiteral("Kitab");
    }
    return QStringLiteral("KFGQPC Hafs");
}
