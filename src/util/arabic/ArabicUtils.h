#pragma once

#include "model/ArabicFont.h"
#include "model/QuranScript.h"
#include "util/arabic/TajweedRule.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Stateless helpers for Arabic text: the per-font and per-script fixes applied before a
// verse is split into words, the "is this Arabic" test that picks direction and font for
// translations, the tajweed rules and the letter class of the search suggestions.
//
// Every expression is compiled once on first use, case-sensitive and without Unicode
// property classes; all texts are BMP, so matching by code point equals matching by
// UTF-16 code unit.
class ArabicUtils
{
public:
    ArabicUtils() = delete;

    // The stored verse text adapted to the glyph repertoire of font in script, with one
    // trailing space (the word splitter trims it again).
    [[nodiscard]] static QString fixArabic(const QString &text, ArabicFont font, QuranScript script);
    [[nodiscard]] static QString fixArabicUthmani(const QString &text, ArabicFont font);

    // Decided by the first character that is not a space or an asterisk.
    [[nodiscard]] static bool containArabic(const QString &text);

    [[nodiscard]] static const QRegularExpression &gunnahmatcher();
    [[nodiscard]] static const QRegularExpression &idhghammatcher();
    [[nodiscard]] static const QRegularExpression &idhghammatcherwihtoutgunnah();
    [[nodiscard]] static const QRegularExpression &ikhfamatcher();
    [[nodiscard]] static const QRegularExpression &iqlabmmatcher();
    [[nodiscard]] static const QRegularExpression &qalqalamatcher();
    // Letters whose variants the search suggestions accept in their place.
    [[nodiscard]] static const QRegularExpression &arabicRegex();

    // The six rules in the order that decides ties and the colour of a piece.
    [[nodiscard]] static const QList<TajweedRule> &tajweedRules();
};
