/*
 * Builds the reader's stores from the saved preferences, runs reads on them through the database
 * worker and replaces them when the script, word database or translation selection changes. The
 * constructor just queues loadData, so the repository pointers are null until the event loop has
 * run it, and content reads have to wait for that. The translation catalogue has to be loaded
 * before translation stores can be built, because each store is made from its catalogue entry.
 * Script and word database changes are announced through dataChanged, while a changed translation
 * selection is announced through changed alone.
 */
#include "DataProvider.h"

#include "AssetLocator.h"
#include "DbWorker.h"
#include "FileUtil.h"
#include "LogCategories.h"
#include "PreferenceStore.h"
#include "QuranData.h"
#include "QuranDataSource.h"
#include "QuranInfo.h"
#include "QuranInfoRepository.h"
#include "QuranRepository.h"
#include "TranslationRepository.h"
#include "UserDataProvider.h"
#include "WordRepository.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>

namespace {

// The keys the reader's choices are stored under (UserDataProvider owns them).
const QString kScriptKey = QLatin1String(UserDataProvider::kQuranScript);
const QString kWbwKey = QLatin1String(UserDataProvider::kCurrentWordByWord);
const QString kTranslationsKey = QStringLiteral("translations");
const QString kCatalogueName = QStringLiteral("translation_listv2.json");

// A file that cannot be opened gives an empty array, just as an empty file does; the error text
// tells the two apart and is left untouched when opening succeeds.
QByteArray readFile(const QString &path, QString *error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return file.readAll();
}

// No value means the bytes are not a JSON array, which also covers the empty result of a failed
// readFile. An array without objects is a valid, empty catalogue, so a kept file holding [] does
// not trigger a restore. Elements that are not objects are skipped.
std::optional<QList<Translations>> parseCatalogue(const QByteArray &bytes)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Translations> out;
    for (const QJsonValue &value : doc.array()) {
        if (value.isObject())
            out.append(Translations::fromJson(value.toObject()));
    }
    return out;
}
} // namespace

// The preferences and the worker are borrowed: nothing here deletes them, so they must outlive
// this object. Having this as the timer's context cancels the queued load if the provider is
// destroyed first.
DataProvider::DataProvider(PreferenceStore *prefs, DbWorker *worker, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_worker(worker)
{
    // Loading starts once the caller's frame is up; nothing here waits for it.
    QTimer::singleShot(0, this, &DataProvider::loadData);
}

DataProvider::~DataProvider() = default;

bool DataProvider::indoPakAvailable() const
{
    return QuranData::isIndoPakAvailable();
}

int DataProvider::pageCount() const
{
    return QuranData::pageCount();
}

QString DataProvider::bismillah() const
{
    // Each script spells it with its own marks (sukun, superscript alef), which only
    // its own fonts draw well.
    if (m_quranScript == QuranScript::indopak)
        return QStringLiteral("بِسْمِ اللّٰهِ الرَّحْمٰنِ الرَّحِیْمِ");
    return QStringLiteral("بِسْمِ ٱللَّهِ ٱلرَّحْمَٰنِ ٱلرَّحِيمِ");
}

// An entry may be a plain string or an object with an "asset" field: ["a.db", {"asset": "b.db"}]
// gives a.db and b.db. An absent or malformed manifest passes through the JSON calls as empty
// values and gives an empty list.
QStringList DataProvider::missingContent() const
{
    QStringList out;
    const QByteArray bytes = readFile(AssetLocator::assetPath(QStringLiteral("content_manifest.json")));
    const QJsonArray missing = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("missing")).toArray();
    for (const QJsonValue &item : missing) {
        const QString name
            = item.isObject() ? item.toObject().value(QStringLiteral("asset")).toString() : item.toString();
        if (!name.isEmpty())
            out.append(name);
    }
    return out;
}

