// The generated MP3s decoded the way the app plays them (Qt Multimedia), against their
// timing databases: a decoder that does not trim the encoder delay must still hear each
// word where the timings put it, and the file must end where the last verse ends.
#include "DemoReciterGenerator.h"
#include "GeneratedSuras.h"
#include "Mp3Encoder.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One file's audio as decode() left it. Samples received before a failure stay beside the error,
// and the test reads both to tell a missing decoder from a broken file.
struct Decoded {
    std::vector<float> samples; // first channel, -1..1
    int rate = 0;
    QString error;

    // Root mean square over [fromMs, toMs).
    [[nodiscard]] double level(int fromMs, int toMs) const
    {
        // Turns milliseconds into a sample index clamped to 0..size, so a window may reach past
        // either end of the audio. At 44100 Hz, 20 ms is index 882; the product is 64-bit because
        // at that rate 32 bits overflow after about 48 seconds.
        const auto index = [this](int ms) {
            return std::min(samples.size(), size_t(std::max(0, int(std::int64_t(ms) * rate / 1000))));
        };
        double sum = 0;
        const size_t first = index(fromMs);
        const size_t last = index(toMs);
        for (size_t i = first; i < last; ++i)
            sum += double(samples[i]) * samples[i];
        // An empty window counts as silence, which also avoids dividing by zero.
        return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
    }
};

// Runs the asynchronous decoder to its end inside a local event loop, so the caller gets a
// finished result. The loop ends on finished, on an error or on the timeout; the last two set
// result.error.
Decoded decode(const QString &path)
{
    Decoded result;
    QAudioDecoder decoder;
    QEventLoop loop;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        const QAudioBuffer buffer = decoder.read();
        const QAudioFormat format = buffer.format();
        result.rate = format.sampleRate();
        const int channels = format.channelCount();
        for (qsizetype frame = 0; frame < buffer.frameCount(); ++frame) {
            // Channels are interleaved, so this is the frame's first channel: in stereo, frame 10
            // starts at sample 20.
            const qsizetype at = frame * channels;
            switch (format.sampleFormat()) {
            case QAudioFormat::Int16:
                // Each format is scaled to -1..1, so the same loudness limits fit whichever one
                // the decoder delivers.
                result.samples.push_back(float(buffer.constData<qint16>()[at]) / 32768.0f);
                break;
            case QAudioFormat::Int32:
                result.samples.push_back(float(double(buffer.constData<qint32>()[at]) / 2147483648.0));
                break;
            case QAudioFormat::Float:
                result.samples.push_back(buffer.constData<float>()[at]);
                break;
            default:
                result.error = QStringLiteral("unexpected sample format");
                loop.quit();
                return;
            }
        }
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&] {
        // The test takes an empty error as success, so a failure without a message gets a text of
        // its own.
        result.error = decoder.errorString().isEmpty() ? QStringLiteral("decoder error") : decoder.errorString();
        loop.quit();
    });
    // A guard against a decoder that never answers, not a measure of speed.
    QTimer::singleShot(60000, &loop, [&] {
        // The loop is the timer's context object: once it is destroyed this callback cannot run,
        // and its references to the locals cannot dangle.
        result.error = QStringLiteral("the decoder did not finish");
        loop.quit();
    });
    // Started only after the signals are connected, so no buffer or error goes unheard.
    decoder.setSource(QUrl::fromLocalFile(path));
    decoder.start();
    loop.exec();
    return result;
}

struct Timing {
    int ayah;
    int time;
    QString words;
};

// Ordering by ayah puts the begin marker first and the end marker last, as the test expects. A
// query that cannot be prepared gives no rows, which the test's size check rejects.
std::vector<Timing> timings(const QString &db, int sura)
{
    std::vector<Timing> rows;
    sqlite3 *handle = nullptr;
    sqlite3_open_v2(QFile::encodeName(db).constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT ayah, time, words FROM timings WHERE sura = ? ORDER BY ayah", -1, &stmt,
                           nullptr)
        == SQLITE_OK) {
        sqlite3_bind_int(stmt, 1, sura);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite owns this text only until the next step, so it is copied into a QString at
            // once. NULL becomes an empty string, which later splits into no words.
            const auto *words = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 2));
            rows.push_back({sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1),
                            words ? QString::fromUtf8(words) : QString()});
        }
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return rows;
}

