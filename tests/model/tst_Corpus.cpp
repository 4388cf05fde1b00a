// The corpus records: a row read from the store's columns, and the word study's view of it.
#include "model/Corpus.h"
#include "model/PartOfSpeech.h"
#include "model/ViewCorpus.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {
// 2:126 word 4 as the corpus has it: رَبِّ with the elided yā' of "my" as an empty segment.
Corpus myLord()
{
    Corpus c;
    c.surah = 2;
    c.ayah = 126;
    c.word = 4;
    c.rowid = 2230;
    c.ar1 = QStringLiteral("رَبِّ");
    c.ar2 = QStringLiteral("");
    c.pos1 = QStringLiteral("N");
    c.pos2 = QStringLiteral("PRON");
    // Tells the view how many segments to show, so it has to cover the elided one.
    c.count = 2;
    c.rootAr = QStringLiteral("ربب");
    c.lemma = QStringLiteral("رَبّ");
    return c;
}

// Expected labels are given as positions in the part-of-speech table, so the tests follow a label
// key when it is renamed but fail if the table is reordered.
QStringList labels(std::initializer_list<int> indices)
{
    QStringList out;
    for (int i : indices)
        out.append(PartOfSpeech::at(i).labelKey());
    return out;
}
} // namespace

TEST(Corpus, JsonKeepsAbsentApartFromEmpty)
{
    const Corpus word = myLord();
    const QVariantMap json = word.toJson();
    // Only eleven fields are set in myLord, so columns left unset still get an entry, with an
    // invalid value in it.
    EXPECT_EQ(json.size(), 19);
    EXPECT_TRUE(json.value(QStringLiteral("ar2")).isValid()) << "the elided segment is there, only empty";
    EXPECT_FALSE(json.value(QStringLiteral("ar3")).isValid());
    EXPECT_FALSE(json.value(QStringLiteral("verb_type")).isValid());
    EXPECT_EQ(json.value(QStringLiteral("root_ar")).toString(), QStringLiteral("ربب"));
    EXPECT_EQ(json.value(QStringLiteral("rowid")).toInt(), 2230);

    const Corpus back = Corpus::fromJson(json);
    EXPECT_EQ(back, word);
    // QString treats null and empty as equal, so comparing the records would not notice if one had
    // become the other. The null checks test that difference separately.
    EXPECT_FALSE(back.ar2.isNull());
    EXPECT_TRUE(back.ar3.isNull());

    // A partial row (an analysis reads a few columns) leaves the rest absent.
    const Corpus partial
        = Corpus::fromJson({{QStringLiteral("surah"), 1}, {QStringLiteral("lemma"), QStringLiteral("رَبّ")}});
    // Numbers have no absent state: a missing column reads as 0, while missing text stays null.
    EXPECT_EQ(partial.surah, 1);
    EXPECT_EQ(partial.ayah, 0);
    EXPECT_EQ(partial.rowid, 0);
    EXPECT_TRUE(partial.rootAr.isNull());
    EXPECT_TRUE(partial.ar1.isNull());
    EXPECT_EQ(partial.lemma, QStringLiteral("رَبّ"));
}

TEST(ViewCorpus, ElidedSegmentShowsEmptyBesideItsLabel)
{
    const ViewCorpus view = ViewCorpus::generate(myLord());
    EXPECT_EQ(view.texts, (QStringList {QStringLiteral("رَبِّ"), QStringLiteral("")}));
    EXPECT_EQ(view.labelKeys, labels({26, 32}));
    EXPECT_EQ(view.tags, (QStringList {QStringLiteral("N"), QStringLiteral("PRON")}));
    ASSERT_EQ(view.colors.size(), 2);
    EXPECT_EQ(view.colors[1], QColor::fromRgba(0xFF85705C));
    EXPECT_TRUE(view.hasRoot());
    // The word has both a root and a lemma, and the root wins.
    EXPECT_EQ(view.rootOrLemma(), QStringLiteral("ربب"));
}

TEST(ViewCorpus, FiveSegmentsAndNoMore)
{
    // 2:96 word 1: وَ+لَ+تَجِدَ+نَّ+هُمْ.
    Corpus word;
    const QStringList texts {QStringLiteral("وَ"), QStringLiteral("لَ"), QStringLiteral("تَجِدَ"), QStringLiteral("نَّ"),
                             QStringLiteral("هُمْ")};
    const QStringList tags {QStringLiteral("REM"), QStringLiteral("EMPH"), QStringLiteral("V"), QStringLiteral("EMPH"),
                            QStringLiteral("PRON")};
    for (int i = 0; i < 5; ++i) {
        // Segments are numbered from 1 and the lists from 0, hence the shift.
        word.setAr(i + 1, texts[i]);
        word.setPos(i + 1, tags[i]);
    }
    word.count = 5;
    EXPECT_EQ(ViewCorpus::generate(word).texts, texts);
    // EMPH stands second and fourth, so 13 appears twice; each segment gets the label of its own
    // tag.
    EXPECT_EQ(ViewCorpus::generate(word).labelKeys, labels({35, 13, 43, 13, 32}));

    word.count = 9; // a damaged row: there are only five segment columns
    const ViewCorpus capped = ViewCorpus::generate(word);
    EXPECT_EQ(capped.texts, texts);
    EXPECT_EQ(capped.colors.size(), 5);
}

TEST(ViewCorpus, MissingPartsShowEmptyWithoutBorrowing)
{
    // A segment within count whose text and tag are absent, and an unknown tag.
    Corpus word;
    // Three segments are announced, but only the first is complete: the second has neither text
    // nor tag, and the third has just a tag.
    word.count = 3;
    word.ar1 = QStringLiteral("مِنَ");
    word.pos1 = QStringLiteral("P");
    word.pos3 = QStringLiteral("NEWTAG");
    word.lemma = QStringLiteral("مِن");
    // An empty root counts as no root, so the view falls back to the lemma.
    word.rootAr = QStringLiteral("");
    const ViewCorpus view = ViewCorpus::generate(word);
    EXPECT_EQ(view.texts, (QStringList {QStringLiteral("مِنَ"), QStringLiteral(""), QStringLiteral("")}));
    // The absent text comes out as an empty string and not a null one.
    EXPECT_FALSE(view.texts[1].isNull());
    // An absent tag and an unknown one both give an empty label key, and each keeps its place. The
    // third tag does not move up into the gap, and its raw text remains readable in tags.
    EXPECT_EQ(view.labelKeys, (QStringList {PartOfSpeech::at(28).labelKey(), QString(), QString()}));
    EXPECT_EQ(view.tags[2], QStringLiteral("NEWTAG"));
    EXPECT_EQ(view.colors[2], QColor::fromRgba(PartOfSpeech::kUnknownColor));
    EXPECT_FALSE(view.hasRoot());
    EXPECT_EQ(view.rootOrLemma(), QStringLiteral("مِن"));
}
