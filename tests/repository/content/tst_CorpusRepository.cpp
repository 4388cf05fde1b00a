// The corpus store against the built corpus.db: the rows as the data has them, and
// Arabic as a reader types it finding words, lemmas and roots.
#include "model/PartOfSpeech.h"
#include "model/SuraAyah.h"
#include "model/ViewCorpus.h"
#include "repository/content/CorpusRepository.h"
#include "support/PrintQString.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace {
// Fixture that shares one store among the tests of a suite. TypedArabic derives from it, so the
// same two static pointers serve both suites: gtest fills them before a suite's first test and
// empties them after its last. The tests only read through the store, so none depends on what
// another has done.
class CorpusStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The profile has to exist first, because the store is constructed from what its stores()
        // returns.
        profile = std::make_unique<TempProfile>();
        store = std::make_unique<CorpusRepository>(profile->stores());
    }
    static void TearDownTestSuite()
    {
        // Reverse order of construction: the store goes before the profile it was built from.
        store.reset();
        profile.reset();
    }
    // Runs before each test, by which time SetUpTestSuite has already constructed the store. The
    // asset check therefore guards the test bodies and not the constructor.
    void SetUp() override { REQUIRE_ASSET("corpus.db"); }

    static inline std::unique_ptr<TempProfile> profile;
    static inline std::unique_ptr<CorpusRepository> store;
};

// Keeps the order and any repeats of the rows, so comparing two results checks their sequence as
// well as their members.
QList<int> rowids(const QList<Corpus> &rows)
{
    QList<int> out;
    for (const Corpus &row : rows)
        out.append(row.rowid);
    return out;
}

// The data keeps shadda before the vowel, as its source does; texts typed here may not.
QString nfc(const QString &text)
{
    // Canonical ordering sorts marks on one letter by combining class, and shadda (33) comes after
    // fatha (30) and kasra (32). Shadda-kasra and kasra-shadda thus end up as the same string,
    // which is why both sides of a comparison go through here.
    return text.normalized(QString::NormalizationForm_C);
}

QStringList nfc(const QStringList &texts)
{
    QStringList out;
    for (const QString &text : texts)
        out.append(nfc(text));
    return out;
}

// Reduces the words to their ids, which the tests below compare with 1-based word numbers in the
// verse.
QList<int> positions(const QList<AyahWord> &words)
{
    QList<int> out;
    for (const AyahWord &word : words)
        out.append(word.id);
    return out;
}
} // namespace

