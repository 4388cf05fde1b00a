/*
 * Takes one page's list from loading to scrolled. The pager's contentOf decides what the page
 * reads; once the verse model reports loaded, a single-shot timer leads to settle, which hands the
 * scroll extent to auto-scroll if the page is current, asks for the opening row and marks the page
 * settled. A new load stops the timer and clears that mark. Until the mark is set, a target change
 * is only remembered, because settle asks the pager for the row afresh.
 */
#include "provider/reading/ReadingPageState.h"

ReadingPageState::ReadingPageState(QObject *parent)
    : QObject(parent)
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &ReadingPageState::settle);
}

ReadingPageState::~ReadingPageState() = default;

void ReadingPageState::setPager(ReadingPagerState *pager)
{
    if (m_pager == pager)
        return;
    // The slots read m_pager rather than the sender, so the old pager's signals are cut before the
    // new one is stored.
    if (m_pager)
        disconnect(m_pager, nullptr, this, nullptr);
    m_pager = pager;
    if (m_pager) {
        connect(m_pager, &ReadingPagerState::pagesChanged, this, &ReadingPageState::updateContent);
        connect(m_pager, &ReadingPagerState::targetsChanged, this, &ReadingPageState::targetsChanged);
        connect(m_pager, &ReadingPagerState::scrollTargetChanged, this, &ReadingPageState::followScrollTarget);
        // Recorded as already seen, so only a later difference counts as a new target.
        m_target = m_pager->targetFor(m_index);
    }
    Q_EMIT pagerChanged();
    updateContent();
}

void ReadingPageState::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    if (m_pager)
        m_target = m_pager->targetFor(m_index);
    Q_EMIT indexChanged();
    updateContent();
}

void ReadingPageState::setVerses(SuraVersesModel *verses)
{
    if (m_verses == verses)
        return;
    if (m_verses)
        disconnect(m_verses, nullptr, this, nullptr);
    m_verses = verses;
    if (m_verses) {
        // Starting a running timer restarts it, so a second load within kSettleMs puts settling
        // off again.
        connect(m_verses, &SuraVersesModel::loaded, this, [this] { m_settleTimer.start(); });
        connect(m_verses, &SuraVersesModel::loadingChanged, this, &ReadingPageState::versesLoadingChanged);
    }
    Q_EMIT versesChanged();
}

void ReadingPageState::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    Q_EMIT currentChanged();
    if (!m_current)
        return;
    // m_shown is never cleared: with a pager that does not read ahead, a page keeps its content
    // after it is left.
    if (!m_shown) {
        m_shown = true;
        updateContent();
    }
    // The page comes back on screen already laid out: auto-scroll runs to its end.
    if (m_settled)
        reportScrollEnd();
}

void ReadingPageState::setScrollExtent(int extent)
{
    if (m_scrollExtent == extent)
        return;
    // Only stored here; auto-scroll gets the value when the page settles or becomes current again.
    m_scrollExtent = extent;
    Q_EMIT scrollExtentChanged();
}

void ReadingPageState::updateContent()
{
    PageContent content;
    if (m_pager && (m_shown || m_pager->readsAhead()))
        content = m_pager->contentOf(m_index);
    if (content == m_content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
}

void ReadingPageState::versesLoadingChanged()
{
    // Only the start of a load matters here; its end arrives through loaded.
    if (!m_verses || !m_verses->loading())
        return;
    // New rows are coming: the old ones' layout and scroll position no longer count.
    m_settleTimer.stop();
    setSettled(false);
}

void ReadingPageState::settle()
{
    if (!m_verses || m_verses->loading())
        return;
    if (m_current)
        reportScrollEnd();
    if (m_pager)
        Q_EMIT scrollRequested(m_pager->openingRow(*m_verses, m_index), kOpenScrollMs);
    setSettled(true);
}

void ReadingPageState::targetsChanged()
{
    // The signal does not say which page changed, so each page compares its own target. After a
    // swipe to page 5, only pages 4 and 6 can see a difference.
    const int target = m_pager->targetFor(m_index);
    if (target == m_target)
        return;
    m_target = target;
    // A page built ahead is not built again when the pager comes to it, so it follows a
    // new target itself; other pages are built afresh at their target.
    if (m_settled && m_verses && m_pager->readsAhead())
        Q_EMIT scrollRequested(m_pager->openingRow(*m_verses, m_index), kOpenScrollMs);
}

void ReadingPageState::followScrollTarget(int suraIndex, int ayahIndex)
{
    // A request made during a load is dropped; settle then scrolls to the pager's opening row.
    if (!m_verses || m_verses->loading())
        return;
    // Pages that do not hold the verse stay where they are.
    const int row = m_pager->rowOf(*m_verses, suraIndex, ayahIndex);
    if (row >= 0)
        Q_EMIT scrollRequested(row, kFollowScrollMs);
}

void ReadingPageState::reportScrollEnd()
{
    if (m_pager && m_pager->scrollProvider())
        m_pager->scrollProvider()->setEndOffset(m_scrollExtent);
}

void ReadingPageState::setSettled(bool settled)
{
    if (m_settled == settled)
        return;
    m_settled = settled;
    Q_EMIT settledChanged();
}
