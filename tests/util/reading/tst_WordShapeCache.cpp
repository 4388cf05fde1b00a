#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedPalette.h"
#include "util/reading/WordShapeCache.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QFont sized(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// How many pixels of the shape, drawn in black on white, are exactly the colour.
int pixelsOf(const WordShapeCache::Shape &shape, const QColor &colour)
{
    const QRectF box = shape->boundingRect();
    QImage image(box.size().toSize() + QSize(2, 2), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    shape->draw(&painter, QPointF(1, 1) - box.topLeft());
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    }
    return count;
}

} // namespace

// The cards share a shape only where it would look the same: same word, font size and
// colouring. Anything else is a word shaped anew.
TEST(WordShapeCacheTest, SharesAShapeOnlyForTheSameWordSizeAndColouring)
{
    WordShapeCache cache;
    const QString allah = QStringLiteral("ٱللَّهِ");
    const WordShapeCache::Shape first = cache.shape(allah, sized(28), false, TajweedPalette::kStandard, false);
    EXPECT_EQ(cache.shape(allah, sized(28), false, TajweedPalette::kStandard, false), first);
    EXPECT_EQ(cache.shapedCount(), 1);

    EXPECT_NE(cache.shape(allah, sized(32), false, TajweedPalette::kStandard, false), first);
    EXPECT_NE(cache.shape(allah, sized(28), true, TajweedPalette::kStandard, false), first);
    EXPECT_NE(cache.shape(QStringLiteral("رَبِّ"), sized(28), false, TajweedPalette::kStandard, false), first);
    EXPECT_EQ(cache.shapedCount(), 4);
}

TEST(WordShapeCacheTest, AFullCacheDropsItsOldestShapeButACardKeepsTheOneItHolds)
{
    WordShapeCache cache(1);
    const QString word = QStringLiteral("ٱلۡحَمۡدُ");
    const WordShapeCache::Shape held = cache.shape(word, sized(20), false, TajweedPalette::kStandard, false);
    EXPECT_NE(cache.shape(QStringLiteral("لِلَّهِ"), sized(20), false, TajweedPalette::kStandard, false), held);
    EXPECT_EQ(held.use_count(), 1) << "the cache let go of it";
    EXPECT_GT(held->boundingRect().width(), 0);
    EXPECT_NE(cache.shape(word, sized(20), false, TajweedPalette::kStandard, false), held);
    EXPECT_EQ(cache.shapedCount(), 3);
}

// A shape coloured in one palette or for one page darkness is never handed to a card that
// asks for another: each is drawn in its own colours. Plain shapes do not depend on them.
TEST(WordShapeCacheTest, KeepsTheShapesOfEachPaletteAndDarknessApart)
{
    WordShapeCache cache;
    // إِنَّ: its noon with shaddah is ghunnah, the first rule.
    const QString word = QStringLiteral("\u0625\u0650\u0646\u0651\u064E");
    const WordShapeCache::Shape plain = cache.shape(word, sized(48), false, TajweedPalette::kStandard, false);
    struct Variant {
        int palette;
        bool dark;
    };
    const Variant variants[] = {{TajweedPalette::kStandard, false},
                                {TajweedPalette::kStandard, true},
                                {TajweedPalette::kHighContrast, false},
                                {TajweedPalette::kHighContrast, true}};
    for (const Variant &v : variants) {
        SCOPED_TRACE(testing::Message() << "palette " << v.palette << (v.dark ? " dark" : " light"));
        EXPECT_EQ(cache.shape(word, sized(48), false, v.palette, v.dark), plain);
        const WordShapeCache::Shape coloured = cache.shape(word, sized(48), true, v.palette, v.dark);
        EXPECT_EQ(cache.shape(word, sized(48), true, v.palette, v.dark), coloured);
        for (const Variant &other : variants) {
            const int drawn = pixelsOf(coloured, TajweedPalette::colour(other.palette, other.dark, 0));
            if (other.palette == v.palette && other.dark == v.dark)
                EXPECT_GT(drawn, 0) << "its own ghunnah colour";
            else
                EXPECT_EQ(drawn, 0) << "the ghunnah colour of palette " << other.palette << (other.dark ? " dark" : "");
        }
    }
    EXPECT_EQ(cache.shapedCount(), 5);
}
