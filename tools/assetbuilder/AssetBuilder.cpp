/*
 * Builds the databases, JSON tables, fonts and licence notices of the Quran content from npm
 * packages and an optional content pack, into an assets directory and a file host directory. run()
 * fixes the order: the word data is loaded first, the builders check and write their outputs and
 * register them, and the catalogues, notices, manifest and stamp are then made from what was
 * registered. The output lists, used source keys and missing entries are the state the steps
 * share. An absent pack file leaves a gap and the build goes on, while inconsistent data is
 * treated as an error.
 */
#include "AssetBuilder.h"

#include "BuildError.h"
#include "DataSource.h"
#include "FileInstaller.h"
#include "IndoPakCleaner.h"
#include "OutputDatabase.h"
#include "TranslationWork.h"
#include "TsvTable.h"
#include "XzDecoder.h"
#include "ZipWriter.h"
#include "util/arabic/ArabicNormalizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

const QString AssetBuilder::kStampName = QStringLiteral("assetbuilder.stamp");
const QString AssetBuilder::kManifestName = QStringLiteral("content_manifest.json");

namespace {

// Carried in the catalogues as each entry's lastModified; move it forward when the
// content of a downloadable file changes so that clients can tell.
const QString kContentDate = QStringLiteral("2026-12-15");

// Both prefixes are relative to the file host directory. They become part of the paths recorded in
// the manifest, so changing one makes the next run treat the files under the old prefix as stale
// and delete them.
const QString kTranslationHostDir = QStringLiteral("v1/quran/static/translation-db/");
const QString kWbwHostDir = QStringLiteral("v1/quran/static/wbw-db/");

// The code is used in three places: the pack file name, the database name on the file host and the
// language field of the catalogue. The name is only the label shown in the catalogue.
struct PackWordLanguage {
    QStringView code;
    QStringView name;
};
constexpr PackWordLanguage kPackWordLanguages[]
    = {{u"id", u"Indonesian"}, {u"ur", u"Urdu"}, {u"bn", u"Bengali"}, {u"tr", u"Turkish"}};

// A file copied unchanged. The source path is relative to the content pack for fonts and pack
// notices, but relative to the npm directory for kNpmLicences.
struct PackFile {
    QStringView file;
    QStringView installAs; // relative to the assets directory
};
constexpr PackFile kFonts[] = {
    {u"fonts/UthmanicHafs1Ver18.ttf", u"fonts/UthmanicHafs1Ver18.ttf"},
    {u"fonts/UthmanicHafs1Ver18.LICENSE.txt", u"fonts/UthmanicHafs1Ver18.LICENSE.txt"},
    {u"fonts/noorehira.ttf", u"fonts/noorehira.ttf"},
    {u"fonts/noorehira.LICENSE.txt", u"fonts/noorehira.LICENSE.txt"},
};
constexpr PackFile kPackNotices[] = {
    {u"corpus/NOTICE.txt", u"licenses/corpus-NOTICE.txt"},
    {u"indopak/SOURCE_README.txt", u"licenses/indopak-SOURCE_README.txt"},
    {u"topics/LICENSE-GPL-2.0.txt", u"licenses/topics-LICENSE-GPL-2.0.txt"},
};
constexpr PackFile kNpmLicences[] = {
    {u"quran-json/LICENSE.txt", u"licenses/quran-json-LICENSE.txt"},
    {u"quran/License.md", u"licenses/quran-License.md"},
    {u"quran-meta/LICENSE", u"licenses/quran-meta-LICENSE.txt"},
};

const QString kWordPackageNotice
    = QStringLiteral("@kmaslesa/holy-quran-word-by-word-full-data 1.0.6 (npm), author Kenan Maslesa.\n"
                     "The package ships no licence file. Its package.json declares the ISC licence and its\n"
                     "README the MIT licence. The English glosses and transliterations it carries are the\n"
                     "widely used web word-by-word data; their original authors and terms are not stated.\n");

const QString kPackGlossNotice
    = QStringLiteral("Word-by-word glosses in Indonesian, Urdu, Bengali and Turkish (words_id, words_ur,\n"
                     "words_bn, words_tr). The published collection has no licence file; its README says the\n"
                     "data is provided freely for everyone without restrictions. The original authors of the\n"
                     "glosses and their terms are not stated.\n");

// The C locale keeps the digits in the report and stamp the same whatever the language settings of
// the build machine.
QString number(qsizetype n)
{
    return QLocale::c().toString(qlonglong(n));
}

// The position in the vector is the verse's identity: texts[7] is stored under rowid 8, with sura
// and ayah derived from that id. Callers must therefore pass the verses complete and in order,
// since a gap would shift every later verse.
void writeVerses(OutputDatabase &db, const VerseTexts &texts)
{
    OutputDatabase::Statement insert(db, "INSERT INTO verses(rowid, sura, ayah, text) VALUES (?, ?, ?, ?)");
    for (int id = 1; id <= int(texts.size()); ++id) {
        const VerseRef verse = VerseRef::fromVerseId(id);
        insert.bind(1, id).bind(2, verse.sura).bind(3, verse.ayah).bind(4, texts[size_t(id - 1)]).insert();
    }
}

// Shared by the Uthmani text, the translations and the IndoPak text, so they all have the same
// table layout. Callers that leave out the tokenizer pass null on to createVersesTable.
void writeVerseDatabase(const QString &path, const VerseTexts &texts, const char *tokenizer = nullptr)
{
    OutputDatabase db(path);
    db.createVersesTable(tokenizer);
    writeVerses(db, texts);
    db.finish();
}

// Row ids are word numbers starting at 1, so glosses[0] becomes row 1. This is the numbering
// buildCorpus uses for its own row ids, which lets a gloss and a corpus row be matched by id
// alone.
void writeWordDatabase(const QString &path, const std::vector<QString> &glosses)
{
    OutputDatabase db(path);
    db.exec("CREATE TABLE quran (tr TEXT)");
    OutputDatabase::Statement insert(db, "INSERT INTO quran(rowid, tr) VALUES (?, ?)");
    for (size_t i = 0; i < glosses.size(); ++i)
        insert.bind(1, std::int64_t(i + 1)).bind(2, glosses[i]).insert();
    db.finish();
}

QJsonArray toJsonArray(const std::vector<int> &values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

// A missing key or a value that is not an array yields an empty list, so a first run without an
// earlier manifest needs no special case.
QStringList stringList(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toString());
    return list;
}

} // namespace

