/*
 * Checks the verse list model from its static helpers up to full loads. Tables of cases drive
 * splitWords and glossesFor alone; a second group hands ready-made verses, translations and word
 * rows to setContent and reads the roles back at once; a third lets the model read the shipped
 * databases through DataProvider and waits for its signals. For such a load the content state and
 * a sura, page or list of verse ids are set between classBegin and componentComplete, the order in
 * which the QML engine would do it. Failed loads are covered too: optional parts end up in
 * problems, the Arabic text in error.
 */
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/FontRegistry.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/SuraVersesModel.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltAssets.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"
#include "util/quran/QuranData.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Two code points for a letter without a vowel: U+0652 is the plain sukun, U+06E1 the small high
// dotless head of khah. The font test feeds in the first and expects the second.
const QString kSukun = QString(QChar(0x0652));
const QString kSmallHighDotlessHead = QString(QChar(0x06E1));

QVariant roleOf(const SuraVersesModel &model, int row, SuraVersesModel::Role role)
{
    return model.data(model.index(row), role);
}

// QList::value gives a default QVariant for an index past the end, so a translation the row lacks
// comes back as an empty map instead of a crash.
QVariantMap translationOf(const SuraVersesModel &model, int row, int which)
{
    return roleOf(model, row, SuraVersesModel::TranslationsRole).toList().value(which).toMap();
}

struct SplitCase {
    const char *name;
    QString text;
    QStringList words;
};

class SplitWords : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitWords, GivesOneCellPerWordAndNoEmptyOnes)
{
    // No font registry is passed here, so these cases do not depend on which faces are installed.
    EXPECT_EQ(SuraVersesModel::splitWords(GetParam().text, ArabicFont::meQuran, QuranScript::uthmani),
              GetParam().words);
}

// Splitting at every space would yield empty cells for leading, trailing and doubled spaces; the
// second case has all three kinds and must still give two words. Text of nothing but spaces gives
// an empty list, not one blank cell.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitWords,
    ::testing::Values(
        SplitCase {"plain",
                   QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ رَبِّ"),
                   {QStringLiteral("ٱلۡحَمۡدُ"), QStringLiteral("لِلَّهِ"), QStringLiteral("رَبِّ")}},
        SplitCase {"stray spaces", QStringLiteral("  ٱلۡحَمۡدُ   لِلَّهِ  "), {QStringLiteral("ٱلۡحَمۡدُ"), QStringLiteral("لِلَّهِ")}},
        // A pause sign cut loose from its word by a space stays with the word before.
        SplitCase {"stray mark", QStringLiteral("رَيۡبَ ۛ فِيهِ"), {QStringLiteral("رَيۡبَۛ"), QStringLiteral("فِيهِ")}},
        SplitCase {"only spaces", QStringLiteral("   "), {}}),
    [](const auto &info) {
        // gtest accepts only ASCII letters, digits and underscores in the name of a parameterised
        // test, so the spaces of the readable case names are replaced.
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u' ', u'_').toStdString();
    });

TEST(SuraVersesModelWords, TextIsAdaptedToTheFontBeforeSplitting)
{
    // The appended U+0652 is the last character of the text, so the end of the second word shows
    // what the adaptation to the hafs font made of it.
    const QStringList words = SuraVersesModel::splitWords(QStringLiteral("بِسۡمِ") + u' ' + QStringLiteral("قُلۡ") + kSukun,
                                                          ArabicFont::hafs, QuranScript::uthmani);
    ASSERT_EQ(words.size(), 2);
    EXPECT_TRUE(words.at(1).endsWith(kSmallHighDotlessHead)) << "hafs draws the sukun as the dotless head";
}

// The stored text writes open fathatan as U+0657, where only the KFGQPC face draws it.
TEST(SuraVersesModelWords, MarksFollowTheFaceTheFontIsDrawnWith)
{
    FontRegistry fonts(builtAssetPath(QStringLiteral("fonts")));
    const QString text = QStringLiteral("عَلِيمًا") + QChar(0x0657);
    const QString hafs = SuraVersesModel::splitWords(text, ArabicFont::hafs, QuranScript::uthmani, &fonts).value(0);
    const QString amiri = SuraVersesModel::splitWords(text, ArabicFont::amiri, QuranScript::uthmani, &fonts).value(0);
    // When both fonts resolve to the same family they are drawn with one face, and there is no
    // difference between the two results to check.
    if (fonts.family(ArabicFont::hafs) == fonts.family(ArabicFont::amiri))
        GTEST_SKIP() << "the KFGQPC face is not installed";
    EXPECT_TRUE(hafs.contains(QChar(0x0657)));
    // U+08F0 is Unicode's own open fathatan. A face other than the KFGQPC one gets it in place of
    // U+0657, so the old mark must be gone as well.
    EXPECT_TRUE(amiri.contains(QChar(0x08F0)));
    EXPECT_FALSE(amiri.contains(QChar(0x0657)));
}

