/*
 * Builds and keeps word shapes. A lookup turns word, font and colouring into one string key,
 * answers from the cache on a hit, and otherwise counts a miss, shapes the word and stores the
 * result. The uncached path does the shaping for both kinds of caller.
 */
#include "util/reading/WordShapeCache.h"

#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/arabic/TajweedPalette.h"

#include <QFont>

namespace {

// The colouring as one character: '0' plain, else one per palette and page darkness.
QChar colouring(bool tajweed, int palette, bool dark)
{
    if (!tajweed)
        return u'0';
    // Normalized palette 1 gives '3' for light pages and '4' for dark ones.
    return QChar(u'1' + TajweedPalette::normalized(palette) * 2 + (dark ? 1 : 0));
}

QString shapeKey(const QString &word, const QFont &font, bool tajweed, int palette, bool dark)
{
    return font.family() + u'\x1f' + QString::number(font.pixelSize()) + u'\x1f' + colouring(tajweed, palette, dark)
        + u'\x1f' + word;
}

} // namespace

WordShapeCache::WordShapeCache(qsizetype capacity, QObject *parent)
    : QObject(parent)
    , m_shapes(capacity)
{ }

WordShapeCache::~WordShapeCache() = default;

WordShapeCache::Shape WordShapeCache::shape(const QString &word, const QFont &font, bool tajweed, int palette,
                                            bool dark)
{
    const QString key = shapeKey(word, font, tajweed, palette, dark);
    // The caller gets its own shared pointer, so a later eviction cannot take the shape from it.
    if (Shape *kept = m_shapes.object(key))
        return *kept;
    ++m_shaped;
    Shape made = shapeUncached(word, font, tajweed, palette, dark);
    // The cache owns the new holder and may delete it at once, hence the separate copy to return.
    m_shapes.insert(key, new Shape(made));
    return made;
}

WordShapeCache::Shape WordShapeCache::shapeUncached(const QString &word, const QFont &font, bool tajweed, int palette,
                                                    bool dark)
{
    return std::make_shared<const ArabicWordLayout>(
        word, font,
        tajweed ? TajweedColorizer::layoutFormats(word, TajweedPalette::rules(palette, dark))
                : QList<QTextLayout::FormatRange> {});
}
