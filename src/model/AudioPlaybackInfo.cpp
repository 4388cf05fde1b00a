/*
 * Makes playback progress a value that is replaced, not edited: initial gives the state at the
 * first verse and copyWith derives a changed state from an existing one, leaving that one
 * untouched.
 */
#include "model/AudioPlaybackInfo.h"

AudioPlaybackInfo AudioPlaybackInfo::initial(const SuraAyah &start)
{
    AudioPlaybackInfo info;
    info.currentAyah = start;
    // Starting at 2:1 sets the flag; 2:5, 1:1 and 9:1 leave it false.
    info.playBasmallah = start.ayah == 1 && start.sura != 1 && start.sura != 9;
    return info;
}

// An argument left out keeps the present value, while a passed 0 counts as given and is stored.
// The parameters hide the members of the same name, so the old values must be read through this->.
AudioPlaybackInfo AudioPlaybackInfo::copyWith(std::optional<SuraAyah> currentAyah,
                                              std::optional<int> currentQariPosition, std::optional<int> timesPlayed,
                                              std::optional<int> rangePlayedTimes,
                                              std::optional<int> currentStackCount) const
{
    AudioPlaybackInfo copy = *this;
    copy.currentAyah = currentAyah.value_or(this->currentAyah);
    copy.currentQariPosition = currentQariPosition.value_or(this->currentQariPosition);
    copy.timesPlayed = timesPlayed.value_or(this->timesPlayed);
    copy.rangePlayedTimes = rangePlayedTimes.value_or(this->rangePlayedTimes);
    copy.currentStackCount = currentStackCount.value_or(this->currentStackCount);
    // Cleared whatever the arguments are, so even copyWith() with none differs from a source whose
    // flag was set; plain assignment keeps the flag.
    copy.playBasmallah = false;
    return copy;
}

QString AudioPlaybackInfo::toString() const
{
    return QStringLiteral("AudioPlaybackInfo{currentAyah: %1, currentQariPosition: %2, timesPlayed: %3, "
                          "rangePlayedTimes: %4, currentStackCount: %5, playBasmallah: %6}")
        .arg(currentAyah.toString())
        .arg(currentQariPosition)
        .arg(timesPlayed)
        .arg(rangePlayedTimes)
        .arg(currentStackCount)
        .arg(playBasmallah ? QStringLiteral("true") : QStringLiteral("false"));
}
