/*
 * Keeps a sura, an ayah and a page in step while the reader changes one of them. Wheel turns and
 * typed numbers are both reduced to an index and handed to the matching choose method, which
 * rejects bad indexes and works out the other two values. The result goes through update, which
 * stores and signals without calling a choose method, so one choice cannot set off another.
 * Indexes here count from 0 while QuranInfo and the page tables count from 1, hence the shifts by
 * one.
 */
#include "provider/reading/GoToAyahState.h"

#include "model/SuraList.h"
#include "provider/content/DataProvider.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"

#include <algorithm>

GoToAyahState::GoToAyahState(QObject *parent)
    : QObject(parent)
{ }

void GoToAyahState::setDataProvider(DataProvider *provider)
{
    if (m_dataProvider == provider)
        return;
    // The three indexes stay as they are; a reset afterwards works out the page from the new
    // tables and makes bindings read pageCount again.
    m_dataProvider = provider;
    Q_EMIT dataProviderChanged();
}

int GoToAyahState::ayahCount() const
{
    return QuranInfo::getAyahCount(m_sura + 1);
}

int GoToAyahState::pageCount() const
{
    // Zero pages without a provider makes choosePage reject each index, which is why it can use
    // the provider unchecked.
    return m_dataProvider ? m_dataProvider->quranData().pageCount() : 0;
}

void GoToAyahState::reset(int suraIndex, int ayahIndex)
{
    // Part of a notch left from earlier turning must not count towards the first turn after a
    // reset.
    m_turned = {};
    m_hasCurrentVerse = suraIndex >= 0 && suraIndex < SuraList::kSuraCount;
    if (!m_hasCurrentVerse) {
        update(0, 0, 0);
    } else {
        // The default of -1 becomes the first ayah, and an index past the end becomes the sura's
        // last.
        const int ayah = std::clamp(ayahIndex, 0, QuranInfo::getAyahCount(suraIndex + 1) - 1);
        const int page = m_dataProvider
            ? QuranInfo::getPageFromSuraAndAyah(m_dataProvider->quranData(), suraIndex + 1, ayah + 1)
            : -1;
        // Without a provider page is -1, and the max turns that into index 0.
        update(suraIndex, ayah, std::max(page - 1, 0));
    }
    Q_EMIT resetDone();
}

void GoToAyahState::chooseSura(int suraIndex)
{
    if (suraIndex < 0 || suraIndex >= SuraList::kSuraCount || suraIndex == m_sura)
        return;
    if (!m_dataProvider) {
        update(suraIndex, 0, m_page);
        return;
    }
    const auto starts = m_dataProvider->quranData().suraPageStart();
    int page = m_page;
    if (static_cast<size_t>(suraIndex) < starts.size()) {
        const int first = starts[static_cast<size_t>(suraIndex)];
        // The last sura has no successor, so its range runs to the last page.
        const int next = static_cast<size_t>(suraIndex) + 1 < starts.size() ? starts[static_cast<size_t>(suraIndex) + 1]
                                                                            : pageCount();
        // A page from the sura's first one up to the next sura's first one may hold this sura.
        if (m_page + 1 < first || m_page + 1 > next)
            page = first - 1;
    }
    update(suraIndex, 0, page);
}

void GoToAyahState::chooseAyah(int ayahIndex)
{
    if (ayahIndex < 0 || ayahIndex >= ayahCount() || ayahIndex == m_ayah)
        return;
    const int page = m_dataProvider
        ? QuranInfo::getPageFromSuraAndAyah(m_dataProvider->quranData(), m_sura + 1, ayahIndex + 1)
        : -1;
    // A result below 1 means no page is known for the verse, so the shown page stays.
    update(m_sura, ayahIndex, page >= 1 ? page - 1 : m_page);
}

void GoToAyahState::choosePage(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= pageCount() || pageIndex == m_page)
        return;
    const SuraAyah first = QuranInfo::getSuraAyahStartOfPage(m_dataProvider->quranData(), pageIndex + 1);
    // A page start with ayah 0 is taken as the sura's first ayah.
    update(first.sura - 1, std::max(first.ayah, 1) - 1, pageIndex);
}