// The tones are at 0.3 of full scale (RMS 0.21); silence decodes to almost nothing.
constexpr double kLoud = 0.1;
// Strict enough to catch a stray tone: one filling a hundredth of the window already gives an RMS
// of about 0.021.
constexpr double kQuiet = 0.01;
constexpr int kMargin = 20; // ms kept off the edges, where the fades and the codec blur

} // namespace

TEST(Mp3Encoder, DecodedFilesMatchTheirTimings)
{
    const GeneratedSuras &generated = GeneratedSuras::instance();
    // Sura 1 is decoded for both reciters; where a reciter has no word times, only the verse edges
    // are checked.
    const struct {
        int reciter;
        int sura;
    } cases[] {{1, 112}, {1, 1}, {2, 1}};
    for (const auto &c : cases) {
        const DemoReciter reciter = GeneratedSuras::reciter(c.reciter);
        SCOPED_TRACE(QStringLiteral("%1 sura %2").arg(reciter.path).arg(c.sura).toStdString());
        const Decoded decoded = decode(generated.filehostPath(DemoReciterGenerator::audioFile(reciter, c.sura)));
        // An error with no samples at all is taken as a missing decoder and skips the test; an
        // error after some audio is a failure.
        if (!decoded.error.isEmpty() && decoded.samples.empty())
            GTEST_SKIP() << "no MP3 decoder for Qt Multimedia here: " << decoded.error.toStdString();
        ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
        ASSERT_GT(decoded.rate, 0);

        const std::vector<Timing> rows = timings(generated.timingDatabase(reciter), c.sura);
        // The begin marker, at least one verse and the end marker; back() and the i + 1 bound
        // below rely on it.
        ASSERT_GE(rows.size(), 3u);
        const double durationMs = 1000.0 * double(decoded.samples.size()) / decoded.rate;
        // The tolerance is one MP3 frame, since the format stores audio in whole frames.
        const double frameMs = 1000.0 * Mp3Encoder::kFrameSamples / Mp3Encoder::kSampleRate;
        EXPECT_NEAR(durationMs, rows.back().time, frameMs);

        for (size_t i = 1; i + 1 < rows.size(); ++i) {
            const Timing &verse = rows[i];
            // Silence before every verse, sound as it starts.
            EXPECT_LT(decoded.level(verse.time - 3 * kMargin, verse.time - kMargin), kQuiet) << "ayah " << verse.ayah;
            // For a verse at 1000 ms, silence is measured over 940..980 and sound over 1020..1060.
            EXPECT_GT(decoded.level(verse.time + kMargin, verse.time + 3 * kMargin), kLoud) << "ayah " << verse.ayah;
            int previousEnd = -1;
            for (const QString &word : verse.words.split(u',', Qt::SkipEmptyParts)) {
                // An entry is number:start:end, so "2:400:900" is word 2 from 400 to 900 ms.
                const QStringList parts = word.split(u':');
                ASSERT_EQ(parts.size(), 3);
                const int start = parts[1].toInt();
                const int end = parts[2].toInt();
                EXPECT_GT(decoded.level(start + kMargin, end - kMargin), kLoud) << word.toStdString();
                // The first word has no word before it; the silence ahead of it was checked with
                // the verse.
                if (previousEnd >= 0) {
                    EXPECT_LT(decoded.level(previousEnd + 10, start - 10), kQuiet) << word.toStdString();
                }
                previousEnd = end;
            }
        }
        // level() stops at the end of the audio, so this measures whatever padding follows the
        // last verse.
        EXPECT_LT(decoded.level(rows.back().time + 5, rows.back().time + 1000), kQuiet);
    }
}