TEST_F(CorpusStore, VersesReadAsTheDataHasThem)
{
    const QList<Corpus> opening = store->getCorpus(1, 1);
    ASSERT_EQ(opening.size(), 4);
    EXPECT_EQ(rowids(opening), (QList<int> {1, 2, 3, 4}));
    // Entry i describes word i + 1 of 1:1. A null ar2 stands for a word of a single segment, here
    // the second one.
    const struct {
        const char16_t *ar1;
        const char16_t *ar2;
        const char16_t *pos;
        const char16_t *root;
        const char16_t *lemma;
    } fatiha[] = {
        {u"بِ", u"سْمِ", u"P N", u"سمو", u"ٱسْم"},
        {u"ٱللَّهِ", nullptr, u"PN", u"اله", u"ٱللَّه"},
        {u"ٱل", u"رَّحْمَٰنِ", u"DET ADJ", u"رحم", u"رَّحْمَٰن"},
        {u"ٱل", u"رَّحِيمِ", u"DET ADJ", u"رحم", u"رَّحِيم"},
    };
    for (int i = 0; i < 4; ++i) {
        const Corpus &row = opening[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(row.word, i + 1);
        EXPECT_EQ(nfc(row.ar1), nfc(QString::fromUtf16(fatiha[i].ar1)));
        // A null and an empty QString compare equal, so this line alone would accept either. The
        // isNull check that follows tells a missing segment from an empty one.
        EXPECT_EQ(nfc(row.ar2), fatiha[i].ar2 ? nfc(QString::fromUtf16(fatiha[i].ar2)) : QString());
        EXPECT_EQ(row.ar2.isNull(), fatiha[i].ar2 == nullptr);
        EXPECT_TRUE(row.ar3.isNull());
        // With one tag, pos2 adds nothing after the space: "PN" joins to "PN " and trimming gives
        // "PN". Two tags keep their inner space, as in "DET ADJ".
        EXPECT_EQ(QStringList({row.pos1, row.pos2}).join(u' ').trimmed(), QString::fromUtf16(fatiha[i].pos));
        EXPECT_EQ(row.rootAr, QString::fromUtf16(fatiha[i].root));
        EXPECT_EQ(nfc(row.lemma), nfc(QString::fromUtf16(fatiha[i].lemma)));
    }

    const QList<Corpus> throne = store->getCorpus(2, 255);
    // Must be an assert: with fewer than nine rows the index below would run past the end of the
    // list.
    ASSERT_EQ(throne.size(), 50);
    const Corpus &takes = throne[8];
    EXPECT_EQ(takes.word, 9);
    // The two segments are joined before comparing, so this checks the whole word's spelling and
    // not where it is divided.
    EXPECT_EQ(nfc(takes.ar1 + takes.ar2), nfc(QStringLiteral("تَأْخُذُهُۥ")));
    EXPECT_EQ(takes.rootAr, QStringLiteral("اخذ"));
    EXPECT_EQ(takes.verbType, QStringLiteral("IMPF"));
    EXPECT_EQ(takes.verfForm, QStringLiteral("I"));

    // The last verse of the last sura, three words long. Sura 115 does not exist, and asking for
    // it yields an empty list.
    EXPECT_EQ(rowids(store->getCorpus(114, 6)), (QList<int> {77427, 77428, 77429}));
    EXPECT_TRUE(store->getCorpus(115, 1).isEmpty());
}

TEST_F(CorpusStore, ElidedYaIsAnEmptySegmentTheViewKeeps)
{
    const QList<Corpus> verse = store->getCorpus(2, 126);
    ASSERT_GE(verse.size(), 4);
    const Corpus &myLord = verse[3];
    EXPECT_EQ(myLord.count, 2);
    // Null means the word has no such segment; empty but not null means the segment is there with
    // no letters left. The count of 2 includes the empty one.
    EXPECT_FALSE(myLord.ar2.isNull());
    EXPECT_TRUE(myLord.ar2.isEmpty());
    const ViewCorpus view = ViewCorpus::generate(myLord);
    // The empty text must stay in the list. Dropping it would leave one text beside two labels,
    // and the two lists would no longer pair up by index.
    EXPECT_EQ(nfc(view.texts), nfc(QStringList {QStringLiteral("رَبِّ"), QStringLiteral("")}));
    EXPECT_EQ(view.labelKeys, (QStringList {PartOfSpeech::at(26).labelKey(), PartOfSpeech::at(32).labelKey()}));
}

TEST_F(CorpusStore, EveryTagOfTheDataHasItsOwnLabel)
{
    auto db = SqliteDatabase::open(builtAssetPath(QStringLiteral("corpus.db")), QString());
    // UNION removes duplicates across the five columns, so each distinct tag comes back once
    // however many words carry it. Absent segments collapse into a single null row, which the loop
    // skips.
    SqliteStatement tags = db->prepare(QStringLiteral("SELECT pos1 FROM corpus UNION SELECT pos2 FROM corpus UNION "
                                                      "SELECT pos3 FROM corpus UNION SELECT pos4 FROM corpus UNION "
                                                      "SELECT pos5 FROM corpus"));
    int seen = 0;
    while (tags.step()) {
        if (tags.isNull(0))
            continue;
        ++seen;
        EXPECT_TRUE(PartOfSpeech::of(tags.columnText(0)).isKnown()) << tags.columnText(0).toStdString();
    }
    // Pins the number of distinct tags. It also keeps the test from passing when the query returns
    // nothing, as the loop's expectation would then never run.
    EXPECT_EQ(seen, 45);
}

namespace {
// Chooses which pair of store calls a case goes through: the existence check in exists() and the
// search in verses().
enum class Kind { word, lemma, root };

// One typed text with its expected first hit. Sura 0 can mark a miss because real suras are
// numbered from 1.
struct TypedCase {
    const char *name;
    Kind kind;
    const char16_t *text;
    // The first verse and word it is found at; sura 0 when it must not be found.
    int sura;
    int ayah;
    int word;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of TypedCase.
// Failures then show the case's name instead of a dump of the struct's bytes.
void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << c.name;
}

// Sends each case to the store calls for its kind, so a single test body covers words, lemmas and
// roots. Both helpers must map a kind to the same sort of lookup, since the test expects their
// answers to agree.
class TypedArabic : public CorpusStore, public ::testing::WithParamInterface<TypedCase>
{
protected:
    static bool exists(const TypedCase &c)
    {
        const QString text = QString::fromUtf16(c.text);
        switch (c.kind) {
        case Kind::word:
            return store->arabicWordExists(text);
        case Kind::lemma:
            return store->lemmaExists(text);
        case Kind::root:
            return store->rootExists(text);
        }
        // Reached only if the value matches no enumerator; the function still has to return
        // something there.
        return false;
    }
    static QList<Corpus> verses(const TypedCase &c)
    {
        const QString text = QString::fromUtf16(c.text);
        switch (c.kind) {
        case Kind::word:
            return store->getByArabicWord(text);
        case Kind::lemma:
            return store->getByLemma(text);
        case Kind::root:
            return store->getByRoot(text);
        }
        return {};
    }
};
} // namespace

// Checks the existence call and the search against the same expectation, so the two cannot drift
// apart. For a hit, only the first row is compared, which makes the result depend on verse order
// too.
TEST_P(TypedArabic, FindsTheSameWordsAsTheStoredSpelling)
{
    const TypedCase &c = GetParam();
    const QList<Corpus> found = verses(c);
    EXPECT_EQ(exists(c), c.sura != 0);
    if (c.sura == 0) {
        EXPECT_TRUE(found.isEmpty());
        return;
    }
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found.first().surah, c.sura);
    EXPECT_EQ(found.first().ayah, c.ayah);
    EXPECT_EQ(found.first().word, c.word);
    // The row id is the word's: the verse's words are numbered from its first one.
    const QList<Corpus> verse = store->getCorpus(c.sura, c.ayah);
    // Guards the index below. For word 3 of 1:1 the verse needs at least three rows, and the hit
    // must carry the row id of verse[2].
    ASSERT_GE(verse.size(), c.word);
    EXPECT_EQ(found.first().rowid, verse[c.word - 1].rowid);
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and use only letters, digits and underscores. A new case needs the earliest verse where
// its text is found, not just any verse containing it.
INSTANTIATE_TEST_SUITE_P(Forms, TypedArabic,
                         ::testing::Values(TypedCase {"WordTyped", Kind::word, u"الله", 1, 1, 2},
                                           TypedCase {"WordAsStored", Kind::word, u"ٱللَّهِ", 1, 1, 2},
                                           TypedCase {"WordWithArticle", Kind::word, u"الرحمن", 1, 1, 3},
                                           TypedCase {"WordSegment", Kind::word, u"رحمن", 1, 1, 3},
                                           TypedCase {"WordWithSpaces", Kind::word, u"  الله ", 1, 1, 2},
                                           TypedCase {"WordHamzaOnWaw", Kind::word, u"يؤمنون", 2, 3, 2},
                                           TypedCase {"WordHamzaLeftOut", Kind::word, u"يومنون", 2, 3, 2},
                                           TypedCase {"WordTaMarbuta", Kind::word, u"الصلاة", 2, 3, 5},
                                           TypedCase {"WordTaMarbutaAsHa", Kind::word, u"الصلاه", 2, 3, 5},
                                           // عَلَيْ+هِمْ of 1:7 comes before the first عَلَىٰ (2:5): both spellings find it.
                                           TypedCase {"WordAlefMaqsura", Kind::word, u"على", 1, 7, 4},
                                           TypedCase {"WordAlefMaqsuraAsYa", Kind::word, u"علي", 1, 7, 4},
                                           TypedCase {"LemmaTyped", Kind::lemma, u"الله", 1, 1, 2},
                                           TypedCase {"LemmaAsStored", Kind::lemma, u"ٱللَّه", 1, 1, 2},
                                           TypedCase {"LemmaWithoutShadda", Kind::lemma, u"رحمن", 1, 1, 3},
                                           TypedCase {"LemmaLord", Kind::lemma, u"رب", 1, 2, 3},
                                           TypedCase {"LemmaAlefMaqsura", Kind::lemma, u"موسى", 2, 51, 3},
                                           TypedCase {"LemmaAlefMaqsuraAsYa", Kind::lemma, u"موسي", 2, 51, 3},
                                           TypedCase {"LemmaHamza", Kind::lemma, u"أخذ", 2, 48, 14},
                                           TypedCase {"RootAsStored", Kind::root, u"اله", 1, 1, 2},
                                           TypedCase {"RootWithHamza", Kind::root, u"أله", 1, 1, 2},
                                           TypedCase {"RootWithHamzaBelow", Kind::root, u"إله", 1, 1, 2},
                                           TypedCase {"RootKnowledge", Kind::root, u"علم", 1, 2, 4},
                                           TypedCase {"RootMercy", Kind::root, u"رحم", 1, 1, 3},
                                           // Nothing found, and nothing broken by quotes or pattern characters.
                                           TypedCase {"WordQuote", Kind::word, u"'", 0, 0, 0},
                                           TypedCase {"WordWithQuote", Kind::word, u"الله'", 0, 0, 0},
                                           TypedCase {"LemmaQuoteInside", Kind::lemma, u"ال'له", 0, 0, 0},
                                           TypedCase {"RootPattern", Kind::root, u"%", 0, 0, 0},
                                           TypedCase {"WordEmpty", Kind::word, u"", 0, 0, 0},
                                           TypedCase {"WordBlank", Kind::word, u"  ", 0, 0, 0},
                                           TypedCase {"WordLatin", Kind::word, u"allah", 0, 0, 0},
                                           // Each kind has its own forms: a word is not a root.
                                           TypedCase {"RootIsNotAWord", Kind::root, u"الله", 0, 0, 0},
                                           TypedCase {"WordIsNotALemma", Kind::lemma, u"الرحمن", 0, 0, 0}),
                         [](const ::testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });

TEST_F(CorpusStore, OneRowPerVerseInVerseOrder)
{
    const QList<Corpus> verses = store->getByRoot(QStringLiteral("أله"));
    // A large lower bound, so that the loop below has real work to do and first() is valid.
    ASSERT_GT(verses.size(), 1000);
    for (qsizetype i = 1; i < verses.size(); ++i) {
        const Corpus &before = verses[i - 1];
        const Corpus &row = verses[i];
        // Strictly increasing, so a verse listed twice fails just as a verse out of order does.
        ASSERT_TRUE(before.surah < row.surah || (before.surah == row.surah && before.ayah < row.ayah))
            << row.surah << ":" << row.ayah;
        ASSERT_FALSE(row.lemma.isEmpty()) << "getByRoot hands out the lemma";
    }
    // 1:1 has Allah once and no other word of the root: its row is word 2.
    EXPECT_EQ(verses.first().rowid, 2);
}

TEST_F(CorpusStore, AnalysisIsOrderedByLemmaThenWord)
{
    const QList<Corpus> typed = store->getRootAnalysis(QStringLiteral("أذي"));
    // The typed hamza form and the plain alef form must give the same rows in the same order.
    EXPECT_EQ(rowids(typed), rowids(store->getRootAnalysis(QStringLiteral("اذي"))));
    ASSERT_EQ(typed.size(), 24);
    QStringList lemmas;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const Corpus &row = typed[i];
        EXPECT_FALSE(row.pos1.isEmpty());
        EXPECT_GT(row.word, 0);
        // A lemma is added only when it differs from the one before it, so the list records runs.
        // Within a run, row ids must rise.
        if (lemmas.isEmpty() || lemmas.last() != row.lemma)
            lemmas.append(row.lemma);
        else
            EXPECT_LT(typed[i - 1].rowid, row.rowid);
    }
    // A lemma that came back after another would be added a second time: runs A, B, A would give 3
    // instead of 2.
    EXPECT_EQ(lemmas.size(), 2) << "each lemma is one run";

    const QList<Corpus> lemma = store->getLemmaAnalysis(QStringLiteral("رب"));
    ASSERT_FALSE(lemma.isEmpty());
    // Row ids run on through the corpus: 1:1 takes rows 1 to 4, so word 3 of 1:2 is row 4 + 3 = 7.
    EXPECT_EQ(lemma.first().rowid, 7) << "1:2 word 3";
    EXPECT_TRUE(store->getRootAnalysis(QStringLiteral("'")).isEmpty());
}

