#include "util/search/SearchHighlighter.h"

#include "util/text/Util.h"

#include <QRegularExpression>

namespace {

bool matchesAnywhere(const QString &term)
{
    static const QRegularExpression arabicRun(QStringLiteral("[\\x{0600}-\\x{06FF} :]{3,}"));
    return arabicRun.match(term).hasMatch();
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
    QString pattern = QRegularExpression::escape(term);
    if (!matchesAnywhere(term))
        pattern = QStringLiteral("(?<![A-Za-z0-9_])") + pattern + QStringLiteral("(?![A-Za-z0-9_])");
    QRegularExpression expression(pattern,
                                  cs == Qt::CaseInsensitive ? QRegularExpression::CaseInsensitiveOption
                                                            : QRegularExpression::NoPatternOption);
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
    const QList<Range> ranges = matches(text, searchText);
    const QStringView view(text);
    QString out;
    qsizetype at = 0;
    const QString open = QStringLiteral("<span style=\"background-color: %1; font-weight: 700\">")
                             .arg(background.name(QColor::HexRgb));
    for (const Range &range : ranges) {
        out += escapeLines(view.sliced(at, range.start - at));
        out += open + escapeLines(view.sliced(range.start, range.length)) + QStringLiteral("</span>");
        at = range.start + range.length;
    }
    out += escapeLines(view.sliced(at));
    return out;
}
