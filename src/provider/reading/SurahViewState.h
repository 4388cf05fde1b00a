#pragma once

#include "provider/library/BookmarkProvider.h"
#include "provider/reading/ReadingPagerState.h"
#include "provider/settings/UserDataProvider.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the sura pager: which sura is shown (the title is its name) and, for each
// of the 114 pages, the ayah index it scrolls to when it is built. It records the opening
// in the recently-read list, follows the recitation while it stays in the sura shown,
// ends auto-scroll when the reader jumps, and hands every jump to the verse lists as the
// sura scroll target. A sura is read only once its page is shown: suras are long, and
// reading the neighbours ahead would hold up the one asked for. Indices are 0-based
// (sura index = sura − 1, ayah index = ayah − 1).
class SurahViewState : public ReadingPagerState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserDataProvider *userData READ userData WRITE setUserData NOTIFY providersChanged)
    // Where the verse at the top goes when the reader leaves ("Last Read").
    Q_PROPERTY(BookmarkProvider *bookmarks READ bookmarks WRITE setBookmarks NOTIFY providersChanged)

public:
    static constexpr int kPageCount = 114;

    explicit SurahViewState(QObject *parent = nullptr);
    ~SurahViewState() override;

    [[nodiscard]] UserDataProvider *userData() const { return m_userData; }
    void setUserData(UserDataProvider *provider);
    [[nodiscard]] BookmarkProvider *bookmarks() const { return m_bookmarks; }
    void setBookmarks(BookmarkProvider *provider);

    [[nodiscard]] int pageCount() const override { return kPageCount; }
    [[nodiscard]] QString title() const override;
    [[nodiscard]] bool readsAhead() const override { return false; }
    [[nodiscard]] int bookmarkMode() const override { return 1; }

    // The pager opens at a verse: that page and target, and the verse goes to the
    // recently-read list.
    Q_INVOKABLE void open(int suraIndex, int ayahIndex);
    // Shows the sura (jumping there without animation when it is another one) and asks
    // its list to scroll to the verse. Ends auto-scroll first.
    Q_INVOKABLE void goToAyah(int suraIndex, int ayahIndex);
    // The answer of the go-to dialog: reported, then goToAyah.
    void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex) override;

    // A sura picked beside the text is shown from its start.
    void pickFromList(int suraIndex) override;

    // The verse at the top of the page shown (else its last verse, else its first) goes
    // into "Last Read", once however the view is left.
    void leave(SuraVersesModel *verses, int firstVisibleRow) override;

    [[nodiscard]] QVariantList playbackRange() const override;
    [[nodiscard]] PageContent contentOf(int page) const override;
    [[nodiscard]] int openingRow(const SuraVersesModel &verses, int page) const override;
    [[nodiscard]] int rowOf(const SuraVersesModel &verses, int suraIndex, int ayahIndex) const override;

    // The recently-read value of a verse: its verse id in decimal. An ayah index past the
    // sura's end counts as its last verse.
    [[nodiscard]] static QString recentlyReadValue(int suraIndex, int ayahIndex);

protected:
    [[nodiscard]] int topTarget(int) const override { return 0; }
    void followRecitation() override;
    // The sura shown, at the first verse on screen.
    [[nodiscard]] std::pair<int, int> goToStart(int firstVisibleRow) const override;

private:
    QPointer<UserDataProvider> m_userData;
    QPointer<BookmarkProvider> m_bookmarks;
    bool m_left = false;
};
