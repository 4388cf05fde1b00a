#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

// Arabic text shaped once, right to left, with colour ranges painted over it.
//
// Qt 6.4 shapes every format range and every rich-text colour span on its own, so a
// letter at the edge of a colour drops to its unjoined form and ligatures across the
// edge fall apart. Here the text is shaped and drawn whole in the base colour; each
// colour then redraws the same glyphs clipped to the place its characters occupy. The
// shapes are exactly those of the uncoloured text; a mark or a stacked ligature that
// leans over a neighbour takes the colour of the strip it falls in.
class ArabicWordLayout
{
public:
    // width > 0 wraps the text into lines of that width; otherwise one line.
    ArabicWordLayout(const QString &text, const QFont &font, const QList<QTextLayout::FormatRange> &colours = {},
                     qreal width = -1);
    ArabicWordLayout(ArabicWordLayout &&) noexcept;
    ArabicWordLayout &operator=(ArabicWordLayout &&) noexcept;
    ~ArabicWordLayout();

    // The line boxes, from the origin the text is drawn at.
    [[nodiscard]] QRectF boundingRect() const;
    [[nodiscard]] int lineCount() const;
    // The box over the characters start..start+length on the line that holds start, from
    // the origin the text is drawn at: where a tap lands on them. Empty for no characters.
    [[nodiscard]] QRectF rangeRect(int start, int length) const;

    // Draws with the painter's pen as the base colour; the painter is left as it was.
    void draw(QPainter *painter, const QPointF &position) const;

private:
    std::unique_ptr<QTextLayout> m_layout;
    QList<QTextLayout::FormatRange> m_colours;
};
