#pragma once

#include <QtGlobal>

// A verse the reader has memorised: a row of the library's memorised table. It counts
// once the reader revealed it word by word without peeking; revealedAt is the last time
// that happened, in milliseconds since the epoch.
struct MemorisedVerse {
    friend bool operator==(const MemorisedVerse &, const MemorisedVerse &) = default;

    int sura = 0;
    int ayah = 0;
    qint64 revealedAt = 0;
};
