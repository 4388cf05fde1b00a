#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The plain meanings of a root's or a lemma's words, drawn from their English glosses:
// each gloss without its brackets, quotes and punctuation and without the common English
// words that carry no meaning of their own ("the", "of", "which"...), lower-cased. The
// list of common words is the 326-word English list of a widely used language library,
// the contracted forms ('s, n't...) written with each of the three apostrophes included.
class PossibleMeanings
{
public:
    static constexpr int kStopWordCount = 326;

    // Whether the gloss is written in Latin letters, which the meanings need: a gloss in
    // another language gives no meanings at all.
    [[nodiscard]] static bool isEnglish(const QString &gloss);
    [[nodiscard]] static bool isStopWord(QStringView token);
    // The size of the list as built, the apostrophe variants included.
    [[nodiscard]] static qsizetype stopWordCount();
    // The distinct meanings of the glosses in their first order. A gloss made only of
    // common words gives an empty meaning, kept like any other.
    [[nodiscard]] static QStringList of(const QStringList &glosses);
    [[nodiscard]] static QString meaning(const QString &gloss);
};
