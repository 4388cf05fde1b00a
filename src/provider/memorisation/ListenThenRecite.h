#pragma once

#include "audio/AudioProvider.h"
#include "model/AudioRequest.h"
#include "model/SuraAyah.h"
#include "provider/audio/PlaybackSelectionState.h"
#include "provider/memorisation/MemorisationState.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// "Listen, then recite" in the memorisation mode: verse by verse through a range, the
// verse is hidden, the engine recites it (with the reciters and the verse repeats asked
// for), then the reader recites it from memory for as long as one recitation of it lasts
// at the current speed times `factor`, and the verse is shown before the next one comes.
// A range repeat goes round the whole range again. The last verse shown ends the run.
//
// The reader may end the wait early (revealNow) or the run (stop). A recitation that
// ends without playing to its end (the now-playing bar's stop, another recitation, a
// download that failed) ends the run as it stands: nothing more is shown and no wait
// follows. When the engine gave a notice on the way, the run failed with it (the reading
// view says the engine's notices already); otherwise it was stopped. Another recitation
// started during a wait, or the mode turned off, stops it too.
class ListenThenRecite : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY inputsChanged)
    Q_PROPERTY(MemorisationState *memorisation READ memorisation WRITE setMemorisation NOTIFY inputsChanged)
    // Clamped to the setting's bounds; a change applies from the next wait.
    Q_PROPERTY(double factor READ factor WRITE setFactor NOTIFY factorChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool running READ running NOTIFY phaseChanged)
    // How the last run ended and why (an engine notice, for Failed); None while one runs.
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY phaseChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY phaseChanged)
    // The verse in hand (0 while idle), its place in the range (from 0) and the range's size.
    Q_PROPERTY(int sura READ sura NOTIFY verseChanged)
    Q_PROPERTY(int ayah READ ayah NOTIFY verseChanged)
    Q_PROPERTY(int verseIndex READ verseIndex NOTIFY verseChanged)
    Q_PROPERTY(int verseCount READ verseCount NOTIFY verseChanged)
    // The wait of the verse in hand, in ms, and when it ends (ms since the epoch, as
    // Date.now()); both 0 outside a wait. The view may run a bar over pauseMs.
    Q_PROPERTY(int pauseMs READ pauseMs NOTIFY pauseChanged)
    // A double for QML, which has no 64-bit integers; exact for any date to come.
    Q_PROPERTY(double pauseEndsAt READ pauseEndsAtForQml NOTIFY pauseChanged)

public:
    enum class Phase { Idle, Listening, Reciting };
    Q_ENUM(Phase)
    enum class Outcome { None, Completed, Stopped, Failed };
    Q_ENUM(Outcome)

    // Calls done once delayMs have passed; done does nothing once the wait it was made for
    // is over. Tests give their own and call done themselves.
    using Scheduler = std::function<void(int delayMs, std::function<void()> done)>;

    explicit ListenThenRecite(QObject *parent = nullptr);

    [[nodiscard]] AudioProvider *audioProvider() const { return m_audio; }
    void setAudioProvider(AudioProvider *audio);
    [[nodiscard]] MemorisationState *memorisation() const { return m_memorisation; }
    void setMemorisation(MemorisationState *memorisation);
    [[nodiscard]] double factor() const { return m_factor; }
    void setFactor(double factor);
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool running() const { return m_phase != Phase::Idle; }
    [[nodiscard]] Outcome outcome() const { return m_outcome; }
    [[nodiscard]] QString reason() const { return m_reason; }
    [[nodiscard]] int sura() const { return m_verse.sura; }
    [[nodiscard]] int ayah() const { return m_verse.ayah; }
    [[nodiscard]] int verseIndex() const { return m_index; }
    [[nodiscard]] int verseCount() const { return m_count; }
    [[nodiscard]] int pauseMs() const { return m_pauseMs; }
    [[nodiscard]] qint64 pauseEndsAt() const { return m_pauseEndsAt; }
    [[nodiscard]] double pauseEndsAtForQml() const { return double(m_pauseEndsAt); }

    void setScheduler(Scheduler scheduler);
    // Milliseconds since the epoch, for pauseEndsAt.
    void setClock(std::function<qint64()> clock);

    // The selection's range, reciters and repeats. A run in hand stops first, and so does
    // a recitation playing. Nothing starts without an engine or with a range that is not one.
    Q_INVOKABLE void start(PlaybackSelectionState *selection);
    void start(const AudioRequest &request);
    // Ends the run where it is: the verse in hand stays hidden.
    Q_INVOKABLE void stop();
    // "I have recited it": during a wait, shows the verse now and goes on.
    Q_INVOKABLE void revealNow();

Q_SIGNALS:
    void inputsChanged();
    void factorChanged();
    void phaseChanged();
    void verseChanged();
    void pauseChanged();
    // The run is over (outcome says how).
    void ended();

private:
    void listen();
    void onFinished();
    void onEngineChanged();
    void onNotice(const QString &text);
    void endPause();
    void end(Outcome outcome, const QString &reason = {});
    void setPhase(Phase phase);
    void setPause(int ms, qint64 endsAt);

    QPointer<AudioProvider> m_audio;
    QPointer<MemorisationState> m_memorisation;
    QList<QMetaObject::Connection> m_audioConnections;
    QMetaObject::Connection m_modeConnection;
    double m_factor;
    Scheduler m_scheduler;
    std::function<qint64()> m_clock;

    AudioRequest m_request;
    Phase m_phase = Phase::Idle;
    Outcome m_outcome = Outcome::None;
    QString m_reason;
    SuraAyah m_verse {0, 0};
    int m_index = 0;
    int m_count = 0;
    // Rounds of the range heard so far, the one in hand included.
    int m_round = 0;
    int m_pauseMs = 0;
    qint64 m_pauseEndsAt = 0;
    // The engine's generation of the verse's request; while play() runs, its own signals
    // are not taken for another request's.
    int m_generation = 0;
    bool m_starting = false;
    // The last notice the engine gave while the verse was being played.
    QString m_notice;
    // Bumped by every wait and every end of one: a wait's done() that comes late does nothing.
    int m_wait = 0;
};