// m_npm reads the directory from m_options because the parameter has already been moved from.
// Members are initialised in declaration order, so m_options must stay declared before m_npm.
AssetBuilder::AssetBuilder(BuildOptions options)
    : m_options(std::move(options))
    , m_npm(m_options.npmDir)
{
    // A pack directory that was not given or does not exist is no error: packHas then answers
    // false for every file, and the build runs from the npm sources.
    m_packPresent = !m_options.packDir.isEmpty() && QFileInfo(m_options.packDir).isDir();
}

bool AssetBuilder::packHas(const QString &relative) const
{
    return m_packPresent && QFileInfo::exists(packPath(relative));
}

QString AssetBuilder::packPath(const QString &relative) const
{
    return QDir(m_options.packDir).filePath(relative);
}

QString AssetBuilder::assetPath(const QString &relative) const
{
    return QDir(m_options.assetsDir).filePath(relative);
}

QString AssetBuilder::filehostPath(const QString &relative) const
{
    return QDir(m_options.filehostDir).filePath(relative);
}

// The reason tells a pack that lacks one file from a pack that was not found at all. Entries end
// up in the manifest, and their asset names in the summary.
void AssetBuilder::markMissing(const QString &asset, const QString &packFile)
{
    const QString reason = m_packPresent ? QStringLiteral("content pack has no %1").arg(packFile)
                                         : QStringLiteral("content pack not found");
    m_missing.append(QJsonObject {{QStringLiteral("asset"), asset}, {QStringLiteral("reason"), reason}});
}

// Every file written to the assets directory has to be registered here under its relative path.
// The manifest is made from this list, and removeStaleOutputs compares the same strings: an output
// an earlier run recorded but this run does not register is deleted, even if it was just written.
void AssetBuilder::produced(const QString &asset)
{
    m_assets.append(asset);
}

// The counterpart for the file host, with paths relative to that directory. The two lists are kept
// apart because removal resolves each against its own root.
void AssetBuilder::producedOnHost(const QString &relative)
{
    m_hostFiles.append(relative);
}

void AssetBuilder::report(const QString &what, const QString &counts)
{
    m_report.emplace_back(what, counts);
}

void AssetBuilder::run()
{
    if (!QDir().mkpath(m_options.assetsDir) || !QDir().mkpath(m_options.filehostDir))
        throw BuildError(m_options.assetsDir, {}, QStringLiteral("cannot create the output directories"));
    // Read before anything is built, because writeManifest replaces this file. If it is absent or
    // is not valid JSON, the object is empty and no old output is removed.
    const QJsonObject previous = QJsonDocument::fromJson([&] {
                                     QFile file(assetPath(kManifestName));
                                     return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                                 }())
                                     .object();

    // Loaded before every step because the page check, the English glosses, the corpus check and
    // the verse word starts in quran_tables.json all read m_words.
    m_words = m_npm.words();
    m_usedSources.insert(QStringLiteral("word-by-word"));
    buildPageTables();
    buildArabic();
    buildTranslations();
    buildEnglishWords();
    buildIndoPak();
    buildCorpus();
    buildTopicIndex();
    buildPackWords();
    // From here on the steps depend on what the builders left behind: the catalogues need m_naskh
    // and m_wbwLanguages, and the licence step looks in m_usedSources to decide whether the gloss
    // notice is needed.
    buildCatalogues();
    installFontsAndLicences();
    writeManifest();
    // Comes after writeManifest so that the lists of this run are complete, with the manifest
    // itself among them. Called earlier, it would delete files that a later step had yet to
    // register.
    removeStaleOutputs(stringList(previous.value(QStringLiteral("files"))),
                       stringList(previous.value(QStringLiteral("filehostFiles"))));
    // Written last, so an exception in any earlier step leaves the stamp as it was and a failed
    // run does not refresh it.
    FileInstaller::write(assetPath(kStampName), summary().toUtf8());
}

