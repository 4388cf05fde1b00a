/*
 * Turns the item's properties into one coloured text layout and answers where its parts lie. A new
 * text, segment list or font rebuilds the layout through relayout(), while a new text colour only
 * asks for a repaint. Painting and hit testing read the same layout and shift it by the same
 * origin(), so a tap is measured against what is drawn. Before the first relayout() there is no
 * layout, and nothing is drawn or hit.
 */
#include "util/wordstudy/SegmentedWordItem.h"

#include "util/arabic/ArabicWordLayout.h"

#include <QPainter>
#include <QTextCharFormat>

#include <cmath>

namespace {

struct Segment {
    int start = 0;
    int length = 0;
    QColor color;
};

Segment segmentOf(const QVariant &value)
{
    // A missing length reads as 0 and a missing colour as an invalid one; relayout() skips either.
    const QVariantMap map = value.toMap();
    return {map.value(QStringLiteral("start")).toInt(), map.value(QStringLiteral("length")).toInt(),
            map.value(QStringLiteral("color")).value<QColor>()};
}

} // namespace

SegmentedWordItem::SegmentedWordItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

SegmentedWordItem::~SegmentedWordItem() = default;

void SegmentedWordItem::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    relayout();
    Q_EMIT textChanged();
}

void SegmentedWordItem::setSegments(const QVariantList &segments)
{
    if (m_segments == segments)
        return;
    m_segments = segments;
    relayout();
    Q_EMIT segmentsChanged();
}

void SegmentedWordItem::setFontFamily(const QString &family)
{
    if (m_fontFamily == family)
        return;
    m_fontFamily = family;
    relayout();
    Q_EMIT fontChanged();
}

void SegmentedWordItem::setFontSize(qreal size)
{
    if (qFuzzyCompare(m_fontSize, size))
        return;
    m_fontSize = size;
    relayout();
    Q_EMIT fontChanged();
}

void SegmentedWordItem::setTextColor(const QColor &colour)
{
    if (m_textColor == colour)
        return;
    m_textColor = colour;
    update();
    Q_EMIT textColorChanged();
}

void SegmentedWordItem::relayout()
{
    QFont font(m_fontFamily);
    // QFont needs a pixel size above 0: a size of 0.3 rounds to 0 and becomes 1.
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    QList<QTextLayout::FormatRange> colours;
    for (const QVariant &value : std::as_const(m_segments)) {
        const Segment segment = segmentOf(value);
        // A skipped entry stays in m_segments, so the indexes of segmentAt() still match the
        // caller's list.
        if (segment.length <= 0 || !segment.color.isValid())
            continue;
        QTextLayout::FormatRange range;
        range.start = segment.start;
        range.length = segment.length;
        range.format.setForeground(segment.color);
        colours.append(range);
    }
    m_layout = std::make_unique<ArabicWordLayout>(m_text, font, colours);
    const QRectF box = m_layout->boundingRect();
    setImplicitSize(std::ceil(box.width()), std::ceil(box.height()));
    update();
}

QPointF SegmentedWordItem::origin() const
{
    if (!m_layout)
        return {};
    const QRectF box = m_layout->boundingRect();
    // Taking off left and top corrects a box that does not start at 0: 60 wide from -5 in an item
    // 100 wide gives 20 + 5 = 25, which puts its left edge at 20.
    return {(width() - box.width()) / 2 - box.left(), (height() - box.height()) / 2 - box.top()};
}

QRectF SegmentedWordItem::segmentRect(int index) const
{
    if (!m_layout || index < 0 || index >= m_segments.size())
        return {};
    const Segment segment = segmentOf(m_segments.at(index));
    const QRectF rect = m_layout->rangeRect(segment.start, segment.length);
    return rect.isEmpty() ? QRectF() : rect.translated(origin());
}

int SegmentedWordItem::segmentAt(qreal x, qreal y) const
{
    // Both edges count as inside, so where two boxes touch or overlap the lower index wins.
    for (int i = 0; i < int(m_segments.size()); ++i) {
        const QRectF rect = segmentRect(i);
        // The strip's full height: marks stand above and below the line box.
        if (!rect.isEmpty() && x >= rect.left() && x <= rect.right() && y >= 0 && y <= height())
            return i;
    }
    return -1;
}

void SegmentedWordItem::paint(QPainter *painter)
{
    if (!m_layout)
        return;
    painter->setPen(m_textColor);
    m_layout->draw(painter, origin());
}
