#include "util/wordstudy/SegmentSplitter.h"

#include "util/wordstudy/WordAlignment.h"

QList<SegmentSplitter::Range> SegmentSplitter::split(const QString &word, const QStringList &segments)
{
    QList<Range> out;
    out.reserve(segments.size());
    const int length = int(word.size());
    // The end of the letter count from `from`: the position after the count-th base
    // letter and the marks that follow it.
    const auto advance = [&](int from, int count) {
        int at = from;
        while (count > 0 && at < length) {
            if (WordAlignment::countsAt(word, at))
                --count;
            ++at;
            // The marks over the letter go with it; a hamza that counts with the next
            // letter goes with that one.
            while (at < length && !WordAlignment::isBaseLetter(word.at(at)))
                ++at;
        }
        return at;
    };
    int lastWithLetters = -1;
    int at = 0;
    for (const QString &segment : segments) {
        const int letters = WordAlignment::letterCount(segment);
        const int end = letters > 0 ? advance(at, letters) : at;
        out.append({at, end - at});
        if (letters > 0 && end > at)
            lastWithLetters = int(out.size()) - 1;
        at = end;
    }
    if (at < length && lastWithLetters >= 0) {
        Range &last = out[lastWithLetters];
        // The letters the segments did not claim join the last segment that has letters;
        // segments after it (empty ones) move to the end.
        last.length = length - last.start;
        for (qsizetype i = lastWithLetters + 1; i < out.size(); ++i)
            out[i] = {length, 0};
    }
    return out;
}
