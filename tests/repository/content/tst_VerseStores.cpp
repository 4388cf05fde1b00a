// The Arabic text and translation stores against the databases the asset builder ships.
#include "repository/content/QuranRepository.h"
#include "repository/content/TranslationRepository.h"
#include "repository/db/DatabaseError.h"
#include "support/StoreTestSupport.h"
#include "support/TempProfile.h"

#include <memory>

namespace {
// Fills in just the two fields set here and leaves the rest at their defaults. The file name has
// no extension, while SetUp asks for the same name with ".db".
Translations sahih()
{
    Translations entry;
    entry.name = QStringLiteral("English - Saheeh International");
    entry.fileName = QStringLiteral("en_sahih");
    return entry;
}

// Turns verses into "sura:ayah" text, so that a failed comparison prints readable addresses and
// also shows a wrong order or a repeated verse.
QStringList addresses(const QList<Verse> &verses)
{
    QStringList out;
    for (const Verse &v : verses)
        out.append(QStringLiteral("%1:%2").arg(v.sura).arg(v.ayah));
    return out;
}

// One copy of the shipped files for the whole suite: the copy itself is tested elsewhere.
class VerseStores : public ::testing::Test
{
protected:
    // The parameterised suites below inherit this and run it again for themselves, filling the
    // same static pointers. That works because suites run one after another and each tear-down
    // empties the pointers first.
    static void SetUpTestSuite()
    {
        profile = std::make_unique<TempProfile>();
        quran = std::make_unique<QuranRepository>(profile->stores());
        translation = std::make_unique<TranslationRepository>(profile->stores(), sahih());
    }
    static void TearDownTestSuite()
    {
        // Both stores go before the profile whose files they were opened on.
        translation.reset();
        quran.reset();
        profile.reset();
    }
    void SetUp() override
    {
        REQUIRE_ASSET("quran.db");
        REQUIRE_ASSET("en_sahih.db");
    }

    static inline std::unique_ptr<TempProfile> profile;
    static inline std::unique_ptr<QuranRepository> quran;
    static inline std::unique_ptr<TranslationRepository> translation;
};
} // namespace

TEST_F(VerseStores, SuraReadsEveryVerseInOrder)
{
    const QList<Verse> verses = quran->getVerses(1);
    EXPECT_EQ(addresses(verses),
              (QStringList {QStringLiteral("1:1"), QStringLiteral("1:2"), QStringLiteral("1:3"), QStringLiteral("1:4"),
                            QStringLiteral("1:5"), QStringLiteral("1:6"), QStringLiteral("1:7")}));
    // The translation is counted at a long sura and at the last one, so a result cut short or
    // running over into another sura would show.
    EXPECT_EQ(translation->getVerses(2).size(), 286);
    EXPECT_EQ(translation->getVerses(114).size(), 6);
}

TEST_F(VerseStores, IdsGiveOneVersePerDistinctId)
{
    // Ids count verses through the whole text. Sura 1 has seven verses, so id 8 is 2:1. The
    // repeated 1 yields one verse, not two.
    EXPECT_EQ(addresses(quran->getVersesByIds({1, 1, 8})),
              (QStringList {QStringLiteral("1:1"), QStringLiteral("2:1")}));
    // 6236 is the last verse. 99999 matches no row and is left out without an error.
    EXPECT_EQ(addresses(translation->getVersesByIds({6236, 99999})), QStringList {QStringLiteral("114:6")});
    EXPECT_TRUE(quran->getVersesByIds({}).isEmpty());
}

TEST_F(VerseStores, IdRangeGivesItsVerses)
{
    // Both ends are included: ids 8 to 12 are five verses, 2:1 to 2:5.
    EXPECT_EQ(addresses(quran->getVersesBySurahAyahIdStartEnd(8, 12)),
              (QStringList {QStringLiteral("2:1"), QStringLiteral("2:2"), QStringLiteral("2:3"), QStringLiteral("2:4"),
                            QStringLiteral("2:5")}));
}

TEST_F(VerseStores, AddressListComesBackInVerseOrder)
{
    // An empty list has to mean no verses, not a query without a condition that returns them all.
    EXPECT_TRUE(translation->getVersesFromSuraAyahs({}).isEmpty());
    EXPECT_EQ(addresses(translation->getVersesFromSuraAyahs({SuraAyah(2, 255), SuraAyah(1, 1)})),
              (QStringList {QStringLiteral("1:1"), QStringLiteral("2:255")}));
}

