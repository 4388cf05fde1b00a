#include "provider/memorisation/ListenThenRecite.h"

#include "provider/audio/PlaybackSelectionState.h"
#include "provider/settings/UserDataProvider.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Said when the engine took no request for the verse and gave no notice of its own.
constexpr const char *kNotPlayedKey = "recite_verse_not_played";
} // namespace

ListenThenRecite::ListenThenRecite(QObject *parent)
    : QObject(parent)
    , m_factor(UserDataProvider::kDefaultReciteFactor)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_scheduler = [this](int delayMs, std::function<void()> done) {
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, std::move(done));
    };
}

void ListenThenRecite::setAudioProvider(AudioProvider *audio)
{
    if (m_audio == audio)
        return;
    if (running())
        stop();
    for (const QMetaObject::Connection &c : std::as_const(m_audioConnections))
        disconnect(c);
    m_audioConnections.clear();
    m_audio = audio;
    if (audio) {
        m_audioConnections = {
            connect(audio, &AudioProvider::finished, this, &ListenThenRecite::onFinished),
            connect(audio, &AudioProvider::changed, this, &ListenThenRecite::onEngineChanged),
            connect(audio, &AudioProvider::notice, this, &ListenThenRecite::onNotice),
        };
    }
    Q_EMIT inputsChanged();
}

void ListenThenRecite::setMemorisation(MemorisationState *memorisation)
{
    if (m_memorisation == memorisation)
        return;
    disconnect(m_modeConnection);
    m_memorisation = memorisation;
    // The run belongs to the mode: turned off, nothing is hidden to recite.
    if (memorisation) {
        m_modeConnection = connect(memorisation, &MemorisationState::activeChanged, this, [this] {
            if (m_memorisation && !m_memorisation->active())
                stop();
        });
    }
    Q_EMIT inputsChanged();
}

void ListenThenRecite::setFactor(double factor)
{
    factor = std::clamp(factor, UserDataProvider::kMinReciteFactor, UserDataProvider::kMaxReciteFactor);
    if (qFuzzyCompare(m_factor, factor))
        return;
    m_factor = factor;
    Q_EMIT factorChanged();
}

void ListenThenRecite::setScheduler(Scheduler scheduler)
{
    m_scheduler = std::move(scheduler);
}

void ListenThenRecite::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void ListenThenRecite::start(PlaybackSelectionState *selection)
{
    if (selection)
        start(selection->request());
}

void ListenThenRecite::start(const AudioRequest &request)
{
    if (!m_audio || !request.start.isValidSuraAyah() || !request.end.isValidSuraAyah()
        || request.end.isBefore(request.start))
        return;
    if (running())
        stop();
    // Whatever plays gives way: the verse heard must be the one to recite.
    if (m_audio->hasQueue())
        m_audio->cancelAudioRequest();
    m_request = request;
    m_count = request.end.toId() - request.start.toId() + 1;
    m_index = 0;
    m_round = 1;
    m_verse = request.start;
    m_outcome = Outcome::None;
    m_reason.clear();
    listen();
}

void ListenThenRecite::listen()
{
    if (!m_audio) {
        end(Outcome::Failed, QString::fromLatin1(kNotPlayedKey));
        return;
    }
    m_notice.clear();
    setPause(0, 0);
    Q_EMIT verseChanged();
    if (m_memorisation)
        m_memorisation->hideFrom(m_verse.sura, m_verse.ayah);
    setPhase(Phase::Listening);
    // One verse, its repeats, each reciter in turn, and no round of the range: the
    // engine ends it at the verse's end even when the reader lets ranges run on.
    m_starting = true;
    m_audio->play(m_request.copyWith(m_verse, m_verse, {}, {}, 0), true);
    m_starting = false;
    m_generation = m_audio->generation();
    if (!m_audio->hasQueue())
        end(Outcome::Failed, m_notice.isEmpty() ? QString::fromLatin1(kNotPlayedKey) : m_notice);
}

void ListenThenRecite::onFinished()
{
    if (m_phase != Phase::Listening || m_starting || m_audio->generation() != m_generation)
        return;
    // One recitation of the verse as the reader heard it: at 1.5× it took two thirds as
    // long, whatever the repeats.
    const double speed = m_audio->speed() > 0 ? m_audio->speed() : 1.0;
    const auto ms = int(std::llround(double(m_audio->verseLength(m_verse)) * m_factor / speed));
    const int wait = ++m_wait;
    setPause(ms, m_clock() + ms);
    setPhase(Phase::Reciting);
    QPointer<ListenThenRecite> self(this);
    m_scheduler(ms, [self, wait] {
        if (self && self->m_wait == wait && self->m_phase == Phase::Reciting)
            self->endPause();
    });
}

void ListenThenRecite::onEngineChanged()
{
    if (m_starting || !m_audio)
        return;
    if (m_phase == Phase::Listening && (m_audio->generation() != m_generation || !m_audio->hasQueue())) {
        // Ended without playing to its end: with a notice it could not play, else it was stopped.
        if (m_notice.isEmpty())
            end(Outcome::Stopped);
        else
            end(Outcome::Failed, m_notice);
    } else if (m_phase == Phase::Reciting && m_audio->hasQueue()) {
        // Another recitation began during the wait; the next verse would cut it off.
        end(Outcome::Stopped);
    }
}

void ListenThenRecite::onNotice(const QString &text)
{
    if (m_phase == Phase::Listening)
        m_notice = text;
}

void ListenThenRecite::revealNow()
{
    if (m_phase == Phase::Reciting)
        endPause();
}

void ListenThenRecite::endPause()
{
    ++m_wait;
    if (m_memorisation)
        m_memorisation->showVerse(m_verse.sura, m_verse.ayah);
    if (m_verse == m_request.end) {
        const int rounds = m_request.rangeRepeatInfo;
        if (rounds != -1 && m_round > rounds) {
            end(Outcome::Completed);
            return;
        }
        ++m_round;
        m_verse = m_request.start;
        m_index = 0;
    } else {
        m_verse = m_verse.nextAyah();
        ++m_index;
    }
    listen();
}

void ListenThenRecite::stop()
{
    if (!running())
        return;
    const bool playing
        = m_phase == Phase::Listening && m_audio && m_audio->hasQueue() && m_audio->generation() == m_generation;
    // Idle first, so the engine's stop below is not answered as one from elsewhere.
    m_phase = Phase::Idle;
    if (playing)
        m_audio->cancelAudioRequest();
    end(Outcome::Stopped);
}

void ListenThenRecite::end(Outcome outcome, const QString &reason)
{
    ++m_wait;
    m_phase = Phase::Idle;
    m_outcome = outcome;
    m_reason = reason;
    m_verse = SuraAyah(0, 0);
    m_index = 0;
    m_count = 0;
    setPause(0, 0);
    Q_EMIT verseChanged();
    Q_EMIT phaseChanged();
    Q_EMIT ended();
}

void ListenThenRecite::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void ListenThenRecite::setPause(int ms, qint64 endsAt)
{
    if (m_pauseMs == ms && m_pauseEndsAt == endsAt)
        return;
    m_pauseMs = ms;
    m_pauseEndsAt = endsAt;
    Q_EMIT pauseChanged();
}
