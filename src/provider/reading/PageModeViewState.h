#pragma once

#include "model/SuraAyahPageInfo.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/ReadingPagerState.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The state of the mushaf pager: the pages of the current script with their facts, the
// page shown and, for each page, the verse id it opens scrolled to. A jump ends
// auto-scroll and hands the verse to the pages as the page scroll target; the
// recitation moves that target without turning the page; a new script brings its own
// pages and starts again at the first page of text. Indices are 0-based
// (page index = page − 1).
class PageModeViewState : public ReadingPagerState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY providersChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The pages of the script the facts were read for (0 until they are in).
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageInfosChanged)
    // The sura of the shown page's first verse, for the title (1 for a page that does not exist).
    Q_PROPERTY(int titleSura READ titleSura NOTIFY titleChanged)

public:
    explicit PageModeViewState(QObject *parent = nullptr);
    ~PageModeViewState() override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(DataProvider *provider);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] int pageCount() const { return int(m_infos.size()); }
    [[nodiscard]] int titleSura() const;

    // The pager opens at a page and reads the page facts of the current script.
    Q_INVOKABLE void open(int pageIndex);
    // Shows the verse: turns to the page (at once, scrolled to the verse) when it is
    // another one, and asks the pages to scroll to it. Ends auto-scroll first.
    Q_INVOKABLE void goToAyah(int suraIndex, int ayahIndex, int pageIndex);
    // The answer of the go-to dialog: reported, then goToAyah.
    Q_INVOKABLE void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex);
    // The page number of a page index (page facts first, else index + 1).
    Q_INVOKABLE int pageNumberFor(int pageIndex) const;
    // The first verse of the shown page (where the go-to dialog starts).
    Q_INVOKABLE SuraAyah currentStart() const;

Q_SIGNALS:
    void loadingChanged();
    void pageInfosChanged();
    void titleChanged();

protected:
    [[nodiscard]] int topTarget(int page) const override;
    void followRecitation() override;

private:
    void loadPageInfos();
    void contentChanged();
    void setLoading(bool loading);

    QPointer<DataProvider> m_dataProvider;
    bool m_opened = false;
    bool m_loading = false;
    int m_scriptOfInfos = -1; // the script the page facts belong to
    quint64 m_generation = 0;
    QList<SuraAyahPageInfo> m_infos;
};