void AssetBuilder::buildPageTables()
{
    const QString metaSource = NpmSources::kQuranMetaLists;
    // The lambda turns a page number into its place in the source. The naskh table below passes
    // one that gives a line of its file instead.
    m_madani = buildPageTable(m_npm.madaniPageStarts(), PageTableRules::madani(), metaSource,
                              [](int page) { return QStringLiteral("PageList entry %1").arg(page); });
    m_usedSources.insert(QStringLiteral("quran-meta"));

    // Two independent sources of the Madani layout must agree page for page.
    for (int page = 1; page <= m_madani.pageCount; ++page) {
        // A page beyond the end of the word data becomes an empty VerseRef. That differs from any
        // real page start, so the comparison below reports it instead of the vector being read out
        // of range.
        const VerseRef fromWords
            = page <= int(m_words.pageFirstVerse.size()) ? m_words.pageFirstVerse[size_t(page - 1)] : VerseRef {};
        if (fromWords != m_madani.pageStart[size_t(page - 1)]) {
            throw BuildError(
                NpmSources::kWordPackageData, QStringLiteral("page %1").arg(page),
                QStringLiteral("first word is in %1 but %2 starts the page at %3")
                    .arg(fromWords.toString(), metaSource, m_madani.pageStart[size_t(page - 1)].toString()));
        }
    }
    const QString madaniPack = QStringLiteral("pages/madani_pages.tsv");
    // This pack table is only a further cross-check of pages already built from npm data, so its
    // absence is not recorded as missing.
    if (packHas(madaniPack)) {
        const TsvTable tsv = TsvTable::fromFile(
            packPath(madaniPack), madaniPack, {QStringLiteral("page"), QStringLiteral("sura"), QStringLiteral("ayah")});
        const int pageCol = tsv.column(QStringLiteral("page"));
        const int suraCol = tsv.column(QStringLiteral("sura"));
        const int ayahCol = tsv.column(QStringLiteral("ayah"));
        // The count is compared first because the loop below uses the row number as an index into
        // pageStart.
        if (tsv.rowCount() != m_madani.pageCount)
            throw BuildError(madaniPack, {},
                             QStringLiteral("%1 pages instead of %2").arg(tsv.rowCount()).arg(m_madani.pageCount));
        for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
            const VerseRef first {tsv.intCell(row, suraCol), tsv.intCell(row, ayahCol)};
            // Rows count from 0 and pages from 1, so row 0 must hold page 1 and match
            // pageStart[0].
            if (tsv.intCell(row, pageCol) != row + 1 || first != m_madani.pageStart[size_t(row)])
                tsv.fail(row,
                         QStringLiteral("disagrees with %1 (page %2 starts at %3)")
                             .arg(metaSource)
                             .arg(row + 1)
                             .arg(m_madani.pageStart[size_t(row)].toString()));
        }
    }

    const QString naskhFile = QStringLiteral("pages/naskh_pages.tsv");
    // Returning here leaves m_naskh empty, and buildCatalogues then writes quran_tables.json
    // without a "naskh" key. The Madani work has to stay above this point, since nothing after it
    // runs without the file.
    if (!packHas(naskhFile)) {
        markMissing(QStringLiteral("quran_tables.json naskh"), naskhFile);
        return;
    }
    const TsvTable tsv = TsvTable::fromFile(packPath(naskhFile), naskhFile,
                                            {QStringLiteral("page"), QStringLiteral("sura"), QStringLiteral("ayah")});
    const int pageCol = tsv.column(QStringLiteral("page"));
    const int suraCol = tsv.column(QStringLiteral("sura"));
    const int ayahCol = tsv.column(QStringLiteral("ayah"));
    std::vector<VerseRef> starts;
    for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
        // Only the verse is kept in starts, and the page number is implied by position. A skipped
        // or repeated page would shift all the following ones, so row 4 must say page 5.
        if (tsv.intCell(row, pageCol) != row + 1)
            tsv.fail(row, QStringLiteral("page %1 where %2 was expected").arg(tsv.cell(row, pageCol)).arg(row + 1));
        starts.push_back({tsv.intCell(row, suraCol), tsv.intCell(row, ayahCol)});
    }
    // The locator is given a page number, and page - 1 is the row it came from, which lineOf
    // converts to a line of the file.
    m_naskh = buildPageTable(std::move(starts), PageTableRules::naskh(), naskhFile, [](int page) {
        return QStringLiteral("page %1 (%2)").arg(page).arg(BuildError::line(TsvTable::lineOf(page - 1)));
    });
    m_usedSources.insert(QStringLiteral("naskh-pages"));
}

// Writes two databases from one source: quran.db holds the Uthmani text as it comes, and
// quran_ar.db holds the normalised and folded forms derived from it for searching.
void AssetBuilder::buildArabic()
{
    const VerseTexts uthmani = m_npm.quranJson(QStringLiteral("quran.json"), QStringLiteral("text"));
    m_usedSources.insert(QStringLiteral("quran-json"));
    writeVerseDatabase(assetPath(QStringLiteral("quran.db")), uthmani);
    produced(QStringLiteral("quran.db"));
    report(QStringLiteral("quran.db"), QStringLiteral("%1 verses, Uthmani (KFGQPC)").arg(number(uthmani.size())));

    VerseTexts plain;
    plain.reserve(uthmani.size());
    // Collected only for the count in the report. It holds normalised words, while the words table
    // further down is filled from the folded text, so the two sizes need not agree.
    QSet<QString> words;
    for (size_t i = 0; i < uthmani.size(); ++i) {
        plain.push_back(ArabicNormalizer::normalize(uthmani[i]));
        // A verse that normalises to nothing could not be found by any search, so the build stops
        // and names the verse.
        if (plain.back().isEmpty()) {
            throw BuildError(NpmSources::kQuranJsonDir + QStringLiteral("/quran.json"),
                             VerseRef::fromVerseId(int(i) + 1).toString(), QStringLiteral("normalises to nothing"));
        }
        for (const QString &word : plain.back().split(u' '))
            words.insert(word);
    }
    // "text" is the modern spelling the suggestions show; "folded" is what typed
    // queries, folded the same way, are matched against.
    OutputDatabase search(assetPath(QStringLiteral("quran_ar.db")));
    search.createVersesTable(nullptr, "folded");
    {
        OutputDatabase::Statement insert(search,
                                         "INSERT INTO verses(rowid, sura, ayah, text, folded) VALUES (?, ?, ?, ?, ?)");
        for (int id = 1; id <= int(plain.size()); ++id) {
            const VerseRef verse = VerseRef::fromVerseId(id);
            const QString &text = plain[size_t(id - 1)];
            insert.bind(1, id)
                .bind(2, verse.sura)
                .bind(3, verse.ayah)
                .bind(4, text)
                .bind(5, ArabicNormalizer::fold(text))
                .insert();
        }
    }
    // The distinct folded words: a reader's letters found inside longer words scan these
    // ~15,000 short rows instead of every verse.
    search.exec("CREATE TABLE words (word TEXT PRIMARY KEY) WITHOUT ROWID");
    {
        // The same word occurs in many verses. OR IGNORE drops the repeats against the primary
        // key, where a plain INSERT would fail on the second occurrence.
        OutputDatabase::Statement insert(search, "INSERT OR IGNORE INTO words(word) VALUES (?)");
        for (const QString &text : plain) {
            for (const QString &word : ArabicNormalizer::fold(text).split(u' ', Qt::SkipEmptyParts))
                insert.bind(1, word).insert();
        }
    }
    search.finish();
    produced(QStringLiteral("quran_ar.db"));
    report(QStringLiteral("quran_ar.db"),
           QStringLiteral("%1 verses normalised for search, %2 distinct words")
               .arg(number(plain.size()), number(words.size())));
}

