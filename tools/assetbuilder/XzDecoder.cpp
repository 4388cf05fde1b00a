/*
 * Runs liblzma over a buffer in memory and grows the output until the decoder reports the end of
 * the stream.
 */
#include "XzDecoder.h"

#include "BuildError.h"

#include <lzma.h>

#include <memory>

QByteArray XzDecoder::decode(const QByteArray &compressed, const QString &sourceName)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&stream, UINT64_MAX, LZMA_CONCATENATED) != LZMA_OK)
        throw BuildError(sourceName, {}, QStringLiteral("cannot start the xz decoder"));
    // Frees the decoder's memory on every exit, including the throw below.
    const std::unique_ptr<lzma_stream, void (*)(lzma_stream *)> guard(&stream, lzma_end);

    QByteArray out;
    out.resize(qMax<qsizetype>(compressed.size() * 8, 1 << 16));
    stream.next_in = reinterpret_cast<const uint8_t *>(compressed.constData());
    stream.avail_in = size_t(compressed.size());
    stream.next_out = reinterpret_cast<uint8_t *>(out.data());
    stream.avail_out = size_t(out.size());

    for (;;) {
        // With LZMA_CONCATENATED the decoder reports the end only after LZMA_FINISH, so that is
        // passed once the input is used up.
        const lzma_ret ret = lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        if (ret == LZMA_STREAM_END)
            break;
        if (ret != LZMA_OK)
            throw BuildError(sourceName, {}, QStringLiteral("not a valid xz stream (liblzma error %1)").arg(int(ret)));
        // Doubles a full buffer, for example from 65536 to 131072 bytes. resize() may move the
        // data, so next_out is recomputed from the new start.
        if (stream.avail_out == 0) {
            const qsizetype used = out.size();
            out.resize(used * 2);
            stream.next_out = reinterpret_cast<uint8_t *>(out.data() + used);
            stream.avail_out = size_t(out.size() - used);
        }
    }
    out.resize(qsizetype(stream.total_out));
    return out;
}
