#pragma once

#include "audio/AudioProvider.h"
#include "model/AudioRequest.h"
#include "platform/l10n/Localization.h"
#include "util/analytics/AnalyticsManager.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <QtQml/qqmlregistration.h>
#include <array>

// The playback dialog's request while the reader shapes it: the range, the reciters and
// the repeats. It edits its own copy; nothing reaches the engine before play().
class PlaybackSelectionState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY inputsChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputsChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputsChanged)
    // Sura and ayah numbers (from 1) of both ends.
    Q_PROPERTY(int startSura READ startSura NOTIFY changed)
    Q_PROPERTY(int startAyah READ startAyah NOTIFY changed)
    Q_PROPERTY(int endSura READ endSura NOTIFY changed)
    Q_PROPERTY(int endAyah READ endAyah NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(int repeat READ repeat WRITE setRepeat NOTIFY changed)
    Q_PROPERTY(int rangeRepeat READ rangeRepeat WRITE setRangeRepeat NOTIFY changed)
    // The one reciter's name, or "2 Selected"; empty with none.
    Q_PROPERTY(QString reciterText READ reciterText NOTIFY changed)
    Q_PROPERTY(bool hasReciter READ hasReciter NOTIFY changed)
    // [{value, label}] in the order the repeat lists offer them.
    Q_PROPERTY(QVariantList repeatChoices READ repeatChoices NOTIFY inputsChanged)

public:
    // Extra plays offered for a verse and for the range.
    static constexpr std::array<int, 6> kRepeatChoices {0, 1, 3, 5, 11, 19};

    explicit PlaybackSelectionState(QObject *parent = nullptr);

    [[nodiscard]] AudioProvider *audioProvider() const { return m_audio; }
    void setAudioProvider(AudioProvider *audio);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);

    [[nodiscard]] const AudioRequest &request() const { return m_request; }
    [[nodiscard]] int startSura() const { return m_request.start.sura; }
    [[nodiscard]] int startAyah() const { return m_request.start.ayah; }
    [[nodiscard]] int endSura() const { return m_request.end.sura; }
    [[nodiscard]] int endAyah() const { return m_request.end.ayah; }
    [[nodiscard]] QString startText() const { return m_request.start.toString(); }
    [[nodiscard]] QString endText() const { return m_request.end.toString(); }
    [[nodiscard]] int repeat() const { return m_request.repeatInfo; }
    void setRepeat(int repeat);
    [[nodiscard]] int rangeRepeat() const { return m_request.rangeRepeatInfo; }
    void setRangeRepeat(int repeat);
    [[nodiscard]] QString reciterText() const;
    [[nodiscard]] bool hasReciter() const { return !m_request.qariItems.isEmpty(); }
    [[nodiscard]] QVariantList repeatChoices() const;

    // Starts from the engine's request for a sura (0-based index) or a page's verses,
    // with the chosen reciters once the catalogue is loaded again.
    Q_INVOKABLE void openForSura(int suraIndex);
    Q_INVOKABLE void openForPage(int startSura, int startAyah, int endSura, int endAyah);
    void open(const AudioRequest &request);
    // A pick of the go-to dialog (0-based). A start after the end pulls the end along; an
    // end not after the start pulls the start back to it.
    Q_INVOKABLE void pickStart(int suraIndex, int ayahIndex);
    Q_INVOKABLE void pickEnd(int suraIndex, int ayahIndex);
    // After the reciter chooser closes: the request takes the chosen reciters again.
    Q_INVOKABLE void reloadReciters();
    // Hands the request to the engine; false (and nothing played) without a reciter.
    Q_INVOKABLE bool play();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    void takeChosenReciters();
    [[nodiscard]] QString text(const char *key, const QString &fallback) const;

    QPointer<AudioProvider> m_audio;
    QPointer<Localization> m_localization;
    QPointer<AnalyticsManager> m_analytics;
    AudioRequest m_request;
    // Bumped by every open, so a catalogue load of an older opening changes nothing.
    int m_opening = 0;
};
