#pragma once

#include "audio/AudioProvider.h"
#include "platform/l10n/Localization.h"
#include "provider/reading/ScrollProvider.h"
#include "provider/reading/SurahProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

class SuraVersesModel;

// What one page of a pager shows: a sura (1-based) or a mushaf page (1-based page
// number); 0 for neither.
struct PageContent {
    int sura = 0;
    int page = 0;

    friend bool operator==(const PageContent &, const PageContent &) = default;
};

// What the two reading pagers (one page per sura, one page per mushaf page) share: the
// page shown and its title, the target each page scrolls to when it is built, the
// providers they hand jumps to, and the recitation they follow. The subclasses say what
// a page holds and what its targets mean; the view draws one pager for both. Indices
// are 0-based.
class ReadingPagerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sura and page pagers are made as SurahViewState and PageModeViewState.")
    Q_PROPERTY(SurahProvider *surahProvider READ surahProvider WRITE setSurahProvider NOTIFY providersChanged)
    Q_PROPERTY(ScrollProvider *scrollProvider READ scrollProvider WRITE setScrollProvider NOTIFY providersChanged)
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY providersChanged)
    // Only to follow the interface language: the title is built again when it changes.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY providersChanged)
    // Where the go-to dialog's jumps are reported; unset, they are not.
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY providersChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QList<int> targets READ targets NOTIFY targetsChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    // The title of the page shown, in the interface language.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // The pages are not known yet (the page facts of a script are being read).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the pages could not be known, in words; empty while they can.
    Q_PROPERTY(QString error READ error NOTIFY loadingChanged)
    // Pages beside the one shown are built and read ahead, so a swipe finds them ready;
    // otherwise a page reads its verses only once it is shown.
    Q_PROPERTY(bool readsAhead READ readsAhead CONSTANT)
    // The view a verse kept from here opens in: 1 the verse list, 2 the page view.
    Q_PROPERTY(int bookmarkMode READ bookmarkMode CONSTANT)

public:
    // The signal of SurahProvider that carries this pager's scroll requests.
    using ScrollTargetSignal = void (SurahProvider::*)(int, int);

    ReadingPagerState(ScrollTargetSignal scrollTargetSignal, QObject *parent);
    ~ReadingPagerState() override;

    [[nodiscard]] SurahProvider *surahProvider() const { return m_surahProvider; }
    void setSurahProvider(SurahProvider *provider);
    [[nodiscard]] ScrollProvider *scrollProvider() const { return m_scrollProvider; }
    void setScrollProvider(ScrollProvider *provider);
    [[nodiscard]] AudioProvider *audioProvider() const { return m_audioProvider; }
    void setAudioProvider(AudioProvider *provider);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);

    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] QList<int> targets() const { return m_targets; }
    [[nodiscard]] virtual int pageCount() const = 0;
    [[nodiscard]] virtual QString title() const = 0;
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    // After a failure: reads what the pager needs again.
    Q_INVOKABLE virtual void retry() { }
    [[nodiscard]] virtual bool readsAhead() const = 0;
    [[nodiscard]] virtual int bookmarkMode() const = 0;

    // The reader swiped to a page: its neighbours start from their top when they come back.
    Q_INVOKABLE void pageSwiped(int page);
    Q_INVOKABLE int targetFor(int page) const;
    // The reader picked an entry of the list beside the text (a sura or a page index).
    Q_INVOKABLE virtual void pickFromList(int index) = 0;
    // The answer of the go-to dialog: reported from this screen, then shown.
    Q_INVOKABLE virtual void jumpFromDialog(int suraIndex, int ayahIndex, int pageIndex) = 0;
    // The reader asked for the go-to dialog; firstVisibleRow is the first verse row on
    // screen. Answers with goToDialogRequested and the verse the dialog starts at.
    Q_INVOKABLE void requestGoToDialog(int firstVisibleRow);

    // The reader leaves the view (the back action, another screen in its place, the app
    // closing) with firstVisibleRow of the page's verses at the top.
    Q_INVOKABLE virtual void leave(SuraVersesModel *verses, int firstVisibleRow)
    {
        Q_UNUSED(verses)
        Q_UNUSED(firstVisibleRow)
    }

    // The verses a recitation started from the page shown plays: [start sura, start ayah,
    // end sura, end ayah] (numbers from 1); empty while the pages are not known.
    [[nodiscard]] Q_INVOKABLE virtual QVariantList playbackRange() const = 0;
    // What a page holds.
    [[nodiscard]] virtual PageContent contentOf(int page) const = 0;
    // The row of a page's verses that the page opens scrolled to (its target), -1 for none.
    [[nodiscard]] virtual int openingRow(const SuraVersesModel &verses, int page) const = 0;
    // The row of a scroll request in a page's verses, -1 when the page does not hold it.
    [[nodiscard]] virtual int rowOf(const SuraVersesModel &verses, int suraIndex, int ayahIndex) const = 0;

Q_SIGNALS:
    void providersChanged();
    void currentChanged();
    void targetsChanged();
    void titleChanged();
    void loadingChanged();
    // The set of pages changed (another script): what each page holds may differ.
    void pagesChanged();
    // The pager shows this page at once, without animation.
    void jumpRequested(int page);
    // The pages that hold the verse scroll to it.
    void scrollTargetChanged(int suraIndex, int ayahIndex);
    // Open the go-to dialog at this verse.
    void goToDialogRequested(int suraIndex, int ayahIndex);

protected:
    // The target of a page opened at its top.
    [[nodiscard]] virtual int topTarget(int page) const = 0;
    // The recitation moved to another verse (the audio provider's current verse).
    virtual void followRecitation() = 0;
    // The verse the go-to dialog starts at: 0-based sura and ayah index.
    [[nodiscard]] virtual std::pair<int, int> goToStart(int firstVisibleRow) const = 0;

    void setCurrent(int page);
    void setLoading(bool loading);
    // Ends loading with the reason the pages could not be known.
    void setError(const QString &error);
    // Every page at its top, except page, which opens at target.
    void resetTargets(int count, int page, int target);
    // Ends auto-scroll, as every jump does.
    void endAutoScroll();
    // The go-to dialog's answer, reported from the screen it was given on.
    void reportDialogJump(const QString &screen, int suraIndex, int ayahIndex, int pageIndex) const;

    QList<int> m_targets;

private:
    ScrollTargetSignal m_scrollTargetSignal;
    QPointer<SurahProvider> m_surahProvider;
    QPointer<ScrollProvider> m_scrollProvider;
    QPointer<AudioProvider> m_audioProvider;
    QPointer<Localization> m_localization;
    QPointer<AnalyticsManager> m_analytics;
    int m_current = 0;
    bool m_loading = false;
    QString m_error;
};
