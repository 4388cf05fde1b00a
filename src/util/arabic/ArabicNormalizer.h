#pragma once

#include <QString>
#include <QStringView>

// Turns Uthmani Quran text into the plain spelling a reader types, so that a typed
// query such as "الرحمن" or "العالمين" matches the verse word by word in a full-text
// table. Queries should go through the same function before they are matched.
//
// fold() goes one step further for matching: people type أ or ا, ة or ه, ى or ي as
// they please, so both the stored search column and every query are folded to one
// letter of each group before they are compared.
//
// What normalize() does, in order (docs/content.md explains each choice):
//  - hamza written on a kashida (ـٔ) takes the seat modern spelling gives it: ئ after
//    or with kasra, ؤ with damma, أ with fatha (a word-initial hamza after a one-letter
//    proclitic such as بِـَٔايَٰتِ is treated as initial: أ); a small yeh on a kashida
//    (ـۧ) is a yeh;
//  - superscript alef: on alef maksura at a word's end it is dropped (عَلَىٰ → على),
//    elsewhere on alef maksura and on waw it replaces that letter (ءَاتَىٰهُمۡ → آتاهم,
//    ٱلصَّلَوٰةَ → الصلاة, ٱلرِّبَوٰاْ → الربا), in the few words modern spelling still writes without alef
//    it is dropped (هذا ذلك لكن أولئك إله الرحمن هؤلاء), and otherwise it is an alef
//    (ٱلۡعَٰلَمِينَ → العالمين);
//  - the vocative يٰ is written apart (يَٰٓأَيُّهَا → يا أيها);
//  - ٱ → ا; hamza followed by alef → آ (ءَامَنُواْ → آمنوا, ٱلۡقُرۡءَانُ → القرآن);
//  - harakat and Quranic marks (U+064B–U+065F, U+06D6–U+06ED), tatweel and
//    zero-width or thin spaces are removed; other hamza forms stay as written;
//  - words are separated by single spaces; marks that stood alone vanish.
class ArabicNormalizer
{
public:
    [[nodiscard]] static QString normalize(QStringView text);
    // normalize(), then أ إ آ → ا, ؤ → و, ئ ى → ي, ة → ه, and the Persian and Urdu
    // keyboard forms ی ک ھ ہ ە → ي ك ه ه ه. Text that is not Arabic passes unchanged.
    [[nodiscard]] static QString fold(QStringView text);
};
