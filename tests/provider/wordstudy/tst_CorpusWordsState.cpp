#include "provider/wordstudy/CorpusWordsState.h"

#include "WordStudyFixture.h"
#include "model/PartOfSpeech.h"
#include "model/SuraAyah.h"
#include "support/PrintQString.h"
#include "util/quran/QuranInfo.h"
#include "util/wordstudy/WordAlignment.h"

namespace {

class CorpusWordsStateTest : public WordStudyFixture
{
protected:
    // The verse's words as a reading view shows them.
    static QStringList verseWords(int sura, int ayah)
    {
        auto future = data->readVerses({SuraAyah(sura, ayah).toId()});
        waitFor([&] { return future.isFinished(); });
        return future.result().verses.value(0).text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }

    // The word sheet of a tapped word, once its pages and glosses are in.
    std::unique_ptr<CorpusWordsState> open(int sura, int ayah, int tapped)
    {
        auto state = std::make_unique<CorpusWordsState>();
        state->setDataProvider(data.get());
        state->setLocalization(l10n.get());
        state->setRoutes(routes.get());
        state->setWords(verseWords(sura, ayah));
        state->setTappedWord(tapped);
        state->setSura(sura);
        state->setAyah(ayah);
        EXPECT_TRUE(waitFor([&] { return state->count() > 0 && !state->glosses().isEmpty(); }));
        return state;
    }

    static QVariantMap page(const CorpusWordsState &state, int index) { return state.pages().value(index).toMap(); }
    static QVariantList segments(const CorpusWordsState &state, int index)
    {
        return page(state, index).value(QStringLiteral("segments")).toList();
    }
};

} // namespace

// The sheet opens on the tapped word; its place is in the title and moving between
// the words never leaves the verse.
TEST_F(CorpusWordsStateTest, OpensOnTheTappedWordAndStaysInTheVerse)
{
    auto state = open(2, 255, 3);
    EXPECT_EQ(state->count(), 50);
    EXPECT_EQ(state->currentIndex(), 2);
    EXPECT_EQ(state->title(), QStringLiteral("Al-Baqarah 2:255:3"));
    EXPECT_TRUE(state->detailTitle().endsWith(QStringLiteral(" 2:255:3")));
    EXPECT_EQ(state->currentTextWord(), 3);
    for (const auto &[asked, kept] : {std::pair {-5, 0}, {49, 49}, {50, 49}, {1000, 49}}) {
        state->setCurrentIndex(asked);
        EXPECT_EQ(state->currentIndex(), kept) << asked;
    }
}