void GoToAyahState::turnSura(int angleDelta)
{
    const int count = notches(SuraWheel, angleDelta);
    // At either end the clamped index equals the current one, which chooseSura ignores, so turning
    // further does not send the ayah back to 0.
    if (count != 0)
        chooseSura(stepped(m_sura, count, SuraList::kSuraCount, false));
}

void GoToAyahState::turnAyah(int angleDelta)
{
    const int count = notches(AyahWheel, angleDelta);
    if (count != 0)
        chooseAyah(stepped(m_ayah, count, ayahCount(), true));
}

void GoToAyahState::turnPage(int angleDelta)
{
    const int count = notches(PageWheel, angleDelta);
    if (count != 0 && pageCount() > 0)
        choosePage(stepped(m_page, count, pageCount(), true));
}

int GoToAyahState::notches(Wheel wheel, int angleDelta)
{
    int &turned = m_turned[wheel];
    // Dropping the opposite remainder lets a reversed turn respond after one full notch of its
    // own.
    if ((turned < 0 && angleDelta > 0) || (turned > 0 && angleDelta < 0))
        turned = 0;
    turned += angleDelta;
    const int whole = turned / kNotch; // towards zero: the rest stays for the next delta
    turned -= whole * kNotch;
    // Deltas of -50 and -80 add up to -130: one notch is taken, -10 stays, and the result is 1, a
    // step to the next entry.
    return -whole;
}

int GoToAyahState::stepped(int index, int count, int size, bool wrap)
{
    if (size <= 0)
        return index;
    if (!wrap)
        return std::clamp(index + count, 0, size - 1);
    // The remainder keeps the sign of a negative sum: from index 0 one step back in 7 entries
    // gives -1, which becomes 6.
    const int moved = (index + count) % size;
    return moved < 0 ? moved + size : moved;
}

QString GoToAyahState::enterSura(const QString &text)
{
    return enterNumber(text, SuraList::kSuraCount, &GoToAyahState::chooseSura);
}

QString GoToAyahState::enterAyah(const QString &text)
{
    return enterNumber(text, ayahCount(), &GoToAyahState::chooseAyah);
}

QString GoToAyahState::enterPage(const QString &text)
{
    return enterNumber(text, pageCount(), &GoToAyahState::choosePage);
}

void GoToAyahState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    Q_EMIT localizationChanged();
}

QString GoToAyahState::number(int n) const
{
    return QuranInfo::getLocalisedString(m_localization, n);
}

QString GoToAyahState::digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // isDigit accepts decimal digits of other scripts too; they stay as typed in the field,
        // and digitValue reads them later.
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

QString GoToAyahState::enterNumber(const QString &text, int max, void (GoToAyahState::*choose)(int))
{
    const QString digits = digitsOf(text);
    if (digits.isEmpty())
        return digits;
    // Stopping as soon as value passes max keeps a long run of digits from overflowing.
    qint64 value = 0;
    for (const QChar c : digits) {
        value = value * 10 + c.digitValue();
        if (value > max)
            break; // out of range already; more digits cannot bring it back
    }
    // Typing 12 chooses index 11. Leading zeros do no harm: 007 chooses index 6 and stays in the
    // field as typed.
    if (value >= 1 && value <= max) {
        (this->*choose)(static_cast<int>(value - 1));
        return digits;
    }
    (this->*choose)(0);
    return QStringLiteral("1");
}

void GoToAyahState::update(int sura, int ayah, int page)
{
    // Compared before the assignments below overwrite the old values.
    const bool suraChanged = sura != m_sura;
    const bool ayahChanged = ayah != m_ayah;
    const bool pageChanged = page != m_page;
    m_sura = sura;
    m_ayah = ayah;
    m_page = page;
    // Sura is signalled before ayah because ayahCount hangs on this signal, so the ayah wheel
    // learns its new length before its new position.
    if (suraChanged)
        Q_EMIT suraIndexChanged();
    if (ayahChanged)
        Q_EMIT ayahIndexChanged();
    if (pageChanged)
        Q_EMIT pageIndexChanged();
}