void AssetBuilder::buildTranslations()
{
    // Holds the uncompressed databases of zipped works while they are being packed. The directory
    // and its contents are removed when the method ends, so only the archives remain.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw BuildError(QStringLiteral("temporary directory"), {}, scratch.errorString());
    QSet<QString> languages;
    int zipped = 0;
    for (const TranslationWork &work : TranslationWork::all()) {
        const VerseTexts texts = work.source == TranslationWork::Source::QuranJson
            ? m_npm.quranJson(work.sourceTable.toString(), work.sourceKey.toString())
            : m_npm.quranPackageTable(work.sourceTable.toString());
        m_usedSources.insert(work.source == TranslationWork::Source::QuranJson ? QStringLiteral("quran-json")
                                                                               : QStringLiteral("quran"));
        // The host file is named by the bare id, with no extension even when it is an archive: a
        // work with id 20 goes to translation-db/20.
        const QString hostFile = kTranslationHostDir + QString::number(work.id);
        QString dbPath;
        // The target depends on the work. The shipped one is built in the assets directory, a
        // zipped one in the scratch directory, and any other straight at its final place on the
        // file host.
        if (work.id == TranslationWork::kShippedId) {
            dbPath = assetPath(work.databaseFileName());
            produced(work.databaseFileName());
            report(work.databaseFileName(), QStringLiteral("%1 verses, %2").arg(number(texts.size()), work.name()));
        } else {
            dbPath = work.zipped ? QDir(scratch.path()).filePath(work.databaseFileName()) : filehostPath(hostFile);
        }
        writeVerseDatabase(dbPath, texts, work.tokenizer);
        // Runs after the database is finished, because both branches read dbPath. A work that is
        // neither zipped nor shipped needs nothing more, as dbPath already is the host file.
        if (work.zipped) {
            ZipWriter::writeSingleFile(filehostPath(hostFile), work.databaseFileName(), dbPath);
            ++zipped;
        } else if (work.id == TranslationWork::kShippedId) {
            FileInstaller::copy(dbPath, filehostPath(hostFile));
        }
        producedOnHost(hostFile);
        languages.insert(work.language.toString());
    }
    report(QStringLiteral("translations"),
           QStringLiteral("%1 works in %2 languages (%3 zipped) on the file host")
               .arg(TranslationWork::all().size())
               .arg(languages.size())
               .arg(zipped));
}

// The English glosses are both shipped with the assets and copied to the file host, unlike the
// pack languages, which go to the host only. Appending "en" here, before buildPackWords runs, puts
// English first in the catalogue.
void AssetBuilder::buildEnglishWords()
{
    std::vector<QString> glosses;
    glosses.reserve(m_words.words.size());
    for (const WordEntry &word : m_words.words)
        glosses.push_back(word.gloss);
    writeWordDatabase(assetPath(QStringLiteral("words_en.db")), glosses);
    produced(QStringLiteral("words_en.db"));
    FileInstaller::copy(assetPath(QStringLiteral("words_en.db")),
                        filehostPath(kWbwHostDir + QStringLiteral("words_en.db")));
    producedOnHost(kWbwHostDir + QStringLiteral("words_en.db"));
    m_wbwLanguages.append(QStringLiteral("en"));
    report(QStringLiteral("words_en.db"),
           QStringLiteral("%1 words in %2 verses (sura 1: 29; 114:6: ids 77427-77429)")
               .arg(number(glosses.size()), number(m_words.wordStart.size())));
}

void AssetBuilder::buildIndoPak()
{
    const QString file = QStringLiteral("indopak/quran_indopak.tsv");
    if (!packHas(file)) {
        markMissing(QStringLiteral("quran_indo.db"), file);
        return;
    }
    const TsvTable tsv = TsvTable::fromFile(packPath(file), file,
                                            {QStringLiteral("sura"), QStringLiteral("ayah"), QStringLiteral("text")});
    // Together with the order check in the loop, this guarantees that texts[n - 1] is verse n,
    // which writeVerses relies on.
    if (tsv.rowCount() != SuraList::kVerseCount)
        throw BuildError(file, {},
                         QStringLiteral("%1 verses instead of %2").arg(tsv.rowCount()).arg(SuraList::kVerseCount));
    const int suraCol = tsv.column(QStringLiteral("sura"));
    const int ayahCol = tsv.column(QStringLiteral("ayah"));
    const int textCol = tsv.column(QStringLiteral("text"));
    VerseTexts texts;
    texts.reserve(SuraList::kVerseCount);
    for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
        const VerseRef expected = VerseRef::fromVerseId(int(row) + 1);
        const VerseRef found {tsv.intCell(row, suraCol), tsv.intCell(row, ayahCol)};
        if (found != expected)
            tsv.fail(row, QStringLiteral("verse %1 where %2 was expected").arg(found.toString(), expected.toString()));
        const IndoPakCleaner::Result cleaned = IndoPakCleaner::clean(tsv.cell(row, textCol));
        if (cleaned.text.isEmpty())
            tsv.fail(row, QStringLiteral("verse %1 has no text").arg(found.toString()));
        // Nothing that needs a special font may reach the database: a private-use character or an
        // em dash (U+2014) that survives cleaning is reported with its code padded to four hex
        // digits.
        for (QChar c : cleaned.text) {
            if (IndoPakCleaner::isPrivateUse(c.unicode()) || c.unicode() == 0x2014)
                tsv.fail(row,
                         QStringLiteral("verse %1 keeps U+%2 after cleaning")
                             .arg(found.toString())
                             .arg(c.unicode(), 4, 16, QChar(u'0')));
        }
        // Lost letters do not stop the build. The verse is noted, counted in the report and listed
        // in the manifest.
        if (cleaned.lostLetters)
            m_indoPakLostLetters.append(found.toString());
        texts.push_back(cleaned.text);
    }
    writeVerseDatabase(assetPath(QStringLiteral("quran_indo.db")), texts);
    produced(QStringLiteral("quran_indo.db"));
    m_usedSources.insert(QStringLiteral("indopak"));
    report(QStringLiteral("quran_indo.db"),
           QStringLiteral("%1 verses, IndoPak (%2 verses lost letters drawn by private glyphs)")
               .arg(number(texts.size()))
               .arg(m_indoPakLostLetters.size()));
}

