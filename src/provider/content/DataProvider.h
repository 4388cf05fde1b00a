#pragma once

#include "model/Announcement.h"
#include "model/AnnouncementStatus.h"
#include "model/AyahWord.h"
#include "model/Corpus.h"
#include "model/CorpusContentType.h"
#include "model/QuranIndex.h"
#include "model/QuranScript.h"
#include "model/ReadingContent.h"
#include "model/SearchSuggestions.h"
#include "model/SuraAyah.h"
#include "model/SuraAyahPageInfo.h"
#include "model/Translation.h"
#include "model/Translations.h"
#include "model/UniqueLemma.h"
#include "model/Verse.h"
#include "model/Word.h"
#include "platform/system/QmlSingleton.h"
#include "repository/db/StoreEnvironment.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class AnnouncementRepository;
class CorpusRepository;
class DbWorker;
class PreferenceStore;
class QuranData;
class QuranIndexRepository;
class QuranRepository;
class SearchEngine;
class ServerUtil;
class TranslationCatalogue;
class TranslationRepository;
class WordRepository;

// The content of the reader: the script with its Arabic store and page facts, one store
// per selected translation (the selection itself belongs to the translation catalogue)
// and the word-by-word store. Reads go through the database worker and their results
// arrive on the UI thread as futures. Stores are held by shared pointers, so a read that
// started before a store was replaced finishes on the store it started with.
class DataProvider : public QObject, public QmlSingleton<DataProvider>
{
    Q_OBJECT
    Q_MOC_INCLUDE("provider/search/SearchEngine.h")
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int quranScript READ quranScriptValue NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // Why the Arabic text could not be opened; empty when it could.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool indoPakAvailable READ indoPakAvailable CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(QStringList selectedTranslations READ selectedTranslations NOTIFY changed)
    Q_PROPERTY(QVariant dataChangeValue READ dataChangeValue NOTIFY dataChanged)
    Q_PROPERTY(QStringList missingContent READ missingContent CONSTANT)
    // What the reader should know about content this installation lacks, in words; empty
    // when nothing is missing.
    Q_PROPERTY(QString contentNotice READ contentNotice CONSTANT)
    // The bismillah as the current script writes it, for the sura headers.
    Q_PROPERTY(QString bismillah READ bismillah NOTIFY changed)
    // The data server asks for a newer build than this one: home gives way to the update page.
    Q_PROPERTY(bool forceUpdate READ forceUpdate NOTIFY forceUpdateChanged)
    // Stored announcements the reader has not opened, as the last read check counted them.
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadCountChanged)
    Q_PROPERTY(bool hasFeaturedAnnouncement READ hasFeaturedAnnouncement NOTIFY featuredAnnouncementChanged)
    Q_PROPERTY(QString featuredTitle READ featuredTitle NOTIFY featuredAnnouncementChanged)
    // Whether a data server is configured at all (announcements, the update check).
    Q_PROPERTY(bool hasServer READ hasServer CONSTANT)
    // The search: its results and its state.
    Q_PROPERTY(SearchEngine *search READ search CONSTANT)

