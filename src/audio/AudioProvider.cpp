/*
 * Turns a recitation request into sound and keeps the current verse and word in step with it.
 * play() builds the queue, fetches and unpacks what is lacking, then processPlayRequest() loads
 * the reciters' timings on the worker and playAudioFile() hands the sura's file to the player.
 * From then on the player drives the code: its positions and its end of file make the queue choose
 * the next verse, which leads to a seek, another file or a stop. Work that finishes later compares
 * the generation it started with against m_generation and gives up when they differ. A single word
 * takes its own path, without a queue. start() has to run first, since it supplies the services
 * and the player.
 */
#include "audio/AudioProvider.h"

#include "audio/catalogue/ReciterCatalogue.h"
#include "audio/download/AudioFiles.h"
#include "audio/player/AudioPlayer.h"
#include "model/SuraList.h"
#include "platform/download/DownloadBatch.h"
#include "platform/download/DownloadManager.h"
#include "platform/download/DownloadTask.h"
#include "platform/download/ZipExtractor.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"
#include "repository/db/DbWorker.h"
#include "util/analytics/AnalyticsManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QUrl>
#include <QtConcurrent>

namespace {
// These strings are the keys under which the settings are stored, so changing one makes start()
// fall back to its default.
constexpr const char *kEnforceRangeKey = "shouldEnforceRange";
constexpr const char *kRateKey = "playback_rate";
constexpr const char *kVolumeKey = "volume";
// How far into a verse seekToPrevious() still steps back. With a verse starting at 20000 ms,
// position 21500 goes to the verse before, while 21501 restarts the verse itself.
constexpr qint64 kPreviousVerseWindowMs = 1501;

QString verseText(int sura, int ayah)
{
    return QStringLiteral("%1:%2").arg(sura).arg(ayah);
}
} // namespace

AudioProvider::AudioProvider(QObject *parent)
    : QObject(parent)
{ }

AudioProvider::~AudioProvider()
{
    stopWordWatcher();
}

void AudioProvider::start(const Services &services)
{
    // prefs is read below without a check, so it must be set. The other services may be null, and
    // the methods that use them test for that.
    m_services = services;
    m_steadyClock.start();
    m_player = services.player;
    PreferenceStore *prefs = services.prefs;
    m_shouldEnforceRange = prefs->getBool(QLatin1String(kEnforceRangeKey)).value_or(true);
    m_speed = prefs->getDouble(QLatin1String(kRateKey)).value_or(1.0);
    m_volume = prefs->getDouble(QLatin1String(kVolumeKey)).value_or(1.0);
    if (m_player) {
        m_player->setRate(m_speed);
        m_player->setVolume(m_volume);
        // Subscribed before anything can fail, so the engine follows the player even when
        // the catalogue never loads.
        connect(m_player, &AudioPlayer::completed, this, [this] {
            onComplete();
            setStatus(PlayerStatus::Complete);
        });
        connect(m_player, &AudioPlayer::positionChanged, this, &AudioProvider::onAudioPositionUpdated);
        // The seek bar follows every position, unthrottled: a moving thumb that stutters
        // looks broken, a verse found 100 ms later does not.
        connect(m_player, &AudioPlayer::positionChanged, this, [this](qint64 ms) {
            if (ms != m_position) {
                m_position = ms;
                Q_EMIT positionChanged();
            }
        });
        connect(m_player, &AudioPlayer::durationChanged, this, [this](qint64 ms) {
            // A negative length is taken as 0, the value that stands for an unknown length
            // elsewhere in the class.
            ms = std::max<qint64>(ms, 0);
            if (ms != m_duration) {
                m_duration = ms;
                Q_EMIT durationChanged();
            }
        });
    }
    if (services.catalogue) {
        // Nobody waits for this list here. The handler turns a failure into an empty list, so the
        // error ends in the log and start() carries on.
        services.catalogue->getQariList().onFailed(this, [](const std::exception &e) {
            qCWarning(lcAudio) << "No reciters:" << e.what();
            return QList<QariItem>();
        });
    }
    qCDebug(lcAudio) << "notifying";
    Q_EMIT changed();
}

QString AudioProvider::audioDirectory() const
{
    // Asked anew on each call, so a directory moved by the reader counts from the next request.
    // Without a provider the path is empty.
    return m_services.audioDirectory ? m_services.audioDirectory() : QString();
}

int AudioProvider::ayahCount(int sura) const
{
    const Sura *entry = SuraList::bySura(sura);
    // A number the list does not know gives 0 verses instead of a null access.
    return entry ? entry->ayahCount : 0;
}

void AudioProvider::setCurrentVerse(int sura, int ayah)
{
    if (m_currentVerse.sura == sura && m_currentVerse.ayah == ayah)
        return;
    m_currentVerse = SuraAyah(sura, ayah);
    Q_EMIT currentAyahChanged();
}

void AudioProvider::setCurrentWord(int sura, int ayah, int word)
{
    if (m_currentWord.sura == sura && m_currentWord.ayah == ayah && m_currentWord.word == word)
        return;
    m_currentWord.sura = sura;
    m_currentWord.ayah = ayah;
    m_currentWord.word = word;
    Q_EMIT currentWordChanged();
}

