#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// Encodes mono samples as constant-bitrate MP3 with libmp3lame, aligned so that the
// decoded file's sample n is input sample n.
//
// A decoder's output lags the encoder's input by LAME's encoder delay plus the 529
// samples of the MP3 synthesis filterbank. Decoders only trim that when they read the
// LAME tag, and the GStreamer 1.22 that plays the app's audio does not: so no tag is
// written and the lag is taken off the front of the input instead, which is silence in
// every demo sura. Every decoder then plays the samples at the times the timings give.
class Mp3Encoder
{
public:
    static constexpr int kSampleRate = 16000;
    static constexpr int kBitrateKbps = 8; // tones need little; keeps a whole reciter near 23 MB
    static constexpr int kFrameSamples = 576; // one MPEG-2 layer III frame
    static constexpr int kDecoderDelay = 529;

    // Samples dropped from the front: encoder delay plus decoder delay.
    [[nodiscard]] static int latency();

    // Throws GenerationError if the samples to drop are not silent or LAME fails.
    [[nodiscard]] static QByteArray encode(const std::vector<std::int16_t> &pcm);
};
