#pragma once

#include <QtGlobal>

// The mushaf script the reader shows; the numbers are what the preference store keeps.
enum class QuranScript { uthmani = 0, indopak = 1 };

// Only the exact stored value 1 selects IndoPak: a missing, older or foreign value
// must never leave the reader without a script. Taking the full stored width keeps a
// value such as 2^32 + 1 from passing for 1.
[[nodiscard]] constexpr QuranScript quranScriptFromStored(qint64 stored)
{
    return stored == 1 ? QuranScript::indopak : QuranScript::uthmani;
}
