#include "util/wordstudy/WordAlignment.h"

#include <algorithm>

namespace {

// Where each word's letters start in the verse, and the total after the last word.
QList<int> starts(const QStringList &words)
{
    QList<int> out;
    out.reserve(words.size() + 1);
    int at = 0;
    for (const QString &word : words) {
        out.append(at);
        at += WordAlignment::letterCount(word);
    }
    out.append(at);
    return out;
}

// The word (from 0) whose letters hold the position, the last word for a position past
// the end (when the two sides count a letter differently).
int wordAtLetter(const QList<int> &starts, int letter)
{
    const auto upper = std::upper_bound(starts.cbegin(), starts.cend() - 1, letter);
    return std::max(0, int(upper - starts.cbegin()) - 1);
}

} // namespace

// Arabic letters are "other letters"; the small high letters are modifiers and the vowel
// and Quranic marks are marks. The joining stroke is a modifier as well.
bool WordAlignment::isBaseLetter(QChar c)
{
    return c.category() == QChar::Letter_Other;
}

bool WordAlignment::countsAt(QStringView word, qsizetype index)
{
    if (index < 0 || index >= word.size() || !isBaseLetter(word.at(index)))
        return false;
    if (word.at(index) != QChar(0x0621))
        return true;
    for (qsizetype next = index + 1; next < word.size(); ++next) {
        if (isBaseLetter(word.at(next)))
            return word.at(next) != QChar(0x0627) && word.at(next) != QChar(0x0671);
    }
    return true;
}

int WordAlignment::letterCount(QStringView word)
{
    int count = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (countsAt(word, i))
            ++count;
    }
    return count;
}

WordAlignment::WordAlignment(const QStringList &textWords, const QStringList &corpusWords)
{
    m_textToCorpus.resize(textWords.size(), -1);
    m_corpusToText.resize(corpusWords.size());
    if (textWords.isEmpty() || corpusWords.isEmpty())
        return;
    if (textWords.size() == corpusWords.size()) {
        // The usual case, and the safe one: the same number of words are the same words
        // even where a word's letters are counted differently.
        for (int i = 0; i < int(textWords.size()); ++i) {
            m_textToCorpus[i] = i;
            m_corpusToText[i] = {i};
        }
        return;
    }
    const QList<int> textStarts = starts(textWords);
    const QList<int> corpusStarts = starts(corpusWords);
    for (int i = 0; i < int(textWords.size()); ++i) {
        const int corpus = std::min(wordAtLetter(corpusStarts, textStarts.at(i)), int(corpusWords.size()) - 1);
        m_textToCorpus[i] = corpus;
        m_corpusToText[corpus].append(i);
    }
    // A corpus word inside a longer text word (ما of مالي) starts no text word; it
    // belongs to the text word its own first letter falls in.
    for (int j = 0; j < int(corpusWords.size()); ++j) {
        if (m_corpusToText.at(j).isEmpty())
            m_corpusToText[j] = {std::min(wordAtLetter(textStarts, corpusStarts.at(j)), int(textWords.size()) - 1)};
    }
}

int WordAlignment::corpusIndexOf(int textIndex) const
{
    return textIndex >= 0 && textIndex < m_textToCorpus.size() ? m_textToCorpus.at(textIndex) : -1;
}

QList<int> WordAlignment::textIndexesOf(int corpusIndex) const
{
    return corpusIndex >= 0 && corpusIndex < m_corpusToText.size() ? m_corpusToText.at(corpusIndex) : QList<int>();
}

bool WordAlignment::isOneToOne(int corpusIndex) const
{
    const QList<int> text = textIndexesOf(corpusIndex);
    return text.size() == 1 && corpusIndexOf(text.front()) == corpusIndex
        && std::count(m_textToCorpus.cbegin(), m_textToCorpus.cend(), corpusIndex) == 1
        && std::none_of(m_corpusToText.cbegin(), m_corpusToText.cend(), [&](const QList<int> &other) {
               return &other != &m_corpusToText.at(corpusIndex) && other.contains(text.front());
           });
}
