#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Turns what a reader typed into a full-text expression that means only "these words":
// each word becomes a quoted token, so quotes, brackets, AND/OR/NOT, column names and
// stars in the text never act as query syntax. Words are split where the stores'
// tokenizers split them (anything that is not a letter, digit or mark), so a quote
// inside a word separates it just as it does in the stored text; a quote that would
// still reach a token is doubled.
class FtsQuery
{
public:
    FtsQuery() = delete;

    // Every word as its own token ("a" "b" "c*"): rows holding all words in any order.
    // The last word is a prefix when prefixLast. Empty when the text has no word.
    [[nodiscard]] static QString allWords(QStringView text, bool prefixLast = true);
    // The words as one phrase ("a b c*"): rows holding them in this order, side by side.
    [[nodiscard]] static QString phrase(QStringView text, bool prefixLast = true);
    // Rows holding any of the words, each a whole word ("a" OR "b"). Empty for none.
    [[nodiscard]] static QString anyOf(const QStringList &words);
    // The words of the text, split as above.
    [[nodiscard]] static QStringList words(QStringView text);
};
