#pragma once

#include <QColor>
#include <QRegularExpression>
#include <QString>

// One tajweed rule: where it applies in a word (pattern) and the colour it is drawn in.
// The whole-piece expression is kept beside the pattern because a coloured piece is
// re-tested against every rule, so building it per piece would dominate the cost.
struct TajweedRule {
    TajweedRule() = default;
    TajweedRule(const QString &name, const QString &pattern, QColor colour)
        : name(name)
        , pattern(pattern)
        , colour(colour)
        , matcher(pattern)
        // Plain concatenation: with an alternative at the top level the anchors bind
        // only to the first and last alternatives, which is how pieces are judged.
        , pieceMatcher(QLatin1Char('^') + pattern + QLatin1Char('$'))
    { }

    QString name;
    QString pattern;
    QColor colour;
    QRegularExpression matcher;
    QRegularExpression pieceMatcher;
};
