#pragma once

#include "SuraTimeline.h"

#include <cstdint>
#include <vector>

// Turns a timeline's tones into mono 16-bit samples: sines at a soft level with short
// raised-cosine fades, so no edge clicks, and silence everywhere else.
class ToneRenderer
{
public:
    static constexpr double kLevel = 0.3; // of full scale
    static constexpr int kFadeMs = 15;

    [[nodiscard]] static std::vector<std::int16_t> render(const SuraTimeline &timeline, int sampleRate);
};
