#include "util/arabic/TajweedColorizer.h"

#include <algorithm>
#include <vector>

namespace {

struct Span {
    qsizetype start;
    qsizetype end;
};

// Matches of every rule, rule after rule, then ordered by start; a stable sort keeps
// the rule order among equal starts, which decides which of them survives.
std::vector<Span> collectMatches(QStringView word, const QList<TajweedRule> &rules)
{
    std::vector<Span> spans;
    for (const TajweedRule &rule : rules) {
        QRegularExpressionMatchIterator it = rule.matcher.globalMatch(word);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            spans.push_back({match.capturedStart(), match.capturedEnd()});
        }
    }
    std::stable_sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.start < b.start; });
    return spans;
}

QColor pieceColour(QStringView piece, const QList<TajweedRule> &rules)
{
    QColor colour;
    for (const TajweedRule &rule : rules) {
        if (rule.pieceMatcher.match(piece).hasMatch())
            colour = rule.colour;
    }
    return colour;
}

} // namespace

QList<TajweedColorizer::Piece> TajweedColorizer::colorize(QStringView word, const QList<TajweedRule> &rules)
{
    const std::vector<Span> spans = collectMatches(word, rules);
    // A rule that matches a whole piece also matches somewhere in the word, so a word
    // without matches is one piece in the base colour; most words are.
    if (spans.empty())
        return {{0, word.toString(), QColor()}};

    std::vector<qsizetype> cuts {0, word.size()};
    cuts.reserve(spans.size() * 2 + 2);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // Judged against the neighbour in the sorted list even when that one was dropped
        // itself, so a span nested after a dropped one can survive.
        if (i > 0 && spans[i].start < spans[i - 1].end)
            continue;
        cuts.push_back(spans[i].start);
        cuts.push_back(spans[i].end);
    }
    std::sort(cuts.begin(), cuts.end());

    QList<Piece> pieces;
    pieces.reserve(qsizetype(cuts.size()) - 1);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const QStringView text = word.sliced(cuts[i], cuts[i + 1] - cuts[i]);
        pieces.append({cuts[i], text.toString(), pieceColour(text, rules)});
    }
    return pieces;
}

QList<QTextLayout::FormatRange> TajweedColorizer::layoutFormats(const QList<Piece> &pieces)
{
    QList<QTextLayout::FormatRange> formats;
    for (const Piece &piece : pieces) {
        if (piece.text.isEmpty() || !piece.colour.isValid())
            continue;
        QTextLayout::FormatRange range;
        range.start = int(piece.start);
        range.length = int(piece.text.size());
        range.format.setForeground(piece.colour);
        formats.append(range);
    }
    return formats;
}

QList<QTextLayout::FormatRange> TajweedColorizer::layoutFormats(QStringView word, const QList<TajweedRule> &rules)
{
    return layoutFormats(colorize(word, rules));
}
