// The records the stores hand out: map and JSON forms, text forms, equality.
#include "model/ArabicWord.h"
#include "model/AyahWord.h"
#include "model/Translations.h"
#include "model/Verse.h"
#include "model/Word.h"

#include <QJsonDocument>
#include <QSet>

#include <gtest/gtest.h>

TEST(Verse, MapRoundTripKeepsAbsentValuesAbsent)
{
    // Every field is set here, so a key that toMap and fromMap spell differently would lose its
    // value and break the equality.
    const Verse full(2, 255, QStringLiteral("text"));
    EXPECT_EQ(Verse::fromMap(full.toMap()), full);

    // A row may lack columns and carry unknown ones: the missing ayah reads as 0, the missing text
    // as a null string, and "extra" leaves no trace in the map.
    const Verse fromRow = Verse::fromMap({{QStringLiteral("sura"), 3}, {QStringLiteral("extra"), 1}});
    EXPECT_EQ(fromRow.sura, 3);
    EXPECT_EQ(fromRow.ayah, 0);
    EXPECT_TRUE(fromRow.text.isNull());
    EXPECT_FALSE(fromRow.toMap().value(QStringLiteral("text")).isValid());
    EXPECT_EQ(fromRow.toMap().keys(),
              (QStringList {QStringLiteral("ayah"), QStringLiteral("sura"), QStringLiteral("text")}));
}

TEST(Word, SamePlaceIsTheSameWordWhateverItsGloss)
{
    // The first two share sura, ayah and word position but differ in id and gloss; the third
    // repeats the first one's gloss at another position.
    const Word a(5, 1, 2, 1, QStringLiteral("All praise"));
    const Word b(999, 1, 2, 1, QStringLiteral("Praise"));
    const Word c(6, 1, 2, 2, QStringLiteral("All praise"));
    EXPECT_EQ(a, b);
    // Equal words must hash alike, or the set below could keep both and hold three entries instead
    // of two.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
    EXPECT_EQ((QSet<Word> {a, b, c}).size(), 2);
}

TEST(Word, MapJsonAndTextForms)
{
    const Word w(5, 1, 2, 1, QStringLiteral("All praise"));
    EXPECT_EQ(w.toJson(), QByteArray(R"({"ayah":2,"id":5,"sura":1,"tr":"All praise","word":1})"));
    EXPECT_EQ(w.toString(), QStringLiteral("1 - 2 - 1 - All praise"));
    // Without a gloss argument the value is null in the map, not an empty text.
    EXPECT_TRUE(Word(1, 1, 1, 1).toMap().value(QStringLiteral("tr")).isNull());
}

TEST(AyahWordAndArabicWord, TextForms)
{
    EXPECT_EQ(AyahWord::fromMap({{QStringLiteral("word"), 77429}}).toString(), QStringLiteral("77429"));
    EXPECT_EQ(ArabicWord(3, QStringLiteral("ٱللَّهِ")).toString(), QStringLiteral("Id: [3], Word: [ٱللَّهِ]"));
}

TEST(Translations, JsonKeepsTheCatalogueOrderAndReadsLeniently)
{
    // These keys are not in alphabetical order, while QJsonObject sorts its own. The byte
    // comparison below therefore passes only if toJson lays the keys out itself.
    const QByteArray catalogue = R"({"Name":"English - Saheeh International","lastModified":"2020-01-01",)"
                                 R"("downloadType":0,"fileName":"en_sahih","isZip":false,"id":17,)"
                                 R"("language":"en","translator":"Saheeh International"})";
    const Translations entry = Translations::fromJson(QJsonDocument::fromJson(catalogue).object());
    EXPECT_EQ(entry.toJson(), catalogue);
    // The file name goes into the local path, but the download address is built from the id.
    EXPECT_EQ(entry.getFilePath(QStringLiteral("/d")), QStringLiteral("/d/en_sahih.db"));
    EXPECT_EQ(entry.fileUrl(QStringLiteral("https://files.example")),
              QStringLiteral("https://files.example/v1/quran/static/translation-db/17"));

    const Translations loose
        = Translations::fromJson(QJsonDocument::fromJson(R"({"id":"42","isZip":1,"downloadType":"1"})").object());
    // A number given as text, a flag given as 1 and a type given as text are all converted: "42"
    // becomes 42, and the type "1" makes the entry a tafsir.
    EXPECT_EQ(loose.id, 42);
    EXPECT_TRUE(loose.isZip);
    EXPECT_TRUE(loose.isTafsir());
}

struct NameCase {
    const char *name;
    const char *languageOnly;
    const char *translationOnly;
};

class TranslationsName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(TranslationsName, SplitsIntoLanguageAndWork)
{
    Translations entry;
    entry.name = QString::fromUtf8(GetParam().name);
    // The language is the first word alone, so "Bahasa Indonesia - Kemenag" gives "Bahasa". The
    // work is what follows the last hyphen, trimmed, so "Ibn-Kathir" is cut to "Kathir". A name
    // without a hyphen serves as both.
    EXPECT_EQ(entry.languageOnly(), QString::fromUtf8(GetParam().languageOnly));
    EXPECT_EQ(entry.translationOnly(), QString::fromUtf8(GetParam().translationOnly));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TranslationsName,
                         ::testing::Values(NameCase {"English - Saheeh International", "English",
                                                     "Saheeh International"},
                                           NameCase {"Bahasa Indonesia - Kemenag", "Bahasa", "Kemenag"},
                                           NameCase {"Urdu - Tafsir Ibn-Kathir", "Urdu", "Kathir"},
                                           NameCase {"Deutsch", "Deutsch", "Deutsch"}));
