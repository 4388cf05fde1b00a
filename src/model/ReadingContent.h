#pragma once

#include "model/Translation.h"
#include "model/Verse.h"
#include "model/Word.h"

#include <QList>
#include <QStringList>

// What a reading view shows of a sura or a page, read in one go: the Arabic verses, one
// list per readable selected translation, the glosses, and what could not be read of
// the optional parts (a translation, the glosses), in words the reader can act on.
struct ReadingContent {
    QList<Verse> verses;
    QList<QList<Translation>> translations;
    QList<Word> words;
    QStringList problems;
};