public:
    // The stores are made with the environment given; quranData is the page layout this
    // state switches with the script, and the views' state objects reach it through
    // quranData(). Without a catalogue the content state keeps one of its own with the
    // same environment.
    DataProvider(PreferenceStore *prefs, DbWorker *worker, const StoreEnvironment &stores, QuranData *quranData,
                 TranslationCatalogue *catalogue = nullptr, QObject *parent = nullptr);
    ~DataProvider() override;

    // --- state
    [[nodiscard]] QuranScript quranScript() const { return m_quranScript; }
    [[nodiscard]] int quranScriptValue() const { return static_cast<int>(m_quranScript); }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] bool indoPakAvailable() const;
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] QString bismillah() const;
    [[nodiscard]] QStringList selectedTranslations() const;
    [[nodiscard]] TranslationCatalogue &catalogue() const { return *m_catalogue; }
    [[nodiscard]] QuranData &quranData() const { return *m_quranData; }
    [[nodiscard]] QVariant dataChangeValue() const { return m_dataChangeValue; }
    [[nodiscard]] QString dbPath() const { return m_stores.databasesDir; }
    // Shipped content the build could not include (for example without the content pack).
    [[nodiscard]] QStringList missingContent() const;
    [[nodiscard]] QString contentNotice() const;
    // The database files read now, for diagnostics.
    [[nodiscard]] QString arabicDatabaseName() const;
    [[nodiscard]] QString wordDatabaseName() const;
    [[nodiscard]] QStringList translationDatabaseNames() const;

    // --- content reads (results on the UI thread; a failed store fails the future)
    [[nodiscard]] QFuture<QList<Verse>> getArabicVerses(int sura);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getTransVerses(int sura);
    [[nodiscard]] QFuture<QList<Word>> getWordsBySura(int sura);
    [[nodiscard]] QFuture<QList<Word>> getWordTranslationData(const QList<int> &verseIds);
    [[nodiscard]] QFuture<QString> getSingleArabicWord(int sura, int ayah, int index);
    [[nodiscard]] QFuture<QList<Verse>> getArabicVersesByIdRange(int startId, int endId);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getAllTranslationsBySuraAyahId(const QList<int> &verseIds);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getAllTranslationsBySuraAyahIdStartEnd(int startId, int endId);
    [[nodiscard]] QFuture<QList<SuraAyahPageInfo>> getAllSuraAyahPageInfo();
    // Everything a reading view shows of a sura, or of the verses firstId..lastId (a
    // page), in one job. Only the Arabic text failing fails the future; a translation or
    // the glosses failing leaves them out and says so in the content's problems.
    [[nodiscard]] QFuture<ReadingContent> readSura(int sura);
    [[nodiscard]] QFuture<ReadingContent> readVerseRange(int firstId, int lastId);
    // The same for a list of verse ids (search results), in ascending id order.
    [[nodiscard]] QFuture<ReadingContent> readVerses(const QList<int> &verseIds);

    // --- word study: the morphological corpus (results on the UI thread like the reads)
    // The corpus store, for jobs that run on the database worker.
    [[nodiscard]] std::shared_ptr<CorpusRepository> corpusRepository() const { return m_corpusRepository; }
    [[nodiscard]] QFuture<QList<Corpus>> getCorpus(int sura, int ayah);
    // The verses a word form, lemma or root occurs in (one row each); any other kind finds nothing.
    [[nodiscard]] QFuture<QList<Corpus>> getCorpusData(const QString &text, CorpusContentType kind);
    // The words of a root (or of a lemma) grouped by lemma in order of first appearance,
    // each with its gloss from the word-by-word store; words without a lemma are left
    // out. A word the word-by-word store lacks fails the future.
    [[nodiscard]] QFuture<QList<UniqueLemma>> getUniqueLemmas(const QString &text, bool isRoot = true);
    [[nodiscard]] QFuture<QStringList> getRootsByLetter(const QString &letter);
    [[nodiscard]] QFuture<QList<AyahWord>> getAyaWordIdsByRootOrLemma(const QString &text, int sura, int ayah);
    // The Arabic text of each corpus word (its surah, ayah and word) as the verse shows
    // it, in the order given. Where the verse's text splits words otherwise than the
    // corpus, the text words the corpus word falls in, joined by a space.
    [[nodiscard]] QFuture<QStringList> getOccurrenceWords(const QList<Corpus> &rows);

    // --- the topic index
    // The subjects whose name contains filter (every subject for a blank one), by name;
    // see QuranIndexRepository::getAll.
    [[nodiscard]] QFuture<QList<QuranIndex>> getAll(const QString &filter);

    // --- state changes
    // Installs the script's page tables and opens its Arabic store; returns the script
    // now in force (IndoPak falls back to Uthmani when it is not installed).
    QuranScript changeQuranScriptDatabase(QuranScript script);
    Q_INVOKABLE void changeQuranScript(int script) { changeQuranScriptDatabase(quranScriptFromStored(script)); }
    void changeWBWDatabase(const QString &fileName);
    [[nodiscard]] QString getDBName(const QString &language) const;
    [[nodiscard]] QString getDBPath(const QString &language) const;
    // Opens the stores again after a failure and reloads the views.
    Q_INVOKABLE void retry();
    // --- data server: announcements and the update check
    static constexpr const char *kSeenFeaturedAnnouncement = "SEEN_FEATURED_ANNOUNCEMENT";
    // Hands over the data server's client and the announcement store it writes, and the
    // build number this run compares with the server's minimum. Called before loading
    // starts; without it there are no announcements and no update check.
    void attachServer(ServerUtil *server, std::shared_ptr<AnnouncementRepository> announcements,
                      const QString &buildNumber);
    [[nodiscard]] ServerUtil *server() const { return m_server; }
    [[nodiscard]] bool hasServer() const;
    [[nodiscard]] bool forceUpdate() const { return m_forceUpdate; }
    [[nodiscard]] int unreadCount() const { return m_unreadCount; }
    [[nodiscard]] const std::optional<Announcement> &featuredAnnouncement() const { return m_featured; }
    [[nodiscard]] bool hasFeaturedAnnouncement() const { return m_featured.has_value(); }
    [[nodiscard]] QString featuredTitle() const { return m_featured ? m_featured->title : QString(); }
    // Asks the server for the oldest build it still supports; a newer minimum than this
    // build sets forceUpdate for the rest of the run. Failures change nothing. The future
    // ends when the answer has been weighed.
    QFuture<void> checkForAppUpdate();
    // Dismisses the featured announcement for good: its id is remembered so it is not
    // offered again.
    Q_INVOKABLE void updateFeaturedNotificationStatus();
    // The announcement store's operations, on the database worker. A store that cannot be
    // opened fails the future; without a store the checks find nothing to show or count.
    [[nodiscard]] QFuture<bool> checkIfAllAnnouncementsAreUpdate();
    // Counts the unread announcements into unreadCount; true when there are none.
    [[nodiscard]] QFuture<bool> checkIfAllAnnouncementsAreRead();
    [[nodiscard]] QFuture<QList<Announcement>> getAnnouncementsFromBothTable();
    [[nodiscard]] QFuture<void> updateAnnouncementStatus();
    [[nodiscard]] QFuture<void> updateAnnouncementStatusById(const AnnouncementStatus &status);
    [[nodiscard]] QFuture<std::optional<Announcement>> getAnnouncementById(qint64 id);

    // --- search (the work is SearchEngine's)
    [[nodiscard]] SearchEngine *search() const { return m_search; }
    Q_INVOKABLE void searchQueryInAllPlaces(const QString &query);
    Q_INVOKABLE void clearSearch();
    // Opens the stores a search reads (the typed-Arabic text, the corpus, the selected
    // translations) on the worker, once per run, so the first keystroke does not wait for
    // the opens and their checks. The search screens call it as they appear.
    void prepareSearch();
    // Opens the corpus store on the worker, once per run, so that the first tapped word
    // does not wait for its open and check. Verse cards with words call it as they appear.
    void prepareWordStudy();
    [[nodiscard]] QFuture<QList<SearchSuggestions>> getSearchSuggestions(const QString &query);
    // The stores the search reads, for jobs on the worker.
    [[nodiscard]] DbWorker *worker() const { return m_worker; }
    [[nodiscard]] QList<std::shared_ptr<TranslationRepository>> translationRepositories() const
    {
        return m_translationRepositories;
    }
    // "quran_ar.db": the text in the spelling people type, with its folded search column.
    [[nodiscard]] std::shared_ptr<QuranRepository> arabicSearchRepository() const { return m_arabicSearchRepository; }

    // The English interface texts as key → text (the search uses them whatever the language).
    bool loadLocalisationSuraNames();
    [[nodiscard]] const QHash<QString, QString> &localizedStrings() const { return m_localizedStrings; }

