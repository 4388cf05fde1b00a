#include "util/arabic/ArabicWordLayout.h"
#include "util/reading/WordShapeCache.h"

#include <QFont>

#include <gtest/gtest.h>

namespace {

QFont sized(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// The cards share a shape only where it would look the same: same word, font size and
// colouring. Anything else is a word shaped anew.
TEST(WordShapeCacheTest, SharesAShapeOnlyForTheSameWordSizeAndColouring)
{
    WordShapeCache cache;
    const QString allah = QStringLiteral("ٱللَّهِ");
    const WordShapeCache::Shape first = cache.shape(allah, sized(28), false);
    EXPECT_EQ(cache.shape(allah, sized(28), false), first);
    EXPECT_EQ(cache.shapedCount(), 1);

    EXPECT_NE(cache.shape(allah, sized(32), false), first);
    EXPECT_NE(cache.shape(allah, sized(28), true), first);
    EXPECT_NE(cache.shape(QStringLiteral("رَبِّ"), sized(28), false), first);
    EXPECT_EQ(cache.shapedCount(), 4);
}

TEST(WordShapeCacheTest, AFullCacheDropsItsOldestShapeButACardKeepsTheOneItHolds)
{
    WordShapeCache cache(1);
    const QString word = QStringLiteral("ٱلۡحَمۡدُ");
    const WordShapeCache::Shape held = cache.shape(word, sized(20), false);
    EXPECT_NE(cache.shape(QStringLiteral("لِلَّهِ"), sized(20), false), held);
    EXPECT_EQ(held.use_count(), 1) << "the cache let go of it";
    EXPECT_GT(held->boundingRect().width(), 0);
    EXPECT_NE(cache.shape(word, sized(20), false), held);
    EXPECT_EQ(cache.shapedCount(), 3);
}