// In the verses whose text splits words otherwise than the corpus, every tapped word
// opens the corpus word it holds, and the pages follow the corpus.
TEST_F(CorpusWordsStateTest, MismatchedVersesOpenEachTappedWordsOwnAnalysis)
{
    struct Case {
        int sura, ayah, tapped, page, pages;
        const char *pageText;
    };
    const Case cases[] = {
        // بَعۡدَ مَا in the text, one word بَعْدَمَا in the corpus: both open it.
        {2, 181, 3, 2, 13, "بَعْدَمَا"},
        {2, 181, 4, 2, 13, "بَعْدَمَا"},
        {2, 181, 5, 3, 13, nullptr},
        {2, 181, 14, 12, 13, nullptr},
        // لَوۡمَا in the text, لَوْ and مَا in the corpus.
        {15, 7, 1, 0, 8, "لَّوْ"},
        {15, 7, 2, 2, 8, nullptr},
        {15, 7, 7, 7, 8, nullptr},
        {37, 130, 4, 2, 3, nullptr},
        {41, 47, 27, 27, 28, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1:%2 word %3").arg(c.sura).arg(c.ayah).arg(c.tapped).toStdString());
        auto state = open(c.sura, c.ayah, c.tapped);
        EXPECT_EQ(state->count(), c.pages);
        EXPECT_EQ(state->currentIndex(), c.page);
        if (c.pageText) {
            // Marks compared in one order: the stores do not always write them alike.
            EXPECT_EQ(
                page(*state, c.page).value(QStringLiteral("text")).toString().normalized(QString::NormalizationForm_D),
                QString::fromUtf8(c.pageText).normalized(QString::NormalizationForm_D));
        }
        // Every page has its own gloss (the corpus numbers them), and the text word the
        // verse highlights for it is inside the verse.
        for (int i = 0; i < state->count(); ++i) {
            EXPECT_FALSE(page(*state, i).value(QStringLiteral("gloss")).toString().isEmpty()) << i;
            const int textWord = page(*state, i).value(QStringLiteral("textWord")).toInt();
            EXPECT_GE(textWord, 1);
            EXPECT_LE(textWord, state->words().size());
        }
    }
}

// Segments are coloured by their place in the word, also where the corpus writes marks
// the text does not (its sukun), and an elided pronoun shows its label without a text
// to colour or to search.
TEST_F(CorpusWordsStateTest, SegmentsFollowTheWordsOwnLetters)
{
    auto knowledge = open(2, 255, 37);
    const QString word = page(*knowledge, 36).value(QStringLiteral("text")).toString();
    EXPECT_EQ(word, QString::fromUtf8("عِلۡمِهِۦٓ"));
    const QVariantList parts = segments(*knowledge, 36);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(
        word.mid(parts[0].toMap()[QStringLiteral("start")].toInt(), parts[0].toMap()[QStringLiteral("length")].toInt()),
        QString::fromUtf8("عِلۡمِ"));
    EXPECT_EQ(parts[1].toMap()[QStringLiteral("length")].toInt(), 4);
    EXPECT_EQ(parts[1].toMap()[QStringLiteral("color")].value<QColor>(), PartOfSpeech::of(u"PRON").color());

    auto lord = open(2, 126, 4);
    const QVariantList lordParts = segments(*lord, 3);
    ASSERT_EQ(lordParts.size(), 2);
    EXPECT_EQ(lordParts[1].toMap()[QStringLiteral("length")].toInt(), 0);
    EXPECT_FALSE(lordParts[1].toMap()[QStringLiteral("searchable")].toBool());
    // The label still names it, after the noun in a left-to-right interface.
    const QVariantList labels = page(*lord, 3).value(QStringLiteral("labels")).toList();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0].toMap()[QStringLiteral("text")].toString(), QStringLiteral("Personal pronoun"));
    EXPECT_EQ(labels[1].toMap()[QStringLiteral("text")].toString(), QStringLiteral("Noun"));
    // Searching it does nothing; searching the noun opens its verses.
    lord->searchSegment(3, 1);
    EXPECT_TRUE(opened->isEmpty());
    lord->searchSegment(3, 0);
    ASSERT_EQ(opened->size(), 1);
    EXPECT_EQ(lastOpened().first, QStringLiteral("SurahViewTokenResultPage"));
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("text")).toString(),
              lordParts[0].toMap()[QStringLiteral("text")].toString());
    EXPECT_TRUE(lastOpened().second.value(QStringLiteral("text")).toString().startsWith(QString::fromUtf8("رَ")));
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("kind")).toString(), QStringLiteral("Word"));
}

// "click_more" leads somewhere for a word with a root or only a lemma, and the search of
// a lemma or root opens its verses; a word with neither offers nothing.
TEST_F(CorpusWordsStateTest, ExploringFollowsTheRootElseTheLemma)
{
    auto state = open(2, 255, 1);
    struct Case {
        int page;
        bool canExplore;
        bool hasRoot;
        const char *key;
    };
    const Case cases[] = {
        {0, true, true, "اله"}, // ٱللَّهُ
        {1, true, false, "لَا"}, // لَآ: a lemma, no root
        {4, false, false, ""}, // هُوَ: neither
    };
    for (const Case &c : cases) {
        const QVariantMap p = page(*state, c.page);
        EXPECT_EQ(p.value(QStringLiteral("canExplore")).toBool(), c.canExplore) << c.page;
        EXPECT_EQ(p.value(QStringLiteral("hasRoot")).toBool(), c.hasRoot) << c.page;
        EXPECT_EQ(p.value(QStringLiteral("keyText")).toString(), QString::fromUtf8(c.key)) << c.page;
    }
    state->searchLemma(4);
    state->searchRoot(1);
    EXPECT_TRUE(opened->isEmpty());
    state->searchLemma(1);
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("kind")).toString(), QStringLiteral("Lemma"));
    state->searchRoot(0);
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("text")).toString(), QString::fromUtf8("اله"));
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("kind")).toString(), QStringLiteral("Root"));
    state->setCurrentIndex(7);
    state->openDetails();
    EXPECT_EQ(lastOpened().first, QStringLiteral("CorpusDetailPage"));
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("startIndex")).toInt(), 7);
}