void AudioProvider::setStatus(PlayerStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT playerStatusChanged();
}

void AudioProvider::setDownloadProgress(double progress)
{
    // The comparison is relative, so a first step away from 0 always counts as a change, however
    // small, while a repeated value emits nothing.
    if (qFuzzyCompare(m_downloadProgress, progress))
        return;
    m_downloadProgress = progress;
    Q_EMIT downloadProgressChanged();
}

// --- requests

AudioRequest AudioProvider::getAudioRequest(int suraIndex) const
{
    // A request in hand wins over the sura asked for, so the dialog opens on what is playing, with
    // its repeats and reciters.
    if (m_queue)
        return m_queue->audioRequest();
    AudioRequest request;
    // The index is 0-based and suras are numbered from 1: index 35 gives sura 36, from 36:1 to its
    // last verse.
    request.start = SuraAyah(suraIndex + 1, 1);
    request.end = SuraAyah(suraIndex + 1, ayahCount(suraIndex + 1));
    if (m_services.catalogue)
        request.qariItems = m_services.catalogue->getSelectedQari();
    return request;
}

AudioRequest AudioProvider::getAudioRequestForPage(const SuraAyah &start, const SuraAyah &end) const
{
    if (m_queue)
        return m_queue->audioRequest();
    AudioRequest request;
    request.start = start;
    request.end = end;
    if (m_services.catalogue)
        request.qariItems = m_services.catalogue->getSelectedQari();
    return request;
}

void AudioProvider::playRange(int startSura, int startAyah, int endSura, int endAyah, int repeat, int rangeRepeat)
{
    // The reciters stay empty here, and play() fills in the selected ones.
    AudioRequest request;
    request.start = SuraAyah(startSura, startAyah);
    request.end = SuraAyah(endSura, endAyah);
    request.repeatInfo = repeat;
    request.rangeRepeatInfo = rangeRepeat;
    play(request);
}

QFuture<void> AudioProvider::play(const AudioRequest &request)
{
    return play(request, m_shouldEnforceRange);
}

// Checks and completes the request, replaces the queue, and either plays at once or waits for the
// downloads. A request refused for its reciters or its range returns before the queue is touched,
// so the queue in hand stays as it was.
QFuture<void> AudioProvider::play(const AudioRequest &given, bool enforceRange)
{
    // From here on the continuations of earlier requests see another number and give up, so this
    // comes before any work for the new one.
    const int generation = ++m_generation;
    stopWordWatcher();
    // A recitation with the same bounds may sound on while files are fetched. It is paused further
    // down, just before the new one starts.
    if (m_queue && !m_queue->audioRequest().isWithInSameBounds(given))
        processPauseRequest();
    AudioRequest request = given;
    // Only a request that names no reciter gets the selected ones, so a caller's own choice is
    // kept.
    if (request.qariItems.isEmpty() && m_services.catalogue)
        request.qariItems = m_services.catalogue->getSelectedQari();
    if (request.qariItems.isEmpty()) {
        Q_EMIT notice(QStringLiteral("qari_must_select_one_qari"));
        return QtFuture::makeReadyFuture();
    }
    // m_timings has one slot per reciter, indexed by the place in this list. Of five reciters the
    // first three are kept, as the others would have no slot.
    if (request.qariItems.size() > kMaxReciters) {
        qCWarning(lcAudio) << "Only the first" << kMaxReciters << "reciters of a request take turns";
        request.qariItems = request.qariItems.first(kMaxReciters);
    }
    const QString directory = audioDirectory();
    // loadTimingDb() reads pathInfo without testing it, so each reciter needs its paths before the
    // queue takes the request.
    for (QariItem &q : request.qariItems)
        q.pathInfo = AudioPathInfo(directory, q);
    QList<AudioFiles::Download> downloads;
    try {
        downloads = AudioFiles::requiredDownloads(request, m_services.fileHostUrl, false);
    } catch (const AudioFiles::RangeError &e) {
        qCWarning(lcAudio) << e.what();
        return QtFuture::makeReadyFuture();
    }
    qCInfo(lcAudio).noquote() << "Play" << request.toString() << "downloads:" << downloads.size();
    // The queue is in place before the downloads begin, so that title() and hasQueue() already
    // describe the request while its files arrive.
    m_queue.emplace(request, enforceRange);
    Q_EMIT changed();

    // Without a download manager the files on disk have to do: openCurrentFile() stops the request
    // if the sura's file is not there.
    if (downloads.isEmpty() || !m_services.downloads) {
        setDownloadProgress(1.0);
        processPauseRequest();
        processPlayRequest(generation);
        return QtFuture::makeReadyFuture();
    }
    QList<QUrl> urls;
    for (const AudioFiles::Download &d : std::as_const(downloads)) {
        m_services.downloads->add(QUrl(d.url), d.target);
        urls.append(QUrl(d.url));
    }
    // The connection to an earlier batch is cut first, otherwise its progress would keep moving
    // the bar of the new request.
    disconnect(m_batchProgress);
    m_batch = m_services.downloads->batch(urls);
    setDownloadProgress(m_batch->progress());
    m_batchProgress = connect(m_batch, &DownloadBatch::progressChanged, this,
                              [this] { setDownloadProgress(m_batch ? m_batch->progress() : 1.0); });
    Q_EMIT changed();
    // Three steps follow: the tasks are read on this object's thread, the archives are unpacked on
    // a background thread, and the result returns to this object's thread. The middle step
    // captures nothing and touches no member, so the generation travels through it inside the
    // result.
    return m_services.downloads->waitForBatch(urls)
        .then(this,
              [this, generation](const QList<DownloadTask *> &tasks) {
                  qCDebug(lcAudio) << "Download Should Finish";
                  QList<std::pair<QString, QString>> archives;
                  // A request replaced meanwhile unpacks nothing: the newer one, waiting on
                  // the same archive, does.
                  if (generation != m_generation)
                      return std::make_tuple(generation, false, archives);
                  bool complete = true;
                  for (DownloadTask *task : tasks) {
                      // Only what arrived whole is unpacked; anything else ends the request.
                      if (!task || task->status() != DownloadTask::Status::Completed) {
                          complete = false;
                          // The loop goes on after a failed task, so the archives that did arrive
                          // are still unpacked although the request itself will end.
                          continue;
                      }
                      // The last four characters, ".zip", give way to ".db": "abc.zip" unpacks to
                      // "abc.db" beside it. The target therefore has to end in a four-character
                      // extension.
                      if (task->url().toString().contains(QLatin1String(".zip")))
                          archives.append({task->target(), task->target().chopped(4) + QStringLiteral(".db")});
                  }
                  return std::make_tuple(generation, complete, archives);
              })
        .then(QtFuture::Launch::Async,
              [](const std::tuple<int, bool, QList<std::pair<QString, QString>>> &result) {
                  bool unpacked = true;
                  for (const auto &[archive, database] : std::get<2>(result)) {
                      const std::optional<QString> error = ZipExtractor::extractSingleEntry(
                          archive, database, kUnpackLimit, QFileInfo(database).fileName());
                      // The returned value is an error text, so having one means failure. The
                      // database is then removed, so that no partial file is left at the path
                      // where the timings are looked for.
                      if (error) {
                          qCWarning(lcAudio).noquote() << "Cannot unpack" << archive << ":" << *error;
                          QFile::remove(database);
                          unpacked = false;
                      } else {
                          QFile::remove(archive);
                      }
                  }
                  return std::make_pair(std::get<0>(result), std::get<1>(result) && unpacked);
              })
        .then(this, [this](const std::pair<int, bool> &result) {
            const auto [requestGeneration, ready] = result;
            // A newer request took over while this one downloaded: leave it alone.
            if (requestGeneration != m_generation)
                return;
            setDownloadProgress(1.0);
            if (!ready) {
                Q_EMIT notice(QStringLiteral("The recitation could not be downloaded"));
                processStopRequest();
                return;
            }
            processPauseRequest();
            processPlayRequest(requestGeneration);
        });
}