struct GlossCase {
    const char *name;
    qsizetype wordCount;
    // The fourth argument of Word is the word's position in its verse, counted from 1; the last
    // one is the gloss and may be left out.
    QList<Word> rows;
    QStringList glosses;
};

class Glosses : public ::testing::TestWithParam<GlossCase>
{
};

// The result has one entry per word, placed by position and not by the order of the rows, so that
// a gloss can be shown under the word with the same index.
TEST_P(Glosses, FollowWordPositions)
{
    EXPECT_EQ(SuraVersesModel::glossesFor(GetParam().wordCount, GetParam().rows), GetParam().glosses);
}

// In the gap case word 1 has a row without a gloss and word 2 has no row; both become empty
// strings, which keeps "Allah" at index 2. Of two rows for one position the first wins. With no
// rows at all the list is empty, not four blanks, which is how a verse without word data can be
// told apart.
INSTANTIATE_TEST_SUITE_P(
    Rows, Glosses,
    ::testing::Values(GlossCase {"in order",
                                 2,
                                 {Word(1, 1, 1, 1, QStringLiteral("In")), Word(2, 1, 1, 2, QStringLiteral("name"))},
                                 {QStringLiteral("In"), QStringLiteral("name")}},
                      GlossCase {"out of order",
                                 2,
                                 {Word(2, 1, 1, 2, QStringLiteral("name")), Word(1, 1, 1, 1, QStringLiteral("In"))},
                                 {QStringLiteral("In"), QStringLiteral("name")}},
                      GlossCase {"gap and null gloss",
                                 3,
                                 {Word(1, 1, 1, 1), Word(3, 1, 1, 3, QStringLiteral("Allah"))},
                                 {QString(), QString(), QStringLiteral("Allah")}},
                      GlossCase {
                          "first of two rows",
                          1,
                          {Word(1, 1, 1, 1, QStringLiteral("first")), Word(9, 1, 1, 1, QStringLiteral("second"))},
                          {QStringLiteral("first")}},
                      GlossCase {"no rows", 4, {}, {}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.replace(u' ', u'_').toStdString();
    });

// Fills the model in memory through setContent, so these tests read roles without waiting for a
// load. The members stand in order of dependence: data points to prefs, worker and layout, and
// model to data, so model is destroyed first.
class SuraVersesModelContent : public ::testing::Test
{
protected:
    // The page markers come from the content state's layout (Uthmani).
    void SetUp() override { model.setDataProvider(&data); }

    // Sura 2, verses 1 to 6: 2:1 opens page 2 and 2:6 opens page 3 of the Madani mushaf.
    void fill(const QList<Word> &words, bool tafsir = false, const QString &secondText = {})
    {
        QList<Verse> verses;
        QList<Translation> first;
        QList<Translation> second;
        for (int ayah = 1; ayah <= 6; ++ayah) {
            verses.append(Verse(2, ayah, QStringLiteral("ذَٰلِكَ ٱلۡكِتَٰبُ")));
            first.append(
                Translation(QStringLiteral("Saheeh"), Verse(2, ayah, QStringLiteral("That is the Book")), false));
            // Only this second translation takes the tafsir flag and the caller's text; the first
            // stays plain Latin text, so that a test can compare the two on one row.
            second.append(Translation(QStringLiteral("Second"),
                                      Verse(2, ayah, secondText.isEmpty() ? QStringLiteral("Text") : secondText),
                                      tafsir));
        }
        // The order of this list is the order of the translations in each row: index 0 is Saheeh,
        // index 1 is Second.
        model.setContent(verses, {first, second}, words);
    }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    QuranData layout {builtTables()};
    DataProvider data {&prefs, &worker, profile.stores(), &layout};
    SuraVersesModel model;
};

TEST_F(SuraVersesModelContent, RowsCarryTheVerseTheWordsAndThePageMarkers)
{
    fill({Word(7, 2, 1, 1, QStringLiteral("That")), Word(8, 2, 1, 2, QStringLiteral("the Book"))});
    ASSERT_EQ(model.rowCount(), 6);
    // Verse ids run through the whole text: sura 1 has 7 verses, so 2:1 is 7 + 1 = 8.
    EXPECT_EQ(roleOf(model, 0, SuraVersesModel::VerseIdRole).toInt(), 8);
    EXPECT_TRUE(roleOf(model, 0, SuraVersesModel::IsFirstRole).toBool());
    EXPECT_FALSE(roleOf(model, 1, SuraVersesModel::IsFirstRole).toBool());
    EXPECT_EQ(roleOf(model, 0, SuraVersesModel::GlossesRole).toStringList(),
              (QStringList {QStringLiteral("That"), QStringLiteral("the Book")}));
    // The marker is the page number on a verse that opens a page and 0 on the others: row 0 is 2:1
    // with page 2, row 5 is 2:6 with page 3.
    EXPECT_EQ(roleOf(model, 0, SuraVersesModel::PageMarkerRole).toInt(), 2);
    EXPECT_EQ(roleOf(model, 1, SuraVersesModel::PageMarkerRole).toInt(), 0);
    EXPECT_EQ(roleOf(model, 5, SuraVersesModel::PageMarkerRole).toInt(), 3);
    EXPECT_EQ(translationOf(model, 3, 0).value(QStringLiteral("title")).toString(), QStringLiteral("Saheeh"));
    EXPECT_EQ(translationOf(model, 3, 1).value(QStringLiteral("title")).toString(), QStringLiteral("Second"));
}

// A translation that lacks a verse leaves that verse without it; it never shifts the
// later verses onto their neighbours' texts.
TEST_F(SuraVersesModelContent, TranslationsMeetTheirVersesBySuraAndAyah)
{
    const QList<Verse> verses {Verse(2, 1, QStringLiteral("الم")), Verse(2, 2, QStringLiteral("ذَٰلِكَ")),
                               Verse(2, 3, QStringLiteral("ٱلَّذِينَ"))};
    // Paired by position, "three" would land on 2:2. Paired by sura and ayah it stays on 2:3, and
    // row 1 gets an empty list instead of a placeholder.
    const QList<Translation> gapped {
        Translation(QStringLiteral("T"), Verse(2, 1, QStringLiteral("one")), false),
        Translation(QStringLiteral("T"), Verse(2, 3, QStringLiteral("three")), false),
    };
    model.setContent(verses, {gapped}, {});
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(translationOf(model, 0, 0).value(QStringLiteral("text")).toString(), QStringLiteral("one"));
    EXPECT_TRUE(roleOf(model, 1, SuraVersesModel::TranslationsRole).toList().isEmpty());
    EXPECT_EQ(translationOf(model, 2, 0).value(QStringLiteral("text")).toString(), QStringLiteral("three"));
}

TEST_F(SuraVersesModelContent, VersesWithoutWordRowsHaveNoGlosses)
{
    // Word rows exist for 2:1 alone, so the answer has to be given per verse: row 1 reports no
    // words although the same content holds some for row 0.
    fill({Word(7, 2, 1, 1, QStringLiteral("That"))});
    EXPECT_TRUE(roleOf(model, 0, SuraVersesModel::HasWordsRole).toBool());
    EXPECT_FALSE(roleOf(model, 1, SuraVersesModel::HasWordsRole).toBool());
    EXPECT_TRUE(roleOf(model, 1, SuraVersesModel::GlossesRole).toStringList().isEmpty());
}

TEST_F(SuraVersesModelContent, ArabicTranslationsRunRightToLeftInTheBookFont)
{
    // The text opens with a space and asterisks, which have no direction of their own, so the
    // direction has to come from the first letter after them.
    fill({}, false, QStringLiteral(" ** ذلك الكتاب"));
    const QVariantMap latin = translationOf(model, 0, 0);
    const QVariantMap arabic = translationOf(model, 0, 1);
    EXPECT_FALSE(latin.value(QStringLiteral("rightToLeft")).toBool());
    EXPECT_FALSE(latin.value(QStringLiteral("kitab")).toBool());
    EXPECT_TRUE(arabic.value(QStringLiteral("rightToLeft")).toBool());
    EXPECT_TRUE(arabic.value(QStringLiteral("kitab")).toBool());

    // A right-to-left interface turns every paragraph around but keeps the default font.
    model.setInterfaceRightToLeft(true);
    const QVariantMap turned = translationOf(model, 0, 0);
    EXPECT_TRUE(turned.value(QStringLiteral("rightToLeft")).toBool());
    EXPECT_FALSE(turned.value(QStringLiteral("kitab")).toBool());
    // U+200F is the right-to-left mark. As the first strong character it gives a Latin paragraph a
    // right-to-left base direction.
    EXPECT_TRUE(turned.value(QStringLiteral("text")).toString().startsWith(QChar(0x200F)));
}

TEST_F(SuraVersesModelContent, TafsirMarkupIsCleanedAndJudgedByItsText)
{
    // The true flag makes the second translation a tafsir, whose markup is kept as rich text. The
    // string starts with a tag in Latin letters, so judging direction from the raw markup would
    // give left to right.
    fill({}, true,
         QStringLiteral("<p onclick=\"x()\">تفسير <b>الآية</b></p><script>alert(1)</script>"
                        "<img src=\"https://example.org/a.png\">"));
    const QVariantMap tafsir = translationOf(model, 0, 1);
    const QString text = tafsir.value(QStringLiteral("text")).toString();
    EXPECT_TRUE(tafsir.value(QStringLiteral("richText")).toBool());
    EXPECT_TRUE(tafsir.value(QStringLiteral("rightToLeft")).toBool()) << "the text starts with an Arabic letter";
    // Simple formatting such as bold survives, while the event attribute and the image address are
    // dropped. The word "alert" stands between the script tags, so the script's content has to go
    // along with the tags.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>الآية</b>")));
    EXPECT_FALSE(text.contains(QStringLiteral("onclick")));
    EXPECT_FALSE(text.contains(QStringLiteral("alert")));
    EXPECT_FALSE(text.contains(QStringLiteral("example.org")));
}

TEST_F(SuraVersesModelContent, SearchMarksTheTextInEveryTranslation)
{
    fill({});
    // The colour's three bytes reappear as #2b4963 in the span checked below.
    model.setSearchColor(QColor(0x2B, 0x49, 0x63));
    model.setSearchText(QStringLiteral("book"));
    const QString text = translationOf(model, 4, 0).value(QStringLiteral("text")).toString();
    // The search ignores case, and the marked text keeps its own spelling: "book" finds "Book".
    // Row 4 is read to show that later rows are marked too.
    EXPECT_TRUE(
        text.contains(QStringLiteral("<span style=\"background-color: #2b4963; font-weight: 700\">Book</span>")))
        << text.toStdString();
}

// Loads from the shipped databases. There is no shared DataProvider: each test builds its own,
// because some must change preferences or database files before it exists.
class SuraVersesModelLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(QStringLiteral("quran.db"))))
            GTEST_SKIP() << "shipped databases are not built";
    }

    // Callers declare data before model, so the model, which is given a pointer to data, is
    // destroyed first.
    void open(SuraVersesModel &model, DataProvider &data, int sura)
    {
        model.classBegin();
        model.setDataProvider(&data);
        model.setSura(sura);
        model.componentComplete();
    }

    void openPage(SuraVersesModel &model, DataProvider &data, int page)
    {
        model.classBegin();
        model.setDataProvider(&data);
        model.setPage(page);
        model.componentComplete();
    }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    QuranData layout {builtTables()};
};

