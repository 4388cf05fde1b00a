#pragma once

#include "model/AyahWord.h"
#include "model/Corpus.h"
#include "model/CorpusContentType.h"
#include "repository/content/BaseQuranDataRepository.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The morphological corpus, "corpus.db": table "corpus", one row per word with rowid =
// the word id of the word-by-word stores, and "corpus_forms", the typed spelling of each
// word's forms, lemma and root (folded with ArabicNormalizer::fold).
//
// A word, lemma or root given to a lookup matches a row when it equals the stored value
// (any of a word's segments, for a word) or when its folded form equals one of the row's
// folded forms of that kind: so "الله", "رحمن", "رب", a root typed as "أله" and the exact
// Uthmani text all find their words. A text written with its vowel marks that is stored
// just so matches only as stored (the lemma مِن, not مَن as well). A blank text matches
// nothing. Every lookup goes through an index. Throws DatabaseError like every store.
class CorpusRepository : public BaseQuranDataRepository
{
public:
    static constexpr const char *kDatabaseName = "corpus.db";

    using BaseQuranDataRepository::BaseQuranDataRepository;

    [[nodiscard]] QString databaseName() const override { return QString::fromLatin1(kDatabaseName); }
    [[nodiscard]] QString table() const override { return QStringLiteral("corpus"); }
    [[nodiscard]] int version() const override { return 1; }

    // Every column of the verse's words, in word order.
    [[nodiscard]] QList<Corpus> getCorpus(int sura, int ayah);

    // surah, ayah, word, lemma, pos1 and rowid of the words of a root (of a lemma),
    // ordered by lemma, then by word id.
    [[nodiscard]] QList<Corpus> getRootAnalysis(const QString &root);
    [[nodiscard]] QList<Corpus> getLemmaAnalysis(const QString &lemma);

    // The distinct roots that begin with letter, ascending. The letter is folded like any
    // typed text, so أ, إ and آ give the roots of ا (roots write a hamza as ا).
    [[nodiscard]] QStringList getRootsByLetter(const QString &letter);

    // surah, ayah, word and rowid (read as "_id") of the first matching word of each
    // verse, in verse order; getByRoot gives the lemma too.
    [[nodiscard]] QList<Corpus> getByArabicWord(const QString &text);
    [[nodiscard]] QList<Corpus> getByLemma(const QString &lemma);
    [[nodiscard]] QList<Corpus> getByRoot(const QString &root);

    [[nodiscard]] bool arabicWordExists(const QString &text);
    [[nodiscard]] bool lemmaExists(const QString &lemma);
    [[nodiscard]] bool rootExists(const QString &root);

    // The positions (column "word", from 1) of the verse's words whose root or lemma
    // matches text, in word order.
    [[nodiscard]] QList<AyahWord> getAyaWordIdsByRootOrLemma(const QString &text, int sura, int ayah);

    // The positions (from 1) of every matching word, by verse id: what a list of results
    // marks. Word matches word forms, Lemma lemmas, Root roots; any other kind the root or
    // the lemma, as getAyaWordIdsByRootOrLemma does for one verse.
    [[nodiscard]] QHash<int, QList<int>> getWordPositions(const QString &text, CorpusContentType kind);

private:
    // The kinds of corpus_forms, by their stored numbers.
    enum class Match { word = 0, lemma = 1, root = 2 };

    [[nodiscard]] static QString condition(Match match);
    // The columns that hold the stored values of a kind.
    [[nodiscard]] static QStringList columnsOf(Match match);

    // Whether text, written with its marks, is stored as it is in one of the columns.
    [[nodiscard]] static bool storedAsWritten(SqliteDatabase &db, const QStringList &columns, const QString &text);
    // Rows of sql with text bound as ?1 and, unless one of storedIn holds it as written,
    // its folded form as ?2.
    [[nodiscard]] QList<Corpus> readRows(const QString &sql, const QString &text = {},
                                         const QStringList &storedIn = {});
    [[nodiscard]] QList<Corpus> firstOfEachVerse(const QString &columns, Match match, const QString &text);
    [[nodiscard]] bool exists(Match match, const QString &text);
};
