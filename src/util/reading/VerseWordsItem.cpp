/*
 * Shapes a verse's words and glosses into cells, breaks the cells into lines from the right edge,
 * and paints them. Setters record in m_dirty what a new value affects and ask for a polish;
 * ensureLayout then reruns the stale stages in the order words, glosses, lines, since line
 * breaking needs the sizes that the other two leave in the cells. Painting and hit testing work on
 * the cells as placed. Values that matter only while painting skip the layout and just cause a
 * repaint.
 */
#include "util/reading/VerseWordsItem.h"

#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/search/SearchHighlighter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

// There is one entry per word, in the order of m_words, so index i is word i + 1 for callers. The
// type is defined here so that the header needs just a forward declaration.
struct VerseWordsItem::Cell {
    WordShapeCache::Shape word;
    QRectF wordBox; // the shaped line box, from the layout's origin
    std::unique_ptr<QTextLayout> gloss;
    QSizeF glossSize;
    QList<QPair<qreal, qreal>> wordMarks; // x ranges of search matches, from the origin
    QRectF rect; // the placed cell, in item coordinates
    QString text;
    // Where the first letter (with its marks) stands in the shaped word, found the first
    // time a hint draws it.
    mutable std::optional<QRectF> firstLetter;
};

VerseWordsItem::VerseWordsItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setFlag(ItemHasContents, true);
    // An opaque fill (the card's background) lets the scene graph skip what lies below.
    connect(this, &QQuickPaintedItem::fillColorChanged, this,
            [this] { setOpaquePainting(fillColor().alpha() == 255); });
}

// Defaulted here and not in the header, because destroying m_cells needs the complete Cell and
// QTextLayout types.
VerseWordsItem::~VerseWordsItem() = default;

void VerseWordsItem::setShapes(WordShapeCache *shapes)
{
    if (m_shapes == shapes)
        return;
    m_shapes = shapes;
    Q_EMIT shapesChanged();
}

// Each generated setter ignores an unchanged value; otherwise it stores it, marks the stages in
// dirty as stale and emits the signal last, so handlers read the new value. A dirty of 0 means
// that the value is used while painting and needs a repaint alone.
#define VERSE_WORDS_SETTER(Type, name, member, signal, dirty)                                                          \
    void VerseWordsItem::name(Type value)                                                                              \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        invalidate(dirty);                                                                                             \
        Q_EMIT signal();                                                                                               \
    }

// New words also make the glosses stale, as each word has its own gloss slot. searchColor is
// listed under Glosses because the gloss formats store the colour, while the marks behind words
// read it at paint time.
VERSE_WORDS_SETTER(const QStringList &, setWords, m_words, wordsChanged, Shape | Glosses)
VERSE_WORDS_SETTER(const QStringList &, setGlosses, m_glosses, glossesChanged, Glosses)
VERSE_WORDS_SETTER(bool, setShowGloss, m_showGloss, showGlossChanged, Glosses)
VERSE_WORDS_SETTER(bool, setTajweed, m_tajweed, tajweedChanged, Shape)
VERSE_WORDS_SETTER(int, setTajweedPalette, m_tajweedPalette, tajweedPaletteChanged, Shape)
VERSE_WORDS_SETTER(bool, setTajweedDark, m_tajweedDark, tajweedDarkChanged, Shape)
VERSE_WORDS_SETTER(const QString &, setFontFamily, m_fontFamily, fontFamilyChanged, Shape)
VERSE_WORDS_SETTER(qreal, setFontSize, m_fontSize, fontSizeChanged, Shape)
VERSE_WORDS_SETTER(qreal, setGlossFontSize, m_glossFontSize, glossFontSizeChanged, Glosses)
VERSE_WORDS_SETTER(const QString &, setSearchText, m_searchText, searchTextChanged, Shape | Glosses)
VERSE_WORDS_SETTER(const QColor &, setTextColor, m_textColor, textColorChanged, 0)
VERSE_WORDS_SETTER(const QColor &, setHighlightColor, m_highlightColor, highlightColorChanged, 0)
VERSE_WORDS_SETTER(const QColor &, setBorderColor, m_borderColor, borderColorChanged, 0)
VERSE_WORDS_SETTER(const QColor &, setSearchColor, m_searchColor, searchColorChanged, Glosses)
VERSE_WORDS_SETTER(int, setHighlightedWord, m_highlightedWord, highlightedWordChanged, 0)
VERSE_WORDS_SETTER(const QList<int> &, setMarkedWords, m_markedWords, markedWordsChanged, 0)
VERSE_WORDS_SETTER(int, setRevealedWords, m_revealedWords, revealedWordsChanged, 0)
VERSE_WORDS_SETTER(int, setHint, m_hint, hintChanged, 0)
VERSE_WORDS_SETTER(const QColor &, setHiddenColor, m_hiddenColor, hiddenColorChanged, 0)

