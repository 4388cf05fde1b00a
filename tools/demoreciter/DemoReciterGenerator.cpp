/*
 * Makes the demo reciters' timing archives and MP3s and then the catalogue. run() has two phases:
 * the calling thread builds all timelines and archives, then several threads encode the MP3s and
 * only read what the first phase built. Errors leave as exceptions, and files finished before one
 * stay on disk. summary() reports counters that run() fills, so it is called afterwards.
 */
#include "DemoReciterGenerator.h"

#include "GenerationError.h"
#include "Mp3Encoder.h"
#include "QuranWords.h"
#include "ReciterCatalogue.h"
#include "SingleEntryZip.h"
#include "SuraTimeline.h"
#include "TimingDatabase.h"
#include "ToneRenderer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace {

// The result of mkpath is not looked at, because a missing directory makes open() fail, and that
// throws with the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw GenerationError(QStringLiteral("%1: cannot write: %2").arg(path, file.errorString()));
}

// Both pointers are borrowed from vectors in run(), which must neither grow nor go away while a
// job exists.
struct EncodeJob {
    const DemoReciter *reciter;
    const SuraTimeline *timeline;
};

} // namespace

DemoReciterGenerator::DemoReciterGenerator(Options options)
    : m_options(std::move(options))
{
    // No suras given means all of them; outputFiles() and run() can then rely on a filled list.
    if (m_options.suras.empty()) {
        for (int sura = 1; sura <= QuranWords::kSuraCount; ++sura)
            m_options.suras.push_back(sura);
    }
    // At least one, since the calling thread itself counts as a worker.
    m_options.workers = std::max(1, m_options.workers);
}

QString DemoReciterGenerator::audioFile(const DemoReciter &reciter, int sura)
{
    // Relative to the file host directory, the number padded to three digits: sura 7 of
    // "demo-timing-signal" is v1/quran/audio-url/demo-timing-signal/007.mp3.
    return QStringLiteral("v1/quran/audio-url/%1/%2.mp3").arg(reciter.path).arg(sura, 3, 10, QLatin1Char('0'));
}

QString DemoReciterGenerator::timingArchive(const DemoReciter &reciter)
{
    return QStringLiteral("files/v1/database/gapless/%1.zip").arg(reciter.gaplessDb);
}

// Builds its paths with the same helpers and conditions as run(). Asked for suras 1 and 2, the
// partial reciter gets its archive and 001.mp3 only, as 2 is not on its list.
QStringList DemoReciterGenerator::outputFiles() const
{
    const QDir host(m_options.filehostDir);
    QStringList files {m_options.catalogueFile};
    for (const DemoReciter &reciter : DemoReciter::all()) {
        if (!reciter.generated)
            continue;
        files.append(host.filePath(timingArchive(reciter)));
        for (int sura : m_options.suras) {
            if (std::find(reciter.suras.begin(), reciter.suras.end(), sura) != reciter.suras.end())
                files.append(host.filePath(audioFile(reciter, sura)));
        }
    }
    return files;
}

