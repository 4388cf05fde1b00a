#pragma once

#include "util/reading/WordShapeCache.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class ArabicWordLayout;
class QTextLayout;

// The Arabic words of one verse, each with its gloss underneath, laid out right to left
// in wrapping lines and painted by one item. A verse of a hundred words as separate
// text items costs tens of milliseconds to create; here the words are shaped once when
// the item gets them (shaped words are shared between items through `shapes`, so common
// words are shaped once per run) and only line breaking runs again when the width changes.
//
// Cells: a word centred over its gloss, 10 px apart, lines centred on the cross axis.
// With glosses each cell has a thin bottom border. The recited word's cell is filled
// with highlightColor; occurrences of searchText are marked in words and glosses.
class VerseWordsItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList words READ words WRITE setWords NOTIFY wordsChanged)
    Q_PROPERTY(QStringList glosses READ glosses WRITE setGlosses NOTIFY glossesChanged)
    Q_PROPERTY(bool showGloss READ showGloss WRITE setShowGloss NOTIFY showGlossChanged)
    Q_PROPERTY(bool tajweed READ tajweed WRITE setTajweed NOTIFY tajweedChanged)
    // The colours of the rules: a palette (TajweedPalette::kStandard, kHighContrast) in its
    // variant for light or dark pages (the theme's isDark).
    Q_PROPERTY(int tajweedPalette READ tajweedPalette WRITE setTajweedPalette NOTIFY tajweedPaletteChanged)
    Q_PROPERTY(bool tajweedDark READ tajweedDark WRITE setTajweedDark NOTIFY tajweedDarkChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(qreal glossFontSize READ glossFontSize WRITE setGlossFontSize NOTIFY glossFontSizeChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int highlightedWord READ highlightedWord WRITE setHighlightedWord NOTIFY highlightedWordChanged)
    // Positions (from 1) of words filled with searchColor: the words of a searched root
    // or lemma, which the searched text itself need not spell.
    Q_PROPERTY(QList<int> markedWords READ markedWords WRITE setMarkedWords NOTIFY markedWordsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QColor searchColor READ searchColor WRITE setSearchColor NOTIFY searchColorChanged)
    // The shapes shared between cards (`WordShapes`); without it each item shapes its own.
    Q_PROPERTY(WordShapeCache *shapes READ shapes WRITE setShapes NOTIFY shapesChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY layoutChanged)
    // Memorisation: only the first revealedWords words (and their glosses) are drawn, -1
    // for all of them. A hidden word leaves its cell in place, filled with hiddenColor,
    // and with hint kHintFirstLetter its first letter shows as it stands in the word.
    Q_PROPERTY(int revealedWords READ revealedWords WRITE setRevealedWords NOTIFY revealedWordsChanged)
    Q_PROPERTY(int hint READ hint WRITE setHint NOTIFY hintChanged)
    Q_PROPERTY(QColor hiddenColor READ hiddenColor WRITE setHiddenColor NOTIFY hiddenColorChanged)

public:
    static constexpr qreal kWordSpacing = 10;
    static constexpr qreal kLineSpacing = 6;
    static constexpr qreal kCellPadding = 3;
    static constexpr qreal kGlossGap = 2;
    static constexpr int kHintBlank = 0;
    static constexpr int kHintFirstLetter = 1;

    explicit VerseWordsItem(QQuickItem *parent = nullptr);
    ~VerseWordsItem() override;

    [[nodiscard]] QStringList words() const { return m_words; }
    void setWords(const QStringList &words);
    [[nodiscard]] QStringList glosses() const { return m_glosses; }
    void setGlosses(const QStringList &glosses);
    [[nodiscard]] bool showGloss() const { return m_showGloss; }
    void setShowGloss(bool show);
    [[nodiscard]] bool tajweed() const { return m_tajweed; }
    void setTajweed(bool on);
    [[nodiscard]] int tajweedPalette() const { return m_tajweedPalette; }
    void setTajweedPalette(int palette);
    [[nodiscard]] bool tajweedDark() const { return m_tajweedDark; }
    void setTajweedDark(bool dark);
    [[nodiscard]] QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family);
    [[nodiscard]] qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    [[nodiscard]] qreal glossFontSize() const { return m_glossFontSize; }
    void setGlossFontSize(qreal size);
    [[nodiscard]] QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);
    [[nodiscard]] QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &colour);
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &colour);
    [[nodiscard]] int highlightedWord() const { return m_highlightedWord; }
    void setHighlightedWord(int id);
    [[nodiscard]] QList<int> markedWords() const { return m_markedWords; }
    void setMarkedWords(const QList<int> &positions);
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] QColor searchColor() const { return m_searchColor; }
    void setSearchColor(const QColor &colour);
    [[nodiscard]] WordShapeCache *shapes() const { return m_shapes; }
    void setShapes(WordShapeCache *shapes);
    [[nodiscard]] int lineCount() const { return m_lineCount; }
    [[nodiscard]] int revealedWords() const { return m_revealedWords; }
    void setRevealedWords(int count);
    [[nodiscard]] int hint() const { return m_hint; }
    void setHint(int hint);
    [[nodiscard]] QColor hiddenColor() const { return m_hiddenColor; }
    void setHiddenColor(const QColor &colour);

    // The 1-based position of the word whose cell holds the point, or 0.
    Q_INVOKABLE int wordAt(qreal x, qreal y) const;
    // The cell of a word (1-based) in item coordinates; empty when there is none.
    Q_INVOKABLE QRectF cellRect(int id) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void wordsChanged();
    void glossesChanged();
    void showGlossChanged();
    void tajweedChanged();
    void tajweedPaletteChanged();
    void tajweedDarkChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void glossFontSizeChanged();
    void textColorChanged();
    void highlightColorChanged();
    void borderColorChanged();
    void highlightedWordChanged();
    void markedWordsChanged();
    void searchTextChanged();
    void searchColorChanged();
    void shapesChanged();
    void layoutChanged();
    void revealedWordsChanged();
    void hintChanged();
    void hiddenColorChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    struct Cell;
    enum Dirty : unsigned { Shape = 1, Glosses = 2, Lines = 4 };

    void invalidate(unsigned what);
    void ensureLayout();
    void shapeWords();
    void shapeGlosses();
    void breakLines();
    void paintHidden(QPainter *painter, const Cell &cell, const QPointF &wordOrigin, bool lit) const;

    QPointer<WordShapeCache> m_shapes;
    QStringList m_words;
    QStringList m_glosses;
    bool m_showGloss = false;
    bool m_tajweed = false;
    int m_tajweedPalette = 0;
    bool m_tajweedDark = false;
    QString m_fontFamily;
    qreal m_fontSize = 19;
    qreal m_glossFontSize = 12;
    QColor m_textColor {Qt::black};
    QColor m_highlightColor {Qt::transparent};
    QColor m_borderColor {0, 0, 0, 115};
    int m_highlightedWord = 0;
    QList<int> m_markedWords;
    QString m_searchText;
    QColor m_searchColor {Qt::yellow};
    int m_revealedWords = -1;
    int m_hint = kHintBlank;
    QColor m_hiddenColor {0, 0, 0, 20};

    std::vector<Cell> m_cells;
    unsigned m_dirty = Shape | Glosses | Lines;
    qreal m_laidOutWidth = -1;
    int m_lineCount = 0;
};
