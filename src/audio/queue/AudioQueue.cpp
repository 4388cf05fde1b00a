/*
 * Steps through an audio request and says which file belongs to the current place. m_request stays
 * as given while m_info carries the progress. playNextAyah() and playPreviousAyah() work out the
 * neighbouring verse and hand it to playAt(), which may replace m_info; url() then reads the new
 * place. A step that returns false has left the progress as it was.
 */
#include "audio/queue/AudioQueue.h"

#include "platform/system/LogCategories.h"

AudioQueue::AudioQueue(AudioRequest request, bool enforceRange)
    : m_request(std::move(request))
    , m_enforceRange(enforceRange)
    , m_info(AudioPlaybackInfo::initial(m_request.start))
{ }

bool AudioQueue::outsideRange(const SuraAyah &verse) const
{
    return verse.isAfter(m_request.end) || verse.isBefore(m_request.start);
}

std::optional<QString> AudioQueue::url() const
{
    if (m_enforceRange && outsideRange(m_info.currentAyah))
        return std::nullopt;
    const int position = m_info.currentQariPosition;
    // The position indexes qariItems, so both bounds are tested before at().
    if (position < 0 || position >= m_request.qariItems.size())
        return std::nullopt;
    const std::optional<AudioPathInfo> &paths = m_request.qariItems.at(position).pathInfo;
    if (!paths)
        return std::nullopt;
    return paths->suraFile(m_info.currentAyah.sura);
}

QString AudioQueue::getTitle() const
{
    return QStringLiteral("Downloading %1 to %2").arg(m_request.start.toString(), m_request.end.toString());
}

bool AudioQueue::shouldPlayNextQari() const
{
    // With three reciters, positions 0 and 1 give true and position 2, the last, gives false.
    return m_request.qariItems.size() != m_info.currentQariPosition + 1;
}

bool AudioQueue::playAt(int sura, int ayah, bool force)
{
    qCDebug(lcAudio).noquote() << "setCurrentAyah" << QStringLiteral("%1:%2").arg(sura).arg(ayah) << m_info.toString();
    std::optional<AudioPlaybackInfo> next;
    const int repeat = m_request.repeatInfo;
    // The order of the tests is the rule: all reciters take their turn on a verse before it is
    // repeated, and its repeats are used up before the verse given by the caller is considered.
    if (!force && shouldPlayNextQari()) {
        next = m_info.copyWith({}, m_info.currentQariPosition + 1);
    } else if (!force && (repeat == -1 || m_info.timesPlayed - 1 < repeat)) {
        // A repeat starts again with the first reciter. repeatInfo counts extra plays: with 2 and
        // timesPlayed at 1, the tests 0 < 2 and 1 < 2 pass and 2 < 2 fails, so the verse is played
        // three times. -1 repeats without end.
        next = m_info.copyWith({}, 0, m_info.timesPlayed + 1);
    } else if (m_enforceRange && outsideRange(SuraAyah(sura, ayah))) {
        // Counted like the verse repeats, and the verse count goes back to 1 for the new round.
        // With no rounds left, next stays empty and the step fails.
        const int rangeRepeat = m_request.rangeRepeatInfo;
        if (rangeRepeat == -1 || m_info.rangePlayedTimes - 1 < rangeRepeat)
            next = m_info.copyWith(m_request.start, 0, 1, m_info.rangePlayedTimes + 1);
    } else {
        next = m_info.copyWith(SuraAyah(sura, ayah), 0, 1, {}, ayah - m_request.start.ayah + 1);
    }
    qCDebug(lcAudio).noquote() << "setCurrentAyah final" << QStringLiteral("%1:%2").arg(sura).arg(ayah)
                               << next.has_value() << (next ? next->toString() : m_info.toString());
    if (!next)
        return false;
    m_info = *next;
    return true;
}

bool AudioQueue::playNextAyah(bool force)
{
    // Clearing the flag counts as a step of its own: the verse stays, and the following call moves
    // on. This happens with force as well.
    if (m_info.playBasmallah) {
        m_info.playBasmallah = false;
        return true;
    }
    const SuraAyah next = m_info.currentAyah.nextAyah();
    return playAt(next.sura, next.ayah, force);
}

bool AudioQueue::playPreviousAyah()
{
    // Going back from the first verse of an enforced range lands outside it, so playAt() then
    // applies the range repeat rule.
    const SuraAyah previous = m_info.currentAyah.previousAyah();
    return playAt(previous.sura, previous.ayah, true);
}
