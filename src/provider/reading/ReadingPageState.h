#pragma once

#include "provider/reading/ReadingPagerState.h"
#include "provider/reading/SuraVersesModel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// One page of a reading pager, as its verse list needs it: what the list reads (and
// when), when the list has settled after its rows arrived, where it scrolls (to the
// page's target once settled, to a jump or the recitation when the page holds the
// verse), and, while it is the page on screen, how far auto-scroll may take it.
//
//     ReadingPageState { pager: pagerState; index: page.index; verses: verseModel
//                        current: page.ListView.isCurrentItem; scrollExtent: list.scrollExtent
//                        onScrollRequested: (row, duration) => list.scrollToRow(row, duration) }
class ReadingPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReadingPagerState *pager READ pager WRITE setPager NOTIFY pagerChanged)
    // The page's index in the pager.
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(SuraVersesModel *verses READ verses WRITE setVerses NOTIFY versesChanged)
    // The page is the one on screen (only that one takes part in auto-scroll).
    Q_PROPERTY(bool current READ current WRITE setCurrent NOTIFY currentChanged)
    // How far the list can scroll, in pixels: the end auto-scroll runs to.
    Q_PROPERTY(int scrollExtent READ scrollExtent WRITE setScrollExtent NOTIFY scrollExtentChanged)
    // What the list reads: a 1-based sura or mushaf page number, 0 for none (yet).
    Q_PROPERTY(int sura READ sura NOTIFY contentChanged)
    Q_PROPERTY(int page READ page NOTIFY contentChanged)
    // The rows are in and the list has been scrolled to the page's target.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)

public:
    // Delegates settle their heights in the first frames after the rows arrive; the
    // list's extent and a row's position are right only after that.
    static constexpr int kSettleMs = 100;
    static constexpr int kOpenScrollMs = 1000;
    static constexpr int kFollowScrollMs = 500;

    explicit ReadingPageState(QObject *parent = nullptr);
    ~ReadingPageState() override;

    [[nodiscard]] ReadingPagerState *pager() const { return m_pager; }
    void setPager(ReadingPagerState *pager);
    [[nodiscard]] int index() const { return m_index; }
    void setIndex(int index);
    [[nodiscard]] SuraVersesModel *verses() const { return m_verses; }
    void setVerses(SuraVersesModel *verses);
    [[nodiscard]] bool current() const { return m_current; }
    void setCurrent(bool current);
    [[nodiscard]] int scrollExtent() const { return m_scrollExtent; }
    void setScrollExtent(int extent);
    [[nodiscard]] int sura() const { return m_content.sura; }
    [[nodiscard]] int page() const { return m_content.page; }
    [[nodiscard]] bool settled() const { return m_settled; }

Q_SIGNALS:
    void pagerChanged();
    void indexChanged();
    void versesChanged();
    void currentChanged();
    void scrollExtentChanged();
    void contentChanged();
    void settledChanged();
    // Scroll the list so the row's top meets the list's top, animated over duration ms.
    void scrollRequested(int row, int duration);

private:
    void updateContent();
    void versesLoadingChanged();
    void settle();
    void targetsChanged();
    void followScrollTarget(int suraIndex, int ayahIndex);
    void reportScrollEnd();
    void setSettled(bool settled);

    QPointer<ReadingPagerState> m_pager;
    QPointer<SuraVersesModel> m_verses;
    QTimer m_settleTimer;
    PageContent m_content;
    int m_index = -1;
    int m_target = 0; // the pager's target for this page when last seen
    int m_scrollExtent = 0;
    bool m_current = false;
    bool m_shown = false; // has been the page on screen
    bool m_settled = false;
};
