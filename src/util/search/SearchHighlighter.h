#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

// Where a searched text shows up in a verse, a gloss or a translation. Brackets in the
// search text are ignored and the rest is literal. A search with Arabic in it (a run of
// three or more Arabic-block characters, spaces or colons) matches anywhere, as Arabic
// words carry prefixes and suffixes; any other search matches only where no Latin
// letter, digit or underscore touches either end, so "he" does not light up "the".
// Arabic typed without marks is found in the marked text too, each letter standing for
// the spellings the search folds into it.
class SearchHighlighter
{
public:
    SearchHighlighter() = delete;

    struct Range {
        qsizetype start = 0;
        qsizetype length = 0;

        friend bool operator==(const Range &, const Range &) = default;
    };

    // Non-overlapping occurrences, left to right; none for an empty search.
    [[nodiscard]] static QList<Range> matches(QStringView text, const QString &searchText,
                                              Qt::CaseSensitivity cs = Qt::CaseInsensitive);

    // The text as rich text: escaped, line breaks kept, each occurrence in bold on
    // the given background.
    [[nodiscard]] static QString highlightHtml(const QString &text, const QString &searchText,
                                               const QColor &background);
};
