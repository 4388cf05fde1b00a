#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Which words of a verse's text and of its corpus analysis are the same. They nearly
// always split alike, one to one; in a few verses one side writes as one word what the
// other writes as two (بعد ما against بعدما, مالي against ما لي). Words are matched by
// where their letters fall in the verse: the two sides spell the same letters, only the
// word breaks and the marks differ.
class WordAlignment
{
public:
    WordAlignment() = default;
    // The words of the text as shown, and the corpus words (each its segments' texts
    // joined), both in verse order.
    WordAlignment(const QStringList &textWords, const QStringList &corpusWords);

    // The letters of a word that count for the matching: the base letters, without
    // marks, small letters drawn over others, or the joining stroke. A hamza on the line
    // before an alif counts with the alif: the corpus writes ءَا where the text writes أٓ.
    [[nodiscard]] static int letterCount(QStringView word);
    // Whether the character at index of word is a letter that counts.
    [[nodiscard]] static bool countsAt(QStringView word, qsizetype index);
    // A letter at all, not a mark, a small letter drawn over another or the joining stroke.
    [[nodiscard]] static bool isBaseLetter(QChar c);

    [[nodiscard]] int textCount() const { return int(m_textToCorpus.size()); }
    [[nodiscard]] int corpusCount() const { return int(m_corpusToText.size()); }
    // The corpus word (from 0) the text word at index holds or belongs to: the first
    // whose letters it shares. -1 outside the text's words or when the corpus is empty.
    [[nodiscard]] int corpusIndexOf(int textIndex) const;
    // The text words (from 0) a corpus word falls in: one, or two where the text splits
    // what the corpus writes as one. Empty outside the corpus's words.
    [[nodiscard]] QList<int> textIndexesOf(int corpusIndex) const;
    // Whether a corpus word is exactly one text word and that word exactly it.
    [[nodiscard]] bool isOneToOne(int corpusIndex) const;

private:
    QList<int> m_textToCorpus;
    QList<QList<int>> m_corpusToText;
};
