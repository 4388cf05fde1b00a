/*
 * Adapts stored verse text to the glyphs of a font and supplies the regular expressions that find
 * tajweed rules in it. The two fix functions run ordered lists of literal replacements, where each
 * step works on the output of the one before. Each rule has one pattern function, and both its
 * public matcher and its entry in the rule list are built from that string, so editing a pattern
 * changes both. The lists and expressions are function-local statics, built on first call and
 * constant afterwards.
 */
#include "util/arabic/ArabicUtils.h"

#include <utility>

// Texts are written with \u escapes: editors and tools normalise or reorder combining
// marks typed as characters, and these must stay code point for code point.
namespace {

// Studies the pattern right away, so the cost falls on the first call of a matcher and not on its
// first match.
QRegularExpression compile(const QString &pattern)
{
    QRegularExpression expression(pattern);
    expression.optimize();
    return expression;
}

const QString &gunnahPattern()
{
    static const QString pattern = QStringLiteral("[\u0646|\u0645]\u0651");
    return pattern;
}

// First alternative: noon or a tanween, an optional sukun or silent alef, an optional pause mark,
// a space, then noon, meem, yeh or waw. Second: meem before meem across a space. The space is
// mandatory in both, so a single word never matches.
const QString &idhghamPattern()
{
    static const QString pattern
        = QStringLiteral("([\u0646\u064B\u064C\u064D][\u0652\u0627\u0649]?[\u06DB\u06DA\u06D7\u06D6\u06D9\u06D8]? "
                         "[\u0646\u0645\u064A\u0648])|\u0645[\u06DB\u06DA\u06D7\u06D6\u06D9\u06D8\u0652]? \u0645");
    return pattern;
}

const QString &idhghamWithoutGunnahPattern()
{
    static const QString pattern = QStringLiteral(
        "[\u0646\u064D\u064B\u064C][\u0652\u0627\u0649]?[\u06DB\u06DA\u06D7\u06D6\u06D9\u06D8]? [\u0631\u0644]");
    return pattern;
}

// Here the space is optional, unlike in the two idhgham patterns, so the rule also fires inside a
// word. The second alternative is meem, with or without sukun, before beh.
const QString &ikhfaPattern()
{
    static const QString pattern
        = QStringLiteral("([\u0646\u064D\u064B\u064C][\u0652\u0627\u0649]?[\u06DB\u06DA\u06D7\u06D6\u06D9\u06D8]? ?"
                         "[\u0635\u0630\u062B\u0643\u062C\u0634\u0642\u0633\u062F\u0637\u0632\u0641\u062A\u0636\u0638])"
                         "|\u0645\u0652? ?\u0628");
    return pattern;
}

const QString &iqlabPattern()
{
    static const QString pattern
        = QStringLiteral("[\u06E2\u06ED][\u0652\u0627\u0649]?[\u06DB\u06DA\u06D7\u06D6\u06D9\u06D8]? ?\u0628");
    return pattern;
}

// The letter counts when a sukun follows it, in either code point since the font fixes may swap
// them, or when one to three characters separate it from the end of the text. Dal plus U+064C at
// the end matches: both optional classes stay empty and the last takes U+064C. A letter with
// nothing after it does not match.
const QString &qalqalaPattern()
{
    static const QString pattern = QStringLiteral(
        "[\u0642\u0637\u0628\u062C\u062F](\u0652|\u06E1|[^\u0647]?[^\u0647\u0649\u0627]?[^\u0647\u0649\u0627]$)");
    return pattern;
}

using Replacements = QList<std::pair<QString, QString>>;

QString replaceAll(QString text, const Replacements &steps)
{
    for (const auto &[from, to] : steps)
        text.replace(from, to);
    return text;
}

std::pair<QString, QString> step(const char16_t *from, const char16_t *to)
{
    return {QString::fromUtf16(from), QString::fromUtf16(to)};
}

} // namespace

// IndoPak text ignores the font. Empty text stays empty instead of becoming a lone space.
QString ArabicUtils::fixArabic(const QString &text, ArabicFont font, QuranScript script)
{
    // The IndoPak fonts stack a small low seen onto a kasra unless something separates them.
    static const Replacements indopak = {
        step(u"\u0650\u06E3", u"\u0650\u2009\u06E3"),
        step(u"\u0640\u0654\u064B", u"\u0626\u064B"),
    };
    QString fixed = script == QuranScript::indopak ? replaceAll(text, indopak) : fixArabicUthmani(text, font);
    if (!fixed.isEmpty() && !fixed.endsWith(QLatin1Char(' ')))
        fixed.append(QLatin1Char(' '));
    return fixed;
}

