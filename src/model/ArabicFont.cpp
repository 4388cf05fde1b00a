/*
 * Answers lookups about the Arabic fonts from one table, kFonts, which ties each font to its
 * stored and displayed names. Going from font to names runs through namesOf(), going from text to
 * font through getArabicFont(), and both fall back to hafs. The fonts of each script are listed
 * separately in arabicFontsForScript(), so a new font for the Quran text needs an entry in both
 * places.
 */
#include "model/ArabicFont.h"

#include <array>

namespace {

struct FontNames {
    ArabicFont font;
    const char *stored;
    const char *display;
};

// Every member in the order the settings screen numbers them, with its stored name
// (the preference value and font family) and the name the reader sees.
constexpr std::array<FontNames, 7> kFonts {{
    {ArabicFont::meQuran, "MeQuran", "Me-Quran"},
    {ArabicFont::amiri, "Amiri", "Amiri"},
    {ArabicFont::hafs, "HAFS", "KFGQPC Hafs"},
    {ArabicFont::noorehira, "Noorehira", "Noorehira"},
    {ArabicFont::noorehuda, "Noorehuda", "Noorehuda"},
    {ArabicFont::noorehidayat, "NooreHidayat", "NooreHidayat"},
    {ArabicFont::kitab, "Kitab", "Kitab"},
}};
// namesOf() uses index 2 as its fallback; this stops the build if a reordered table puts another
// font there.
static_assert(kFonts[2].font == ArabicFont::hafs);

const FontNames &namesOf(ArabicFont font)
{
    for (const FontNames &names : kFonts) {
        if (names.font == font)
            return names;
    }
    return kFonts[2]; // hafs
}

} // namespace

const QList<ArabicFont> &allArabicFonts()
{
    // Filled from the table on the first call and kept until the program ends, so callers may hold
    // on to the reference.
    static const QList<ArabicFont> fonts = [] {
        QList<ArabicFont> out;
        for (const FontNames &names : kFonts)
            out.append(names.font);
        return out;
    }();
    return fonts;
}

QString arabicFontStoredName(ArabicFont font)
{
    return QLatin1String(namesOf(font).stored);
}

ArabicFont getArabicFont(const QString &name)
{
    for (const FontNames &names : kFonts) {
        if (name == QLatin1String(names.stored))
            return names.font;
    }
    return ArabicFont::hafs;
}

const QList<ArabicFont> &arabicFontsForScript(QuranScript script)
{
    static const QList<ArabicFont> uthmani = {ArabicFont::meQuran, ArabicFont::amiri, ArabicFont::hafs};
    static const QList<ArabicFont> indopak = {ArabicFont::noorehira, ArabicFont::noorehuda, ArabicFont::noorehidayat};
    // Every script other than indopak gets the uthmani list.
    return script == QuranScript::indopak ? indopak : uthmani;
}

bool arabicFontBelongsToScript(ArabicFont font, QuranScript script)
{
    // Kitab is in neither list, so it gives false for every script.
    return arabicFontsForScript(script).contains(font);
}

QString arabicFontDisplayName(ArabicFont font)
{
    return QLatin1String(namesOf(font).display);
}