void AudioProvider::processPlayRequest(int generation)
{
    if (!m_queue || generation != m_generation)
        return;
    // loadTimingDb() takes the sura from m_timingSura. Setting it here also lets playAudioFile()
    // find the timings current and open the file without loading them a second time.
    m_timingSura = m_queue->currentSura();
    loadTimingDb().then(this, [this, generation](bool loaded) {
        if (generation != m_generation || !m_queue)
            return;
        if (!loaded) {
            Q_EMIT notice(QStringLiteral("The recitation's timings could not be read"));
            m_queue.reset();
            Q_EMIT changed();
            return;
        }
        playAudioFile();
        notifyAyahChanged();
    });
}

QFuture<bool> AudioProvider::loadTimingDb()
{
    // Fills m_timings with one slot per reciter for the sura in m_timingSura. The future gives
    // false without a queue or worker, for a request replaced meanwhile, and when reading throws.
    if (!m_queue || !m_services.worker)
        return QtFuture::makeReadyFuture(false);
    const int sura = m_timingSura;
    qCDebug(lcAudio) << "Loading Timing Database for" << sura;
    QList<std::shared_ptr<GaplessRepository>> repositories;
    QList<bool> wordByWord;
    for (const QariItem &q : m_queue->audioRequest().qariItems) {
        // Repositories are kept under gaplessDB, so reciters with the same value share one. The
        // reference points into the hash and holds only until the next insertion, which is why it
        // is used up within this pass.
        std::shared_ptr<GaplessRepository> &repo = m_timingRepositories[q.gaplessDB];
        if (!repo) {
            repo = std::make_shared<GaplessRepository>(q.pathInfo->timingDatabasePath);
            qCDebug(lcAudio).noquote() << "Loading Database" << repo->path() << "exists:" << repo->exists();
        }
        repositories.append(repo);
        wordByWord.append(q.isWordByWord);
    }
    const int generation = m_generation;
    // The job holds its own shared pointers, so clearing m_timingRepositories meanwhile does not
    // destroy a repository in use. It touches no member: m_timings is written in the continuation,
    // on this object's thread.
    return m_services.worker
        ->run([repositories, sura] {
            QList<SuraTimings> out;
            for (const std::shared_ptr<GaplessRepository> &repo : repositories) {
                SuraTimings timings = repo->getAyahTimingsMap(sura);
                // An empty answer is asked twice more on a fresh connection before it is
                // taken for a sura without timings.
                for (int retry = 0; retry < 2 && timings.isEmpty(); ++retry)
                    timings = GaplessRepository(repo->path()).getAyahTimingsMap(sura);
                out.append(timings);
            }
            return out;
        })
        .then(this,
              [this, wordByWord, generation](const QList<SuraTimings> &loaded) {
                  // Callers compare the generation before they look at the result, so this false
                  // neither shows a notice nor stops the newer request.
                  if (generation != m_generation)
                      return false;
                  // The loop covers all slots, not just the loaded ones. With two reciters slot 2
                  // is emptied, so nothing remains of a third one from an earlier request.
                  for (int i = 0; i < kMaxReciters; ++i) {
                      m_timings[size_t(i)] = i < loaded.size() ? loaded.at(i) : SuraTimings();
                      // A reciter without word times highlights no word.
                      if (i < wordByWord.size() && !wordByWord.at(i))
                          m_timings[size_t(i)].words.clear();
                  }
                  return true;
              })
        .onFailed(this, [this](const std::exception &e) {
            qCWarning(lcAudio) << "Timings not loaded:" << e.what();
            // Not remembered: the next play downloads and opens the database again.
            m_timingRepositories.clear();
            return false;
        });
}