// Later rows see what earlier ones wrote. For hafs, U+0644 U+0652 U+0621 U+064E U+0627 first
// becomes U+0644 U+06E1 U+0621 U+064E U+0627, so the U+06E1 row catches it and yields U+0644
// U+06E1 U+0623 U+0653.
QString ArabicUtils::fixArabicUthmani(const QString &text, ArabicFont font)
{
    // A hamza seated on a tatweel is drawn detached by every font; the seated yeh is what is meant.
    static const Replacements everyFont = {step(u"\u0640\u0654", u"\u0626")};
    // Amiri draws the rounded Uthmani sukun only for the dotless head of khah.
    static const Replacements amiri = {step(u"\u0652", u"\u06E1")};
    // The KFGQPC font maps the marks of the Madani print differently from Unicode. The
    // order matters: sukun moves away first so that the rounded zero can take its place.
    static const Replacements hafs = {
        step(u"\u0652", u"\u06E1"),
        step(u"\u06DF", u"\u0652"),
        step(u"\u06E6\u0646", u"\u0640\u06E7\u0646"),
        step(u"\u06E6\u0645", u"\u0640\u06E7\u0645"),
        step(u"\u06EA", u""),
        step(u"\u06EB", u""),
        step(u"\u0644\u0652\u0621\u064E\u0627", u"\u0644\u0652\u0623\u0653"),
        step(u"\u0644\u06E1\u0621\u064E\u0627", u"\u0644\u06E1\u0623\u0653"),
        step(u"\u0644\u064E\u0621\u064E\u0627", u"\u0644\u064E\u0623\u0653"),
        step(u"\u0644\u0650\u0621\u064E\u0627", u"\u0644\u0650\u0623\u0653"),
        step(u"\u06E3", u"\u06DC"),
        step(u"\u06ED", u"\u06E2"),
    };

    QString fixed = replaceAll(text, everyFont);
    switch (font) {
    case ArabicFont::amiri:
        return replaceAll(std::move(fixed), amiri);
    case ArabicFont::hafs:
        return replaceAll(std::move(fixed), hafs);
    case ArabicFont::meQuran:
    case ArabicFont::noorehira:
    case ArabicFont::noorehuda:
    case ArabicFont::noorehidayat:
    case ArabicFont::kitab:
        break;
    }
    return fixed;
}

// For "* الله" the asterisk is skipped and the alef answers true; for "1. الله" the digit answers
// false. Text with nothing but spaces and asterisks is false.
bool ArabicUtils::containArabic(const QString &text)
{
    const QString compact = text.trimmed().remove(QLatin1Char(' '));
    for (const QChar c : compact) {
        const char16_t u = c.unicode();
        if ((u >= 0x0622 && u <= 0x064A) || (u >= 0xFE6D && u <= 0xFEFC))
            return true;
        if (u != u'*')
            return false;
    }
    return false;
}

const QRegularExpression &ArabicUtils::gunnahmatcher()
{
    static const QRegularExpression expression = compile(gunnahPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::idhghammatcher()
{
    static const QRegularExpression expression = compile(idhghamPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::idhghammatcherwihtoutgunnah()
{
    static const QRegularExpression expression = compile(idhghamWithoutGunnahPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::ikhfamatcher()
{
    static const QRegularExpression expression = compile(ikhfaPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::iqlabmmatcher()
{
    static const QRegularExpression expression = compile(iqlabPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::qalqalamatcher()
{
    static const QRegularExpression expression = compile(qalqalaPattern());
    return expression;
}

const QRegularExpression &ArabicUtils::arabicRegex()
{
    static const QRegularExpression expression
        = compile(QStringLiteral("[\u0627\u0623\u0621\u062A\u0629\u0647\u0648\u0649]"));
    return expression;
}

const QList<TajweedRule> &ArabicUtils::tajweedRules()
{
    // The order is a contract: TajweedPalette assigns its colours by index, and TajweedColorizer
    // lets the earlier rule win among matches with equal starts but the last matching rule colour
    // a piece.
    static const QList<TajweedRule> rules = [] {
        QList<TajweedRule> list = {
            {QStringLiteral("ghunnah"), gunnahPattern(), QColor::fromRgba(0xFFD16A00)},
            {QStringLiteral("idghamWithGhunnah"), idhghamPattern(), QColor::fromRgba(0xFFB955C8)},
            {QStringLiteral("idghamWithoutGhunnah"), idhghamWithoutGunnahPattern(), QColor::fromRgba(0xFFAAAAAA)},
            {QStringLiteral("ikhfa"), ikhfaPattern(), QColor::fromRgba(0xFFB60000)},
            {QStringLiteral("iqlab"), iqlabPattern(), QColor::fromRgba(0xFF3164C5)},
            {QStringLiteral("qalqala"), qalqalaPattern(), QColor::fromRgba(0xFF2F9900)},
        };
        // The TajweedRule constructor only sets the patterns, so both expressions are optimized
        // here, before the list becomes constant.
        for (TajweedRule &rule : list) {
            rule.matcher.optimize();
            rule.pieceMatcher.optimize();
        }
        return list;
    }();
    return rules;
}
