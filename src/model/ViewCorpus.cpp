/*
 * Flattens a corpus word into parallel lists for display, one entry per segment, and copies its
 * root and lemma alongside.
 */
#include "model/ViewCorpus.h"

#include "model/PartOfSpeech.h"

#include <algorithm>

ViewCorpus ViewCorpus::generate(const Corpus &corpus)
{
    ViewCorpus view;
    // A negative count gives empty lists, and a count above kMaxSegments stops there.
    const int count = std::clamp(corpus.count, 0, Corpus::kMaxSegments);
    for (int segment = 1; segment <= count; ++segment) {
        const QString tag = corpus.pos(segment);
        const PartOfSpeech part = PartOfSpeech::of(tag);
        const QString text = corpus.ar(segment);
        view.texts.append(text.isNull() ? QStringLiteral("") : text);
        view.labelKeys.append(part.labelKey());
        view.colors.append(part.color());
        view.tags.append(part.tag());
    }
    view.root = corpus.rootAr;
    view.lemma = corpus.lemma;
    return view;
}
