#include "provider/wordstudy/CorpusAnalysisModel.h"

#include "WordStudyFixture.h"
#include "support/PrintQString.h"

#include <QRegularExpression>

namespace {

Corpus occurrence(int surah, int ayah, int word, const char *gloss)
{
    Corpus row;
    row.surah = surah;
    row.ayah = ayah;
    row.word = word;
    row.translation = QString::fromUtf8(gloss);
    return row;
}

UniqueLemma group(const char *lemma, int count, const char *gloss = "God")
{
    QList<Corpus> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(occurrence(2, i, 1, gloss));
    return UniqueLemma(QString::fromUtf8(lemma), rows);
}

class CorpusAnalysisModelTest : public WordStudyFixture
{
protected:
    std::unique_ptr<CorpusAnalysisModel> model()
    {
        auto out = std::make_unique<CorpusAnalysisModel>();
        out->setDataProvider(data.get());
        out->setLocalization(l10n.get());
        out->setRoutes(routes.get());
        return out;
    }
    static QVariant at(const CorpusAnalysisModel &m, int row, int role) { return m.data(m.index(row), role); }
};

} // namespace

TEST_F(CorpusAnalysisModelTest, SummaryCountsPlacesAndForms)
{
    struct Case {
        QList<int> sizes;
        bool isRoot;
        const char *ending;
    };
    const Case cases[] = {
        {{1}, true, "was found 1 time in 1 derived form"},
        {{5, 4, 3}, true, "was found 12 times in 3 derived forms"},
        {{2}, false, "was found 2 times in 1 derived form"},
    };
    auto m = model();
    for (const Case &c : cases) {
        QList<UniqueLemma> groups;
        for (int size : c.sizes)
            groups.append(group("إِلَٰه", size));
        m->setGroups(QString::fromUtf8("اله"), c.isRoot, groups);
        EXPECT_TRUE(m->summary().endsWith(QString::fromUtf8(c.ending))) << m->summary().toStdString();
        EXPECT_TRUE(m->summary().contains(c.isRoot ? QStringLiteral("Root ") : QStringLiteral("Lemma ")));
        EXPECT_EQ(m->rowCount(), c.sizes.size());
    }
    m->clear();
    EXPECT_TRUE(m->summary().isEmpty());
    EXPECT_EQ(m->rowCount(), 0);
}

// Meanings come from English glosses only; other languages show the groups alone.
TEST_F(CorpusAnalysisModelTest, MeaningsOnlyForEnglishGlosses)
{
    auto m = model();
    m->setGroups(QStringLiteral("x"), true, {group("a", 2, "(of) the worlds"), group("b", 1, "(is) it")});
    EXPECT_EQ(m->meanings(), (QStringList {QStringLiteral("worlds"), QString()}));
    m->setGroups(QStringLiteral("x"), true, {group("a", 2, "جہانوں کا")});
    EXPECT_TRUE(m->meanings().isEmpty());
    EXPECT_EQ(m->rowCount(), 1);
}

// A group opens into its places, each of which reads its verse with the key marked.
TEST_F(CorpusAnalysisModelTest, GroupsOpenIntoPlacesThatOpenTheirVerse)
{
    auto m = model();
    m->setGroups(QString::fromUtf8("اله"), true, {group("a", 3), group("b", 2)});
    ASSERT_EQ(m->rowCount(), 2);
    m->toggle(1);
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_TRUE(at(*m, 1, CorpusAnalysisModel::ExpandedRole).toBool());
    EXPECT_FALSE(at(*m, 2, CorpusAnalysisModel::IsGroupRole).toBool());
    EXPECT_EQ(at(*m, 3, CorpusAnalysisModel::AddressRole).toString(), QStringLiteral("2:2:1"));
    EXPECT_EQ(at(*m, 0, CorpusAnalysisModel::CountTextRole).toString(), QStringLiteral("(3 times)"));
    // Opening a group row or a row past the end does nothing.
    m->open(0);
    m->open(9);
    m->toggle(9);
    EXPECT_TRUE(opened->isEmpty());
    m->open(3);
    EXPECT_EQ(lastOpened().first, QStringLiteral("verseList"));
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("suraIndex")).toInt(), 1);
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("ayahIndex")).toInt(), 1);
    EXPECT_EQ(lastOpened().second.value(QStringLiteral("searchText")).toString(), QString::fromUtf8("اله"));
    m->toggle(1);
    EXPECT_EQ(m->rowCount(), 2);
}

// The Arabic word of a place is read when its row is shown, for the rows around it,
// with the text's own spelling, also where the text splits a corpus word in two.
TEST_F(CorpusAnalysisModelTest, ReadsTheWordsOfShownPlacesLazily)
{
    auto m = model();
    m->load(QString::fromUtf8("اله"), true);
    ASSERT_TRUE(waitFor([&] { return !m->loading(); }));
    ASSERT_TRUE(m->error().isEmpty()) << m->error().toStdString();
    EXPECT_GT(m->total(), 2800);
    // The biggest form (ٱللَّه); open it and read a row deep in it.
    int allah = 0;
    int biggest = 0;
    for (int row = 0; row < m->rowCount(); ++row) {
        const int size = at(*m, row, CorpusAnalysisModel::CountTextRole)
                             .toString()
                             .remove(QRegularExpression(QStringLiteral("\\D")))
                             .toInt();
        if (size > biggest) {
            biggest = size;
            allah = row;
        }
    }
    ASSERT_GT(biggest, 2000);
    m->toggle(allah);
    const int deep = allah + 1 + 2000;
    EXPECT_TRUE(at(*m, deep, CorpusAnalysisModel::ArabicRole).toString().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !at(*m, deep, CorpusAnalysisModel::ArabicRole).toString().isEmpty(); }));
    // Marks compared in one order: the stores do not always write them alike.
    const auto nfd = [](const QString &text) { return text.normalized(QString::NormalizationForm_D); };
    EXPECT_TRUE(nfd(at(*m, deep, CorpusAnalysisModel::ArabicRole).toString()).contains(nfd(QString::fromUtf8("لَّ"))));
    // Only that row's chunk was read.
    EXPECT_TRUE(at(*m, allah + 1, CorpusAnalysisModel::ArabicRole).toString().isEmpty());

    auto words = data->getOccurrenceWords(
        {occurrence(2, 181, 3, ""), occurrence(2, 181, 4, ""), occurrence(15, 7, 2, ""), occurrence(999, 1, 1, "")});
    ASSERT_TRUE(waitFor([&] { return words.isFinished(); }));
    QStringList found;
    for (const QString &word : words.result())
        found.append(nfd(word));
    EXPECT_EQ(found,
              (QStringList {nfd(QString::fromUtf8("بَعۡدَ مَا")), nfd(QString::fromUtf8("سَمِعَهُۥ")),
                            nfd(QString::fromUtf8("لَّوۡمَا")), QString()}));
}