#undef VERSE_WORDS_SETTER

void VerseWordsItem::invalidate(unsigned what)
{
    if (what == 0) {
        update();
        return;
    }
    m_dirty |= what | Lines;
    // While QML is still setting the first values nothing is shaped; componentComplete
    // does it once for all of them.
    if (isComponentComplete())
        polish();
}

void VerseWordsItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    ensureLayout();
}

void VerseWordsItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a width change breaks the lines again. The height is a result of the layout, since
    // breakLines sets the implicit height, so reacting to it would lay out again for nothing.
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete()) {
        m_dirty |= Lines;
        ensureLayout();
    }
}

void VerseWordsItem::updatePolish()
{
    ensureLayout();
}

void VerseWordsItem::ensureLayout()
{
    if (m_dirty & Shape)
        shapeWords();
    if (m_dirty & Glosses)
        shapeGlosses();
    // Comparing the widths also catches a width that was set before the component was complete,
    // when geometryChange leaves the lines alone.
    if ((m_dirty & Lines) || m_laidOutWidth != width())
        breakLines();
    m_dirty = 0;
}

void VerseWordsItem::shapeWords()
{
    QFont font(m_fontFamily);
    font.setPixelSize(std::max(1, qRound(m_fontSize)));
    m_cells.resize(m_words.size());
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        Cell &cell = m_cells[std::size_t(i)];
        cell.word = m_shapes
            ? m_shapes->shape(m_words.at(i), font, m_tajweed, m_tajweedPalette, m_tajweedDark)
            : WordShapeCache::shapeUncached(m_words.at(i), font, m_tajweed, m_tajweedPalette, m_tajweedDark);
        cell.wordBox = cell.word->boundingRect();
        cell.text = m_words.at(i);
        cell.firstLetter.reset();
        cell.wordMarks.clear();
        if (m_searchText.isEmpty())
            continue;
        // Marked by painting behind the letters: a format range would shape the match
        // apart from the rest of the word and break its joins.
        QTextLayout probe(m_words.at(i), font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::NoWrap);
        probe.setTextOption(option);
        probe.beginLayout();
        QTextLine line = probe.createLine();
        line.setNumColumns(int(m_words.at(i).size()) + 1);
        probe.endLayout();
        // The shift moves the probe's x values into the coordinates of the shaped word. With a
        // wordBox starting at 2 and the probe's text at 0 it is 2, so a match from 5 to 12 is
        // stored as 7 to 14.
        const qreal shift = cell.wordBox.left() - line.naturalTextRect().left();
        for (const auto &range : SearchHighlighter::matches(m_words.at(i), m_searchText)) {
            const qreal a = line.cursorToX(int(range.start));
            const qreal b = line.cursorToX(int(range.start + range.length));
            // In right-to-left text a match starts to the right of where it ends, so the two x
            // values are put in order before they are stored.
            cell.wordMarks.append({std::min(a, b) + shift, std::max(a, b) + shift});
        }
    }
}