// The word study hands over the corpus's own spelling: the lemma مِن (from) is not مَن
// (who), though a reader typing من means either.
TEST_F(CorpusStore, ASpellingWithItsMarksIsThatSpelling)
{
    const QString from = QStringLiteral("مِن");
    const QList<Corpus> analysis = store->getLemmaAnalysis(from);
    ASSERT_GT(analysis.size(), 3000);
    // Compared without nfc(), so the stored spelling must match exactly. It can, because this
    // lemma has a single mark and no mark order to settle.
    for (const Corpus &row : analysis)
        ASSERT_EQ(row.lemma, from);
    const QList<Corpus> typed = store->getLemmaAnalysis(QStringLiteral("من"));
    // The unmarked spelling takes in the marked one's rows and more; the next check shows that مَن
    // is among the additions.
    EXPECT_GT(typed.size(), analysis.size());
    EXPECT_TRUE(std::any_of(typed.begin(), typed.end(), [](const Corpus &row) { return row.lemma == u"مَن"; }));

    // 2:8, وَمِنَ ٱلنَّاسِ مَن يَقُولُ
    EXPECT_EQ(positions(store->getAyaWordIdsByRootOrLemma(from, 2, 8)), QList<int> {1});
    EXPECT_EQ(positions(store->getAyaWordIdsByRootOrLemma(QStringLiteral("من"), 2, 8)), (QList<int> {1, 3}));
    // The result is keyed by verse id. A missing verse makes value() return an empty list, which
    // fails the comparison instead of passing unnoticed.
    EXPECT_EQ(store->getWordPositions(from, CorpusContentType::Lemma).value(SuraAyah(2, 8).toId()), QList<int> {1});
    EXPECT_LT(store->getByLemma(from).size(), store->getByLemma(QStringLiteral("من")).size());

    // The verse's own marks (its sukun is U+06E1, the corpus's U+0652) are not the
    // corpus's spelling: the word is found as typed, with every voweling of its letters.
    const QList<Corpus> asShown = store->getByArabicWord(QStringLiteral("تَأۡخُذُ"));
    const QList<Corpus> asStored = store->getByArabicWord(QStringLiteral("تَأْخُذُ"));
    // Without this, an empty result for the stored spelling would let the comparison below pass on
    // any hit at all.
    ASSERT_FALSE(asStored.isEmpty());
    EXPECT_GT(asShown.size(), asStored.size());
}

