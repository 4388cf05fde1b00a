#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where each segment of a corpus word lies in the word as the text shows it. The corpus
// and the text write the same letters with different marks (the corpus's sukun is U+0652,
// the text's U+06E1, and small letters differ), so a segment is not found by looking for
// its text: the segments take the word's base letters in order, each as many as it has,
// and each letter keeps the marks that follow it. A segment without letters (the elided
// yā' of "my", stored empty) gets an empty range at the end of the one before.
class SegmentSplitter
{
public:
    struct Range {
        int start = 0;
        int length = 0;
        friend bool operator==(const Range &, const Range &) = default;
    };

    // One range per segment, in segment order, together covering the word. When the
    // word has more letters than the segments, the rest goes to the last segment with
    // letters; when it has fewer, the last segments get what remains, maybe nothing.
    [[nodiscard]] static QList<Range> split(const QString &word, const QStringList &segments);
};