// --- the file and the position

void AudioProvider::playAudioFile()
{
    // The old file would otherwise sound on while the timings of the next sura are loaded.
    processPauseRequest();
    if (!m_queue)
        return;
    if (!m_queue->url()) {
        processStopRequest();
        return;
    }
    // The timings in memory belong to one sura, and openCurrentFile() needs them to find where to
    // start. A change of reciter within the sura loads nothing, since the timings of all the
    // request's reciters came together.
    if (m_timingSura != m_queue->currentSura()) {
        m_timingSura = m_queue->currentSura();
        const int generation = m_generation;
        loadTimingDb().then(this, [this, generation](bool loaded) {
            if (generation != m_generation || !m_queue)
                return;
            if (!loaded) {
                processStopRequest();
                return;
            }
            openCurrentFile();
        });
        return;
    }
    openCurrentFile();
}

void AudioProvider::openCurrentFile()
{
    // The queue is asked again because this may run after a wait for the timings, when it can have
    // changed.
    const std::optional<QString> url = m_queue ? m_queue->url() : std::nullopt;
    if (!url || !m_player) {
        processStopRequest();
        return;
    }
    if (!AudioFiles::isDownloaded(*url)) {
        qCInfo(lcAudio).noquote() << "Missing" << *url;
        processStopRequest();
        return;
    }
    // With keep false a start at verse 1 uses entry 0 of the timings, so whatever the file holds
    // before that verse is heard too.
    const std::optional<qint64> position = getCurrentAyahPosition(false);
    qCDebug(lcAudio).noquote() << "okay, playing" << m_queue->currentSura() << ":" << m_queue->currentAyah() << "at"
                               << position.value_or(-1);
    m_player->setSource(QUrl::fromLocalFile(*url));
    // A new file starts at 0 anyway; a seek there would only wait for the backend to learn
    // the file's length before the audio starts.
    if (position && *position > 0) {
        // onAudioPositionUpdated() acts only in the Play state, so positions reported during the
        // seek cannot be taken for a verse boundary.
        setStatus(PlayerStatus::Pause);
        m_player->seek(*position);
    }
    m_player->play();
    setStatus(PlayerStatus::Play);
    // The highlight moves with the new file at once, not at its next verse boundary.
    notifyAyahChanged();
}

// Looks up the current reciter's timings; reciters differ in pace, so the answer changes with the
// turn. Besides the verses, callers ask for entry 0, the start of the sura, and entry 999, its end
// marker. Without a valid slot the answer is 0.
qint64 AudioProvider::getAyahPositionTime(int ayah) const
{
    const int slot = m_queue ? m_queue->currentQariPosition() : 0;
    if (slot < 0 || slot >= kMaxReciters)
        return 0;
    return m_timings[size_t(slot)].startOf(ayah);
}

// keep matters for verse 1 alone: true gives the start of the verse itself (entry 1), false gives
// entry 0. Verse 5 gives entry 5 either way. There is no answer while the loaded timings belong to
// another sura than the queue's.
std::optional<qint64> AudioProvider::getCurrentAyahPosition(bool keep) const
{
    if (!m_queue || m_queue->currentSura() != m_timingSura)
        return std::nullopt;
    const int ayah = m_queue->currentAyah();
    return getAyahPositionTime(ayah == 1 && !keep ? 0 : ayah);
}