void AssetBuilder::buildCorpus()
{
    const QString file = QStringLiteral("corpus/corpus.tsv.xz");
    if (!packHas(file)) {
        markMissing(QStringLiteral("corpus.db"), file);
        return;
    }
    // The segment columns alternate as ar1, pos1, ar2, pos2 up to pos5, giving 19 names in all.
    // Later code looks columns up by name and does not depend on this order.
    QStringList columns = {QStringLiteral("sura"), QStringLiteral("ayah"), QStringLiteral("word")};
    for (int i = 1; i <= 5; ++i)
        columns << QStringLiteral("ar%1").arg(i) << QStringLiteral("pos%1").arg(i);
    columns << QStringLiteral("count") << QStringLiteral("root_ar") << QStringLiteral("lemma")
            << QStringLiteral("verb_type") << QStringLiteral("verb_form") << QStringLiteral("id");
    // The file is read, unpacked and parsed in memory. The pack-relative name goes along at each
    // stage, while the full path is used only for reading.
    const TsvTable tsv
        = TsvTable::fromBytes(XzDecoder::decode(FileInstaller::read(packPath(file), file), file), file, columns);
    // One row per word is required because the loop uses the row number as an index into
    // m_words.words.
    if (tsv.rowCount() != WordData::kWordCount)
        throw BuildError(
            file, {},
            QStringLiteral("%1 rows instead of one per word (%2)").arg(tsv.rowCount()).arg(WordData::kWordCount));

    const int suraCol = tsv.column(QStringLiteral("sura"));
    const int ayahCol = tsv.column(QStringLiteral("ayah"));
    const int wordCol = tsv.column(QStringLiteral("word"));
    const int countCol = tsv.column(QStringLiteral("count"));
    const int idCol = tsv.column(QStringLiteral("id"));
    int arCol[5];
    int posCol[5];
    for (int i = 0; i < 5; ++i) {
        arCol[i] = tsv.column(QStringLiteral("ar%1").arg(i + 1));
        posCol[i] = tsv.column(QStringLiteral("pos%1").arg(i + 1));
    }
    const int rootCol = tsv.column(QStringLiteral("root_ar"));
    const int lemmaCol = tsv.column(QStringLiteral("lemma"));
    const int typeCol = tsv.column(QStringLiteral("verb_type"));
    const int formCol = tsv.column(QStringLiteral("verb_form"));

    OutputDatabase db(assetPath(QStringLiteral("corpus.db")));
    db.exec("CREATE TABLE corpus (surah INTEGER, ayah INTEGER, word INTEGER,"
            " ar1 TEXT, ar2 TEXT, ar3 TEXT, ar4 TEXT, ar5 TEXT,"
            " pos1 TEXT, pos2 TEXT, pos3 TEXT, pos4 TEXT, pos5 TEXT,"
            " count INTEGER, root_ar TEXT, lemma TEXT, verb_type TEXT, verf_form TEXT)");
    // Parameter positions matter below: 1 is the word id, 2 to 4 the address, 5 to 9 the segment
    // forms, 10 to 14 their tags, 15 the count and 16 to 19 root, lemma, verb type and verb form.
    // Adding a column means renumbering the bind calls that follow it.
    OutputDatabase::Statement insert(db,
                                     "INSERT INTO corpus(rowid, surah, ayah, word, ar1, ar2, ar3, ar4, ar5,"
                                     " pos1, pos2, pos3, pos4, pos5, count, root_ar, lemma, verb_type, verf_form)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // What a reader types (no marks, any hamza seat, ة or ه, ى or ي) matched against the
    // stored Uthmani forms: each word's segments and the whole word, its lemma and its
    // root, folded as the query is (ArabicNormalizer::fold), one row per form a word has.
    // Keyed on what is looked up (kind, form) and without a row id, the table is its own
    // index: half the size of a table with a separate one.
    db.exec("CREATE TABLE corpus_forms (form TEXT NOT NULL, kind INTEGER NOT NULL, word INTEGER NOT NULL,"
            " PRIMARY KEY (kind, form, word)) WITHOUT ROWID");
    OutputDatabase::Statement insertForm(db, "INSERT INTO corpus_forms(form, kind, word) VALUES (?, ?, ?)");
    // These numbers are stored in the kind column, so a query on corpus_forms has to use the same
    // values. Renumbering them changes the meaning of the data.
    enum FormKind { wordForm = 0, lemmaForm = 1, rootForm = 2 };
    qsizetype formRows = 0;
    // A plain INSERT, so the same form, kind and word given twice would violate the primary key.
    // Callers remove duplicates first. The same form under two kinds is allowed, for example when
    // a lemma equals the whole word.
    const auto addForm = [&](const QString &form, FormKind kind, int id) {
        insertForm.bind(1, form).bind(2, kind).bind(3, id).insert();
        ++formRows;
    };
    QSet<QString> roots;
    QSet<QString> lemmas;
    for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
        const WordEntry &expected = m_words.words[size_t(row)];
        const int id = tsv.intCell(row, idCol);
        const VerseRef verse {tsv.intCell(row, suraCol), tsv.intCell(row, ayahCol)};
        const int position = tsv.intCell(row, wordCol);
        // The corpus comes from a different source than the glosses. Checking id, verse and
        // position on every row proves that both number the words alike, so that row n of
        // corpus.db and row n of a word database are the same word.
        if (id != row + 1 || verse != expected.verse || position != expected.position) {
            tsv.fail(row,
                     QStringLiteral("word %1 is %2 word %3, the word numbering has %4 word %5 there")
                         .arg(id)
                         .arg(verse.toString())
                         .arg(position)
                         .arg(expected.verse.toString())
                         .arg(expected.position));
        }
        const int count = tsv.intCell(row, countCol);
        // The table has five segment columns, and count also bounds the loops over arCol and
        // posCol, which have five elements.
        if (count < 1 || count > 5)
            tsv.fail(row, QStringLiteral("segment count %1 is outside 1..5").arg(count));
        // The row is bound in pieces: the address here, the segments in the loop, and the rest
        // after the search forms, where insert() finally stores it.
        insert.bind(1, id).bind(2, verse.sura).bind(3, verse.ayah).bind(4, position);
        for (int i = 0; i < 5; ++i) {
            const QString &ar = tsv.cell(row, arCol[i]);
            const QString &pos = tsv.cell(row, posCol[i]);
            if (i < count) {
                // An empty form is real data here (the elided yā' of "my"); only the tag must be there.
                if (pos.isEmpty())
                    tsv.fail(row, QStringLiteral("segment %1 of %2 has no tag").arg(i + 1).arg(count));
                insert.bind(5 + i, ar).bind(10 + i, pos);
            } else {
                // Data beyond the stated count means that the count or the row is wrong, so it is
                // reported and not dropped.
                if (!ar.isEmpty() || !pos.isEmpty())
                    tsv.fail(row, QStringLiteral("segment %1 is filled beyond the count %2").arg(i + 1).arg(count));
                // With a count of 2, parameters 5, 6, 10 and 11 carry values, while 7 to 9 and 12
                // to 14 are set to null.
                insert.bindNull(5 + i).bindNull(10 + i);
            }
        }
        const QString &root = tsv.cell(row, rootCol);
        const QString &lemma = tsv.cell(row, lemmaCol);
        QString whole;
        QStringList wordForms;
        for (int i = 0; i < count; ++i) {
            const QString &ar = tsv.cell(row, arCol[i]);
            // The raw segments are joined and the result is folded as one word, so the reader's
            // whole word is matched as well as its parts.
            whole += ar;
            const QString folded = ArabicNormalizer::fold(ar);
            if (!folded.isEmpty() && !wordForms.contains(folded))
                wordForms.append(folded);
        }
        const QString foldedWhole = ArabicNormalizer::fold(whole);
        // In a word of one segment the whole equals that segment, and this check avoids a second
        // identical row. A word gives at most six word forms: five segments and the whole.
        if (!foldedWhole.isEmpty() && !wordForms.contains(foldedWhole))
            wordForms.append(foldedWhole);
        for (const QString &form : std::as_const(wordForms))
            addForm(form, wordForm, id);
        // Many words have no lemma or no root. An empty form is left out, since nobody can type it
        // and it would only add rows.
        if (const QString folded = ArabicNormalizer::fold(lemma); !folded.isEmpty())
            addForm(folded, lemmaForm, id);
        if (const QString folded = ArabicNormalizer::fold(root); !folded.isEmpty())
            addForm(folded, rootForm, id);
        insert.bind(15, count)
            .bindOptional(16, root)
            .bindOptional(17, lemma)
            .bindOptional(18, tsv.cell(row, typeCol))
            .bindOptional(19, tsv.cell(row, formCol))
            .insert();
        if (!root.isEmpty())
            roots.insert(root);
        if (!lemma.isEmpty())
            lemmas.insert(lemma);
    }
    // The indexes are created once all rows are in, so SQLite builds each in one pass and does not
    // have to update eight of them on every insert.
    db.exec("CREATE INDEX corpus_root ON corpus(root_ar)");
    db.exec("CREATE INDEX corpus_lemma ON corpus(lemma)");
    db.exec("CREATE INDEX corpus_verse ON corpus(surah, ayah)");
    db.exec("CREATE INDEX corpus_ar1 ON corpus(ar1)");
    db.exec("CREATE INDEX corpus_ar2 ON corpus(ar2)");
    db.exec("CREATE INDEX corpus_ar3 ON corpus(ar3)");
    db.exec("CREATE INDEX corpus_ar4 ON corpus(ar4)");
    db.exec("CREATE INDEX corpus_ar5 ON corpus(ar5)");
    db.finish();
    produced(QStringLiteral("corpus.db"));
    m_usedSources.insert(QStringLiteral("corpus"));
    report(QStringLiteral("corpus.db"),
           QStringLiteral("%1 words, %2 roots, %3 lemmas, %4 typed forms")
               .arg(number(tsv.rowCount()), number(roots.size()), number(lemmas.size()), number(formRows)));
}

