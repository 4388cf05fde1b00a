#pragma once

#include "model/QuranScript.h"

#include <QList>
#include <QString>

// The Arabic typefaces. A member's stored name is both the preference value and the
// font family name the text is drawn with.
enum class ArabicFont { meQuran, amiri, hafs, noorehira, noorehuda, noorehidayat, kitab };

// Every member, in the order the settings screen numbers them.
[[nodiscard]] const QList<ArabicFont> &allArabicFonts();

[[nodiscard]] QString arabicFontStoredName(ArabicFont font);

// Exact, case-sensitive match of a stored name; any other text gives hafs, so an old or
// hand-edited preference still draws the Quran in a font that has every glyph.
[[nodiscard]] ArabicFont getArabicFont(const QString &name);

// The fonts the Quran text may use in a script. Kitab is for Arabic inside translations only.
[[nodiscard]] const QList<ArabicFont> &arabicFontsForScript(QuranScript script);

[[nodiscard]] bool arabicFontBelongsToScript(ArabicFont font, QuranScript script);

// The name shown to the reader in the settings and the font sheet.
[[nodiscard]] QString arabicFontDisplayName(ArabicFont font);
