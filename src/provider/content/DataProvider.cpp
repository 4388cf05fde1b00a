/*
 * Serves the reading content: it picks the stores for Arabic text, translations, glosses, corpus
 * and index, runs their queries as jobs on one DbWorker and hands back futures. Loading goes from
 * loadData through openStores to loadFinished, and the text and gloss repositories are null before
 * openStores, so reads of them must come after it. A change of script, glosses or selection puts
 * new repository objects in place and then signals it, while jobs already handed over keep the
 * objects they captured. The last part asks the data server about updates and announcements and
 * sends the announcement store's work to the same worker.
 */
#include "provider/content/DataProvider.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"
#include "platform/system/PackageInfo.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/search/SearchEngine.h"
#include "provider/settings/UserDataProvider.h"
#include "repository/announcement/AnnouncementRepository.h"
#include "repository/content/CorpusRepository.h"
#include "repository/content/QuranIndexRepository.h"
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/content/WordRepository.h"
#include "repository/db/DatabaseError.h"
#include "repository/db/DbWorker.h"
#include "repository/remote/ServerUtil.h"
#include "util/quran/QuranData.h"
#include "util/quran/QuranInfo.h"
#include "util/wordstudy/WordAlignment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// The keys the reader's choices are stored under (UserDataProvider owns them).
const QString kScriptKey = QLatin1String(UserDataProvider::kQuranScript);
const QString kWbwKey = QLatin1String(UserDataProvider::kCurrentWordByWord);

