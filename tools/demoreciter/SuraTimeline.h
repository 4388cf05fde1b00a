#pragma once

#include "VerseWords.h"

#include <vector>

// Where everything in one sura's recording happens, in whole milliseconds, so that the
// samples and the timing database come from the same numbers: a soft tone per word whose
// length follows the word's letters, short silences between words, longer ones between
// verses, and a lead-in before verse 1. Sura 1 opens with a double beep that tells a
// listener this is the demo signal, not a recitation.
class SuraTimeline
{
public:
    // Durations in ms at normal speed; slower() stretches them for a second reciter.
    struct Tempo {
        int leadIn = 500;
        int toneBase = 90;
        int tonePerLetter = 25;
        int toneMax = 350;
        int wordGap = 70;
        int verseGap = 450;

        [[nodiscard]] Tempo slower(double factor) const;
        [[nodiscard]] int toneLength(int letters) const;
    };

    struct Tone {
        int start = 0;
        int length = 0;
        double frequency = 0;
    };

    struct WordSpan {
        int start = 0;
        int end = 0;
    };

    struct VerseTiming {
        int ayah = 0;
        int start = 0;
        std::vector<WordSpan> words;
    };

    static constexpr double kOddWordHz = 523.25;
    static constexpr double kEvenWordHz = 587.33;
    static constexpr double kSignatureHz = 880.0;

    SuraTimeline(int sura, const std::vector<VerseWords> &verses, const Tempo &tempo);

    [[nodiscard]] int sura() const { return m_sura; }
    // Where the recitation begins (ayah 0 of the timings): the start of the file.
    [[nodiscard]] int begin() const { return 0; }
    // The end of the last verse (ayah 999), which is also the end of the recording.
    [[nodiscard]] int end() const { return m_end; }
    [[nodiscard]] const std::vector<VerseTiming> &verses() const { return m_verses; }
    [[nodiscard]] const std::vector<Tone> &tones() const { return m_tones; }

private:
    int m_sura = 0;
    int m_end = 0;
    std::vector<VerseTiming> m_verses;
    std::vector<Tone> m_tones;
};
