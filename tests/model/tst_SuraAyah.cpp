/*
 * Checks verse addresses against the running verse ids from 1 to 6236, in both directions, and the
 * steps, order, validity and identity built on them. Tables cover the edges of suras and of the
 * text, and one loop walks the whole text so that fromId, toId, binarySearch, nextAyah and
 * previousAyah must all agree with each other. The last tests cover the value as a hash key and as
 * a type read through Qt's meta-object system.
 */
#include "model/SuraAyah.h"
#include "model/SuraList.h"

#include <QHash>
#include <QMetaProperty>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct IdCase {
    int id;
    SuraAyah verse;
    // True by default, so that only ids outside the text need to spell it out.
    bool valid = true;
};

class FromId : public ::testing::TestWithParam<IdCase>
{
};

TEST_P(FromId, GivesTheAddressOfTheId)
{
    const SuraAyah verse = SuraAyah::fromId(GetParam().id);
    EXPECT_EQ(verse, GetParam().verse);
    // An address worked out from an id carries no page; 0 means none is cached.
    EXPECT_EQ(verse.page, 0);
    // Outside the text the answer 1:1 is a fallback, which isValidId tells apart.
    EXPECT_EQ(SuraAyah::isValidId(GetParam().id), GetParam().valid);
}

// The ids sit on both sides of sura boundaries. Sura 1 has 7 verses, so id 7 is 1:7 and id 8 is
// 2:1; sura 2 has 286, so 7 + 286 = 293 is 2:286 and 294 is 3:1.
INSTANTIATE_TEST_SUITE_P(Ids, FromId,
                         ::testing::Values(IdCase {1, {1, 1}}, IdCase {6, {1, 6}}, IdCase {7, {1, 7}},
                                           IdCase {8, {2, 1}}, IdCase {293, {2, 286}}, IdCase {294, {3, 1}},
                                           IdCase {6230, {113, 5}}, IdCase {6231, {114, 1}}, IdCase {6236, {114, 6}},
                                           // Outside the text.
                                           IdCase {0, {1, 1}, false}, IdCase {6237, {1, 1}, false},
                                           IdCase {-8, {1, 1}, false}),
                         [](const auto &info) {
                             // GoogleTest allows no minus sign in a test name, so -8 is named
                             // "minus8".
                             return info.param.id < 0 ? "minus" + std::to_string(-info.param.id)
                                                      : std::to_string(info.param.id);
                         });

// Every id maps to a valid verse that maps back to it, and consecutive ids are
// consecutive verses.
TEST(SuraAyahTest, IdsAndAddressesAreInverseOverTheWholeText)
{
    // Advanced by nextAyah alone, so the ids are checked against a count that does not come from
    // fromId.
    SuraAyah expected(1, 1);
    for (int id = 1; id <= SuraList::kVerseCount; ++id) {
        const SuraAyah verse = SuraAyah::fromId(id);
        // Assertions rather than expectations: one slip would put every later id out of step and
        // flood the output.
        ASSERT_EQ(verse, expected) << id;
        ASSERT_TRUE(verse.isValidSuraAyah()) << id;
        ASSERT_EQ(verse.toId(), id);
        ASSERT_EQ(SuraAyah::binarySearch(id, 1, SuraList::kSuraCount), verse.sura) << id;
        expected = verse.nextAyah();
        ASSERT_EQ(expected.previousAyah(), verse) << id;
    }
    // The step after the last verse has wrapped to the start.
    EXPECT_EQ(expected, SuraAyah(1, 1));
}

TEST(SuraAyahTest, BinarySearchOutsideItsRangeGivesSuraOne)
{
    // The search returns a sura just past the range when the id lies beyond it: suras 1 to 3 hold
    // 7 + 286 + 200 = 493 verses, so id 500 gives 4. An id before the range and an empty range
    // both give 1.
    const struct {
        int id, low, high, sura;
    } cases[] = {
        {100, 5, 4, 1}, // empty range
        {6236, 1, 114, 114}, {7, 1, 114, 1}, // the last verse of a sura
        {3, 2, 114, 1}, // ids of sura 1 fall below any range starting at sura 2
        {500, 1, 3, 4}, // the sura just past the range holds it
    };
    for (const auto &c : cases)
        EXPECT_EQ(SuraAyah::binarySearch(c.id, c.low, c.high), c.sura) << c.id << " in " << c.low << ".." << c.high;
}