void AssetBuilder::buildTopicIndex()
{
    const QString file = QStringLiteral("topics/topics.tsv");
    if (!packHas(file)) {
        markMissing(QStringLiteral("quranindex.db"), file);
        return;
    }
    const TsvTable tsv = TsvTable::fromFile(packPath(file), file,
                                            {QStringLiteral("en"), QStringLiteral("verses"), QStringLiteral("tags")});
    const int enCol = tsv.column(QStringLiteral("en"));
    const int versesCol = tsv.column(QStringLiteral("verses"));
    const int tagsCol = tsv.column(QStringLiteral("tags"));

    OutputDatabase db(assetPath(QStringLiteral("quranindex.db")));
    db.exec("CREATE TABLE quranindex (en TEXT, Verses TEXT, tags TEXT)");
    OutputDatabase::Statement insert(db, "INSERT INTO quranindex(rowid, en, Verses, tags) VALUES (?, ?, ?, ?)");
    qsizetype addresses = 0;
    for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
        const QString &subject = tsv.cell(row, enCol);
        const QString &verses = tsv.cell(row, versesCol);
        if (subject.trimmed().isEmpty())
            tsv.fail(row, QStringLiteral("the subject has no name"));
        if (verses.trimmed().isEmpty())
            tsv.fail(row, QStringLiteral("\"%1\" lists no verse").arg(subject));
        // Each comma-separated piece must be sura:ayah, so "2:255, 3:18" counts as two addresses.
        // A range such as "2:1-5" is rejected because "1-5" converts to 0, and a trailing comma is
        // rejected because it leaves an empty piece.
        for (QStringView piece : QStringView(verses).split(u',')) {
            const QList<QStringView> parts = piece.trimmed().split(u':');
            const VerseRef verse = parts.size() == 2 ? VerseRef {parts[0].toInt(), parts[1].toInt()} : VerseRef {};
            if (!verse.isValid())
                tsv.fail(row,
                         QStringLiteral("\"%1\" lists \"%2\", which is not a verse")
                             .arg(subject, piece.trimmed().toString()));
            ++addresses;
        }
        // The verse list is stored as it was written, including any spaces after commas, so
        // readers of the table have to trim the pieces as the check above does.
        insert.bind(1, row + 1).bind(2, subject).bind(3, verses).bind(4, tsv.cell(row, tagsCol)).insert();
    }
    db.finish();
    produced(QStringLiteral("quranindex.db"));
    m_usedSources.insert(QStringLiteral("topics"));
    report(QStringLiteral("quranindex.db"),
           QStringLiteral("%1 topics, %2 verse addresses").arg(number(tsv.rowCount()), number(addresses)));
}