Q_SIGNALS:
    void changed();
    // The script or the word-by-word database changed; reading views reload.
    void dataChanged();
    // loadData reached its end (also emitted as changed()), whether or not it succeeded.
    void loadFinished();
    // The stores were opened again (retry); views that failed read again.
    void reloadRequested();
    void forceUpdateChanged();
    void unreadCountChanged();
    void featuredAnnouncementChanged();

private:
    void loadData();
    void openStores();
    void makeTranslationRepositories();
    void setDataChangeValue(const QVariant &value);
    [[nodiscard]] QFuture<QList<QList<Translation>>>
    readTranslations(std::function<QList<Verse>(TranslationRepository &)> read);
    [[nodiscard]] QFuture<ReadingContent> readContent(std::function<QList<Verse>(QuranRepository &)> arabic,
                                                      std::function<QList<Verse>(TranslationRepository &)> translation,
                                                      std::function<QList<Word>(WordRepository &)> words);

    PreferenceStore *m_prefs;
    DbWorker *m_worker;
    StoreEnvironment m_stores;
    QuranData *m_quranData;
    std::unique_ptr<TranslationCatalogue> m_ownCatalogue;
    TranslationCatalogue *m_catalogue;
    QuranScript m_quranScript = QuranScript::uthmani;
    std::shared_ptr<QuranRepository> m_quranRepository;
    std::shared_ptr<WordRepository> m_wbwRepository;
    std::shared_ptr<QuranRepository> m_arabicSearchRepository;
    SearchEngine *m_search = nullptr;
    bool m_searchPrepared = false;
    bool m_searchPrepareQueued = false;
    bool m_wordStudyPrepared = false;
    bool m_wordStudyPrepareQueued = false;
    std::shared_ptr<CorpusRepository> m_corpusRepository;
    std::shared_ptr<QuranIndexRepository> m_quranIndexRepository;
    QList<std::shared_ptr<TranslationRepository>> m_translationRepositories;
    QString m_error;
    bool m_loaded = false;
    QVariant m_dataChangeValue {static_cast<int>(QuranScript::uthmani)};
    QHash<QString, QString> m_localizedStrings;
    ServerUtil *m_server = nullptr;
    std::shared_ptr<AnnouncementRepository> m_announcements;
    QString m_buildNumber;
    bool m_forceUpdate = false;
    int m_unreadCount = 0;
    std::optional<Announcement> m_featured;
};