qint64 AudioProvider::verseLength(const SuraAyah &verse) const
{
    if (!m_queue)
        return 0;
    qint64 longest = 0;
    if (verse.sura == m_timingSura) {
        const bool last = verse.ayah == ayahCount(verse.sura);
        const int reciters = std::min<int>(int(m_queue->audioRequest().qariItems.size()), kMaxReciters);
        for (int i = 0; i < reciters; ++i) {
            const QHash<int, qint64> &starts = m_timings[size_t(i)].ayahStart;
            const auto start = starts.constFind(verse.ayah);
            // A verse whose next one is missing is not measured to the sura's end.
            const auto next = starts.constFind(last ? 999 : verse.ayah + 1);
            // Starts that do not increase are left out, as they measure nothing. If verse 5 starts
            // at 12000 and verse 6 at 20000 for one reciter, that is 8000 ms; with 11000 ms for a
            // second reciter the result is 11000.
            if (start != starts.cend() && next != starts.cend() && *next > *start)
                longest = std::max(longest, *next - *start);
        }
    }
    return longest > 0 ? longest : m_duration;
}

// Finds the verse that contains position by walking from the expected one, backwards if the audio
// lies before its start, else forwards. With starts 0, 5000, 9000 and 14000 and verse 2 expected,
// position 9500 gives 3 and position 4000 gives 1. The starts must increase with the verse number.
int AudioProvider::getActualPlayingAyah(qint64 ayahStart, qint64 position, int ayah, int count) const
{
    // A seek may land a millisecond beside the start. Position 4999 for a verse starting at 5000
    // still counts as that verse, not as the one before.
    if (std::abs(ayahStart - position) < 2)
        return ayah;
    if (ayahStart > position) {
        for (int a = ayah; a - 1 >= 1; --a) {
            if (getAyahPositionTime(a - 1) <= position)
                return a - 1;
        }
        return 1;
    }
    for (int a = ayah; a + 1 <= count; ++a) {
        if (getAyahPositionTime(a + 1) > position)
            return a;
    }
    return count;
}

int AudioProvider::currentWordAt(const QList<WordTiming> &words, qint64 position)
{
    // The words must be in order of their start and numbered from 1. With starts 100, 400 and 900,
    // position 450 stops at word 3 and gives 2, position 50 gives 0, and position 1000 passes them
    // all and gives 3.
    for (const WordTiming &w : words) {
        if (w.start > position)
            return w.word - 1;
    }
    return int(words.size());
}

// Compares the verse the queue stands on (a) with the verse the audio has reached (f). When they
// differ, or the sura's end marker is passed, the queue is asked to move, and its answer decides
// between letting the audio run, a seek and another file.
void AudioProvider::onAudioPositionUpdated(qint64 ms)
{
    // These are dropped before the throttle's time is taken, so they do not hold back the next
    // position.
    if (ms < 10)
        return;
    const qint64 now = m_services.clock ? m_services.clock() : m_steadyClock.elapsed();
    // After an update at 1000 ms on the clock, one at 1099 is dropped and one at 1100 goes
    // through. A dropped update leaves the time alone, so a fast stream of positions cannot starve
    // the check.
    if (m_lastPositionAt >= 0 && now - m_lastPositionAt < kPositionThrottleMs)
        return;
    m_lastPositionAt = now;
    if (!m_queue || m_status != PlayerStatus::Play)
        return;
    const int s = m_queue->currentSura();
    const int a = m_queue->currentAyah();
    const int q = m_queue->currentQariPosition();
    // A reciter without timings is not followed verse by verse: the file is heard to its end and
    // onComplete() moves the queue.
    if (q < 0 || q >= kMaxReciters || m_timings[size_t(q)].isEmpty() || s != m_timingSura)
        return;
    const SuraTimings &timings = m_timings[size_t(q)];
    const qint64 t = getAyahPositionTime(a);
    const int f = getActualPlayingAyah(t, ms, a, ayahCount(s));

    // Three outcomes: empty means the queue was not asked, false means it has nothing more to
    // play, true means it now stands on the verse to recite.
    std::optional<bool> result;
    if (f == a) {
        const QList<WordTiming> words = timings.words.value(a);
        if (!words.isEmpty()) {
            // The word is set before the verse: notifyAyahChanged() then finds a word that belongs
            // to the verse and does not reset it to 0.
            notifyWordChanged(currentWordAt(words, ms));
            notifyAyahChanged();
        }
        const qint64 end = getAyahPositionTime(999);
        // An end of 0 or 1 is taken as no end marker, and the sura then ends with its file. With
        // the marker at 300000, position 300050 asks for the next sura.
        if (end > 1 && end < ms) {
            qCDebug(lcAudio).noquote() << verseText(s, a) << "endtime";
            // After the last sura the recitation goes on with the first.
            result = m_queue->playAt(s == 114 ? 1 : s + 1, 1, false);
        }
    } else {
        // The audio has run into verse f, but the queue has the last word and may settle on
        // another verse, as it does for a repeat. The branches below compare its choice with f and
        // a.
        result = m_queue->playAt(s, f, false);
    }
    if (!result) {
        qCDebug(lcAudio) << "Doing nothing";
        return;
    }
    if (!*result) {
        Q_EMIT finished();
        processStopRequest();
        return;
    }
    const int newSura = m_queue->currentSura();
    const int newAyah = m_queue->currentAyah();
    const int newQari = m_queue->currentQariPosition();
    qCDebug(lcAudio).noquote() << "Set to" << verseText(s, a) << "to" << verseText(newSura, newAyah) << " Qari" << q
                               << "=?" << newQari;
    const bool sameQari = newQari == q;
    const bool sameSura = newSura == s;
    if (f == a) {
        // At the sura's end, another reciter or sura means another file. With both unchanged the
        // sura begins again in the loaded file, and a seek is enough.
        if (!sameQari)
            playAudioFile();
        else if (sameSura)
            seekInFile(getCurrentAyahPosition(false));
        else
            playAudioFile();
    } else if (!sameQari || !sameSura) {
        playAudioFile();
    } else if (newAyah != f && newAyah == a) {
        // The audio reached verse 6 but the queue stayed on 5, so the start of 5 is sought. keep
        // is true because a repeated verse 1 begins at its own start, not at that of the file.
        qCDebug(lcAudio) << "repeat" << ms;
        seekInFile(getCurrentAyahPosition(true));
    } else if (newAyah != f) {
        // The range starts again inside the same file: the audio goes back with the highlight.
        seekInFile(getCurrentAyahPosition(false));
        notifyAyahChanged();
    } else {
        // The queue agrees with the audio. The player is left alone, as a seek to where it already
        // is could only interrupt the sound; just the highlight moves.
        qCDebug(lcAudio) << "Notifying Next Ayah";
        notifyAyahChanged();
    }
}

