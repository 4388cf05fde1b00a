#pragma once

#include "model/SuraAyah.h"

#include <QString>

#include <optional>

// Where a recitation stands: the verse, which reciter is reciting it, and the repeat
// counters. Changed by copying; a copy always drops the pending opening basmala.
class AudioPlaybackInfo
{
public:
    // The progress when a request starts at `start`: the basmala is ahead exactly when the
    // range opens at ayah 1 of a sura other than 1 and 9.
    [[nodiscard]] static AudioPlaybackInfo initial(const SuraAyah &start);

    [[nodiscard]] AudioPlaybackInfo copyWith(std::optional<SuraAyah> currentAyah = {},
                                             std::optional<int> currentQariPosition = {},
                                             std::optional<int> timesPlayed = {},
                                             std::optional<int> rangePlayedTimes = {},
                                             std::optional<int> currentStackCount = {}) const;
    [[nodiscard]] QString toString() const;

    SuraAyah currentAyah;
    int currentQariPosition = 0;
    int timesPlayed = 1;
    int rangePlayedTimes = 1;
    int currentStackCount = 0;
    bool playBasmallah = false;
};