TEST_F(CorpusStore, RootsByLetter)
{
    const QStringList alef = store->getRootsByLetter(QStringLiteral("ا"));
    ASSERT_FALSE(alef.isEmpty());
    EXPECT_TRUE(alef.contains(QStringLiteral("اخذ")));
    EXPECT_TRUE(alef.contains(QStringLiteral("اله")));
    // QString's operator < compares UTF-16 code units, so the order required here is by code point
    // and not by a locale's collation.
    EXPECT_TRUE(std::is_sorted(alef.begin(), alef.end()));
    // removeDuplicates returns how many entries it removed, so 0 means there were none. It works
    // on a copy because it changes the list.
    EXPECT_EQ(QStringList(alef).removeDuplicates(), 0);
    for (const QString &root : alef)
        EXPECT_TRUE(root.startsWith(u'ا')) << root.toStdString();
    EXPECT_EQ(store->getRootsByLetter(QStringLiteral("أ")), alef) << "roots write a hamza seat as alef";

    // The letter after ت is ث: no root of either may leak into the other.
    const QStringList ta = store->getRootsByLetter(QStringLiteral("ت"));
    ASSERT_FALSE(ta.isEmpty());
    for (const QString &root : ta)
        EXPECT_TRUE(root.startsWith(u'ت')) << root.toStdString();

    // None of these begins a root. The percent sign and underscore are SQL LIKE wildcards, so
    // treating them as patterns would return roots instead of nothing; the last entry is a null
    // string.
    for (const QString &none : {QStringLiteral("ء"), QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("'"),
                                QStringLiteral("x"), QString()})
        EXPECT_TRUE(store->getRootsByLetter(none).isEmpty()) << none.toStdString();
}