TEST_F(SuraVersesModelLoading, WaitsForTheContentStateThenReadsTheSura)
{
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    open(model, data, 1);
    // Loading is already true when componentComplete returns, before anything has been read, so a
    // view can show its busy state from the start.
    EXPECT_TRUE(model.loading());
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    EXPECT_FALSE(model.loading());
    ASSERT_EQ(model.rowCount(), 7);
    const QStringList words = roleOf(model, 0, SuraVersesModel::WordsRole).toStringList();
    // The first verse has four words, and the gloss list must have the same length for words and
    // glosses to pair up.
    EXPECT_EQ(words.size(), 4);
    EXPECT_EQ(roleOf(model, 0, SuraVersesModel::GlossesRole).toStringList().size(), 4);
    // The profile is new and names no translations, so the one found here comes from the defaults.
    EXPECT_EQ(roleOf(model, 6, SuraVersesModel::TranslationsRole).toList().size(), 1);
    EXPECT_EQ(model.verseIdAt(6), 7);
}

// A list of verses (search results) shows its first cards before the rest is read, and
// then every verse in the order given.
TEST_F(SuraVersesModelLoading, AListOfVersesArrivesInChunks)
{
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    QList<int> ids;
    // Every seventh id from 1 gives 891 ids, the last being 1 + 7 * 890 = 6231. They cross many
    // suras, so the list cannot be read as one run of verses.
    for (int id = 1; id <= 6236; id += 7)
        ids.append(id);
    model.classBegin();
    model.setDataProvider(&data);
    model.setVerseIds(ids);
    model.componentComplete();
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    EXPECT_EQ(model.rowCount(), SuraVersesModel::kFirstChunk) << "the first cards come alone";
    // The remaining verses are awaited by row count, since loaded has already been seen for the
    // first chunk.
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == ids.size(); }));
    // Row and id must still match after the first chunk: row 500, for example, holds id 1 + 7 *
    // 500 = 3501.
    for (int row : {0, 11, 12, 500, int(ids.size()) - 1})
        EXPECT_EQ(model.verseIdAt(row), ids.at(row)) << row;
    EXPECT_EQ(roleOf(model, 12, SuraVersesModel::TranslationsRole).toList().size(), 1);

    model.setLimit(5);
    // A changed limit reads the list again, which shows as a second loaded signal, and the result
    // is cut to five rows.
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 1; }));
    EXPECT_EQ(model.rowCount(), 5);
    model.setVerseIds({});
    // An emptied list must also finish loading, so the wait asks for both no rows and no load in
    // progress.
    ASSERT_TRUE(waitFor([&] { return model.rowCount() == 0 && !model.loading(); }));
}