void DataProvider::loadData()
{
    // 1–4: the script, its Arabic store and page facts.
    QuranScript script = quranScriptFromStored(m_prefs->getInt(kScriptKey).value_or(0));
    // The fallback applies to this run; loadData does not write the script preference back.
    if (script == QuranScript::indopak && !QuranData::isIndoPakAvailable()) {
        qCWarning(lcContent) << "The IndoPak script is not installed; reading the Uthmani text";
        script = QuranScript::uthmani;
    }
    m_quranScript = script;
    m_quranRepository = std::make_shared<QuranRepository>(
        QString::fromLatin1(script == QuranScript::indopak ? QuranRepository::kIndoPak : QuranRepository::kUthmani));
    m_quranInfoRepository = std::make_shared<QuranInfoRepository>(
        std::shared_ptr<const QuranDataSource>(QuranDataSource::forScript(script)));
    // m_dataChangeValue starts as the Uthmani value, so starting in that script emits nothing
    // here, while starting in IndoPak emits dataChanged before m_loaded is set. Listeners
    // therefore have to check loaded() themselves.
    setDataChangeValue(static_cast<int>(script));

    // 5–6: the word store and the databases directory.
    m_wbwRepository = std::make_shared<WordRepository>(
        m_prefs->getString(kWbwKey).value_or(QString::fromLatin1(WordRepository::kDefault)));
    m_dbPath = FileUtil::dirDatabases();

    // 7: the translation catalogue.
    loadTranslationJson();

    // 8–9: the selection, keeping only works whose file is there. The shipped default
    // counts as there: its store copies it from the assets on first use.
    if (const auto stored = m_prefs->getStringList(kTranslationsKey))
        m_selectedTranslations = *stored;
    qCInfo(lcContent).noquote() << "SELECTED TRANSLATION" << m_selectedTranslations;
    const qsizetype n = m_selectedTranslations.size();
    QStringList kept;
    for (const QString &name : std::as_const(m_selectedTranslations)) {
        const bool shipped = QFileInfo::exists(AssetLocator::assetPath(name + QStringLiteral(".db")));
        // A repeated name is kept once and the order stays: [a, a, gone, b] becomes [a, b] when
        // gone has no file. The size then drops from 4 to 2, which triggers the save below.
        if (!kept.contains(name)
            && (shipped || QFileInfo::exists(QDir(m_dbPath).filePath(name + QStringLiteral(".db")))))
            kept.append(name);
    }
    // Guarantees that the selection holds at least one name once loading has run.
    if (kept.isEmpty())
        kept.append(QString::fromLatin1(kDefaultTranslation));
    m_selectedTranslations = kept;
    if (kept.size() != n) {
        qCInfo(lcContent) << "Saved";
        // Saving also builds the repositories, which is why step 10 clears the list before filling
        // it; without that, each work would be read and shown twice.
        saveTranslations();
    }

    // 10: one store per selected work.
    m_translationRepositories.clear();
    for (const QString &name : std::as_const(m_selectedTranslations)) {
        if (auto repo = makeTranslationRepository(name))
            m_translationRepositories.append(repo);
    }

    // 11: open (and on a first start copy) the Arabic text before the first screen needs it.
    getAllSuraAyahPageInfo()
        .then(this,
              [this](const QList<SuraAyahPageInfo> &) {
                  qCInfo(lcContent) << "notifying";
                  // Set before the signals because slots run inside the emit: PageModeViewState
                  // checks loaded() again on loadFinished and would go back to waiting if it were
                  // still false.
                  m_loaded = true;
                  Q_EMIT changed();
                  Q_EMIT loadFinished();
              })
        .onFailed(this, [this](const std::exception &e) {
            qCWarning(lcContent) << "Opening the Arabic text failed:" << e.what();
            // A failed start counts as loaded too, otherwise views waiting for loadFinished would
            // wait forever. Their own reads then report the error through their futures.
            m_loaded = true;
            Q_EMIT changed();
            Q_EMIT loadFinished();
        });
}

// Matches the exact file name against m_translationList. A null result makes the callers leave out
// the store, but the name stays in m_selectedTranslations, so there can be fewer stores than
// selected names.
std::shared_ptr<TranslationRepository> DataProvider::makeTranslationRepository(const QString &fileName) const
{
    const auto it = std::find_if(m_translationList.cbegin(), m_translationList.cend(),
                                 [&](const Translations &t) { return t.fileName == fileName; });
    if (it == m_translationList.cend()) {
        // Without its catalogue entry there is no title to show; the rest still loads.
        qCWarning(lcContent).noquote() << "No catalogue entry for the selected translation" << fileName;
        return nullptr;
    }
    return std::make_shared<TranslationRepository>(*it);
}

// Holds the last change, not a state: either a script number or a word database file name.
// Switching the script, then the word database, then setting the same script again emits three
// times, as each value differs from the one before it.
void DataProvider::setDataChangeValue(const QVariant &value)
{
    if (value == m_dataChangeValue)
        return;
    m_dataChangeValue = value;
    Q_EMIT dataChanged();
}

