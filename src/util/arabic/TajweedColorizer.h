#pragma once

#include "util/arabic/ArabicUtils.h"
#include "util/arabic/TajweedRule.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTextLayout>

// Splits one word into the pieces the tajweed rules colour. Each word is judged on its
// own, so rules that need the space between two words never fire in a word cell.
class TajweedColorizer
{
public:
    TajweedColorizer() = delete;

    struct Piece {
        qsizetype start = 0;
        QString text;
        QColor colour; // invalid: the base colour of the text

        friend bool operator==(const Piece &, const Piece &) = default;
    };

    // The pieces in logical order; together they are the word. Empty pieces are kept
    // where two cut points coincide: they draw nothing.
    [[nodiscard]] static QList<Piece> colorize(QStringView word,
                                               const QList<TajweedRule> &rules = ArabicUtils::tajweedRules());

    // Colour-only ranges of the coloured pieces, in positions of the word. They are
    // meant to be laid over a layout shaped without them (ArabicWordLayout): handed to
    // QTextLayout::setFormats or written as rich-text spans, each range is shaped apart
    // and the letters on either side of its edges lose their joined forms.
    [[nodiscard]] static QList<QTextLayout::FormatRange> layoutFormats(const QList<Piece> &pieces);
    [[nodiscard]] static QList<QTextLayout::FormatRange>
    layoutFormats(QStringView word, const QList<TajweedRule> &rules = ArabicUtils::tajweedRules());
};
