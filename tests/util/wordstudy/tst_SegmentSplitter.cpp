#include "util/wordstudy/SegmentSplitter.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace {

using Range = SegmentSplitter::Range;

QStringList parts(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('+'));
}

QStringList slices(const QString &word, const QList<Range> &ranges)
{
    QStringList out;
    for (const Range &range : ranges)
        out.append(word.mid(range.start, range.length));
    return out;
}

} // namespace

// The segments are found by their letters in the word as shown, whose marks differ from
// the corpus's: the text's sukun is U+06E1, the corpus's U+0652.
TEST(SegmentSplitter, PlacesSegmentsByTheirLetters)
{
    struct Case {
        const char *name;
        const char *word;
        const char *segments;
        const char *expected;
    };
    const Case cases[] = {
        {"noun and pronoun, other sukun", "عِلۡمِهِۦٓ", "عِلْمِ+هِۦٓ", "عِلۡمِ+هِۦٓ"},
        {"verb and pronoun", "تَأۡخُذُهُۥ", "تَأْخُذُ+هُۥ", "تَأۡخُذُ+هُۥ"},
        {"three segments", "يُحِيطُونَ", "يُحِيطُ+ونَ+", "يُحِيطُ+ونَ+"},
        {"prefix, stem and marks after the last letter", "وَٱلۡأَرۡضَۖ", "وَ+ٱلْ+أَرْضَ", "وَ+ٱلۡ+أَرۡضَۖ"},
        // The corpus writes ءَا where the text writes أٓ: one letter on either side.
        {"hamza and alif against alif with madda", "وَبِٱلۡأٓخِرَةِ", "وَ+بِ+ٱلْ+ءَاخِرَةِ", "وَ+بِ+ٱلۡ+أٓخِرَةِ"},
        {"a hamza on the line starts its segment", "ٱلۡءَاخِرَةِ", "ٱلْ+ءَاخِرَةِ", "ٱلۡ+ءَاخِرَةِ"},
        {"an elided pronoun has no letters", "رَبِّ", "رَبِّ+", "رَبِّ+"},
        {"more letters than the segments", "بِسۡمِ", "بِ+س", "بِ+سۡمِ"},
        {"fewer letters than the segments", "بِ", "بِ+سْمِ", "بِ+"},
        {"no segments", "بِسۡمِ", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString word = QString::fromUtf8(c.word);
        const QStringList segments = QString::fromUtf8(c.segments).isEmpty() ? QStringList() : parts(c.segments);
        const QList<Range> ranges = SegmentSplitter::split(word, segments);
        ASSERT_EQ(ranges.size(), segments.size());
        if (segments.isEmpty())
            continue;
        EXPECT_EQ(slices(word, ranges), parts(c.expected));
        // The ranges follow each other and never leave the word.
        int at = 0;
        for (const Range &range : ranges) {
            EXPECT_EQ(range.start, at);
            at += range.length;
        }
        EXPECT_EQ(at, word.size());
    }
}
