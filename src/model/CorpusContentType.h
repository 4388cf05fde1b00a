#pragma once

#include <QString>

// The kinds of search and word-study results. A search's result kinds are one tab each
// (ALL, Surahs, Verses); Word, Lemma and Root are the corpus lookups a token result page
// shows. The member names are what the tabs show.
enum class CorpusContentType { ALL, Surahs, Verses, Word, Lemma, Root };

[[nodiscard]] inline QString corpusContentTypeName(CorpusContentType type)
{
    switch (type) {
    case CorpusContentType::ALL:
        return QStringLiteral("ALL");
    case CorpusContentType::Surahs:
        return QStringLiteral("Surahs");
    case CorpusContentType::Verses:
        return QStringLiteral("Verses");
    case CorpusContentType::Word:
        return QStringLiteral("Word");
    case CorpusContentType::Lemma:
        return QStringLiteral("Lemma");
    case CorpusContentType::Root:
        return QStringLiteral("Root");
    }
    return QStringLiteral("ALL");
}
