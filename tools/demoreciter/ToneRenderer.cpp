/*
 * Fills a silent buffer as long as the timeline, then writes each tone's faded sine into its
 * place.
 */
#include "ToneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<std::int16_t> ToneRenderer::render(const SuraTimeline &timeline, int sampleRate)
{
    // In 32 bits the product would overflow after about 134 seconds at 16 kHz.
    const auto samples = [sampleRate](int ms) { return size_t(std::int64_t(ms) * sampleRate / 1000); };
    std::vector<std::int16_t> pcm(samples(timeline.end()), 0);
    const double peak = kLevel * 32767.0;
    for (const SuraTimeline::Tone &tone : timeline.tones()) {
        const size_t first = samples(tone.start);
        const size_t count = samples(tone.start + tone.length) - first;
        // 15 ms is 240 samples at 16 kHz. Halving short tones keeps the two fades apart, and a
        // zero fade never reaches the division.
        const size_t fade = std::min(samples(kFadeMs), count / 2);
        const double step = 2.0 * std::numbers::pi * tone.frequency / sampleRate;
        for (size_t i = 0; i < count; ++i) {
            double gain = 1.0;
            const size_t edge = std::min(i, count - 1 - i);
            if (edge < fade)
                gain = 0.5 - 0.5 * std::cos(std::numbers::pi * double(edge) / double(fade));
            pcm[first + i] = std::int16_t(std::lround(peak * gain * std::sin(step * double(i))));
        }
    }
    return pcm;
}