TEST_F(SuraVersesModelLoading, WithoutAWordDatabaseTheVersesStillRead)
{
    // The preference names a word database that the profile does not have, and it is set before
    // the content state is built. Glosses are optional, so the four verses of sura 112 must load
    // without them.
    prefs.setString(QStringLiteral("CURRENT_WORDBYWORD"), QStringLiteral("words_zz.db"));
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    open(model, data, 112);
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_FALSE(roleOf(model, 0, SuraVersesModel::HasWordsRole).toBool());
    EXPECT_TRUE(roleOf(model, 0, SuraVersesModel::GlossesRole).toStringList().isEmpty());
}

TEST_F(SuraVersesModelLoading, APageListsItsVersesWithTheHeadsOfTheSurasThatBeginOnIt)
{
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    openPage(model, data, 604); // 112:1 - 114:6
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    // Suras 112, 113 and 114 have 4, 5 and 6 verses, so they begin at rows 0, 4 and 9.
    ASSERT_EQ(model.rowCount(), 4 + 5 + 6);

    struct Expect {
        int row, sura, ayah;
        bool startsSura;
    };
    // The cases take the first row of each sura plus rows 3 and 14, which end suras 112 and 114,
    // so a head put on a wrong neighbour would show.
    for (const Expect &e : {Expect {0, 112, 1, true}, Expect {3, 112, 4, false}, Expect {4, 113, 1, true},
                            Expect {9, 114, 1, true}, Expect {14, 114, 6, false}}) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(roleOf(model, e.row, SuraVersesModel::SuraRole).toInt(), e.sura);
        EXPECT_EQ(roleOf(model, e.row, SuraVersesModel::AyahRole).toInt(), e.ayah);
        EXPECT_EQ(roleOf(model, e.row, SuraVersesModel::StartsSuraRole).toBool(), e.startsSura);
        // This role speaks for the whole sura, so it is true on rows 3 and 14 as well;
        // StartsSuraRole tells where the head belongs.
        EXPECT_TRUE(roleOf(model, e.row, SuraVersesModel::SuraShowsBismillahRole).toBool());
        // Row 0 opens page 604 but carries no marker: a list that shows a single page does not
        // mark where that page begins.
        EXPECT_EQ(roleOf(model, e.row, SuraVersesModel::PageMarkerRole).toInt(), 0);
        EXPECT_EQ(model.rowForVerse(e.sura, e.ayah), e.row);
    }
    EXPECT_EQ(roleOf(model, 4, SuraVersesModel::SuraTitleRole).toString(), QStringLiteral("الفلق"));
    // 111:5 is the verse just before this page and sura 115 does not exist; both give -1.
    EXPECT_EQ(model.rowForVerse(111, 5), -1);
    EXPECT_EQ(model.rowForVerse(115, 1), -1);

    // Every sura on the page opens with "Say": the glosses after it must be each verse's own.
    const QString second112 = roleOf(model, 0, SuraVersesModel::GlossesRole).toStringList().value(1);
    const QString second113 = roleOf(model, 4, SuraVersesModel::GlossesRole).toStringList().value(1);
    EXPECT_FALSE(second112.isEmpty());
    // 112:1 and 113:1 share ayah number 1, so word rows matched by ayah alone would give both the
    // same glosses.
    EXPECT_NE(second112, second113);
}

