/*
 * Lays out one sura by moving a single millisecond cursor forward. Each word adds a tone and a
 * word span from the same cursor position, so sound and timings cannot drift apart.
 */
#include "SuraTimeline.h"

#include <algorithm>
#include <cmath>

namespace {
// The double beep: after a little silence, which the MP3 encoder's delay eats into.
constexpr int kSignatureStart = 200;
constexpr int kSignatureBeep = 100;
constexpr int kSignatureGap = 80;
} // namespace

// Each duration is rounded by itself: a factor of 1.5 turns toneBase 90 into 135 and tonePerLetter
// 25 into 38.
SuraTimeline::Tempo SuraTimeline::Tempo::slower(double factor) const
{
    const auto scale = [factor](int ms) { return int(std::lround(ms * factor)); };
    return {scale(leadIn), scale(toneBase), scale(tonePerLetter), scale(toneMax), scale(wordGap), scale(verseGap)};
}

// At normal speed 4 letters give 90 + 100 = 190 ms; from 11 letters on the cap of 350 applies.
int SuraTimeline::Tempo::toneLength(int letters) const
{
    return std::min(toneBase + tonePerLetter * letters, toneMax);
}

SuraTimeline::SuraTimeline(int sura, const std::vector<VerseWords> &verses, const Tempo &tempo)
    : m_sura(sura)
{
    int at = 0;
    if (sura == 1) {
        at = kSignatureStart;
        // The beeps take 200 to 300 and 380 to 480. Taking back the last gap leaves the cursor at
        // 480, so a 500 ms lead-in starts verse 1 at 980.
        for (int beep = 0; beep < 2; ++beep) {
            m_tones.push_back({at, kSignatureBeep, kSignatureHz});
            at += kSignatureBeep + kSignatureGap;
        }
        at -= kSignatureGap;
    }
    at += tempo.leadIn;
    for (size_t v = 0; v < verses.size(); ++v) {
        if (v > 0)
            at += tempo.verseGap;
        VerseTiming verse {verses[v].ayah, at, {}};
        const std::vector<int> &letters = verses[v].letters;
        for (size_t w = 0; w < letters.size(); ++w) {
            if (w > 0)
                at += tempo.wordGap;
            const int length = tempo.toneLength(letters[w]);
            // Word n counts from 1, so the first word of a verse has the odd pitch.
            m_tones.push_back({at, length, w % 2 == 0 ? kOddWordHz : kEvenWordHz});
            verse.words.push_back({at, at + length});
            at += length;
        }
        m_verses.push_back(std::move(verse));
    }
    m_end = at;
}