// Gives an empty array when the file cannot be opened. The callers feed that to QJsonDocument,
// which yields an empty object, so a missing asset reads like one without entries.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Uses the caller's catalogue if there is one; otherwise m_ownCatalogue owns a new one and
// m_catalogue points into it. Members are initialised in the order the class declares them, so
// m_ownCatalogue has to be declared ahead of m_catalogue. The corpus and index repositories exist
// from here on, while the text and gloss repositories stay null until openStores.
DataProvider::DataProvider(PreferenceStore *prefs, DbWorker *worker, const StoreEnvironment &stores,
                           QuranData *quranData, TranslationCatalogue *catalogue, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_worker(worker)
    , m_stores(stores)
    , m_quranData(quranData)
    , m_ownCatalogue(catalogue ? nullptr : std::make_unique<TranslationCatalogue>(prefs, stores))
    , m_catalogue(catalogue ? catalogue : m_ownCatalogue.get())
    , m_search(new SearchEngine(this, this))
    , m_corpusRepository(std::make_shared<CorpusRepository>(stores))
    , m_quranIndexRepository(std::make_shared<QuranIndexRepository>(stores))
{
    connect(m_catalogue, &TranslationCatalogue::selectionChanged, this, [this] {
        // The first selection arrives while loading, before openStores makes every store.
        if (!m_quranRepository)
            return;
        // The repositories are replaced before the signal, so a listener that reads translations
        // straight away gets the new selection.
        makeTranslationRepositories();
        Q_EMIT changed();
    });
    // Loading starts once the caller's frame is up; nothing here waits for it.
    QTimer::singleShot(0, this, &DataProvider::loadData);
}

// Defaulted here, where TranslationCatalogue is a complete type, as the unique_ptr that may own
// one needs for deleting it.
DataProvider::~DataProvider() = default;

bool DataProvider::indoPakAvailable() const
{
    return m_quranData->isIndoPakAvailable();
}

int DataProvider::pageCount() const
{
    return m_quranData->pageCount();
}

QString DataProvider::bismillah() const
{
    // Each script spells it with its own marks (sukun, superscript alef), which only
    // its own fonts draw well.
    if (m_quranScript == QuranScript::indopak)
        return QStringLiteral("بِسْمِ اللّٰهِ الرَّحْمٰنِ الرَّحِیْمِ");
    return QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ");
}

QStringList DataProvider::selectedTranslations() const
{
    return m_catalogue->selectedTranslations();
}

QStringList DataProvider::missingContent() const
{
    // An entry of "missing" is either a plain name or an object that carries the name under
    // "asset". From ["a.db", {"asset": "b.db"}, 3] this makes a.db and b.db: the number gives an
    // empty string and is left out.
    QStringList out;
    const QByteArray bytes = readFile(m_stores.assetPath(QStringLiteral("content_manifest.json")));
    const QJsonArray missing = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("missing")).toArray();
    for (const QJsonValue &item : missing) {
        const QString name
            = item.isObject() ? item.toObject().value(QStringLiteral("asset")).toString() : item.toString();
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

QString DataProvider::contentNotice() const
{
    // Without the manifest the assets folder itself is missing or emptied: nothing the
    // build shipped can be trusted to be there.
    if (!QFileInfo::exists(m_stores.assetPath(QStringLiteral("content_manifest.json"))))
        return InterfaceText::get("content_not_found",
                                  {{QLatin1String("folder"), QDir::toNativeSeparators(m_stores.assetsDir)}});
    // The manifest exists from here on, so the notice can name single assets; an empty result
    // means there is nothing to tell the reader.
    const QStringList missing = missingContent();
    if (missing.isEmpty())
        return {};
    return InterfaceText::get("content_missing", {{QLatin1String("names"), missing.join(QStringLiteral(", "))}});
}

QString DataProvider::arabicDatabaseName() const
{
    // The repository is null until openStores has run; a caller that asks earlier gets an empty
    // name.
    return m_quranRepository ? m_quranRepository->databaseName() : QString();
}

QString DataProvider::wordDatabaseName() const
{
    return m_wbwRepository ? m_wbwRepository->databaseName() : QString();
}

QStringList DataProvider::translationDatabaseNames() const
{
    QStringList out;
    for (const auto &repo : m_translationRepositories)
        out.append(repo->databaseName());
    return out;
}

// The script and the selection have to be settled before openStores, which picks the Arabic file
// from m_quranScript and the translations from the catalogue. A retry starts at openStores
// instead, so it keeps whatever script and selection are current then.
void DataProvider::loadData()
{
    // 1–4: the script, its Arabic store and page facts.
    QuranScript script = quranScriptFromStored(m_prefs->getInt(kScriptKey).value_or(0));
    // The fallback holds for this run only. The stored choice is not rewritten, so IndoPak is read
    // again on a later start that finds its tables available.
    if (script == QuranScript::indopak && !m_quranData->isIndoPakAvailable()) {
        qCWarning(lcContent) << "The IndoPak script is not installed; reading the Uthmani text";
        script = QuranScript::uthmani;
    }
    m_quranScript = script;
    setDataChangeValue(static_cast<int>(script));

    // 7–9: the translation catalogue and the selection; the stores follow (10).
    m_catalogue->load();
    openStores();
}

// Builds new repository objects for the first load and for each retry. Jobs that captured the
// previous objects go on using them, and those are freed when the last holder lets go. The gloss
// file is the stored choice, or WordRepository::kDefault when nothing is stored.
void DataProvider::openStores()
{
    m_quranRepository = std::make_shared<QuranRepository>(m_stores,
                                                          QString::fromLatin1(m_quranScript == QuranScript::indopak
                                                                                  ? QuranRepository::kIndoPak
                                                                                  : QuranRepository::kUthmani));
    m_wbwRepository = std::make_shared<WordRepository>(
        m_stores, m_quranData->sharedTables(),
        m_prefs->getString(kWbwKey).value_or(QString::fromLatin1(WordRepository::kDefault)));
    // Bound to one file whatever the script is, which is why changeQuranScriptDatabase leaves this
    // repository alone.
    m_arabicSearchRepository = std::make_shared<QuranRepository>(m_stores, QStringLiteral("quran_ar.db"));
    m_corpusRepository = std::make_shared<CorpusRepository>(m_stores);
    m_quranIndexRepository = std::make_shared<QuranIndexRepository>(m_stores);
    makeTranslationRepositories();

    // 11: open (and on a first start copy) the Arabic text before the first screen needs it.
    auto repo = m_quranRepository;
    // The verse that is read does not matter, only that reading it makes the store open its file
    // on the worker. Both continuations name this object as their context, so members change and
    // signals go out on its thread. m_loaded is set ahead of loadFinished because prepareWordStudy
    // and prepareSearch may be waiting for that signal and test the flag when it calls them.
    m_worker->run([repo] { return repo->getVersesByIds({1}); })
        .then(this,
              [this](const QList<Verse> &) {
                  qCInfo(lcContent) << "notifying";
                  m_error.clear();
                  m_loaded = true;
                  Q_EMIT changed();
                  Q_EMIT loadFinished();
              })
        .onFailed(this, [this](const std::exception &e) {
            qCWarning(lcContent) << "Opening the Arabic text failed:" << e.what();
            m_error = InterfaceText::get("error_arabic_unreadable",
                                         {{QLatin1String("reason"), DatabaseError::reasonOf(e)}});
            // Loaded means that loading has ended, not that it went well; a non-empty m_error
            // tells the two apart. Without loadFinished on this path, those waiting for it would
            // wait for good.
            m_loaded = true;
            Q_EMIT changed();
            Q_EMIT loadFinished();
        });
}

void DataProvider::retry()
{
    // Fresh stores open their files again: a store remembers a failed open for its life.
    m_loaded = false;
    m_error.clear();
    Q_EMIT changed();
    // Single-shot, so each retry asks for one reload and the first load asks for none. As
    // loadFinished also follows a failed open, reloadRequested is sent then too, with m_error
    // filled again.
    connect(this, &DataProvider::loadFinished, this, &DataProvider::reloadRequested, Qt::SingleShotConnection);
    openStores();
}

void DataProvider::makeTranslationRepositories()
{
    // Follows the order of selectedEntries, and that order is also the order of the outer lists in
    // readTranslations. A job under way holds its own copy of the old list, so clearing this one
    // does not take a store away from it.
    m_translationRepositories.clear();
    for (const Translations &entry : m_catalogue->selectedEntries())
        m_translationRepositories.append(std::make_shared<TranslationRepository>(m_stores, entry));
}

void DataProvider::setDataChangeValue(const QVariant &value)
{
    // One value serves both kinds of change: the script as a number and the gloss database as a
    // file name. It is compared with the last value of either kind, so 0, then "words_en.db", then
    // 0 again signals three times, while the same file name twice in a row signals once.
    if (value == m_dataChangeValue)
        return;
    m_dataChangeValue = value;
    Q_EMIT dataChanged();
}

QFuture<QList<Verse>> DataProvider::getArabicVerses(int sura)
{
    // The job captures a copy of the shared pointer, not this object or its member. A change of
    // script can then replace m_quranRepository while the job waits, and the job still reads the
    // store that was current when it was asked for. The other reads below follow the same rule.
    auto repo = m_quranRepository;
    qCDebug(lcContent).noquote() << "getArabicVerses" << repo->databaseName();
    return m_worker->run([repo, sura] { return repo->getVerses(sura); });
}

// Runs one job that applies the given query to each selected translation and labels the verses
// with the work's name and whether it is a tafsir. A work without matching verses still adds an
// empty list, so outer index i belongs to the i-th selected work. An exception from any store
// fails the whole future, unlike in readContent, which reports it and goes on.
QFuture<QList<QList<Translation>>>
DataProvider::readTranslations(std::function<QList<Verse>(TranslationRepository &)> read)
{
    const auto repos = m_translationRepositories;
    return m_worker->run([repos, read] {
        QList<QList<Translation>> out;
        out.reserve(repos.size());
        for (const auto &repo : repos) {
            const Translations &entry = repo->translations();
            QList<Translation> list;
            const QList<Verse> verses = read(*repo);
            list.reserve(verses.size());
            for (const Verse &verse : verses)
                list.append(Translation(entry.name, verse, entry.isTafsir()));
            out.append(list);
        }
        return out;
    });
}

// Reads text, translations and glosses in a single job, so the three parts of a ReadingContent
// come from the stores that were current at the same moment. The three functions run on the worker
// and may use only what they captured by value. An unreadable translation or gloss store becomes a
// message in problems and the rest is still delivered.
QFuture<ReadingContent> DataProvider::readContent(std::function<QList<Verse>(QuranRepository &)> arabic,
                                                  std::function<QList<Verse>(TranslationRepository &)> translation,
                                                  std::function<QList<Word>(WordRepository &)> words)
{
    const auto quran = m_quranRepository;
    const auto translations = m_translationRepositories;
    const auto wbw = m_wbwRepository;
    return m_worker->run([quran, translations, wbw, arabic, translation, words] {
        ReadingContent content;
        // Without the Arabic text there is nothing to show: that failure fails the read.
        content.verses = arabic(*quran);
        for (const auto &repo : translations) {
            const Translations &entry = repo->translations();
            try {
                const QList<Verse> verses = translation(*repo);
                QList<Translation> list;
                list.reserve(verses.size());
                for (const Verse &verse : verses)
                    list.append(Translation(entry.name, verse, entry.isTafsir()));
                // Added only when the whole list is built, so a failing work leaves no list rather
                // than an empty one. With three works selected and the second unreadable,
                // translations holds two lists and problems one message; positions then no longer
                // match the selection, and a list has to be known by the name in its entries.
                content.translations.append(list);
            } catch (const std::exception &e) {
                qCWarning(lcContent).noquote() << "Reading the translation" << entry.fileName << "failed:" << e.what();
                content.problems.append(InterfaceText::get(
                    "error_translation_unreadable",
                    {{QLatin1String("name"), entry.name}, {QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
            }
        }
        try {
            content.words = words(*wbw);
        } catch (const std::exception &e) {
            // Without a word database the verses still read, without glosses.
            qCWarning(lcContent).noquote() << "No word rows:" << e.what();
            content.problems.append(InterfaceText::get("error_glosses_unreadable",
                                                       {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        }
        return content;
    });
}

QFuture<ReadingContent> DataProvider::readSura(int sura)
{
    return readContent([sura](QuranRepository &repo) { return repo.getVerses(sura); },
                       [sura](TranslationRepository &repo) { return repo.getVerses(sura); },
                       [sura](WordRepository &repo) { return repo.getWordsBySura(sura); });
}

QFuture<ReadingContent> DataProvider::readVerseRange(int firstId, int lastId)
{
    QList<int> ids;
    // Both ends count: 10 to 12 gives 12 - 10 + 1 = 3 ids. With the ends swapped the sum can go
    // below zero, so it is held at 0, the loop adds nothing and the gloss query gets an empty
    // list. The list is needed because the word query takes ids, where the other two take the
    // bounds.
    ids.reserve(std::max(0, lastId - firstId + 1));
    for (int id = firstId; id <= lastId; ++id)
        ids.append(id);
    return readContent(
        [firstId, lastId](QuranRepository &repo) { return repo.getVersesBySurahAyahIdStartEnd(firstId, lastId); },
        [firstId, lastId](TranslationRepository &repo) { return repo.getVersesBySurahAyahIdStartEnd(firstId, lastId); },
        [ids](WordRepository &repo) { return repo.getWordsBySuraAyahIds(ids); });
}

QFuture<ReadingContent> DataProvider::readVerses(const QList<int> &verseIds)
{
    return readContent([verseIds](QuranRepository &repo) { return repo.getVersesByIds(verseIds); },
                       [verseIds](TranslationRepository &repo) { return repo.getVersesByIds(verseIds); },
                       [verseIds](WordRepository &repo) { return repo.getWordsBySuraAyahIds(verseIds); });
}

QFuture<QList<QList<Translation>>> DataProvider::getTransVerses(int sura)
{
    return readTranslations([sura](TranslationRepository &repo) { return repo.getVerses(sura); });
}

QFuture<QList<Word>> DataProvider::getWordsBySura(int sura)
{
    auto repo = m_wbwRepository;
    return m_worker->run([repo, sura] { return repo->getWordsBySura(sura); });
}

QFuture<QList<Word>> DataProvider::getWordTranslationData(const QList<int> &verseIds)
{
    auto repo = m_wbwRepository;
    return m_worker->run([repo, verseIds] { return repo->getWordsBySuraAyahIds(verseIds); });
}

QFuture<QString> DataProvider::getSingleArabicWord(int sura, int ayah, int index)
{
    auto repo = m_quranRepository;
    return m_worker->run([repo, sura, ayah, index] { return repo->getSingleArabicWord(sura, ayah, index); });
}

QFuture<QList<Verse>> DataProvider::getArabicVersesByIdRange(int startId, int endId)
{
    auto repo = m_quranRepository;
    return m_worker->run([repo, startId, endId] { return repo->getVersesBySurahAyahIdStartEnd(startId, endId); });
}

QFuture<QList<QList<Translation>>> DataProvider::getAllTranslationsBySuraAyahId(const QList<int> &verseIds)
{
    qCDebug(lcContent) << "translations for" << verseIds.size() << "verse ids";
    // Shared, so the continuation's copy keeps the running clock alive after this method has
    // returned. The time logged covers the wait in the worker's queue and the way back to this
    // thread, not just the query.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return readTranslations([verseIds](TranslationRepository &repo) { return repo.getVersesByIds(verseIds); })
        .then(this, [timer](const QList<QList<Translation>> &lists) {
            qCDebug(lcContent).noquote() << "Time Taken getTranslations1" << timer->elapsed() << "ms";
            return lists;
        });
}

QFuture<QList<QList<Translation>>> DataProvider::getAllTranslationsBySuraAyahIdStartEnd(int startId, int endId)
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return readTranslations([startId, endId](TranslationRepository &repo) {
               return repo.getVersesBySurahAyahIdStartEnd(startId, endId);
           })
        .then(this, [timer](const QList<QList<Translation>> &lists) {
            qCDebug(lcContent).noquote() << "Time Taken getTranslations1" << timer->elapsed() << "ms";
            return lists;
        });
}

QFuture<QList<SuraAyahPageInfo>> DataProvider::getAllSuraAyahPageInfo()
{
    // The page arithmetic reads the installed tables, so it stays on this thread; only
    // the one verse query goes to the worker.
    const int pages = m_quranData->pageCount();
    QList<int> startIds;
    startIds.reserve(pages);
    QList<PageIdRange> ranges;
    ranges.reserve(pages);
    for (int p = 1; p <= pages; ++p) {
        // Pages count from 1 and both lists from 0, so index i stands for page i + 1 in each of
        // them; the continuation relies on the two staying the same length.
        startIds.append(QuranInfo::getSuraAyahStartOfPage(*m_quranData, p).toId());
        ranges.append(QuranInfo::getStartAndEndSuraAyahIdsPageBounds(*m_quranData, p));
    }
    qCDebug(lcContent) << "page infos for" << pages << "pages";
    auto repo = m_quranRepository;
    return m_worker->run([repo, startIds] { return repo->getVersesByIds(startIds); })
        .then(this, [startIds, ranges](const QList<Verse> &verses) {
            // Looking texts up by id makes the order in which the store returns verses irrelevant.
            // A start id for which no verse came back leaves its page with an empty text, and the
            // page is still listed.
            QHash<int, QString> textById;
            textById.reserve(verses.size());
            for (const Verse &v : verses)
                textById.insert(SuraAyah(v.sura, v.ayah).toId(), v.text);
            QList<SuraAyahPageInfo> infos;
            infos.reserve(startIds.size());
            for (qsizetype i = 0; i < startIds.size(); ++i) {
                SuraAyahPageInfo info;
                info.page = static_cast<int>(i + 1);
                info.startId = ranges[i].first;
                info.endId = ranges[i].last;
                info.text = textById.value(startIds[i]);
                info.start = SuraAyah::fromId(info.startId);
                info.end = SuraAyah::fromId(info.endId);
                infos.append(info);
            }
            qCDebug(lcContent) << infos.size() << "page infos";
            return infos;
        });
}

QFuture<QList<Corpus>> DataProvider::getCorpus(int sura, int ayah)
{
    auto repo = m_corpusRepository;
    return m_worker->run([repo, sura, ayah] { return repo->getCorpus(sura, ayah); });
}

QFuture<QList<Corpus>> DataProvider::getCorpusData(const QString &text, CorpusContentType kind)
{
    auto repo = m_corpusRepository;
    // Only a word, a lemma or a root can be looked up here. The other kinds are named rather than
    // caught by a default, so that a compiler can warn when a new kind is added, and they give an
    // empty list.
    return m_worker->run([repo, text, kind]() -> QList<Corpus> {
        switch (kind) {
        case CorpusContentType::Word:
            return repo->getByArabicWord(text);
        case CorpusContentType::Lemma:
            return repo->getByLemma(text);
        case CorpusContentType::Root:
            return repo->getByRoot(text);
        case CorpusContentType::ALL:
        case CorpusContentType::Surahs:
        case CorpusContentType::Verses:
            break;
        }
        return {};
    });
}

// Collects the corpus rows of a root or lemma into one group per distinct lemma, in the order the
// lemmas first appear, and fills in each row's gloss from the word store. For rows with the lemmas
// A, B, A it returns two groups, A with two rows and B with one.
QFuture<QList<UniqueLemma>> DataProvider::getUniqueLemmas(const QString &text, bool isRoot)
{
    auto corpus = m_corpusRepository;
    auto words = m_wbwRepository;
    return m_worker->run([corpus, words, text, isRoot] {
        const QList<Corpus> rows = isRoot ? corpus->getRootAnalysis(text) : corpus->getLemmaAnalysis(text);
        QList<int> ids;
        ids.reserve(rows.size());
        QList<UniqueLemma> groups;
        // Maps a lemma to its index in groups. An index stays right when groups grows and moves
        // its elements, which a pointer or reference into the list would not.
        QHash<QString, qsizetype> groupOf;
        for (const Corpus &row : rows) {
            ids.append(row.rowid);
            // A row without a lemma joins no group, but its id is already in the list, so the
            // check against the word store below covers it too.
            if (row.lemma.isEmpty())
                continue;
            auto group = groupOf.constFind(row.lemma);
            if (group == groupOf.cend()) {
                // The size before the append is the index the new group is about to get, so the
                // insertion has to come first.
                group = groupOf.insert(row.lemma, groups.size());
                groups.append(UniqueLemma(row.lemma));
            }
            groups[*group].rows.append(row);
        }
        // One read of the glosses for all the words, then each row takes its word's.
        QHash<int, QString> glossOf;
        for (const Word &word : words->getWordsByIds(ids))
            glossOf.insert(word.id, word.tr);
        // The two stores share the word numbering; a word one of them lacks means a
        // damaged or mismatched file, which must not pass as a word without gloss.
        for (const Corpus &row : rows) {
            // Tests that the word is present, not that it has text: a word with an empty gloss
            // passes, and a missing word fails the whole future with its place named in the
            // message.
            if (!glossOf.contains(row.rowid))
                throw DatabaseError(QStringLiteral("Word %1 of the corpus (%2:%3 word %4) is not in %5")
                                        .arg(row.rowid)
                                        .arg(row.surah)
                                        .arg(row.ayah)
                                        .arg(row.word)
                                        .arg(words->databaseName()));
        }
        for (UniqueLemma &group : groups) {
            for (Corpus &row : group.rows)
                row.translation = glossOf.value(row.rowid);
        }
        return groups;
    });
}

QFuture<QStringList> DataProvider::getRootsByLetter(const QString &letter)
{
    auto repo = m_corpusRepository;
    return m_worker->run([repo, letter] { return repo->getRootsByLetter(letter); });
}

QFuture<QList<AyahWord>> DataProvider::getAyaWordIdsByRootOrLemma(const QString &text, int sura, int ayah)
{
    auto repo = m_corpusRepository;
    return m_worker->run([repo, text, sura, ayah] { return repo->getAyaWordIdsByRootOrLemma(text, sura, ayah); });
}

// Returns one string per row, in row order: the word as the verse text writes it, not as the
// corpus spells it. The two may divide a verse into words differently, so a WordAlignment per
// verse translates corpus positions into text positions.
QFuture<QStringList> DataProvider::getOccurrenceWords(const QList<Corpus> &rows)
{
    auto quran = m_quranRepository;
    auto corpus = m_corpusRepository;
    return m_worker->run([quran, corpus, rows] {
        QList<int> ids;
        QSet<int> seen;
        for (const Corpus &row : rows) {
            const SuraAyah verse(row.surah, row.ayah);
            // Several rows can lie in one verse; each valid verse is asked for once, so its text
            // is read and aligned a single time.
            if (verse.isValidSuraAyah() && !seen.contains(verse.toId())) {
                seen.insert(verse.toId());
                ids.append(verse.toId());
            }
        }
        // One read of the verses, then each verse's corpus words only to line the two up.
        QHash<int, WordAlignment> alignments;
        QHash<int, QStringList> verseWords;
        for (const Verse &verse : quran->getVersesByIds(ids)) {
            const int id = SuraAyah(verse.sura, verse.ayah).toId();
            const QStringList words = verse.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QStringList corpusWords;
            for (const Corpus &word : corpus->getCorpus(verse.sura, verse.ayah)) {
                // The corpus keeps a word in numbered segments, counted from 1. They are joined
                // without a space, so the alignment compares whole words with whole words.
                QString joined;
                for (int segment = 1; segment <= Corpus::kMaxSegments; ++segment)
                    joined += word.ar(segment);
                corpusWords.append(joined);
            }
            alignments.insert(id, WordAlignment(words, corpusWords));
            verseWords.insert(id, words);
        }
        QStringList out;
        out.reserve(rows.size());
        for (const Corpus &row : rows) {
            const SuraAyah verse(row.surah, row.ayah);
            // A row whose verse is not valid looks up id 0 instead of being skipped, so the result
            // keeps as many entries as there are rows and callers can pair them by index.
            const int id = verse.isValidSuraAyah() ? verse.toId() : 0;
            const QStringList words = verseWords.value(id);
            QStringList parts;
            // Corpus words count from 1 and the alignment from 0, so word 3 asks for index 2. If
            // that answers 2 and 3, because the text writes the word in two parts, both are joined
            // with a space. value() gives an empty string for an index outside the list.
            for (int index : alignments.value(id).textIndexesOf(row.word - 1))
                parts.append(words.value(index));
            out.append(parts.join(QLatin1Char(' ')));
        }
        return out;
    });
}

QFuture<QList<QuranIndex>> DataProvider::getAll(const QString &filter)
{
    auto repo = m_quranIndexRepository;
    return m_worker->run([repo, filter] { return repo->getAll(filter); });
}

QuranScript DataProvider::changeQuranScriptDatabase(QuranScript script)
{
    if (script == QuranScript::indopak && !m_quranData->isIndoPakAvailable()) {
        qCWarning(lcContent) << "The IndoPak script is not installed; staying with the Uthmani text";
        script = QuranScript::uthmani;
    }
    // installScript returns the script now in force, and the repository, the change value and the
    // result all follow that answer rather than the request. The page tables and the repository
    // are switched before either signal goes out, so listeners find the two in step.
    m_quranScript = m_quranData->installScript(script);
    m_quranRepository = std::make_shared<QuranRepository>(m_stores,
                                                          QString::fromLatin1(m_quranScript == QuranScript::indopak
                                                                                  ? QuranRepository::kIndoPak
                                                                                  : QuranRepository::kUthmani));
    setDataChangeValue(static_cast<int>(m_quranScript));
    Q_EMIT changed();
    return m_quranScript;
}

void DataProvider::changeWBWDatabase(const QString &fileName)
{
    // Only this session's repository changes here; the stored choice is not written by this
    // method, and openStores reads that choice again on a retry.
    m_wbwRepository = std::make_shared<WordRepository>(m_stores, m_quranData->sharedTables(), fileName);
    setDataChangeValue(fileName);
}

QString DataProvider::getDBName(const QString &language) const
{
    // For "en" this gives words_en.db, the same name as ContentDownloads::kDefaultWBW.
    return QStringLiteral("words_") + language + QStringLiteral(".db");
}

QString DataProvider::getDBPath(const QString &language) const
{
    // Only builds the path; whether the file is there is left to the caller.
    return QDir(m_stores.databasesDir).filePath(getDBName(language));
}

void DataProvider::searchQueryInAllPlaces(const QString &query)
{
    m_search->searchQueryInAllPlaces(query);
}

void DataProvider::clearSearch()
{
    m_search->clearSearch();
}

void DataProvider::prepareWordStudy()
{
    // prepareSearch opens the corpus store as well, so after it there is nothing left to do here.
    if (m_wordStudyPrepared || m_searchPrepared)
        return;
    if (!m_loaded || !m_corpusRepository) {
        // The stores are made as loading ends.
        if (!m_wordStudyPrepareQueued)
            connect(this, &DataProvider::loadFinished, this, &DataProvider::prepareWordStudy, Qt::SingleShotConnection);
        // The flag keeps repeated calls during loading from adding a second connection. When
        // loadFinished arrives, this method runs again and gets past the check, since m_loaded is
        // set by then.
        m_wordStudyPrepareQueued = true;
        return;
    }
    m_wordStudyPrepared = true;
    // A store that cannot open says so when it is used; here it only goes unopened.
    m_worker->run([corpus = m_corpusRepository] { (void)corpus->database(); });
}

void DataProvider::prepareSearch()
{
    if (m_searchPrepared)
        return;
    if (!m_loaded || !m_quranRepository) {
        // The stores are made as loading ends.
        if (!m_searchPrepareQueued)
            connect(this, &DataProvider::loadFinished, this, &DataProvider::prepareSearch, Qt::SingleShotConnection);
        m_searchPrepareQueued = true;
        return;
    }
    // Set before the job is queued, so a further call does not queue the same opening again,
    // whether or not a store turns out to be readable.
    m_searchPrepared = true;
    const auto arabic = m_arabicSearchRepository;
    const auto corpus = m_corpusRepository;
    const auto translations = m_translationRepositories;
    const auto words = m_wbwRepository;
    // A store that cannot open says so when it is used; here it only goes unopened.
    m_worker->run([arabic, corpus, translations, words] {
        (void)arabic->database();
        (void)corpus->database();
        (void)words->database();
        for (const auto &repo : translations)
            (void)repo->database();
    });
}

QFuture<QList<SearchSuggestions>> DataProvider::getSearchSuggestions(const QString &query)
{
    return m_search->getSearchSuggestions(query);
}

bool DataProvider::loadLocalisationSuraNames()
{
    // The map is rebuilt from the English file on each call, and a file that is missing or cannot
    // be parsed leaves it empty. Values go through QVariant, so a nested object ends up as an
    // empty string.
    const QByteArray bytes = readFile(m_stores.assetPath(QStringLiteral("l10n/en.arb")));
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    m_localizedStrings.clear();
    for (auto it = object.begin(); it != object.end(); ++it)
        m_localizedStrings.insert(it.key(), it.value().toVariant().toString());
    return true;
}

// The members are set before the early return, so announcements can be read from the local store
// even without a server. m_buildNumber also has to be in place before checkForAppUpdate, which
// reads it.
void DataProvider::attachServer(ServerUtil *server, std::shared_ptr<AnnouncementRepository> announcements,
                                const QString &buildNumber)
{
    m_server = server;
    m_announcements = std::move(announcements);
    m_buildNumber = buildNumber;
    if (!m_server || !m_server->hasServer())
        return;
    // Neither waits for the other nor holds up the reading content.
    checkForAppUpdate();
    // The id comes from updateFeaturedNotificationStatus, which stores it once an announcement has
    // been dealt with; -1 stands for none so far.
    const qint64 seen = m_prefs->getInt(QLatin1String(kSeenFeaturedAnnouncement)).value_or(-1);
    m_server->getFeaturedAnnouncement(seen).then(this, [this](const std::optional<Announcement> &featured) {
        if (!featured)
            return;
        m_featured = featured;
        Q_EMIT featuredAnnouncementChanged();
    });
}

bool DataProvider::hasServer() const
{
    return m_server && m_server->hasServer();
}

// Compares this build with the minimum the server names and raises m_forceUpdate if it is older.
// With a minimum of 120, build 118 has to update and build 120 does not. The future is finished at
// once without a server, and an unknown minimum or a build number that is not a number leaves the
// flag as it was.
QFuture<void> DataProvider::checkForAppUpdate()
{
    if (!hasServer())
        return QtFuture::makeReadyFuture();
    PackageInfo package = PackageInfo::current();
    // Tests for null, not for empty: a null string means that no build number was handed in and
    // the package's own one stands.
    if (!m_buildNumber.isNull())
        package.buildNumber = m_buildNumber;
    qCInfo(lcContent).noquote() << "App:" << package.appName << "| package:" << package.packageName
                                << "| version:" << package.version << "| build:" << package.buildNumber;
    const std::optional<qint64> build = package.buildNumberValue();
    return m_server->getMinimumVersion().then(this, [this, build](std::optional<qint64> minimum) {
        if (!minimum || !build) {
            if (minimum)
                qCWarning(lcContent) << "The build number is not a number; the update check ends here";
            return;
        }
        // The flag is only ever raised here, so a repeated check does not send the signal a second
        // time.
        if (*minimum > *build && !m_forceUpdate) {
            qCInfo(lcContent) << "The data server needs build" << *minimum << "or newer; this is" << *build;
            m_forceUpdate = true;
            Q_EMIT forceUpdateChanged();
        }
    });
}

void DataProvider::updateFeaturedNotificationStatus()
{
    if (!m_featured)
        return;
    // The id is read out of m_featured, so it has to be stored before the reset.
    m_prefs->setInt(QLatin1String(kSeenFeaturedAnnouncement), m_featured->id);
    m_featured.reset();
    Q_EMIT featuredAnnouncementChanged();
}

namespace {
// Gives a future that has already failed, so callers without an announcement store meet the same
// error path as with a store that fails. The two checks below answer with a plain value instead.
template<class T> QFuture<T> noStore()
{
    return QtFuture::makeExceptionalFuture<T>(
        std::make_exception_ptr(DatabaseError(QStringLiteral("announcement.db is not open"))));
}
} // namespace

QFuture<bool> DataProvider::checkIfAllAnnouncementsAreUpdate()
{
    if (!m_announcements)
        return QtFuture::makeReadyFuture(false);
    return m_worker->run([store = m_announcements] { return store->checkIfAllAnnouncementsAreUpdate(); });
}

QFuture<bool> DataProvider::checkIfAllAnnouncementsAreRead()
{
    // Without a store nothing can be unread, so the answer is true and m_unreadCount keeps its
    // value.
    if (!m_announcements)
        return QtFuture::makeReadyFuture(true);
    // The count is taken on the worker, but the continuation runs on this object's thread, where
    // m_unreadCount may be changed. The signal goes out only when the number differs, and before
    // the returned future finishes, so a caller waiting for the answer finds the count already up
    // to date.
    return m_worker->run([store = m_announcements] { return store->unreadCount(); }).then(this, [this](int unread) {
        if (unread != m_unreadCount) {
            m_unreadCount = unread;
            Q_EMIT unreadCountChanged();
        }
        return unread == 0;
    });
}

QFuture<QList<Announcement>> DataProvider::getAnnouncementsFromBothTable()
{
    if (!m_announcements)
        return noStore<QList<Announcement>>();
    return m_worker->run([store = m_announcements] { return store->getAnnouncementsFromBothTable(); });
}

QFuture<void> DataProvider::updateAnnouncementStatus()
{
    if (!m_announcements)
        return noStore<void>();
    return m_worker->run([store = m_announcements] { store->updateAnnouncementStatus(); });
}

QFuture<void> DataProvider::updateAnnouncementStatusById(const AnnouncementStatus &status)
{
    if (!m_announcements)
        return noStore<void>();
    return m_worker->run([store = m_announcements, status] { store->updateAnnouncementStatusById(status); });
}

QFuture<std::optional<Announcement>> DataProvider::getAnnouncementById(qint64 id)
{
    if (!m_announcements)
        return noStore<std::optional<Announcement>>();
    return m_worker->run([store = m_announcements, id] { return store->getAnnouncementById(id); });
}