void AssetBuilder::buildPackWords()
{
    QStringList built;
    for (const PackWordLanguage &language : kPackWordLanguages) {
        const QString code = language.code.toString();
        const QString file = QStringLiteral("wbw/words_%1.tsv").arg(code);
        const QString hostFile = kWbwHostDir + QStringLiteral("words_%1.db").arg(code);
        // Each language stands alone: a missing file is recorded and the loop moves on to the next
        // one.
        if (!packHas(file)) {
            markMissing(QStringLiteral("filehost wbw-db/words_%1.db").arg(code), file);
            continue;
        }
        const TsvTable tsv = TsvTable::fromFile(packPath(file), file, {QStringLiteral("id"), QStringLiteral("gloss")});
        if (tsv.rowCount() != WordData::kWordCount)
            throw BuildError(file, {},
                             QStringLiteral("%1 glosses instead of %2").arg(tsv.rowCount()).arg(WordData::kWordCount));
        const int idCol = tsv.column(QStringLiteral("id"));
        const int glossCol = tsv.column(QStringLiteral("gloss"));
        std::vector<QString> glosses;
        glosses.reserve(size_t(tsv.rowCount()));
        for (qsizetype row = 0; row < tsv.rowCount(); ++row) {
            // The gloss list carries no ids of its own, as writeWordDatabase numbers it by
            // position. A gap or swap in the file would therefore attach glosses to the wrong
            // words.
            if (tsv.intCell(row, idCol) != row + 1)
                tsv.fail(row,
                         QStringLiteral("word id %1 where %2 was expected").arg(tsv.cell(row, idCol)).arg(row + 1));
            // simplified() trims the ends and reduces inner runs of whitespace to one space. A
            // gloss made only of spaces becomes empty and is caught by the next check.
            glosses.push_back(tsv.cell(row, glossCol).simplified());
            if (glosses.back().isEmpty())
                tsv.fail(row, QStringLiteral("word %1 has no gloss").arg(row + 1));
        }
        writeWordDatabase(filehostPath(hostFile), glosses);
        producedOnHost(hostFile);
        // This entry makes the language appear in the catalogue, so only languages whose database
        // was written in this run are offered.
        m_wbwLanguages.append(code);
        built.append(code);
        m_usedSources.insert(QStringLiteral("wbw-glosses"));
    }
    if (!built.isEmpty()) {
        report(QStringLiteral("word-by-word"),
               QStringLiteral("%1 words each in %2 on the file host")
                   .arg(number(WordData::kWordCount), built.join(QStringLiteral(", "))));
    }
}

void AssetBuilder::buildCatalogues()
{
    QJsonObject tables {{QStringLiteral("madani"), m_madani.toJson()},
                        {QStringLiteral("wordStart"), toJsonArray(m_words.wordStart)}};
    // The key is left out when the pack had no naskh pages, so readers must treat it as optional.
    if (m_naskh)
        tables.insert(QStringLiteral("naskh"), m_naskh->toJson());
    FileInstaller::write(assetPath(QStringLiteral("quran_tables.json")),
                         QJsonDocument(tables).toJson(QJsonDocument::Compact));
    produced(QStringLiteral("quran_tables.json"));
    report(QStringLiteral("quran_tables.json"),
           QStringLiteral("madani %1 pages%2, %3 verse word starts")
               .arg(m_madani.pageCount)
               .arg(m_naskh ? QStringLiteral(", naskh %1 pages").arg(m_naskh->pageCount) : QString())
               .arg(number(m_words.wordStart.size())));

    QJsonArray translations;
    for (const TranslationWork &work : TranslationWork::all())
        translations.append(work.catalogueEntry(kContentDate));
    FileInstaller::write(assetPath(QStringLiteral("translation_listv2.json")), QJsonDocument(translations).toJson());
    produced(QStringLiteral("translation_listv2.json"));

    QJsonArray lists;
    for (const QString &code : std::as_const(m_wbwLanguages)) {
        // "en" is not in kPackWordLanguages, so it keeps this default, and the loop replaces the
        // name for every pack language. A new code added to m_wbwLanguages without an entry in
        // that table would be labelled English.
        QString name = QStringLiteral("English");
        for (const PackWordLanguage &language : kPackWordLanguages) {
            if (language.code == code)
                name = language.name.toString();
        }
        lists.append(QJsonObject {{QStringLiteral("name"), name},
                                  {QStringLiteral("language"), code},
                                  {QStringLiteral("lastModified"), kContentDate}});
    }
    const QJsonObject wbw {{QStringLiteral("version"), QStringLiteral("1")}, {QStringLiteral("lists"), lists}};
    FileInstaller::write(assetPath(QStringLiteral("wbw_db_listv2.json")), QJsonDocument(wbw).toJson());
    produced(QStringLiteral("wbw_db_listv2.json"));
    report(QStringLiteral("catalogues"),
           QStringLiteral("%1 translations, %2 word-by-word languages").arg(translations.size()).arg(lists.size()));
}