// Moves inside the loaded file, with an unknown position taken as its start. The player itself is
// not paused: the status leaves Play for the length of the seek, so that positions reported
// meanwhile do not move the queue.
void AudioProvider::seekInFile(std::optional<qint64> position)
{
    if (!m_player)
        return;
    setStatus(PlayerStatus::Pause);
    m_player->seek(position.value_or(0));
    setStatus(PlayerStatus::Play);
    notifyAyahChanged();
}

void AudioProvider::onComplete()
{
    if (!m_queue)
        return;
    // Noted before the queue moves, to tell afterwards whether the file just heard is the one
    // needed next.
    const int s0 = m_queue->currentSura();
    const int q0 = m_queue->currentQariPosition();
    qCDebug(lcAudio) << "On Complete Sura:" << s0;
    if (!m_queue->playNextAyah(false)) {
        Q_EMIT finished();
        processStopRequest();
        return;
    }
    // The file needed is still loaded but has ended, so it takes play() after the seek, unlike a
    // seek in running audio.
    if (m_queue->currentSura() == s0 && m_queue->currentQariPosition() == q0) {
        qCDebug(lcAudio) << "Repeating: seek back to proper place";
        if (m_player) {
            setStatus(PlayerStatus::Pause);
            m_player->seek(getAyahPositionTime(m_queue->currentAyah()));
            m_player->play();
            setStatus(PlayerStatus::Play);
        }
        notifyAyahChanged();
    } else {
        playAudioFile();
        notifyAyahChanged();
    }
}

// --- controls

void AudioProvider::processPauseRequest()
{
    if (m_player)
        m_player->pause();
    setStatus(PlayerStatus::Pause);
}

void AudioProvider::resume()
{
    // A single word played by playWBWAudio() has no queue, so this cannot start it again.
    if (!m_queue || !m_player)
        return;
    m_player->play();
    setStatus(PlayerStatus::Play);
}

void AudioProvider::togglePlayPause()
{
    if (!m_queue)
        return;
    if (m_status == PlayerStatus::Play)
        processPauseRequest();
    else
        resume();
}

void AudioProvider::seekTo(qint64 ms)
{
    if (!m_queue || !m_player)
        return;
    setStatus(PlayerStatus::Pause);
    m_player->seek(std::clamp<qint64>(ms, 0, m_duration > 0 ? m_duration : ms));
    m_player->play();
    // This also starts a paused recitation, which then sounds from the new place.
    setStatus(PlayerStatus::Play);
}

void AudioProvider::playAyah(int sura, int ayah)
{
    const SuraAyah verse(sura, ayah);
    // getAudioRequest() counts suras from 0, hence sura - 1.
    const AudioRequest request = getAudioRequest(sura - 1).copyWith(
        verse, verse, m_services.catalogue ? m_services.catalogue->getSelectedQari() : QList<QariItem>());
    play(request);
}

QString AudioProvider::title() const
{
    return m_queue ? m_queue->getTitle() : QString();
}

QString AudioProvider::reciterName() const
{
    // The queue exists while its files are still on their way, so the verse is tested as well:
    // sura 0 means that nothing is being recited.
    if (!m_queue || m_currentVerse.sura == 0)
        return {};
    const QList<QariItem> &reciters = m_queue->audioRequest().qariItems;
    const int position = m_queue->playbackInfo().currentQariPosition;
    return position >= 0 && position < reciters.size() ? reciters.at(position).name : QString();
}

void AudioProvider::processStopRequest()
{
    qCDebug(lcAudio) << "processStopRequest";
    // Downloads and timing loads still under way see the new number when they return and do
    // nothing. The method also works without a queue, and its setters then emit nothing for values
    // already at rest.
    ++m_generation;
    stopWordWatcher();
    if (m_player)
        m_player->stop();
    setStatus(PlayerStatus::Stop);
    m_queue.reset();
    setCurrentVerse(0, 0);
    setCurrentWord(0, 0, 0);
    setDownloadProgress(1.0);
    if (m_position != 0) {
        m_position = 0;
        Q_EMIT positionChanged();
    }
    if (m_duration != 0) {
        m_duration = 0;
        Q_EMIT durationChanged();
    }
    // Emitted last, so whoever reads hasQueue() or title() on it finds the cleared state.
    Q_EMIT changed();
}