TEST(SuraAyahTest, ToIdCountsLowSuraAsNoVersesBeforeAndLowAyahAsOne)
{
    // An ayah below 1 counts as 1, so 2:-4 is 7 + 1 = 8. A sura below 1 has no verses before it,
    // so -3:5 is 5.
    const std::pair<SuraAyah, int> cases[] = {
        {{1, 1}, 1}, {{2, 0}, 8}, {{2, -4}, 8}, {{0, 0}, 1}, {{-3, 5}, 5}, {{1, 0}, 1}, {{114, 6}, 6236},
    };
    for (const auto &[verse, id] : cases)
        EXPECT_EQ(verse.toId(), id) << verse.toString().toStdString();
}

TEST(SuraAyahTest, NextAndPreviousWrapAtTheEndsOfSurasAndText)
{
    const struct {
        SuraAyah from, next, previous;
    } cases[] = {
        {{1, 1}, {1, 2}, {114, 6}},
        {{1, 7}, {2, 1}, {1, 6}},
        {{2, 1}, {2, 2}, {1, 7}},
        {{2, 286}, {3, 1}, {2, 285}},
        {{114, 6}, {1, 1}, {114, 5}},
        {{3, 1}, {3, 2}, {2, 286}},
        // Addresses before the text step back to its end.
        {{1, 0}, {1, 1}, {114, 6}},
        {{0, 1}, {1, 1}, {114, 6}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.from.nextAyah(), c.next) << c.from.toString().toStdString();
        EXPECT_EQ(c.from.previousAyah(), c.previous) << c.from.toString().toStdString();
    }
}

TEST(SuraAyahTest, OrderIsStrict)
{
    // Equal addresses are neither before nor after each other, and the sura decides first: 3:1
    // comes after 2:200.
    const struct {
        SuraAyah a, b;
        bool before, after;
    } cases[] = {
        {{2, 5}, {2, 5}, false, false}, {{1, 7}, {2, 1}, true, false},   {{2, 1}, {1, 7}, false, true},
        {{2, 4}, {2, 5}, true, false},  {{3, 1}, {2, 200}, false, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.a.isBefore(c.b), c.before)
            << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
        EXPECT_EQ(c.a.isAfter(c.b), c.after) << c.a.toString().toStdString() << " vs " << c.b.toString().toStdString();
    }
}

TEST(SuraAyahTest, ValidOnlyInsideTheText)
{
    // The ayah is measured against its own sura: 1:8 fails although sura 2 has an eighth verse.
    const std::pair<SuraAyah, bool> cases[] = {
        {{1, 7}, true},  {{2, 286}, true},  {{114, 6}, true}, {{1, 8}, false},
        {{0, 1}, false}, {{115, 1}, false}, {{2, 0}, false},  {{114, 7}, false},
    };
    for (const auto &[verse, valid] : cases)
        EXPECT_EQ(verse.isValidSuraAyah(), valid) << verse.toString().toStdString();
}

TEST(SuraAyahTest, IdentityIgnoresTheCachedPage)
{
    SuraAyah withPage(2, 255);
    withPage.page = 42;
    const SuraAyah plain(2, 255);

    EXPECT_EQ(withPage, plain);
    EXPECT_NE(SuraAyah(2, 255), SuraAyah(255, 2));
    // The page must stay out of the hash as well as the comparison, or the set below would keep
    // 2:255 twice.
    EXPECT_EQ(qHash(withPage, 7), qHash(plain, 7));
    const QSet<SuraAyah> set {withPage, plain, SuraAyah(1, 1)};
    EXPECT_EQ(set.size(), 2);
    EXPECT_EQ(plain.toString(), QStringLiteral("2:255"));
}

// Views read the address through the meta-object, as QML does.
TEST(SuraAyahTest, ExposesSuraAndAyahAsProperties)
{
    const SuraAyah verse(36, 58);
    const QMetaObject &meta = SuraAyah::staticMetaObject;
    // A property that is not declared gives index -1 and then an invalid value, which reads as 0
    // and fails the checks below.
    const QMetaProperty sura = meta.property(meta.indexOfProperty("sura"));
    const QMetaProperty ayah = meta.property(meta.indexOfProperty("ayah"));
    EXPECT_EQ(sura.readOnGadget(&verse).toInt(), 36);
    EXPECT_EQ(ayah.readOnGadget(&verse).toInt(), 58);

    const QVariant boxed = QVariant::fromValue(verse);
    EXPECT_EQ(boxed.value<SuraAyah>(), verse);
}

} // namespace