TEST_F(CorpusStore, VerseWordsOfARootOrLemma)
{
    // The call is not told whether its text is a root or a lemma, so the cases cover both. الله is
    // no root, as the typed cases above show, so its hit has to come from the lemmas.
    const struct {
        const char16_t *text;
        int sura;
        int ayah;
        QList<int> words;
    } cases[] = {
        {u"رحم", 1, 1, {3, 4}}, // root: الرحمن and الرحيم
        {u"أله", 1, 1, {2}}, // root typed with hamza
        {u"الله", 1, 1, {2}}, // lemma typed
        {u"رحمن", 1, 1, {3}}, // lemma without its shadda and dagger alef
        {u"ٱسْم", 1, 1, {1}}, // lemma as stored
        {u"الرحيم", 1, 1, {}}, // a word form is neither a root nor a lemma
        {u"رب", 2, 126, {4}}, // the word whose "my" is elided
        {u"'", 1, 1, {}}, // a quote is text, not SQL
        {u"رحم", 200, 1, {}}, // no such verse
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const QList<AyahWord> words = store->getAyaWordIdsByRootOrLemma(QString::fromUtf16(c.text), c.sura, c.ayah);
        // Compares the whole list, so an extra word fails as well as a missing one: رحم in 1:1
        // must give exactly 3 and 4, in that order.
        EXPECT_EQ(positions(words), c.words);
    }
}
