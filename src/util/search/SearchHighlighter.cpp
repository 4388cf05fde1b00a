/*
 * Finds a search text in a longer text and can mark the hits in HTML. The search text loses its
 * brackets and becomes a regular expression, which is cached per thread; the matches come back as
 * ranges over the raw text. The HTML form walks those ranges in order and escapes the pieces
 * between and inside them, so it relies on them being sorted and free of overlap.
 */
#include "util/search/SearchHighlighter.h"

#include "util/text/Util.h"

#include <QRegularExpression>

namespace {

bool matchesAnywhere(const QString &term)
{
    static const QRegularExpression arabicRun(QStringLiteral("[\\x{0600}-\\x{06FF} :]{3,}"));
    return arabicRun.match(term).hasMatch();
}

bool isArabicMark(char16_t c)
{
    // Tatweel (0x0640) counts as a mark here although it sits inside the letter range, which is
    // why the letter test excludes marks.
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) || c == 0x0640;
}

bool isArabicLetter(char16_t c)
{
    return c >= 0x0621 && c <= 0x06D5 && !isArabicMark(c);
}

// Typed Arabic (letters, no marks) is looked for in the text as it is written: marks
// may follow any letter, and each letter stands for the spellings the search folds into
// it (ArabicNormalizer::fold): an alef for a hamza seat, a madda, an alef wasla or the
// superscript alef, a heh for a ta marbuta, a yeh for an alef maksura, and so on.
QString typedArabicPattern(const QString &term)
{
    // Appended after each letter, so a bare typed letter still matches when vowel signs or tatweel
    // follow it in the text.
    static const QString marks = QStringLiteral("[\\x{064B}-\\x{065F}\\x{0670}\\x{06D6}-\\x{06ED}\\x{0640}]*");
    QString pattern;
    for (const QChar ch : term) {
        switch (ch.unicode()) {
        case 0x0627: // alef
        case 0x0622:
        case 0x0623:
        case 0x0625:
        case 0x0671:
            // The second alternative covers an alef written as waw or alef maksura with a
            // superscript alef: a typed الصلاة finds الصلوٰة. The groups keep the alternation
            // local, as more pattern is added on both sides.
            pattern += QStringLiteral("(?:\\x{0621}") + marks
                + QStringLiteral(")?(?:[\\x{0627}\\x{0622}\\x{0623}\\x{0625}\\x{0671}\\x{0670}\\x{0654}]|"
                                 "[\\x{0648}\\x{0649}]\\x{0670})");
            break;
        case 0x0648: // waw
        case 0x0624:
            pattern += QStringLiteral("[\\x{0648}\\x{0624}\\x{0654}]");
            break;
        case 0x064A: // yeh
        case 0x0649:
        case 0x0626:
        case 0x06CC:
            pattern += QStringLiteral("[\\x{064A}\\x{0649}\\x{0626}\\x{06CC}\\x{0654}\\x{06E7}]");
            break;
        case 0x0647: // heh
        case 0x0629:
        case 0x06BE:
        case 0x06C1:
        case 0x06D5:
            pattern += QStringLiteral("[\\x{0647}\\x{0629}\\x{06BE}\\x{06C1}\\x{06D5}]");
            break;
        case 0x0643: // kaf
        case 0x06A9:
            pattern += QStringLiteral("[\\x{0643}\\x{06A9}]");
            break;
        case 0x0621: // hamza
            pattern += QStringLiteral("[\\x{0621}\\x{0623}\\x{0625}\\x{0624}\\x{0626}\\x{0654}]");
            break;
        case 0x0640: // tatweel typed: nothing
            // Skips the shared marks suffix below; the suffix of the letter before it already
            // accepts tatweel in the text.
            continue;
        default:
            if (ch.isSpace()) {
                // A typed blank also accepts a line break or several blanks, and takes no marks
                // suffix.
                pattern += QStringLiteral("\\s+");
                continue;
            }
            pattern += QRegularExpression::escape(QString(ch));
            break;
        }
        pattern += marks;
    }
    return pattern;
}

// Arabic letters without any mark: what a reader types.
bool isTypedArabic(const QString &term)
{
    bool letters = false;
    for (const QChar ch : term) {
        // One vowel sign makes the whole term literal, so marked Arabic is matched exactly as
        // typed. Tatweel does not count, since the pattern drops it.
        if (isArabicMark(ch.unicode()) && ch.unicode() != 0x0640)
            return false;
        letters = letters || isArabicLetter(ch.unicode());
    }
    return letters;
}

const QRegularExpression &expressionFor(const QString &term, Qt::CaseSensitivity cs)
{
    // Every word of a card asks for the same term: compile it once.
    thread_local QString cachedTerm;
    thread_local Qt::CaseSensitivity cachedCs = Qt::CaseInsensitive;
    thread_local QRegularExpression cached;
    // The initial state is a valid but empty expression; the last test keeps it from passing for a
    // hit. The returned reference is overwritten by the next different term on this thread, so use
    // it before asking again.
    if (term == cachedTerm && cs == cachedCs && cached.isValid() && !cachedTerm.isEmpty())
        return cached;
    QString pattern = isTypedArabic(term) ? typedArabicPattern(term) : QRegularExpression::escape(term);
    // The lookarounds consume nothing, so the reported range covers the term alone. They look at
    // Latin characters only: a two-letter Arabic term still matches inside an Arabic word.
    if (!matchesAnywhere(term))
        pattern = QStringLiteral("(?<![A-Za-z0-9_])") + pattern + QStringLiteral("(?![A-Za-z0-9_])");
    cached = QRegularExpression(pattern,
                                cs == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                          : QRegularExpression::NoPatternOption);
    cachedTerm = term;
    cachedCs = cs;
    return cached;
}

QString escapeLines(QStringView text)
{
    return text.toString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

QList<SearchHighlighter::Range> SearchHighlighter::matches(QStringView text, const QString &searchText,
                                                           Qt::CaseSensitivity cs)
{
    const QString term = Util::removeBrackets(searchText);
    if (term.isEmpty() || text.isEmpty())
        return {};
    const QRegularExpression &expression = expressionFor(term, cs);
    QList<Range> out;
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() > 0)
            out.append({match.capturedStart(), match.capturedLength()});
    }
    return out;
}

QString SearchHighlighter::highlightHtml(const QString &text, const QString &searchText, const QColor &background)
{
    // Matching runs on the raw text before escaping, so a search for "amp" cannot hit the inside
    // of an escaped ampersand.
    const QList<Range> ranges = matches(text, searchText);
    const QStringView view(text);
    QString out;
    qsizetype at = 0;
    const QString open = QStringLiteral("<span style=\"background-color: %1; font-weight: 700\">")
                             .arg(background.name(QColor::HexRgb));
    // For "x & y" and the search "y" the range is {4, 1}: "x &amp; " is written first, then the
    // span around "y", and the tail after position 5 is empty.
    for (const Range &range : ranges) {
        out += escapeLines(view.sliced(at, range.start - at));
        out += open + escapeLines(view.sliced(range.start, range.length)) + QStringLiteral("</span>");
        at = range.start + range.length;
    }
    out += escapeLines(view.sliced(at));
    return out;
}
