#pragma once

#include "model/Corpus.h"
#include "util/search/LatestRequest.h"
#include "util/wordstudy/WordAlignment.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class AudioProvider;
class DataProvider;
class Localization;
class Routes;

// The words of one verse as the word study shows them, one page per corpus word: the
// word with its segments in their part-of-speech colours, the segments' labels, its gloss,
// lemma and root. The word sheet and the word detail page both read it.
//
// The pages follow the corpus; the verse's text may split a few words otherwise (بعد ما
// against بعدما), so a tapped text word opens the corpus word it holds, and each page
// knows which text words it covers. A page's segments are placed in the word as shown by
// their letters, not by searching for their text, which the corpus writes with other
// marks.
class CorpusWordsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_MOC_INCLUDE("provider/shell/Routes.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_MOC_INCLUDE("audio/AudioProvider.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(Routes *routes READ routes WRITE setRoutes NOTIFY inputChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputChanged)
    Q_PROPERTY(AudioProvider *audio READ audio WRITE setAudio NOTIFY inputChanged)
    Q_PROPERTY(int sura READ sura WRITE setSura NOTIFY inputChanged)
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY inputChanged)
    // The verse's words as the reading view shows them, and their glosses (may be empty).
    Q_PROPERTY(QStringList words READ words WRITE setWords NOTIFY inputChanged)
    Q_PROPERTY(QStringList glosses READ glosses WRITE setGlosses NOTIFY inputChanged)
    // The text word (from 1) the reader tapped: the first page shown.
    Q_PROPERTY(int tappedWord READ tappedWord WRITE setTappedWord NOTIFY inputChanged)
    // Or the corpus page to start on (from 0), as the detail page is handed it.
    Q_PROPERTY(int startIndex READ startIndex WRITE setStartIndex NOTIFY inputChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY pagesChanged)
    Q_PROPERTY(QString error READ error NOTIFY pagesChanged)
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(int count READ count NOTIFY pagesChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    // The text word (from 1) of the current page, for the verse's highlight; 0 for none.
    Q_PROPERTY(int currentTextWord READ currentTextWord NOTIFY currentIndexChanged)
    // "<sura name> <sura>:<ayah>:<word>" and, for the detail page, with the sura's number.
    Q_PROPERTY(QString title READ title NOTIFY currentIndexChanged)
    Q_PROPERTY(QString detailTitle READ detailTitle NOTIFY currentIndexChanged)
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY inputChanged)

public:
    explicit CorpusWordsState(QObject *parent = nullptr);
    ~CorpusWordsState() override;

    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] Routes *routes() const;
    void setRoutes(Routes *routes);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] AudioProvider *audio() const;
    void setAudio(AudioProvider *audio);
    [[nodiscard]] int sura() const { return m_sura; }
    void setSura(int sura);
    [[nodiscard]] int ayah() const { return m_ayah; }
    void setAyah(int ayah);
    [[nodiscard]] QStringList words() const { return m_words; }
    void setWords(const QStringList &words);
    [[nodiscard]] QStringList glosses() const { return m_glosses; }
    void setGlosses(const QStringList &glosses);
    [[nodiscard]] int tappedWord() const { return m_tappedWord; }
    void setTappedWord(int word);
    [[nodiscard]] int startIndex() const { return m_startIndex; }
    void setStartIndex(int index);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QVariantList pages() const { return m_pages; }
    [[nodiscard]] int count() const { return int(m_pages.size()); }
    [[nodiscard]] int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    [[nodiscard]] int currentTextWord() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString detailTitle() const;
    [[nodiscard]] bool canPlay() const { return !m_glosses.isEmpty(); }

    // The pages built from corpus rows, without a store: what load() does with its answer.
    void setRows(const QList<Corpus> &rows);

    Q_INVOKABLE void reload();
    // Turns to the page of a text word (from 1), as a tap on the verse does.
    Q_INVOKABLE void showTextWord(int word);
    // The word of the current page, through the word-by-word reciter.
    Q_INVOKABLE void playCurrent();
    // The detail page of the verse's words at the current page.
    Q_INVOKABLE void openDetails();
    // The verses holding a segment of a page's word (by its corpus text), its lemma or
    // its root. The sheet's card reports the search; the detail page's does not.
    Q_INVOKABLE void searchSegment(int page, int segment, bool report = true);
    Q_INVOKABLE void searchLemma(int page);
    Q_INVOKABLE void searchRoot(int page);

Q_SIGNALS:
    void inputChanged();
    void pagesChanged();
    void currentIndexChanged();

private:
    void scheduleReload();
    [[nodiscard]] QVariantMap pageOf(int index, const Corpus &row) const;
    [[nodiscard]] int initialIndex() const;
    void sendEvent(const QString &name, const QString &page, const QVariantMap &parameters = {});
    void openTokens(const QString &text, const QString &kind);
    [[nodiscard]] QString place() const;

    QPointer<DataProvider> m_data;
    QPointer<QObject> m_localization;
    QPointer<Routes> m_routes;
    QPointer<AnalyticsManager> m_analytics;
    QPointer<QObject> m_audio;
    int m_sura = 0;
    int m_ayah = 0;
    QStringList m_words;
    QStringList m_glosses;
    int m_tappedWord = 0;
    int m_startIndex = -1;
    bool m_loading = true;
    bool m_reloadPending = false;
    QString m_error;
    QList<Corpus> m_rows;
    WordAlignment m_alignment;
    QVariantList m_pages;
    int m_currentIndex = 0;
    bool m_replacingPages = false;
    LatestRequest m_request;
};
