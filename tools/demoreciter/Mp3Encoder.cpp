/*
 * Turns 16-bit mono samples into a bare MP3 stream, using a fresh LAME encoder for each call and
 * sharing no state. latency() and encode() both get theirs from makeEncoder(), so the lag one
 * reports is the lag the other cuts. encode() checks that the part to cut is silent, feeds the
 * rest in chunks and then flushes.
 */
#include "Mp3Encoder.h"

#include "GenerationError.h"

#include <lame.h>

#include <algorithm>
#include <memory>

namespace {

struct LameDeleter {
    void operator()(lame_global_flags *flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

Lame makeEncoder()
{
    // Owned from the start, so the encoder is closed even when a refused setting throws below.
    Lame lame(lame_init());
    if (!lame)
        throw GenerationError(QStringLiteral("libmp3lame: cannot start the encoder"));
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), Mp3Encoder::kSampleRate);
    lame_set_out_samplerate(lame.get(), Mp3Encoder::kSampleRate);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), Mp3Encoder::kBitrateKbps);
    // 7 is LAME's fast mode; sines lose nothing audible to it.
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        throw GenerationError(QStringLiteral("libmp3lame: the encoder settings were refused"));
    return lame;
}

} // namespace

int Mp3Encoder::latency()
{
    return lame_get_encoder_delay(makeEncoder().get()) + kDecoderDelay;
}

QByteArray Mp3Encoder::encode(const std::vector<std::int16_t> &pcm)
{
    Lame lame = makeEncoder();
    // With LAME's usual encoder delay of 576 samples this is 576 + 529 = 1105 samples, about 69 ms
    // at 16 kHz.
    const size_t skip = size_t(lame_get_encoder_delay(lame.get()) + kDecoderDelay);
    // The size test comes first because the scan would otherwise run past the end of a short
    // signal.
    if (pcm.size() <= skip
        || std::any_of(pcm.begin(), pcm.begin() + std::ptrdiff_t(skip), [](auto s) { return s != 0; }))
        throw GenerationError(QStringLiteral("the signal must open with %1 samples of silence").arg(skip));

    QByteArray out;
    constexpr int kChunk = 16384;
    // LAME's worst case for a buffer: 1.25 times the samples plus 7200 bytes.
    std::vector<unsigned char> buffer(kChunk * 5 / 4 + 7200);
    for (size_t at = skip; at < pcm.size(); at += kChunk) {
        const int count = int(std::min<size_t>(kChunk, pcm.size() - at));
        const int written
            = lame_encode_buffer(lame.get(), pcm.data() + at, nullptr, count, buffer.data(), int(buffer.size()));
        if (written < 0)
            throw GenerationError(QStringLiteral("libmp3lame: encoding failed (%1)").arg(written));
        out.append(reinterpret_cast<const char *>(buffer.data()), written);
    }
    // LAME holds samples back until a frame is full; without the flush the end of the last tone
    // would be missing.
    const int written = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (written < 0)
        throw GenerationError(QStringLiteral("libmp3lame: flushing failed (%1)").arg(written));
    out.append(reinterpret_cast<const char *>(buffer.data()), written);
    return out;
}
