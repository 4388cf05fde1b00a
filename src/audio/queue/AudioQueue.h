#pragma once

#include "model/AudioPlaybackInfo.h"
#include "model/AudioRequest.h"

#include <QString>

#include <optional>

// The request being played and where it stands. playAt is the rule applied at every verse
// boundary: the next reciter on the same verse, the same verse again, the next verse, the
// range from its start again, or nothing (the range is over).
class AudioQueue
{
public:
    AudioQueue(AudioRequest request, bool enforceRange);

    [[nodiscard]] const AudioRequest &audioRequest() const { return m_request; }
    [[nodiscard]] bool enforceRange() const { return m_enforceRange; }
    [[nodiscard]] const AudioPlaybackInfo &playbackInfo() const { return m_info; }
    [[nodiscard]] int currentAyah() const { return m_info.currentAyah.ayah; }
    [[nodiscard]] int currentSura() const { return m_info.currentAyah.sura; }
    [[nodiscard]] SuraAyah currentVerse() const { return m_info.currentAyah; }
    [[nodiscard]] int currentQariPosition() const { return m_info.currentQariPosition; }

    // The local sura file of the reciting reciter; none when the range is enforced and the
    // verse lies outside it, or the reciter has no paths yet.
    [[nodiscard]] std::optional<QString> url() const;
    // "Downloading <start> to <end>".
    [[nodiscard]] QString getTitle() const;
    // A later reciter has yet to recite the current verse.
    [[nodiscard]] bool shouldPlayNextQari() const;

    // The step to (sura, ayah); true when the progress changed. `force` (the skip buttons)
    // passes over the reciters' turns and the verse repeats.
    bool playAt(int sura, int ayah, bool force);
    // The pending basmala first, then the next verse (114:6 is followed by 1:1).
    bool playNextAyah(bool force);
    // The previous verse (1:1 is preceded by 114:6), always forced.
    bool playPreviousAyah();

private:
    [[nodiscard]] bool outsideRange(const SuraAyah &verse) const;

    AudioRequest m_request;
    bool m_enforceRange;
    AudioPlaybackInfo m_info;
};
