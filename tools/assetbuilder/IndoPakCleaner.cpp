/*
 * Rewrites a verse in two passes. The first goes through the characters and replaces, drops or
 * keeps them; the second splits the result at spaces and joins stray marks to the word before. The
 * second depends on the first, because a pause mark is recognised only once its em dash is gone.
 */
#include "IndoPakCleaner.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr char16_t kArabicIndicOne = 0x0661;
constexpr char16_t kAlefGlyphTail = 0xF61F;
constexpr char16_t kVerseEndCarrier = 0x06DF;
constexpr char16_t kEmDash = 0x2014;

// Private characters that, compared with the Uthmani text of the same verses, also
// carry letters and not only marks (for example U+F664 ends وَالْاُنْثٰی).
constexpr std::array<char16_t, 11> kLetterGlyphs
    = {0xF653, 0xF655, 0xF656, 0xF657, 0xF65F, 0xF664, 0xF665, 0xF667, 0xF668, 0xF669, 0xF66C};

bool isPresentationForm(char16_t c)
{
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool isMarksOnly(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isMark(); });
}

} // namespace

IndoPakCleaner::Result IndoPakCleaner::clean(QStringView text)
{
    Result result;
    QString chars;
    chars.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Tested before the private-use branch, which would drop the tail alone and leave the
        // digit standing in the text.
        if (c == kArabicIndicOne && i + 1 < text.size() && text[i + 1].unicode() == kAlefGlyphTail) {
            chars += u'ا';
            ++i;
        } else if (isPrivateUse(c)) {
            if (std::find(kLetterGlyphs.begin(), kLetterGlyphs.end(), c) != kLetterGlyphs.end())
                result.lostLetters = true;
        } else if (c == kVerseEndCarrier || c == kEmDash) {
            continue;
        } else if (isPresentationForm(c)) {
            // One ligature can become several letters: U+FEFB gives lam and alef. A form without a
            // decomposition is kept.
            const QString plain = QChar(c).decomposition();
            chars += plain.isEmpty() ? QString(QChar(c)) : plain;
        } else {
            chars += QChar(c);
        }
    }

    QStringList words;
    for (QStringView word : QStringView(chars).split(u' ', Qt::SkipEmptyParts)) {
        // A mark at the very start has no word to join and stays separate.
        if (!words.isEmpty() && isMarksOnly(word))
            words.last() += word;
        else
            words.append(word.toString());
    }
    result.text = words.join(u' ');
    return result;
}