void VerseWordsItem::shapeGlosses()
{
    QFont font;
    font.setPixelSize(std::max(1, qRound(m_glossFontSize)));
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    m_cells.resize(m_words.size());
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        Cell &cell = m_cells[std::size_t(i)];
        cell.gloss.reset();
        cell.glossSize = {};
        if (!m_showGloss)
            continue;
        // A gloss list shorter than the words leaves the last words with empty glosses. An empty
        // gloss has no width but keeps the height of one text line, so its cell still reserves the
        // gloss row.
        const QString text = i < m_glosses.size() ? m_glosses.at(i) : QString();
        cell.glossSize = QSizeF(0, metrics.height());
        if (text.isEmpty())
            continue;
        cell.gloss = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        cell.gloss->setTextOption(option);
        cell.gloss->setCacheEnabled(true);
        QList<QTextLayout::FormatRange> formats;
        for (const auto &range : SearchHighlighter::matches(text, m_searchText)) {
            QTextLayout::FormatRange format;
            format.start = int(range.start);
            format.length = int(range.length);
            format.format.setFontWeight(QFont::Bold);
            format.format.setBackground(m_searchColor);
            formats.append(format);
        }
        // The formats are set before the line is made, so the width measured below includes the
        // bold matches.
        cell.gloss->setFormats(formats);
        cell.gloss->beginLayout();
        QTextLine line = cell.gloss->createLine();
        line.setNumColumns(int(text.size()) + 1);
        line.setPosition(QPointF(0, 0));
        cell.gloss->endLayout();
        cell.glossSize = QSizeF(line.naturalTextWidth(), std::max(line.height(), metrics.height()));
    }
}

void VerseWordsItem::breakLines()
{
    const qreal available = width();
    m_laidOutWidth = available;
    const qreal glossBlock = m_showGloss ? kGlossGap : 0;

    // Cell sizes, then greedy lines from the right edge.
    struct Line {
        std::size_t first;
        std::size_t last; // exclusive
        qreal height;
    };
    QList<Line> lines;
    qreal lineWidth = 0;
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        Cell &cell = m_cells[i];
        // The gloss is capped at what fits in one line, but the word is not. With 100 available
        // and 3 of padding the cap is 94; a word of 40 over a gloss of 60 gives a cell 66 wide.
        const qreal glossWidth
            = m_showGloss ? std::min(cell.glossSize.width(), std::max<qreal>(available - 2 * kCellPadding, 0)) : 0;
        const qreal w = std::max(cell.wordBox.width(), glossWidth) + 2 * kCellPadding;
        const qreal h
            = cell.wordBox.height() + (m_showGloss ? glossBlock + cell.glossSize.height() : 0) + 2 * kCellPadding;
        cell.rect = QRectF(0, 0, w, h);
        // A cell wider than the item gets a line of its own, since a break needs something already
        // on the line. At 200 available, cells of 66 fill 66, then 142; a third would need 218 and
        // starts a new line.
        if (lines.isEmpty() || (lineWidth > 0 && lineWidth + kWordSpacing + w > available)) {
            lines.append({i, i, 0});
            lineWidth = 0;
        }
        Line &line = lines.last();
        lineWidth += (line.last > line.first ? kWordSpacing : 0) + w;
        line.last = i + 1;
        line.height = std::max(line.height, h);
    }

    qreal y = 0;
    for (const Line &line : std::as_const(lines)) {
        // Cells go from the right edge leftwards: at 200 wide, two cells of 66 land at x 134 and
        // 58. A cell shorter than its line is centred in height.
        qreal right = available;
        for (std::size_t i = line.first; i < line.last; ++i) {
            Cell &cell = m_cells[i];
            const qreal w = cell.rect.width();
            cell.rect.moveTo(right - w, y + (line.height - cell.rect.height()) / 2);
            right -= w + kWordSpacing;
        }
        y += line.height + kLineSpacing;
    }
    // The spacing after the last line is taken off again: two lines of 50 leave y at 112 and give
    // a height of 106.
    const qreal height = lines.isEmpty() ? 0 : y - kLineSpacing;

    if (m_lineCount != lines.size()) {
        m_lineCount = int(lines.size());
    }
    setImplicitHeight(height);
    update();
    // Emitted even when the line count is unchanged, because the cells may have moved.
    Q_EMIT layoutChanged();
}

int VerseWordsItem::wordAt(qreal x, qreal y) const
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i].rect.contains(x, y))
            return int(i) + 1;
    }
    return 0;
}

QRectF VerseWordsItem::cellRect(int id) const
{
    // Position 0 has to be refused here: taking 1 from it below would wrap around to a huge index.
    if (id < 1 || std::size_t(id) > m_cells.size())
        return {};
    return m_cells[std::size_t(id) - 1].rect;
}

void VerseWordsItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell &cell = m_cells[i];
        const QRectF &rect = cell.rect;
        // A negative count reveals everything, and 0 hides every word. With 3, indexes 0 to 2 are
        // drawn in full, and from the fourth word on the cells are hidden, without gloss, border
        // or search marks.
        if (m_revealedWords >= 0 && int(i) >= m_revealedWords) {
            const QPointF wordOrigin(rect.left() + (rect.width() - cell.wordBox.width()) / 2 - cell.wordBox.left(),
                                     rect.top() + kCellPadding - cell.wordBox.top());
            paintHidden(painter, cell, wordOrigin, int(i) + 1 == m_highlightedWord && m_highlightColor.alpha() > 0);
            continue;
        }
        // The highlight wins over the marked fill. A fully transparent highlight colour counts as
        // no highlight, so a marked word can still show its mark.
        if (int(i) + 1 == m_highlightedWord && m_highlightColor.alpha() > 0)
            painter->fillRect(rect, m_highlightColor);
        else if (m_markedWords.contains(int(i) + 1))
            painter->fillRect(rect, m_searchColor);
        if (m_showGloss)
            painter->fillRect(QRectF(rect.left(), rect.bottom() - 1, rect.width(), 1), m_borderColor);

        // The box need not start at the layout's origin, so its left and top are subtracted. A
        // cell at x 134, 66 wide, with a box 40 wide starting at 2, gets an origin of 145, which
        // puts the box from 147 to 187, centred in the cell.
        const QPointF wordOrigin(rect.left() + (rect.width() - cell.wordBox.width()) / 2 - cell.wordBox.left(),
                                 rect.top() + kCellPadding - cell.wordBox.top());
        for (const auto &mark : cell.wordMarks) {
            painter->fillRect(QRectF(wordOrigin.x() + mark.first, rect.top() + kCellPadding, mark.second - mark.first,
                                     cell.wordBox.height()),
                              m_searchColor);
        }
        painter->setPen(m_textColor);
        cell.word->draw(painter, wordOrigin);

        if (cell.gloss) {
            // This follows the height sum in breakLines: padding, word, gap, gloss, padding. A
            // change to one has to be made in the other.
            const qreal glossTop = rect.top() + kCellPadding + cell.wordBox.height() + kGlossGap;
            const qreal inner = rect.width() - 2 * kCellPadding;
            if (cell.glossSize.width() <= inner) {
                cell.gloss->draw(painter, QPointF(rect.left() + (rect.width() - cell.glossSize.width()) / 2, glossTop));
            } else {
                // Longer than the line: one line at most, cut at the cell's edges.
                painter->save();
                painter->setClipRect(QRectF(rect.left() + kCellPadding, glossTop, inner, cell.glossSize.height()));
                cell.gloss->draw(painter, QPointF(rect.left() + kCellPadding, glossTop));
                painter->restore();
            }
        }
    }
}

void VerseWordsItem::paintHidden(QPainter *painter, const Cell &cell, const QPointF &wordOrigin, bool lit) const
{
    // The recited word keeps its light, so a reciter can be followed through hidden text.
    // A plain fill: rounded and antialiased, every hidden cell costs several times more
    // to paint while the list scrolls.
    painter->fillRect(cell.rect.adjusted(1, 1, -1, -1), lit ? m_highlightColor : m_hiddenColor);
    if (m_hint != kHintFirstLetter || cell.text.isEmpty())
        return;
    if (!cell.firstLetter) {
        // The letter as it is joined in the word (its initial form), with its marks: the
        // shaped word drawn through the strip its first grapheme occupies.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, cell.text);
        // toNextBoundary gives -1 when it finds no boundary, and then the whole word stands in for
        // the first letter.
        const qsizetype end = graphemes.toNextBoundary();
        cell.firstLetter = cell.word->rangeRect(0, int(end > 0 ? end : cell.text.size()));
    }
    if (cell.firstLetter->isEmpty())
        return;
    painter->save();
    // Marks above and below the letter lie outside its box: the strip runs the cell's height.
    painter->setClipRect(QRectF(wordOrigin.x() + cell.firstLetter->left(), cell.rect.top(), cell.firstLetter->width(),
                                cell.rect.height()));
    painter->setPen(m_textColor);
    cell.word->draw(painter, wordOrigin);
    painter->restore();
}
