#include "util/reading/WordShapeCache.h"

#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"

#include <QFont>

namespace {

QString shapeKey(const QString &word, const QFont &font, bool tajweed)
{
    return font.family() + u'\x1f' + QString::number(font.pixelSize()) + u'\x1f' + (tajweed ? u'1' : u'0') + u'\x1f'
        + word;
}

} // namespace

WordShapeCache::WordShapeCache(qsizetype capacity, QObject *parent)
    : QObject(parent)
    , m_shapes(capacity)
{ }

WordShapeCache::~WordShapeCache() = default;

WordShapeCache::Shape WordShapeCache::shape(const QString &word, const QFont &font, bool tajweed)
{
    const QString key = shapeKey(word, font, tajweed);
    if (Shape *kept = m_shapes.object(key))
        return *kept;
    ++m_shaped;
    Shape made = shapeUncached(word, font, tajweed);
    m_shapes.insert(key, new Shape(made));
    return made;
}

WordShapeCache::Shape WordShapeCache::shapeUncached(const QString &word, const QFont &font, bool tajweed)
{
    return std::make_shared<const ArabicWordLayout>(
        word, font, tajweed ? TajweedColorizer::layoutFormats(word) : QList<QTextLayout::FormatRange> {});
}
