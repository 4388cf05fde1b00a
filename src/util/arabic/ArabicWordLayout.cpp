/*
 * Lays out a text once, right to left, and answers geometry questions and paints from that one
 * layout. The constructor does all the line breaking; the other methods only read the result, so
 * text, font and width are fixed for the object's life. Drawing paints the whole text in the base
 * colour, then turns the colour ranges into clip regions and paints the same layout again through
 * each.
 */
#include "util/arabic/ArabicWordLayout.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <limits>

ArabicWordLayout::ArabicWordLayout(const QString &text, const QFont &font,
                                   const QList<QTextLayout::FormatRange> &colours, qreal width)
    : m_layout(std::make_unique<QTextLayout>(text, font))
    , m_colours(colours)
{
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    // Without AlignAbsolute, Qt mirrors AlignRight to the left edge in right-to-left text.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_layout->setTextOption(option);
    // Keeps the shaping data after endLayout(), which Qt otherwise discards; the cursor queries
    // and repeated draws below rely on it.
    m_layout->setCacheEnabled(true);

    m_layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        // The unwrapped line is sized in columns, one more than the text has code units, so it
        // takes the whole text and the count is at least 1 even for empty text.
        if (width > 0)
            line.setLineWidth(width);
        else
            line.setNumColumns(int(text.size()) + 1);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
}

// A moved-from object holds a null m_layout; it may only be destroyed or assigned to, since every
// other method dereferences the pointer.
ArabicWordLayout::ArabicWordLayout(ArabicWordLayout &&) noexcept = default;
ArabicWordLayout &ArabicWordLayout::operator=(ArabicWordLayout &&) noexcept = default;
ArabicWordLayout::~ArabicWordLayout() = default;

QRectF ArabicWordLayout::boundingRect() const
{
    QRectF rect;
    for (int i = 0; i < m_layout->lineCount(); ++i)
        rect |= m_layout->lineAt(i).naturalTextRect();
    return rect;
}

int ArabicWordLayout::lineCount() const
{
    return m_layout->lineCount();
}

QRectF ArabicWordLayout::rangeRect(int start, int length) const
{
    if (length <= 0 || start < 0 || start >= m_layout->text().size())
        return {};
    const QTextLine line = m_layout->lineForTextPosition(start);
    if (!line.isValid())
        return {};
    // Characters that continue on a later line are cut off here, so the box never spans two lines.
    const int to = std::min(start + length, line.textStart() + line.textLength());
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    // The end is included because n characters have n + 1 edges: start 2 and length 3 visit
    // positions 2 to 5. In right-to-left text x usually falls as the position grows, hence the
    // minimum and maximum.
    for (int pos = start; pos <= to; ++pos) {
        const qreal x = line.cursorToX(pos);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, line.y(), right - left, line.height()};
}

void ArabicWordLayout::draw(QPainter *painter, const QPointF &position) const
{
    m_layout->draw(painter, position);
    if (m_colours.isEmpty())
        return;

    // One clip region per colour: a word is redrawn at most once for each rule colour.
    QHash<QRgb, QPainterPath> regions;
    // QHash has no stable iteration order; this list repaints the colours in order of first
    // appearance.
    QList<QColor> order;
    const int lastLine = m_layout->lineCount() - 1;
    // Marks stand above the first and below the last line box; the clip must not cut them.
    constexpr qreal kOpen = 1e6;
    for (const QTextLayout::FormatRange &range : m_colours) {
        const QColor colour = range.format.foreground().color();
        for (int i = 0; i <= lastLine; ++i) {
            const QTextLine line = m_layout->lineAt(i);
            const int from = std::max(range.start, line.textStart());
            const int to = std::min(range.start + range.length, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            // The range is one strip inside a word; over every position in it, so that
            // a cut inside a cluster still covers the whole cluster.
            qreal left = std::numeric_limits<qreal>::max();
            qreal right = std::numeric_limits<qreal>::lowest();
            for (int pos = from; pos <= to; ++pos) {
                const qreal x = line.cursorToX(pos);
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (right <= left)
                continue;
            const qreal top = i == 0 ? line.y() - kOpen : line.y();
            const qreal bottom = i == lastLine ? line.y() + line.height() + kOpen : line.y() + line.height();
            // Must be tested before the next statement, because operator[] inserts the missing
            // key.
            if (!regions.contains(colour.rgba()))
                order.append(colour);
            regions[colour.rgba()].addRect(QRectF(position.x() + left, position.y() + top, right - left, bottom - top));
        }
    }

    for (const QColor &colour : std::as_const(order)) {
        painter->save();
        // Intersecting keeps any clip the caller has already set; the default operation would
        // replace it.
        painter->setClipPath(regions.value(colour.rgba()), Qt::IntersectClip);
        QPen pen = painter->pen();
        pen.setColor(colour);
        painter->setPen(pen);
        m_layout->draw(painter, position);
        painter->restore();
    }
}
