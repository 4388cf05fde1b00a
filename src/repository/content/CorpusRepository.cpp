#include "repository/content/CorpusRepository.h"

#include "model/SuraAyah.h"

#include "util/arabic/ArabicNormalizer.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// Rows are read by column name, so each lookup selects only what it hands out and the
// rest of the record stays absent.
class CorpusRowReader
{
public:
    explicit CorpusRowReader(const SqliteStatement &statement)
    {
        for (int column = 0; column < statement.columnCount(); ++column) {
            if (Setter setter = setterFor(statement.columnName(column)))
                m_columns.push_back({column, std::move(setter)});
        }
    }

    [[nodiscard]] Corpus read(const SqliteStatement &statement) const
    {
        Corpus corpus;
        for (const auto &[column, setter] : m_columns) {
            if (!statement.isNull(column))
                setter(corpus, statement, column);
        }
        return corpus;
    }

private:
    using Setter = std::function<void(Corpus &, const SqliteStatement &, int)>;

    static Setter number(int Corpus::*field)
    {
        return [field](Corpus &c, const SqliteStatement &s, int column) { c.*field = s.columnInt(column); };
    }
    static Setter text(QString Corpus::*field)
    {
        return [field](Corpus &c, const SqliteStatement &s, int column) { c.*field = s.columnText(column); };
    }

    static Setter setterFor(const QString &name)
    {
        if (name == u"surah")
            return number(&Corpus::surah);
        if (name == u"ayah")
            return number(&Corpus::ayah);
        if (name == u"word")
            return number(&Corpus::word);
        if (name == u"rowid" || name == u"_id")
            return number(&Corpus::rowid);
        if (name == u"count")
            return number(&Corpus::count);
        if (name == u"root_ar")
            return text(&Corpus::rootAr);
        if (name == u"lemma")
            return text(&Corpus::lemma);
        if (name == u"verb_type")
            return text(&Corpus::verbType);
        if (name == u"verf_form")
            return text(&Corpus::verfForm);
        for (int segment = 1; segment <= Corpus::kMaxSegments; ++segment) {
            if (name == QStringLiteral("ar%1").arg(segment))
                return [segment](Corpus &c, const SqliteStatement &s, int column) {
                    c.setAr(segment, s.columnText(column));
                };
            if (name == QStringLiteral("pos%1").arg(segment))
                return [segment](Corpus &c, const SqliteStatement &s, int column) {
                    c.setPos(segment, s.columnText(column));
                };
        }
        return {};
    }

    std::vector<std::pair<int, Setter>> m_columns;
};

// An empty text would match the empty segments of the elided yā'; nobody looks for that.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// Harakat, the superscript alef and the Quranic marks: a text written with them names one
// spelling, not every word with its letters.
bool hasMarks(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x064B && u <= 0x065F) || u == 0x0670 || (u >= 0x06D6 && u <= 0x06ED);
    });
}
} // namespace