TEST_F(SuraVersesModelLoading, TheFirstPageHasNoBismillahAboveItsFirstVerse)
{
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    openPage(model, data, 1);
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    ASSERT_EQ(model.rowCount(), 7);
    EXPECT_TRUE(roleOf(model, 0, SuraVersesModel::StartsSuraRole).toBool());
    // In sura 1 the bismillah is verse 1:1 itself, so a line above it would show it twice. The
    // sura still starts here, which is why the two roles are separate.
    EXPECT_FALSE(roleOf(model, 0, SuraVersesModel::SuraShowsBismillahRole).toBool());
    EXPECT_FALSE(roleOf(model, 1, SuraVersesModel::StartsSuraRole).toBool());
}

// A store that cannot be read never leaves the list loading: an optional part is left
// out and named, the Arabic text failing is an error in words that a retry clears once
// the store can be read again. What the assets can restore is restored first.
TEST_F(SuraVersesModelLoading, AnUnreadableTranslationIsLeftOutAndNamed)
{
    const QDir databases(profile.stores().databasesDir);
    // Where the shipped translation's file should be there is a directory: it is moved aside.
    ASSERT_TRUE(QDir().mkpath(databases.filePath(QStringLiteral("en_sahih.db"))));
    // A downloaded translation whose file is damaged: nothing can restore it here.
    QFile damaged(databases.filePath(QStringLiteral("en_transliteration.db")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // An SQLite file begins with a fixed header text, so 8192 bytes of x make a file that exists
    // but cannot be read as a database.
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    prefs.setStringList(QStringLiteral("translations"),
                        {QStringLiteral("en_sahih"), QStringLiteral("en_transliteration")});
    Localization l10n(builtAssetPath(QStringLiteral("l10n")), &prefs);
    l10n.start(QStringLiteral("en_US"));
    ArbTranslator translator(&l10n);
    // The checks below look for English wording in the problem text, so the English translations
    // have to be installed before the load creates it.
    QCoreApplication::installTranslator(&translator);
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    open(model, data, 112);
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    EXPECT_EQ(model.rowCount(), 4) << "the Arabic text still reads";
    EXPECT_TRUE(model.error().isEmpty());
    // One problem for two troubled files: en_sahih was restored from the assets, and only the
    // damaged download is left to report.
    ASSERT_EQ(model.problems().size(), 1);
    const QString problem = model.problems().first();
    EXPECT_TRUE(problem.contains(QStringLiteral("Transliteration"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("must be downloaded again"))) << problem.toStdString();
    const QVariantList shown = roleOf(model, 0, SuraVersesModel::TranslationsRole).toList();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().toMap().value(QStringLiteral("title")).toString().contains(QStringLiteral("Saheeh")));
    EXPECT_TRUE(roleOf(model, 0, SuraVersesModel::HasWordsRole).toBool()) << "the glosses still read";
    // The translator is local to this test, so it is taken out of the application before it goes
    // out of scope.
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(SuraVersesModelLoading, AnUnreadableArabicTextIsAnErrorThatARetryClears)
{
    // The databases are blocked before the content state is built, so its first attempt to read
    // them already fails.
    ASSERT_TRUE(profile.blockDatabases());
    DataProvider data(&prefs, &worker, profile.stores(), &layout);
    SuraVersesModel model;
    QSignalSpy loaded(&model, &SuraVersesModel::loaded);
    open(model, data, 1);
    // The wait is for loading to end, because a failed load does not emit loaded; the count of 0
    // below confirms that.
    ASSERT_TRUE(waitFor([&] { return !model.loading(); }));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.error().isEmpty());
    // The failure shows on the content state as well as on the model, and the retry has to clear
    // both.
    EXPECT_FALSE(data.error().isEmpty());
    EXPECT_EQ(loaded.count(), 0);

    ASSERT_TRUE(profile.unblockDatabases());
    model.retry();
    // The retry is made on the model alone and sets loading again at once; the seven verses of
    // sura 1 then arrive as in a first load.
    EXPECT_TRUE(model.loading());
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    EXPECT_TRUE(model.error().isEmpty());
    EXPECT_TRUE(data.error().isEmpty());
    EXPECT_EQ(model.rowCount(), 7);
}

} // namespace
