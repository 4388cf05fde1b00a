#include "model/SuraAyah.h"
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/content/TranslationCatalogue.h"
#include "provider/search/SearchEngine.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltTables.h"
#include "support/ContentFixture.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void waitIdle(SearchEngine &search)
{
    QDeadlineTimer deadline(20000);
    while (search.searching() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Answers of superseded searches may still be on their way; let them land (and be dropped).
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

int id(int sura, int ayah)
{
    return SuraAyah(sura, ayah).toId();
}

QList<SearchSuggestions> ofType(const QList<SearchSuggestions> &list, SuggestionType type)
{
    QList<SearchSuggestions> out;
    for (const SearchSuggestions &s : list) {
        if (s.type == type)
            out.append(s);
    }
    return out;
}

// Arabic verse suggestions are the Translation suggestions that carry a place.
QList<int> arabicVerses(const QList<SearchSuggestions> &list)
{
    QList<int> out;
    for (const SearchSuggestions &s : list) {
        if (s.type == SuggestionType::Translation && s.sura > 0)
            out.append(id(s.sura, s.ayah));
    }
    return out;
}

class SearchEngineTest : public ContentFixture
{
protected:
    static QList<SearchSuggestions> suggest(const QString &query) { return await(data->getSearchSuggestions(query)); }
    static SearchEngine &search() { return *data->search(); }
};

} // namespace

TEST_F(SearchEngineTest, SuggestionsForWordsAndNumbers)
{
    EXPECT_TRUE(suggest(QString()).isEmpty());

    // The dictionary first, then the full search, whatever the letter case.
    const QList<SearchSuggestions> dictionary = suggest(QStringLiteral("DictionARY"));
    ASSERT_GE(dictionary.size(), 2);
    EXPECT_EQ(dictionary[0].type, SuggestionType::Dictionary);
    EXPECT_EQ(dictionary[1],
              SearchSuggestions(QStringLiteral("DictionARY"), SuggestionType::ALL,
                                QString::fromUtf16(u"Search '\u2068DictionARY\u2069' Everywhere")));
    EXPECT_EQ(suggest(QStringLiteral("topics"))[0].type, SuggestionType::QuranRootIndex);

    const struct {
        const char *query;
        QStringList suras; // the values of the Sura suggestions, in order
        QStringList pages;
    } cases[] = {
        {"18", {QStringLiteral("18")}, {QStringLiteral("18")}},
        {"5", {QStringLiteral("5")}, {QStringLiteral("5")}}, // one character: still the number
        {"604", {}, {QStringLiteral("604")}},
        {"605", {}, {}},
        {"0", {}, {}},
        {"-3", {}, {}},
        {"kahf", {QStringLiteral("18")}, {}},
        {"k", {}, {}}, // one letter matches no name
    };
    for (const auto &c : cases) {
        const QList<SearchSuggestions> list = suggest(QString::fromUtf8(c.query));
        ASSERT_FALSE(list.isEmpty()) << c.query;
        EXPECT_EQ(list[0].type, SuggestionType::ALL) << c.query;
        QStringList suras;
        QStringList pages;
        for (const SearchSuggestions &s : ofType(list, SuggestionType::Sura))
            suras.append(s.suggestion);
        for (const SearchSuggestions &s : ofType(list, SuggestionType::Page))
            pages.append(s.suggestion);
        EXPECT_EQ(suras, c.suras) << c.query;
        EXPECT_EQ(pages, c.pages) << c.query;
    }
    const QList<SearchSuggestions> kahf = ofType(suggest(QStringLiteral("18")), SuggestionType::Sura);
    ASSERT_EQ(kahf.size(), 1);
    EXPECT_EQ(kahf[0].displayText, QStringLiteral("Sura Al-Kahf (18)"));
}

TEST_F(SearchEngineTest, TranslationSnippetsAreCappedAndLoseTheirEllipsis)
{
    const QList<SearchSuggestions> snippets = ofType(suggest(QStringLiteral("merc")), SuggestionType::Translation);
    ASSERT_EQ(snippets.size(), 5) << "five per selected translation";
    for (const SearchSuggestions &s : snippets) {
        EXPECT_FALSE(s.suggestion.contains(QStringLiteral("..."))) << s.suggestion.toStdString();
        EXPECT_TRUE(s.displayText.contains(QStringLiteral("merc"), Qt::CaseInsensitive)) << s.displayText.toStdString();
        EXPECT_EQ(s.sura, 0) << "not an Arabic verse";
    }
}

// A reader types Arabic without marks, with or without hamza, ta marbuta or alef
// maqsura; the verse typed in full comes first.
TEST_F(SearchEngineTest, TypedArabicFindsTheVerse)
{
    const struct {
        const char16_t *typed;
        int first;
    } cases[] = {
        {u"قل هو الله احد", id(112, 1)},
        {u"قل هو الله أحد", id(112, 1)},
        {u"الحمد لله رب العالمين", id(1, 2)},
        {u"اياك نعبد واياك نستعين", id(1, 5)},
        {u"إياك نعبد", id(1, 5)},
        {u"علم القــران", id(55, 2)},
        {u"علم القرآن", id(55, 2)},
        {u"وأقيموا الصلاه وآتوا الزكاه", id(2, 43)},
        {u"ذلك الكتاب لا ريب", id(2, 2)},
        {u"موسي", 0}, // alef maqsura as yeh: found at all
        {u"يا ايها الذين امنوا", 0},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const QList<int> verses = arabicVerses(suggest(typed));
        ASSERT_FALSE(verses.isEmpty()) << typed.toStdString();
        EXPECT_LE(verses.size(), SearchEngine::kArabicSuggestionLimit) << typed.toStdString();
        if (c.first) {
            EXPECT_EQ(verses.first(), c.first) << typed.toStdString();
        }
    }
    // A Latin query never reaches the Arabic text.
    EXPECT_TRUE(arabicVerses(suggest(QStringLiteral("allah"))).isEmpty());
    // A letter inside longer words is found too, not only word beginnings.
    EXPECT_FALSE(arabicVerses(suggest(QStringLiteral("ستقيم"))).isEmpty());
}

// Text a reader types is never full-text syntax: it searches as plain words and the
// stores never refuse it.
TEST_F(SearchEngineTest, QueriesAreNeverQuerySyntax)
{
    const char *hostile[] = {"\"mercy", "(mercy", "mercy AND (", "mercy OR", "NOT mercy", "text:mercy",
                             "*",       "\"",     "''",          "mercy*\"", "^merc",     "ال\"رحمن"};
    for (const char *query : hostile) {
        const QString q = QString::fromUtf8(query);
        QList<SearchSuggestions> list;
        ASSERT_NO_THROW(list = suggest(q)) << query;
        search().searchQueryInAllPlaces(q);
        waitIdle(search());
        EXPECT_TRUE(search().error().isEmpty()) << query << search().error().toStdString();
    }
    search().searchQueryInAllPlaces(QStringLiteral("(mercy"));
    waitIdle(search());
    EXPECT_GT(search().verseCount(), 50) << "searches the word mercy";

    // Every snippet offered searches as plain words and finds at least its own verse.
    for (const SearchSuggestions &s : ofType(suggest(QStringLiteral("merciful")), SuggestionType::Translation)) {
        search().searchQueryInAllPlaces(s.suggestion);
        waitIdle(search());
        EXPECT_TRUE(search().error().isEmpty()) << s.suggestion.toStdString();
        EXPECT_GE(search().verseCount(), 1) << s.suggestion.toStdString();
    }
}

TEST_F(SearchEngineTest, FullSearchFindsSurasAndVerses)
{
    search().searchQueryInAllPlaces(QStringLiteral("Hud"));
    waitIdle(search());
    EXPECT_EQ(search().resultKindNames(),
              (QStringList {QStringLiteral("ALL"), QStringLiteral("Surahs"), QStringLiteral("Verses")}));
    EXPECT_EQ(search().suraResults(), QList<int> {11});
    EXPECT_TRUE(search().verseIds().contains(id(11, 50)));

    // A number matches the text only, never every verse of that sura.
    search().searchQueryInAllPlaces(QStringLiteral("12"));
    waitIdle(search());
    EXPECT_FALSE(search().verseIds().contains(id(12, 1)));
    EXPECT_LT(search().verseCount(), 50);

    // Apostrophes are dropped before anything is searched; results are in text order.
    search().searchQueryInAllPlaces(QStringLiteral("Ya'qub"));
    waitIdle(search());
    EXPECT_EQ(search().term(), QStringLiteral("Yaqub"));
    search().searchQueryInAllPlaces(QStringLiteral("mercy"));
    waitIdle(search());
    QList<int> sorted = search().verseIds();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(search().verseIds(), sorted);

    // An Arabic query finds the Arabic text itself.
    search().searchQueryInAllPlaces(QStringLiteral("قل هو الله احد"));
    waitIdle(search());
    EXPECT_TRUE(search().verseIds().contains(id(112, 1)));

    // Nothing found: the kinds stay at ALL alone.
    search().searchQueryInAllPlaces(QStringLiteral("qqxyzzy"));
    waitIdle(search());
    EXPECT_EQ(search().resultKindNames(), QStringList {QStringLiteral("ALL")});
    EXPECT_EQ(search().verseCount(), 0);
}

// Each keystroke starts a search; only the newest may fill the results.
TEST_F(SearchEngineTest, TheLatestSearchWins)
{
    search().searchQueryInAllPlaces(QStringLiteral("bee"));
    waitIdle(search());
    ASSERT_TRUE(search().verseIds().contains(id(16, 68)));
    search().searchQueryInAllPlaces(QStringLiteral("mercy"));
    EXPECT_FALSE(search().verseIds().contains(id(16, 68))) << "a new search empties the old results at once";
    EXPECT_TRUE(search().suraResults().isEmpty());
    search().searchQueryInAllPlaces(QStringLiteral("qqxyzzy"));
    waitIdle(search());
    EXPECT_EQ(search().term(), QStringLiteral("qqxyzzy"));
    EXPECT_EQ(search().verseCount(), 0) << "the answer for mercy came later and was dropped";
    EXPECT_EQ(search().resultKindNames(), QStringList {QStringLiteral("ALL")});

    search().searchQueryInAllPlaces(QStringLiteral("mercy"));
    search().clearSearch();
    waitIdle(search());
    EXPECT_EQ(search().verseCount(), 0) << "a cleared search stays cleared";

    // Searching the same word twice lists each kind once.
    search().searchQueryInAllPlaces(QStringLiteral("Hud"));
    search().searchQueryInAllPlaces(QStringLiteral("Hud"));
    waitIdle(search());
    EXPECT_EQ(search().resultKindNames().count(QStringLiteral("Verses")), 1);
    EXPECT_EQ(search().resultKindNames().count(QStringLiteral("Surahs")), 1);
}

// Typed Arabic also offers the corpus: the word form, the lemma and the root.
TEST_F(SearchEngineTest, TypedArabicOffersWordStudy)
{
    const struct {
        const char16_t *typed;
        QList<SuggestionType> kinds;
    } cases[] = {
        {u"الله", {SuggestionType::Word, SuggestionType::Lemma}},
        {u"سمو", {SuggestionType::Root}},
        {u"رحم", {SuggestionType::Word, SuggestionType::Lemma, SuggestionType::Root}},
        {u"أله", {SuggestionType::Word, SuggestionType::Lemma, SuggestionType::Root}}, // the root is written اله
        {u"qqq", {}},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        QList<SuggestionType> kinds;
        for (const SearchSuggestions &s : suggest(typed)) {
            if (s.type == SuggestionType::Word || s.type == SuggestionType::Lemma || s.type == SuggestionType::Root) {
                kinds.append(s.type);
                EXPECT_EQ(s.suggestion, typed);
            }
        }
        EXPECT_EQ(kinds, c.kinds) << typed.toStdString();
    }

    // An Arabic search marks the words of the searched root or lemma in each verse.
    search().searchQueryInAllPlaces(QStringLiteral("الله"));
    waitIdle(search());
    const QVariantList marked = search().markedWords().value(QString::number(id(1, 1))).toList();
    EXPECT_EQ(marked, QVariantList {2}) << "بسم الله: the second word";
}