void AudioProvider::cancelAudioRequest()
{
    // The addresses are worked out from the queue's request, as play() did, so this has to come
    // before processStopRequest(), which drops the queue. A range error leaves the list empty and
    // the stop still follows.
    if (m_queue && m_services.downloads) {
        QList<QUrl> urls;
        try {
            for (const AudioFiles::Download &d :
                 AudioFiles::requiredDownloads(m_queue->audioRequest(), m_services.fileHostUrl, false))
                urls.append(QUrl(d.url));
        } catch (const AudioFiles::RangeError &) { }
        m_services.downloads->cancelBatch(urls);
    }
    processStopRequest();
}

void AudioProvider::seekToNext()
{
    if (!m_queue)
        return;
    const int sura = m_queue->currentSura();
    // Running out of verses here stops without finished(), which is kept for audio that came to
    // its end by itself.
    if (!m_queue->playNextAyah(true)) {
        processStopRequest();
        return;
    }
    if (m_queue->currentSura() == sura) {
        if (const std::optional<qint64> position = getCurrentAyahPosition(false))
            seekInFile(position);
    } else {
        playAudioFile();
        notifyAyahChanged();
    }
}

void AudioProvider::seekToPrevious()
{
    if (!m_queue)
        return;
    const qint64 position = m_player ? std::max<qint64>(m_player->position(), 0) : 0;
    // keep is true so that in verse 1 the time is counted from the verse itself, not from what
    // precedes it in the file.
    const qint64 start = getCurrentAyahPosition(true).value_or(0);
    if (position - start >= kPreviousVerseWindowMs) {
        seekInFile(start);
        return;
    }
    const int sura = m_queue->currentSura();
    if (!m_queue->playPreviousAyah()) {
        processStopRequest();
        return;
    }
    if (m_queue->currentSura() == sura) {
        if (const std::optional<qint64> target = getCurrentAyahPosition(true))
            seekInFile(target);
    } else {
        playAudioFile();
        notifyAyahChanged();
    }
}

void AudioProvider::setSpeed(double rate)
{
    if (m_services.analytics)
        m_services.analytics->forEvent(QStringLiteral("Ayah Speed Changed"), QString(),
                                       {{QStringLiteral("speed"), rate}});
    // The rate is stored and sent to the player even if it equals the current one; only the signal
    // depends on a difference. start() reads it back next time.
    if (m_services.prefs)
        m_services.prefs->setDouble(QLatin1String(kRateKey), rate);
    if (m_player)
        m_player->setRate(rate);
    if (!qFuzzyCompare(m_speed, rate)) {
        m_speed = rate;
        Q_EMIT speedChanged();
    }
}

void AudioProvider::setVolume(double volume)
{
    if (m_services.analytics)
        m_services.analytics->forEvent(QStringLiteral("Volume Changed"), QString(),
                                       {{QStringLiteral("volume"), volume}});
    if (m_services.prefs)
        m_services.prefs->setDouble(QLatin1String(kVolumeKey), volume);
    if (m_player)
        m_player->setVolume(volume);
    if (!qFuzzyCompare(m_volume, volume)) {
        m_volume = volume;
        Q_EMIT volumeChanged();
    }
}

void AudioProvider::updateEnforgeRange(bool value)
{
    if (m_services.analytics)
        m_services.analytics->forEvent(QStringLiteral("Enforce Range Changed"), QString(),
                                       {{QStringLiteral("value"), value}});
    // The queue received its own setting when play() created it, so a change made now counts from
    // the next request.
    m_shouldEnforceRange = value;
    if (m_services.prefs)
        m_services.prefs->setBool(QLatin1String(kEnforceRangeKey), value);
    Q_EMIT changed();
}

void AudioProvider::notifyAyahChanged()
{
    // The verse shown is always taken from the queue, or (0, 0) without one. Callers may repeat
    // the call freely, since an unchanged verse returns at once.
    const SuraAyah verse = m_queue ? m_queue->currentVerse() : SuraAyah(0, 0);
    if (verse == m_currentVerse)
        return;
    qCDebug(lcAudio).noquote() << "Notifying Ayah Changed" << verse.toString();
    setCurrentVerse(verse.sura, verse.ayah);
    // A word of the verse left behind stays lit no longer than its verse.
    if (m_currentWord.sura != verse.sura || m_currentWord.ayah != verse.ayah)
        setCurrentWord(verse.sura, verse.ayah, 0);
    Q_EMIT changed();
}

void AudioProvider::notifyWordChanged(int word)
{
    if (!m_queue)
        return;
    setCurrentWord(m_queue->currentSura(), m_queue->currentAyah(), word);
}

// --- one word

void AudioProvider::stopWordWatcher()
{
    // Cutting an empty connection does nothing, so callers need not know whether a word is
    // playing. play() and the stop call this so that a leftover watcher cannot halt the new audio
    // once it passes the old word's end.
    disconnect(m_wordWatcher);
    m_wordWatcher = {};
}

