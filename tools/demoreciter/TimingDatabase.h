#pragma once

#include "SuraTimeline.h"

#include <QString>

#include <vector>

// The timing database of one reciter: table timings(sura, ayah, time, words), one row per
// verse at the ms its recitation starts in the sura's file, plus ayah 0 (where the sura's
// recitation begins) and ayah 999 (where its last verse ends). A word-by-word reciter's
// rows carry "n:start:end,..." per word (n from 1, ms in the sura's file); others NULL.
class TimingDatabase
{
public:
    static constexpr int kBeginAyah = 0;
    static constexpr int kEndAyah = 999;

    // Writes the file in one transaction, replacing any earlier one.
    static void write(const QString &path, const std::vector<SuraTimeline> &suras, bool wordByWord);

    [[nodiscard]] static QString wordsText(const std::vector<SuraTimeline::WordSpan> &words);
};