void DemoReciterGenerator::run()
{
    QElapsedTimer timer;
    timer.start();
    const QuranWords words = QuranWords::load(m_options.assetsDir);
    const std::vector<DemoReciter> reciters = DemoReciter::all();
    const QDir host(m_options.filehostDir);
    // Holds the unzipped databases and is deleted with them on leaving run(), also by an
    // exception.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw GenerationError(QStringLiteral("cannot create a temporary directory"));

    // Every reciter's timing database covers every sura asked for, with or without MP3.
    std::vector<std::vector<SuraTimeline>> timelines(reciters.size());
    std::vector<EncodeJob> jobs;
    for (size_t r = 0; r < reciters.size(); ++r) {
        const DemoReciter &reciter = reciters[r];
        // Its slot in timelines stays empty, so the index r still fits both vectors.
        if (!reciter.generated)
            continue;
        const SuraTimeline::Tempo tempo = SuraTimeline::Tempo {}.slower(reciter.slowdown);
        for (int sura : m_options.suras)
            timelines[r].emplace_back(sura, words.sura(sura), tempo);
        // A second loop on purpose: pointers taken while the list was still growing would dangle
        // once it moved its elements.
        for (const SuraTimeline &timeline : timelines[r]) {
            if (std::find(reciter.suras.begin(), reciter.suras.end(), timeline.sura()) != reciter.suras.end())
                jobs.push_back({&reciter, &timeline});
        }
        const QString dbPath = QDir(scratch.path()).filePath(reciter.gaplessDb + QStringLiteral(".db"));
        TimingDatabase::write(dbPath, timelines[r], reciter.wordByWord);
        const QString archive = host.filePath(timingArchive(reciter));
        SingleEntryZip::write(archive, reciter.gaplessDb + QStringLiteral(".db"), dbPath);
        m_bytes += QFileInfo(archive).size();
        ++m_files;
    }

    // Longest first, so the workers finish together.
    std::sort(jobs.begin(), jobs.end(),
              [](const EncodeJob &a, const EncodeJob &b) { return a.timeline->end() > b.timeline->end(); });
    std::atomic<size_t> next {0};
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic increment gives each index to one thread only, so no job is done twice and
        // the list needs no lock.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const EncodeJob &job = jobs[i];
                const QByteArray mp3 = Mp3Encoder::encode(ToneRenderer::render(*job.timeline, Mp3Encoder::kSampleRate));
                writeFile(host.filePath(audioFile(*job.reciter, job.timeline->sura())), mp3);
                // Taken after the slow rendering and writing, so the threads wait for each other
                // only to add up the totals.
                const std::lock_guard lock(mutex);
                m_bytes += mp3.size();
                m_audioMs += job.timeline->end();
                ++m_files;
            } catch (...) {
                // An exception that left a thread would end the program. The first one is kept for
                // the caller and later ones are dropped.
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                // Moves the counter past the end, so every thread stops after the job it has in
                // hand.
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> workers;
    // Starts at 1 because this thread works too: 4 workers are 3 new threads and the call below.
    for (int w = 1; w < m_options.workers; ++w)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    // Thrown only after all threads are joined, as they use the local variables by reference. The
    // catalogue is then not written and an earlier one stays.
    if (failure)
        std::rethrow_exception(failure);

    // A sura taken off a reciter's list loses its file; only our own folders are looked at.
    if (m_options.suras.size() == size_t(QuranWords::kSuraCount)) {
        // Includes the reciter that is not generated: its list is empty, so any MP3 in its folder
        // goes.
        for (const DemoReciter &reciter : reciters) {
            const QDir folder(host.filePath(QStringLiteral("v1/quran/audio-url/") + reciter.path));
            for (const QString &name : folder.entryList({QStringLiteral("*.mp3")}, QDir::Files)) {
                // Cuts off ".mp3", so "036.mp3" gives 36. A name that is no number gives 0, which
                // is on no list, and is removed too.
                const int sura = name.chopped(4).toInt();
                if (std::find(reciter.suras.begin(), reciter.suras.end(), sura) == reciter.suras.end())
                    QFile::remove(folder.filePath(name));
            }
        }
    }

    // Written last, when all the files it may refer to are in place.
    const QByteArray catalogue = ReciterCatalogue::json(reciters);
    writeFile(m_options.catalogueFile, catalogue);
    m_bytes += catalogue.size();
    ++m_files;
    m_elapsedMs = timer.elapsed();
}

// Megabytes are decimal and the signal is the summed length of the MP3s: 5,400,000 ms are shown as
// 1.5 h.
QString DemoReciterGenerator::summary() const
{
    return QStringLiteral("%1 files, %2 MB, %3 h of signal, in %4 s on %5 threads\n")
        .arg(m_files)
        .arg(double(m_bytes) / 1e6, 0, 'f', 1)
        .arg(double(m_audioMs) / 3.6e6, 0, 'f', 1)
        .arg(double(m_elapsedMs) / 1000.0, 0, 'f', 1)
        .arg(m_options.workers);
}