void AudioProvider::playWBWAudio(int sura, int ayah, int word)
{
    if (!m_services.catalogue || !m_player)
        return;
    // A word interrupts the recitation rather than fighting it for the player.
    if (m_queue)
        processStopRequest();
    stopWordWatcher();
    std::optional<QariItem> reciter;
    // The first selected reciter with word times is preferred. Failing that, the whole catalogue
    // is searched for the entry with the word-by-word database.
    for (const QariItem &q : m_services.catalogue->getSelectedQari()) {
        if (q.isWordByWord) {
            reciter = q;
            break;
        }
    }
    if (!reciter) {
        for (const QariItem &q : m_services.catalogue->qariList()) {
            if (q.gaplessDB == QLatin1String("wbw_reciter")) {
                reciter = q;
                break;
            }
        }
    }
    if (!reciter) {
        Q_EMIT notice(QStringLiteral("No word-by-word reciter is available"));
        return;
    }
    reciter->pathInfo = AudioPathInfo(audioDirectory(), *reciter);
    const QString database = reciter->pathInfo->timingDatabasePath;
    if (AudioFiles::isDownloaded(database) || !m_services.downloads) {
        startWord(*reciter, sura, ayah, word);
        return;
    }
    const QUrl url(reciter->dbUrl(m_services.fileHostUrl));
    QDir().mkpath(reciter->pathInfo->directory);
    m_services.downloads->add(url, AudioFiles::archivePath(database));
    // Taken after the possible processStopRequest() above, whose new number would otherwise make
    // this request give up on itself.
    const int generation = m_generation;
    const QariItem chosen = *reciter;
    m_services.downloads->waitForBatch({url})
        .then(QtFuture::Launch::Async,
              [database](const QList<DownloadTask *> &) {
                  // The task pointers are read on the UI thread only; the archive on disk
                  // is what counts here.
                  const QString archive = AudioFiles::archivePath(database);
                  if (!QFile::exists(archive))
                      return false;
                  const bool ok = !ZipExtractor::extractSingleEntry(archive, database, kUnpackLimit,
                                                                    QFileInfo(database).fileName());
                  // Removed whether or not it could be unpacked, so a broken archive is not left
                  // lying for the next attempt.
                  QFile::remove(archive);
                  return ok;
              })
        .then(this, [this, generation, chosen, sura, ayah, word](bool ready) {
            if (generation != m_generation)
                return;
            if (!ready) {
                Q_EMIT notice(QStringLiteral("The word timings could not be downloaded"));
                return;
            }
            startWord(chosen, sura, ayah, word);
        });
}

void AudioProvider::startWord(const QariItem &qari, int sura, int ayah, int word)
{
    if (!m_services.worker)
        return;
    // pathInfo must be filled by the caller. The database is read on the worker, while the player
    // is handled back on this object's thread. No queue exists by now, so the positions of the
    // word move no verse.
    const QString database = qari.pathInfo->timingDatabasePath;
    const int generation = m_generation;
    m_services.worker
        ->run([database, sura, ayah] { return GaplessRepository(database).getAyahTimingsForAyah(sura, ayah); })
        .then(this,
              [this, qari, sura, word, generation](const QString &text) {
                  if (generation != m_generation || !m_player)
                      return;
                  const QList<WordTiming> words = GaplessRepository::parseWords(text);
                  // Words are counted from 1: word 1 is element 0 of the list. Zero, or a number
                  // beyond the verse's words, ends in the notice.
                  if (word < 1 || word > words.size()) {
                      Q_EMIT notice(QStringLiteral("This word has no recitation"));
                      return;
                  }
                  const WordTiming timing = words.at(word - 1);
                  const QString file = qari.pathInfo->suraFile(sura);
                  if (AudioFiles::isDownloaded(file)) {
                      m_player->setSource(QUrl::fromLocalFile(file));
                  } else {
                      Q_EMIT notice(QStringLiteral("Audio not downloaded. Streaming audio"));
                      m_player->setSource(QUrl(qari.suraUrl(m_services.fileHostUrl, sura)));
                  }
                  setStatus(PlayerStatus::Pause);
                  m_player->seek(timing.start);
                  m_player->play();
                  setStatus(PlayerStatus::Play);
                  // m_wordWatcher holds one connection. Overwriting it without cutting the old one
                  // would leave an earlier word's watcher alive, able to stop this word at the
                  // wrong time.
                  stopWordWatcher();
                  m_wordWatcher = connect(m_player, &AudioPlayer::positionChanged, this, [this, timing](qint64 ms) {
                      // For a word that ends at 900 ms, position 900 still plays and the first
                      // later one, say 930, stops the audio.
                      if (ms <= timing.end)
                          return;
                      // Cut before stop(), so that a position reported by the stop itself does not
                      // come back into this handler.
                      stopWordWatcher();
                      m_player->stop();
                      setStatus(PlayerStatus::Stop);
                  });
              })
        .onFailed(this, [this](const std::exception &e) {
            qCWarning(lcAudio) << "No word timing:" << e.what();
            Q_EMIT notice(QStringLiteral("This word has no recitation"));
        });
}