void AssetBuilder::installFontsAndLicences()
{
    int fonts = 0;
    for (const PackFile &font : kFonts) {
        const QString file = font.file.toString();
        if (!packHas(file)) {
            markMissing(font.installAs.toString(), file);
            continue;
        }
        FileInstaller::copy(packPath(file), assetPath(font.installAs.toString()));
        produced(font.installAs.toString());
        // The licence texts in kFonts are copied and registered too, but only the .ttf files count
        // as fonts and credit a source.
        if (file.endsWith(QStringLiteral(".ttf"))) {
            ++fonts;
            // Any font whose path lacks "noorehira" is credited as font-hafs, so another font
            // family in kFonts needs its own case here.
            m_usedSources.insert(file.contains(QStringLiteral("noorehira")) ? QStringLiteral("font-noorehira")
                                                                            : QStringLiteral("font-hafs"));
        }
    }
    int licences = 0;
    for (const PackFile &notice : kPackNotices) {
        const QString file = notice.file.toString();
        if (!packHas(file)) {
            markMissing(notice.installAs.toString(), file);
            continue;
        }
        FileInstaller::copy(packPath(file), assetPath(notice.installAs.toString()));
        produced(notice.installAs.toString());
        ++licences;
    }
    // Unlike the pack notices, these have no existence check and no missing entry, because the npm
    // packages are required for every build.
    for (const PackFile &licence : kNpmLicences) {
        FileInstaller::copy(m_npm.path(licence.file.toString()), assetPath(licence.installAs.toString()));
        produced(licence.installAs.toString());
        ++licences;
    }
    const QString wordNotice = QStringLiteral("licenses/holy-quran-word-by-word-full-data-NOTICE.txt");
    FileInstaller::write(assetPath(wordNotice), kWordPackageNotice.toUtf8());
    produced(wordNotice);
    ++licences;
    // The notice is written only if buildPackWords built at least one language. If a later run has
    // no glosses, the notice is not registered and the old copy is removed as stale.
    if (m_usedSources.contains(QStringLiteral("wbw-glosses"))) {
        const QString glossNotice = QStringLiteral("licenses/word-by-word-glosses-NOTICE.txt");
        FileInstaller::write(assetPath(glossNotice), kPackGlossNotice.toUtf8());
        produced(glossNotice);
        ++licences;
    }
    report(QStringLiteral("fonts, licences"), QStringLiteral("%1 fonts, %2 licence notices").arg(fonts).arg(licences));
}

void AssetBuilder::writeManifest()
{
    QJsonArray sources;
    QStringList credits;
    // Going through DataSource::all() gives the credits a fixed order, whatever order the steps
    // ran in. A key put into m_usedSources that matches no entry there is left out of the manifest
    // without any error.
    for (const DataSource &source : DataSource::all()) {
        if (!m_usedSources.contains(source.key.toString()))
            continue;
        sources.append(source.toJson());
        credits.append(source.credit.toString());
    }
    // Registered before the arrays below are filled, so that the manifest lists itself and is not
    // taken for a stale file on the next run.
    produced(kManifestName);
    // "present" and "files" hold the same list. The next run reads "files" and "filehostFiles"
    // back to find stale outputs, so renaming either key would leave old files behind.
    QJsonObject manifest {
        {QStringLiteral("present"), QJsonArray::fromStringList(m_assets)},
        {QStringLiteral("missing"), m_missing},
        {QStringLiteral("sources"), sources},
        {QStringLiteral("about"), QStringLiteral("Content: ") + credits.join(QStringLiteral("; ")) + u'.'},
        {QStringLiteral("files"), QJsonArray::fromStringList(m_assets)},
        {QStringLiteral("filehostFiles"), QJsonArray::fromStringList(m_hostFiles)},
    };
    if (!m_indoPakLostLetters.isEmpty())
        manifest.insert(QStringLiteral("indopakVersesWithLostLetters"),
                        QJsonArray::fromStringList(m_indoPakLostLetters));
    FileInstaller::write(assetPath(kManifestName), QJsonDocument(manifest).toJson());
}

void AssetBuilder::removeStaleOutputs(const QStringList &previousAssets, const QStringList &previousHostFiles)
{
    // Only files an earlier run of this tool recorded are touched: the assets directory
    // is shared with other build steps.
    const auto isOurs
        = [](const QString &path) { return QDir::isRelativePath(path) && !path.contains(QStringLiteral("..")); };
    // If the last run built corpus.db and this one has no corpus in its pack, corpus.db is in the
    // old list but not in m_assets, so it is deleted. The assets then match what the manifest says
    // is present.
    for (const QString &asset : previousAssets) {
        if (!m_assets.contains(asset) && isOurs(asset))
            QFile::remove(assetPath(asset));
    }
    for (const QString &file : previousHostFiles) {
        if (!m_hostFiles.contains(file) && isOurs(file))
            QFile::remove(filehostPath(file));
    }
}

// Gives the text of the stamp file: the pack used, one line per report entry in build order, and
// the missing assets. It is complete only after all the builders have run.
QString AssetBuilder::summary() const
{
    QString text
        = QStringLiteral("content pack: %1\n")
              .arg(m_packPresent ? m_options.packDir : QStringLiteral("not found, built from npm sources only"));
    // The negative width aligns the name to the left and pads it to 26 characters, so the counts
    // start in one column. Longer names are not cut.
    for (const auto &[what, counts] : m_report)
        text += QStringLiteral("  %1 %2\n").arg(what, -26).arg(counts);
    QStringList missing;
    for (const QJsonValue &entry : m_missing)
        missing.append(entry.toObject().value(QStringLiteral("asset")).toString());
    text += QStringLiteral("  %1 %2\n")
                .arg(QStringLiteral("missing"), -26)
                .arg(missing.isEmpty() ? QStringLiteral("none") : missing.join(QStringLiteral(", ")));
    return text;
}