// A tag the table does not know shows itself in a neutral colour, not another tag's label.
TEST_F(CorpusWordsStateTest, UnknownTagShowsItself)
{
    CorpusWordsState state;
    state.setLocalization(l10n.get());
    state.setWords({QString::fromUtf8("بِسۡمِ")});
    Corpus row;
    row.surah = 1;
    row.ayah = 1;
    row.word = 1;
    row.ar1 = QString::fromUtf8("بِ");
    row.pos1 = QStringLiteral("XYZ");
    row.ar2 = QString::fromUtf8("سْمِ");
    row.pos2 = QStringLiteral("N");
    row.count = 2;
    state.setRows({row});
    const QVariantList labels = page(state, 0).value(QStringLiteral("labels")).toList();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[1].toMap()[QStringLiteral("text")].toString(), QStringLiteral("XYZ"));
    EXPECT_EQ(labels[1].toMap()[QStringLiteral("color")].value<QColor>(),
              QColor::fromRgba(PartOfSpeech::kUnknownColor));
}

// Over the whole text: the segments of every word that the two sides split alike are
// found in the word as shown. Looking for each segment's text instead misses about four
// in ten, as the corpus writes other marks.
TEST_F(CorpusWordsStateTest, EverySegmentOfTheTextIsPlaced)
{
    auto state = open(1, 1, 1);
    int words = 0;
    int misplaced = 0;
    int bySubstring = 0;
    int segmentsSeen = 0;
    for (int sura = 1; sura <= 114; sura += 1) {
        const int ayahs = QuranInfo::getAyahCount(sura);
        for (int ayah = 1; ayah <= ayahs; ayah += 9) {
            const QStringList text = verseWords(sura, ayah);
            auto future = data->getCorpus(sura, ayah);
            waitFor([&] { return future.isFinished(); });
            const QList<Corpus> rows = future.result();
            if (rows.size() != text.size())
                continue;
            state->setWords(text);
            state->setRows(rows);
            for (int i = 0; i < int(rows.size()); ++i) {
                ++words;
                const QString shown = page(*state, i).value(QStringLiteral("text")).toString();
                const QVariantList parts = segments(*state, i);
                bool placed = true;
                for (int s = 1; s <= rows[i].count && s <= Corpus::kMaxSegments; ++s) {
                    const QString segment = rows[i].ar(s);
                    const QVariantMap part = parts.value(s - 1).toMap();
                    const QString slice
                        = shown.mid(part[QStringLiteral("start")].toInt(), part[QStringLiteral("length")].toInt());
                    // Each segment holds exactly its own letters.
                    if (WordAlignment::letterCount(slice) != WordAlignment::letterCount(segment))
                        placed = false;
                    if (segment.isEmpty())
                        continue;
                    ++segmentsSeen;
                    if (!shown.contains(segment))
                        ++bySubstring;
                }
                if (!placed)
                    ++misplaced;
            }
        }
    }
    EXPECT_GT(words, 8000);
    // The two words of the text spelled with a letter more in the corpus (يَٰصَٰحِبَيِ).
    EXPECT_LE(misplaced, 2);
    EXPECT_GT(bySubstring * 4, segmentsSeen) << "the marks of the two sides no longer differ";
}