QFuture<QList<Verse>> DataProvider::getArabicVerses(int sura)
{
    // The job captures this pointer instead of the provider, so the worker thread does not touch
    // the member while the UI thread may be replacing it. The other reads follow the same pattern.
    auto repo = m_quranRepository;
    qCDebug(lcContent).noquote() << "getArabicVerses" << repo->databaseName();
    return m_worker->run([repo, sura] { return repo->getVerses(sura); });
}

// Returns one inner list per repository, in the order of m_translationRepositories, so two works
// give two lists and none gives an empty result. The reader function is called on the worker after
// the caller has returned, so it must capture its arguments by value. An exception from one store
// ends the loop and no partial result is delivered.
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
    // The clock starts before the job is queued, so the logged time includes waiting for the
    // worker and returning to this thread. It is shared because the continuation outlives this
    // call.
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
    const int pages = QuranData::pageCount();
    QList<int> startIds;
    startIds.reserve(pages);
    QList<PageIdRange> ranges;
    ranges.reserve(pages);
    // Pages count from 1 while the lists count from 0, so entry i belongs to page i + 1; the
    // continuation relies on both lists having this same order.
    for (int p = 1; p <= pages; ++p) {
        startIds.append(QuranInfo::getSuraAyahStartOfPage(p).toId());
        ranges.append(QuranInfo::getStartAndEndSuraAyahIdsPageBounds(p));
    }
    qCDebug(lcContent) << "page infos for" << pages << "pages";
    auto repo = m_quranRepository;
    // The ids and ranges travel with the continuation instead of being looked up there again: the
    // script may be switched while the query runs, and the installed tables would then describe
    // another text.
    return m_worker->run([repo, startIds] { return repo->getVersesByIds(startIds); })
        .then(this, [startIds, ranges](const QList<Verse> &verses) {
            // Looking the text up by id makes the order of the query's result irrelevant. A page
            // whose verse was not found gets an empty text instead of shifting the texts of the
            // pages after it.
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

void DataProvider::changeTab(int index)
{
    // Setting the same tab again emits nothing, which keeps a two-way binding from looping.
    if (index == m_currentTab)
        return;
    m_currentTab = index;
    Q_EMIT currentTabChanged();
    Q_EMIT changed();
}

void DataProvider::check(const Translations &entry, bool selected)
{
    checkTranslation(entry.fileName, selected);
}

// A new name goes to the end, which also decides its place in the translation results, and a name
// already selected is not added again. Removing the last one leaves an empty selection for this
// run; loadData puts the default back at the next start.
void DataProvider::checkTranslation(const QString &fileName, bool selected)
{
    if (selected) {
        if (!m_selectedTranslations.contains(fileName))
            m_selectedTranslations.append(fileName);
    } else {
        m_selectedTranslations.removeAll(fileName);
    }
    saveTranslations();
    Q_EMIT changed();
}

void DataProvider::saveTranslations()
{
    updateSelectedTranslation();
}

// Replaces every translation store, not just the one that changed, and needs a loaded catalogue:
// with an empty m_translationList no store would be built. It does not emit changed, so that is
// left to the caller, as checkTranslation does.
void DataProvider::updateSelectedTranslation()
{
    m_prefs->setStringList(kTranslationsKey, m_selectedTranslations);
    qCInfo(lcContent).noquote() << "SELECTED TRANSLATION" << m_selectedTranslations;
    m_translationRepositories.clear();
    for (const QString &name : std::as_const(m_selectedTranslations)) {
        if (auto repo = makeTranslationRepository(name))
            m_translationRepositories.append(repo);
    }
}

void DataProvider::loadTranslations()
{
    loadTranslationJson();
    filterData();
}

void DataProvider::filterData()
{
    m_downloadedTranslations.clear();
    m_availableTranslations.clear();
    // The loop takes a copy because fileSize is overwritten with the size on disk;
    // m_translationList keeps the catalogue's value. Both result lists inherit its order by name.
    for (Translations entry : std::as_const(m_translationList)) {
        const QFileInfo file(entry.getFilePath(m_dbPath));
        if (file.exists()) {
            entry.fileSize = file.size();
            m_downloadedTranslations.append(entry);
        } else {
            m_availableTranslations.append(entry);
        }
    }
    Q_EMIT changed();
}

// Switches the running reader but does not store the choice in the preferences.
std::shared_ptr<QuranRepository> DataProvider::changeQuranScriptDatabase(QuranScript script)
{
    if (script == QuranScript::indopak && !QuranData::isIndoPakAvailable()) {
        qCWarning(lcContent) << "The IndoPak script is not installed; staying with the Uthmani text";
        script = QuranScript::uthmani;
    }
    // Everything below is built from the script that installScript returns, not from the argument,
    // so that the text store and page facts agree with the installed tables.
    m_quranScript = QuranData::installScript(script);
    m_quranRepository = std::make_shared<QuranRepository>(QString::fromLatin1(
        m_quranScript == QuranScript::indopak ? QuranRepository::kIndoPak : QuranRepository::kUthmani));
    m_quranInfoRepository = std::make_shared<QuranInfoRepository>(
        std::shared_ptr<const QuranDataSource>(QuranDataSource::forScript(m_quranScript)));
    // This must follow the replacements above: PageModeViewState reacts inside the signal and at
    // once reads the page tables and the Arabic store, which would otherwise still be the old one.
    setDataChangeValue(static_cast<int>(m_quranScript));
    Q_EMIT changed();
    return m_quranRepository;
}

// The store is replaced even for the name already in use, but dataChanged is emitted only if the
// name differs from the last recorded change.
std::shared_ptr<WordRepository> DataProvider::changeWBWDatabase(const QString &fileName)
{
    m_wbwRepository = std::make_shared<WordRepository>(fileName);
    setDataChangeValue(fileName);
    return m_wbwRepository;
}

QString DataProvider::getDBName(const QString &language) const
{
    return QStringLiteral("words_") + language + QStringLiteral(".db");
}

QString DataProvider::getDBPath(const QString &language) const
{
    // m_dbPath is empty until loadData has run, so an earlier call asks for the directory
    // directly. The language "en" gives words_en.db inside it.
    return QDir(m_dbPath.isEmpty() ? FileUtil::dirDatabases() : m_dbPath).filePath(getDBName(language));
}

bool DataProvider::loadLocalisationSuraNames()
{
    const QByteArray bytes = readFile(AssetLocator::assetPath(QStringLiteral("l10n/en.arb")));
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    m_localizedStrings.clear();
    // Values that are not text, such as the metadata objects under "@" keys in an ARB file, are
    // stored as empty strings. An unreadable file leaves the map empty.
    for (auto it = object.begin(); it != object.end(); ++it)
        m_localizedStrings.insert(it.key(), it.value().toVariant().toString());
    return true;
}

void DataProvider::loadTranslationJson()
{
    const QString filesDir = FileUtil::getADirInAppSupportDir(QStringLiteral("files"));
    const QString path = QDir(filesDir).filePath(kCatalogueName);
    std::optional<QList<Translations>> catalogue;
    if (QFileInfo::exists(path)) {
        catalogue = parseCatalogue(readFile(path));
        if (!catalogue)
            qCWarning(lcContent).noquote() << "The kept catalogue" << path << "is damaged; restoring the shipped one";
    }
    // Reached both on a first start and after a damaged copy. A kept copy that parses is used as
    // it is, without looking at the shipped one.
    if (!catalogue) {
        qCInfo(lcContent) << "Saving default from assets";
        QString error;
        const QByteArray shipped = readFile(AssetLocator::assetPath(kCatalogueName), &error);
        catalogue = parseCatalogue(shipped);
        if (!catalogue) {
            qCWarning(lcContent).noquote() << "The shipped translation catalogue cannot be read:" << error;
            // An empty list keeps the sort below valid. Nothing is written in this case, so the
            // next call tries both files again.
            catalogue = QList<Translations> {};
        } else {
            // QSaveFile replaces the target at commit, so an interrupted write cannot leave half a
            // catalogue. If it cannot be opened, this run still uses the parsed list and a later
            // call tries again.
            QSaveFile out(path);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(shipped);
                out.commit();
            }
        }
    }
    // Entries with equal names keep their catalogue order. The comparison goes by character code,
    // so "Zulu" comes before "albanian"; the file on disk keeps its own order.
    std::stable_sort(catalogue->begin(), catalogue->end(),
                     [](const Translations &a, const Translations &b) { return a.name < b.name; });
    m_translationList = *catalogue;
    qCDebug(lcContent) << "translation catalogue:" << m_translationList.size() << "entries";
}