TEST_F(VerseStores, SingleArabicWordSplitsAtSingleSpaces)
{
    // value(0) gives a default verse when the list is empty, so a missing row fails at the
    // assertion below and does not read out of range.
    const QString text = quran->getVersesByIds({1}).value(0).text;
    ASSERT_FALSE(text.isEmpty());
    // The split keeps empty parts, so two spaces in a row would count as an extra, empty word.
    // Word numbers start at 1, which makes words.size() the number of the last word.
    const QStringList words = text.split(QLatin1Char(' '));
    EXPECT_EQ(quran->getSingleArabicWord(1, 1, 1), words.first());
    EXPECT_EQ(quran->getSingleArabicWord(1, 1, int(words.size())), words.last());
    // 2:1 and 1:2 share their numbers with other columns; the column filter keeps them apart.
    EXPECT_EQ(quran->getSingleArabicWord(2, 1, 1), quran->getVersesByIds({8}).value(0).text.split(u' ').first());
    // A word number one past the end is an error, not an empty string. The same holds below for
    // 1:8, as sura 1 ends at verse 7.
    EXPECT_THROW((void)quran->getSingleArabicWord(1, 1, int(words.size()) + 1), DatabaseError);
    EXPECT_THROW((void)quran->getSingleArabicWord(1, 8, 1), DatabaseError);
}

TEST_F(VerseStores, SubstringSearchFindsTheVerseItCameFrom)
{
    // The id is the seven verses of sura 1 plus 255, which gives 262.
    const QString text = quran->getVersesByIds({262}).value(0).text; // 2:255
    // Takes twelve characters from the middle, so the match cannot depend on the start or end of
    // the verse. Other verses may contain the same piece, hence the check for membership and not
    // for a single result.
    const QString middle = text.mid(text.size() / 2, 12);
    const QStringList found = addresses(quran->searchTranslationUsingLike(middle));
    EXPECT_TRUE(found.contains(QStringLiteral("2:255"))) << found.join(u' ').toStdString();
}

// Text from the user is bound: quotes and SQL in it only change what is searched for.
class HostileQuery : public VerseStores, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(HostileQuery, IsSearchedNotRun)
{
    // The three searches may find nothing, so their results are dropped. Reading sura 1 afterwards
    // and still getting seven verses shows that the table was neither dropped nor emptied.
    const QString query = QString::fromUtf8(GetParam());
    EXPECT_NO_THROW((void)translation->searchTranslation(query));
    EXPECT_NO_THROW((void)translation->getSnippet(query));
    EXPECT_NO_THROW((void)quran->searchTranslationUsingLike(query));
    EXPECT_EQ(translation->getVerses(1).size(), 7);
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileQuery,
                         ::testing::Values("'", "Qur'an", "'; DROP TABLE verses; --",
                                           "\"; DELETE FROM verses WHERE 1; --\"", "x' OR '1'='1"));

TEST_F(VerseStores, QuoteInQueryFindsVersesWithIt)
{
    const QList<Verse> translated = translation->searchTranslation(QStringLiteral("Qur'an"));
    ASSERT_FALSE(translated.isEmpty());
    EXPECT_TRUE(std::any_of(translated.begin(), translated.end(),
                            [](const Verse &v) { return v.text.contains(QLatin1String("Qur'an")); }));
}

// A full-text query SQLite rejects fails that one call with SQLite's message; the store
// keeps working.
class RejectedQuery : public VerseStores, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(RejectedQuery, FailsOnlyThatCall)
{
    const QString query = QString::fromUtf8(GetParam());
    // A try block is used in place of EXPECT_THROW because the message has to be examined. FAIL
    // returns from the test, so it is not mistaken for the expected exception.
    try {
        (void)translation->searchTranslation(query);
        FAIL() << "accepted: " << GetParam();
    } catch (const DatabaseError &e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_THROW((void)translation->getSnippet(query), DatabaseError);
    EXPECT_FALSE(translation->searchTranslation(QStringLiteral("mercy")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, RejectedQuery, ::testing::Values("\"abc", "AND", "mercy OR", "(mercy"));

TEST_F(VerseStores, SnippetsAreFewAndShort)
{
    const QStringList snippets = translation->getSnippet(QStringLiteral("mercy"));
    ASSERT_FALSE(snippets.isEmpty());
    // The limits are five snippets and fourteen words in each. Empty parts are skipped so that
    // doubled spaces do not count as words, but an ellipsis set off by spaces does.
    EXPECT_LE(snippets.size(), 5);
    for (const QString &snippet : snippets) {
        EXPECT_LE(snippet.split(u' ', Qt::SkipEmptyParts).size(), 14) << snippet.toStdString();
        EXPECT_TRUE(snippet.contains(QLatin1String("mercy"), Qt::CaseInsensitive)) << snippet.toStdString();
    }
    // At least one snippet must show a cut. If none did, the verses found might simply have been
    // short, and the word limit would prove little.
    EXPECT_TRUE(std::any_of(snippets.begin(), snippets.end(),
                            [](const QString &s) { return s.contains(QLatin1String("...")); }));
}

TEST_F(VerseStores, PrefixSearchKeepsItsMeaning)
{
    // The star must reach the full-text engine as its prefix operator. "merc*" then takes in
    // "mercy" and longer words such as "merciful", so it has to find strictly more verses than the
    // exact word.
    const QList<Verse> prefix = translation->searchTranslation(QStringLiteral("merc*"));
    const QList<Verse> exact = translation->searchTranslation(QStringLiteral("mercy"));
    EXPECT_GT(prefix.size(), exact.size());
}