// The condition that a row matches the text bound as ?1 (stored in one of the columns)
// or its folded form bound as ?2 (a corpus_forms row of the kind). Each term has an
// index of its own, so SQLite answers the OR by a union of index searches, never a scan.
QString CorpusRepository::condition(Match match)
{
    QStringList terms;
    for (const QString &column : columnsOf(match))
        terms.append(column + QStringLiteral(" = ?1"));
    terms.append(
        QStringLiteral("rowid IN (SELECT word FROM corpus_forms WHERE kind = %1 AND form = ?2)").arg(int(match)));
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QStringList CorpusRepository::columnsOf(Match match)
{
    switch (match) {
    case Match::word:
        return {QStringLiteral("ar1"), QStringLiteral("ar2"), QStringLiteral("ar3"), QStringLiteral("ar4"),
                QStringLiteral("ar5")};
    case Match::lemma:
        return {QStringLiteral("lemma")};
    case Match::root:
        break;
    }
    return {QStringLiteral("root_ar")};
}

// A text that carries its vowel marks and is stored just so (the word study hands over
// the corpus's own lemma, root or segment) matches only as stored: مِن (from) and مَن
// (who) fold to the same letters, and so do 857 lemmas with others. Anything else, a
// text typed without marks or with marks the store writes otherwise, matches as typed.
bool CorpusRepository::storedAsWritten(SqliteDatabase &db, const QStringList &columns, const QString &text)
{
    if (!hasMarks(text) || columns.isEmpty())
        return false;
    QStringList probes;
    for (const QString &column : columns)
        probes.append(QStringLiteral("EXISTS (SELECT 1 FROM corpus WHERE %1 = ?1)").arg(column));
    SqliteStatement statement = db.prepare(QStringLiteral("SELECT ") + probes.join(QStringLiteral(" OR ")));
    statement.bind(1, text);
    return statement.step() && statement.columnInt(0) != 0;
}

QList<Corpus> CorpusRepository::readRows(const QString &sql, const QString &text, const QStringList &storedIn)
{
    return query([&](SqliteDatabase &db) {
        const QString trimmed = text.trimmed();
        // A NULL form matches no row of corpus_forms.
        const bool exact = !text.isNull() && storedAsWritten(db, storedIn, trimmed);
        SqliteStatement statement = db.prepare(sql);
        if (!text.isNull()) {
            statement.bind(1, trimmed);
            if (exact)
                statement.bindNull(2);
            else
                statement.bind(2, ArabicNormalizer::fold(trimmed));
        }
        const CorpusRowReader reader(statement);
        QList<Corpus> rows;
        while (statement.step())
            rows.append(reader.read(statement));
        return rows;
    });
}

QList<Corpus> CorpusRepository::getCorpus(int sura, int ayah)
{
    return readRows(
        QStringLiteral("SELECT rowid, * FROM corpus WHERE surah = %1 AND ayah = %2 ORDER BY word").arg(sura).arg(ayah));
}

QList<Corpus> CorpusRepository::getRootAnalysis(const QString &root)
{
    if (isBlank(root))
        return {};
    return readRows(QStringLiteral("SELECT surah, ayah, word, lemma, pos1, rowid FROM corpus WHERE ")
                        + condition(Match::root) + QStringLiteral(" ORDER BY lemma, rowid"),
                    root, columnsOf(Match::root));
}

QList<Corpus> CorpusRepository::getLemmaAnalysis(const QString &lemma)
{
    if (isBlank(lemma))
        return {};
    return readRows(QStringLiteral("SELECT surah, ayah, word, lemma, pos1, rowid FROM corpus WHERE ")
                        + condition(Match::lemma) + QStringLiteral(" ORDER BY lemma, rowid"),
                    lemma, columnsOf(Match::lemma));
}

QStringList CorpusRepository::getRootsByLetter(const QString &letter)
{
    const QString first = ArabicNormalizer::fold(letter.trimmed());
    if (first.isEmpty())
        return {};
    // Every root beginning with first sorts from first up to, not including, first with
    // its last character moved one on: a range on the root index, with no pattern
    // characters to escape.
    QString end = first;
    end.back() = QChar(char16_t(end.back().unicode() + 1));
    return query([&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(
            QStringLiteral("SELECT DISTINCT root_ar FROM corpus WHERE root_ar >= ? AND root_ar < ? ORDER BY root_ar"));
        statement.bind(1, first).bind(2, end);
        QStringList roots;
        while (statement.step())
            roots.append(statement.columnText(0));
        return roots;
    });
}

QList<Corpus> CorpusRepository::firstOfEachVerse(const QString &columns, Match match, const QString &text)
{
    if (isBlank(text))
        return {};
    // Grouping by verse in SQL would let SQLite walk the verse index over the whole table
    // to save a sort; the matches are few, so they are read in word order and thinned here.
    QList<Corpus> rows = readRows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM corpus WHERE ")
                                      + condition(match) + QStringLiteral(" ORDER BY rowid"),
                                  text, columnsOf(match));
    const auto sameVerse = [](const Corpus &a, const Corpus &b) { return a.surah == b.surah && a.ayah == b.ayah; };
    rows.erase(std::unique(rows.begin(), rows.end(), sameVerse), rows.end());
    return rows;
}

