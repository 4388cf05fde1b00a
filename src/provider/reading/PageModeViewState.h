#pragma once

#include "model/SuraAyahPageInfo.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/ReadingPagerState.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the mushaf pager: the pages of the current script with their facts, the
// page shown with its title (the sura of its first verse and the page number) and, for
// each page, the verse id it opens scrolled to. A jump ends auto-scroll and hands the
// verse to the pages as the page scroll target; the recitation moves that target
// without turning the page; a new script brings its own pages and starts again at the
// first page of text. Pages are short: the ones beside the page shown are read ahead.
// Indices are 0-based (page index = page − 1).
class PageModeViewState : public ReadingPagerState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY providersChanged)
    // The sura of the shown page's first verse, for the title (1 for a page that does not exist).
    Q_PROPERTY(int titleSura READ titleSura NOTIFY titleChanged)

public:
    explicit PageModeViewState(QObject *parent = nullptr);
    ~PageModeViewState() override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(DataProvider *provider);

    // The pages of the script the facts were read for (0 until they are in).
    [[nodiscard]] int pageCount() const override { return int(m_infos.size()); }
    [[nodiscard]] QVariantList playbackRange() const override;
    [[nodiscard]] int titleSura() const;
    [[nodiscard]] QString title() const override;
    [[nodiscard]] bool readsAhead() const override { return true; }
    [[nodiscard]] int bookmarkMode() const override { return 2; }

    // The pager opens at a page and reads the page facts of the current script.
    Q_INVOKABLE void open(int pageIndex);
    void retry() override;
    // Shows the verse: turns to the page (at once, scrolled to the verse) when it is
    // another one, and asks the pages to scroll to it. Ends auto-scroll first.
    Q_INVOKABLE void goToAyah(int suraIndex, int ayahIndex, int pageIndex);
    // The answer of the go-to dialog: reported, then goToAyah.
    void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex) override;
    // The page number of a page index (page facts first, else index + 1).
    Q_INVOKABLE int pageNumberFor(int pageIndex) const;
    // The first verse of the shown page (the installed page tables' while the facts are read).
    Q_INVOKABLE SuraAyah currentStart() const;
    // A page picked beside the text is turned to as if swiped to.
    void pickFromList(int pageIndex) override;

    [[nodiscard]] PageContent contentOf(int page) const override;
    [[nodiscard]] int openingRow(const SuraVersesModel &verses, int page) const override;
    [[nodiscard]] int rowOf(const SuraVersesModel &verses, int suraIndex, int ayahIndex) const override;

protected:
    [[nodiscard]] int topTarget(int page) const override;
    void followRecitation() override;
    // The first verse of the page shown.
    [[nodiscard]] std::pair<int, int> goToStart(int firstVisibleRow) const override;

private:
    void loadPageInfos();
    void contentChanged();

    QPointer<DataProvider> m_dataProvider;
    bool m_opened = false;
    int m_scriptOfInfos = -1; // the script the page facts belong to
    quint64 m_generation = 0;
    QList<SuraAyahPageInfo> m_infos;
};
