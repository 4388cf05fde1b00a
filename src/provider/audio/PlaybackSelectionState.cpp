/*
 * Holds an audio request that a dialog edits step by step before handing it to the engine. Opening
 * copies a request from the engine, fills in the reciters chosen in the catalogue and starts a
 * reload that may fill them in again later. The setters and picks change the copy and emit
 * changed, and the picks also keep the start from lying after the end. play then reports the
 * request to analytics, if set, and passes it on.
 */
#include "provider/audio/PlaybackSelectionState.h"

#include "audio/AudioProvider.h"
#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/l10n/Localization.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/text/Util.h"

PlaybackSelectionState::PlaybackSelectionState(QObject *parent)
    : QObject(parent)
{ }

void PlaybackSelectionState::setAudioProvider(AudioProvider *audio)
{
    if (m_audio == audio)
        return;
    m_audio = audio;
    Q_EMIT inputsChanged();
}

void PlaybackSelectionState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    Q_EMIT inputsChanged();
}

void PlaybackSelectionState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputsChanged();
}

QString PlaybackSelectionState::text(const char *key, const QString &fallback) const
{
    return Util::trWithDefault(m_localization, QLatin1String(key), fallback);
}

void PlaybackSelectionState::setRepeat(int repeat)
{
    // An unchanged value sends no signal, which keeps a two-way binding from the dialog from going
    // round in circles.
    if (m_request.repeatInfo == repeat)
        return;
    m_request.repeatInfo = repeat;
    Q_EMIT changed();
}

void PlaybackSelectionState::setRangeRepeat(int repeat)
{
    if (m_request.rangeRepeatInfo == repeat)
        return;
    m_request.rangeRepeatInfo = repeat;
    Q_EMIT changed();
}

QString PlaybackSelectionState::reciterText() const
{
    const QList<QariItem> &reciters = m_request.qariItems;
    if (reciters.size() == 1)
        return Util::trWithDefaultQariName(m_localization, reciters.first().gaplessDB, reciters.first().name);
    // One reciter was handled above by name, so from here the list is either empty or holds at
    // least two.
    if (reciters.isEmpty())
        return {};
    return QString::number(reciters.size()) + QStringLiteral(" Selected");
}

QVariantList PlaybackSelectionState::repeatChoices() const
{
    QVariantList choices;
    for (const int value : kRepeatChoices) {
        const QString label
            = value == 0 ? text("none_text", QStringLiteral("None")) : QStringLiteral("%1 times").arg(value);
        choices.append(QVariantMap {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}});
    }
    return choices;
}

void PlaybackSelectionState::openForSura(int suraIndex)
{
    // Without an engine the dialog keeps whatever request it had, and nothing is announced.
    if (m_audio)
        open(m_audio->getAudioRequest(suraIndex));
}

void PlaybackSelectionState::openForPage(int startSura, int startAyah, int endSura, int endAyah)
{
    if (m_audio)
        open(m_audio->getAudioRequestForPage(SuraAyah(startSura, startAyah), SuraAyah(endSura, endAyah)));
}

void PlaybackSelectionState::open(const AudioRequest &request)
{
    // Raised before the reload below notes the number. If that load noted 3 and the dialog is
    // opened again, the number is 4 and the older answer is dropped.
    ++m_opening;
    m_request = request;
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Audio Settings Viewed"), QStringLiteral("Audio Settings"));
    Q_EMIT changed();
    // The request shows the chosen reciters at once, and again when the reload ends.
    takeChosenReciters();
    reloadReciters();
}

void PlaybackSelectionState::takeChosenReciters()
{
    ReciterCatalogue *catalogue = m_audio ? m_audio->catalogue() : nullptr;
    if (!catalogue)
        return;
    // Replaces the reciters in the request but leaves the range and the repeats as the reader has
    // set them, so a late reload does not undo those edits.
    m_request.qariItems = catalogue->currentQaris();
    Q_EMIT changed();
}

void PlaybackSelectionState::pickStart(int suraIndex, int ayahIndex)
{
    m_request.start = SuraAyah(suraIndex + 1, ayahIndex + 1);
    // Picks are 0-based and the request counts from 1. With the range 2:1 to 2:5, pickStart(2, 0)
    // sets the start to 3:1, and the end, now before it, becomes 3:1 too.
    if (m_request.end.isBefore(m_request.start))
        m_request.end = m_request.start;
    Q_EMIT changed();
}

void PlaybackSelectionState::pickEnd(int suraIndex, int ayahIndex)
{
    m_request.end = SuraAyah(suraIndex + 1, ayahIndex + 1);
    const SuraAyah &start = m_request.start;
    const SuraAyah &end = m_request.end;
    // The reference already sees the new end. With a start of 2:5, pickEnd(1, 2) sets the end to
    // 2:3, and since 5 >= 3 in the same sura the start moves back to 2:3. A later end, such as
    // 2:9, leaves the start alone.
    if (end.sura < start.sura || (end.sura == start.sura && start.ayah >= end.ayah))
        m_request.start = m_request.end;
    Q_EMIT changed();
}

void PlaybackSelectionState::reloadReciters()
{
    ReciterCatalogue *catalogue = m_audio ? m_audio->catalogue() : nullptr;
    if (!catalogue)
        return;
    // Whether the load brings a new list or fails and keeps the old one, the request
    // takes the choice as it then is, unless the dialog was opened again meanwhile.
    const int opening = m_opening;
    // Passing this as the context ties both continuations to the object: they run in its thread
    // and are not called once it is destroyed.
    catalogue->getQariList()
        .then(this,
              [this, opening](const QList<QariItem> &) {
                  if (opening == m_opening)
                      takeChosenReciters();
              })
        .onFailed(this, [this, opening] {
            if (opening == m_opening)
                takeChosenReciters();
        });
}

bool PlaybackSelectionState::play()
{
    // Checked before the analytics call, so a request that cannot be played is not reported as
    // played.
    if (!m_audio || m_request.qariItems.isEmpty())
        return false;
    if (m_analytics) {
        QVariantMap parameters;
        const QVariantMap map = m_request.toMap();
        // Values are flattened to text for the event. One that QVariant cannot convert to a string
        // arrives as an empty string under its key.
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            parameters.insert(it.key(), it.value().toString());
        m_analytics->forEvent(QStringLiteral("Audio Played"), QStringLiteral("Audio Settings"), parameters);
    }
    m_audio->play(m_request);
    return true;
}