QList<Corpus> CorpusRepository::getByArabicWord(const QString &text)
{
    return firstOfEachVerse(QStringLiteral("surah, ayah, word, rowid AS _id"), Match::word, text);
}

QList<Corpus> CorpusRepository::getByLemma(const QString &lemma)
{
    return firstOfEachVerse(QStringLiteral("surah, ayah, word, rowid AS _id"), Match::lemma, lemma);
}

QList<Corpus> CorpusRepository::getByRoot(const QString &root)
{
    return firstOfEachVerse(QStringLiteral("surah, ayah, word, lemma, rowid AS _id"), Match::root, root);
}

bool CorpusRepository::exists(Match match, const QString &text)
{
    if (isBlank(text))
        return false;
    // One EXISTS per index, so each stops at its first row: the OR of condition() would
    // first collect every match of every index (some 2,500 rows for الله).
    QString sql
        = QStringLiteral("SELECT EXISTS (SELECT 1 FROM corpus_forms WHERE kind = %1 AND form = ?2)").arg(int(match));
    for (const QString &column : columnsOf(match))
        sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM corpus WHERE %1 = ?1)").arg(column);
    return query([&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(sql);
        const QString trimmed = text.trimmed();
        statement.bind(1, trimmed).bind(2, ArabicNormalizer::fold(trimmed));
        return statement.step() && statement.columnInt(0) != 0;
    });
}

bool CorpusRepository::arabicWordExists(const QString &text)
{
    return exists(Match::word, text);
}

bool CorpusRepository::lemmaExists(const QString &lemma)
{
    return exists(Match::lemma, lemma);
}

bool CorpusRepository::rootExists(const QString &root)
{
    return exists(Match::root, root);
}

QList<AyahWord> CorpusRepository::getAyaWordIdsByRootOrLemma(const QString &text, int sura, int ayah)
{
    if (isBlank(text))
        return {};
    const QList<Corpus> rows = readRows(
        QStringLiteral("SELECT word FROM corpus WHERE surah = %1 AND ayah = %2 AND (root_ar = ?1 OR lemma = ?1"
                       " OR rowid IN (SELECT word FROM corpus_forms WHERE kind IN (1, 2) AND form = ?2))"
                       " ORDER BY word")
            .arg(sura)
            .arg(ayah),
        text, {QStringLiteral("root_ar"), QStringLiteral("lemma")});
    QList<AyahWord> words;
    words.reserve(rows.size());
    for (const Corpus &row : rows)
        words.append(AyahWord(row.word));
    return words;
}

QHash<int, QList<int>> CorpusRepository::getWordPositions(const QString &text, CorpusContentType kind)
{
    if (isBlank(text))
        return {};
    QString where;
    QStringList storedIn;
    switch (kind) {
    case CorpusContentType::Word:
        where = condition(Match::word);
        storedIn = columnsOf(Match::word);
        break;
    case CorpusContentType::Lemma:
        where = condition(Match::lemma);
        storedIn = columnsOf(Match::lemma);
        break;
    case CorpusContentType::Root:
        where = condition(Match::root);
        storedIn = columnsOf(Match::root);
        break;
    default:
        where = QStringLiteral("(root_ar = ?1 OR lemma = ?1"
                               " OR rowid IN (SELECT word FROM corpus_forms WHERE kind IN (1, 2) AND form = ?2))");
        storedIn = {QStringLiteral("root_ar"), QStringLiteral("lemma")};
        break;
    }
    const QList<Corpus> rows = readRows(
        QStringLiteral("SELECT surah, ayah, word FROM corpus WHERE %1 ORDER BY rowid").arg(where), text, storedIn);
    QHash<int, QList<int>> positions;
    for (const Corpus &row : rows)
        positions[SuraAyah(row.surah, row.ayah).toId()].append(row.word);
    return positions;
}
