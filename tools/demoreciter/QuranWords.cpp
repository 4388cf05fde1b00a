/*
 * Joins three assets into per-verse letter counts: the word numbering, the word total and the
 * verse text. load() takes the first word id of each verse from the JSON, derives the verse's word
 * count from the next verse's id, and has VerseWordSplitter cut the text into that many words. The
 * verses must arrive in mushaf order, since the n-th row is matched with the n-th entry of
 * wordStart by position alone. Each mismatch throws, so a returned object is complete.
 */
#include "QuranWords.h"

#include "GenerationError.h"
#include "SqliteFile.h"
#include "VerseWordSplitter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Invalid JSON or an absent key gives an empty list here rather than an error; load() refuses that
// list.
std::vector<int> readWordStarts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GenerationError(QStringLiteral("%1: cannot read").arg(path));
    const QJsonArray array
        = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("wordStart")).toArray();
    std::vector<int> starts;
    starts.reserve(size_t(array.size()));
    for (const QJsonValue &value : array) {
        // toInt() gives 0 for a fraction, so one fails either here or at load()'s check that the
        // first id is 1.
        if (!value.isDouble() || (!starts.empty() && value.toInt() <= starts.back()))
            throw GenerationError(QStringLiteral("%1: wordStart is not a rising list of word ids").arg(path));
        starts.push_back(value.toInt());
    }
    return starts;
}

} // namespace

QStringList QuranWords::files(const QString &assetsDir)
{
    // load() picks these by position, so the order must match its inputs[0] to inputs[2].
    const QDir dir(assetsDir);
    return {dir.filePath(QStringLiteral("quran_tables.json")), dir.filePath(QStringLiteral("words_en.db")),
            dir.filePath(QStringLiteral("quran.db"))};
}

QuranWords QuranWords::load(const QString &assetsDir)
{
    const QStringList inputs = files(assetsDir);
    const QString &tablesPath = inputs[0];
    const QString &wordsPath = inputs[1];
    const QString &textPath = inputs[2];
    for (const QString &path : inputs) {
        if (!QFile::exists(path))
            throw GenerationError(QStringLiteral("%1: missing; build the assets first").arg(path));
    }

    const std::vector<int> starts = readWordStarts(tablesPath);
    QuranWords words;
    {
        SqliteFile db(wordsPath, SqliteFile::Mode::ReadOnly);
        SqliteFile::Query count(db, "SELECT count(*), max(rowid) FROM quran");
        count.step();
        words.m_wordCount = int(count.integer(0));
        // Rowids are unique, so positive ids whose highest equals their count have no gaps: 5 rows
        // with highest id 6 are refused. An empty table passes as 0 and 0 and is caught by the
        // wordStart check below.
        if (count.integer(1) != count.integer(0))
            throw GenerationError(QStringLiteral("%1: word ids are not 1..%2").arg(wordsPath).arg(count.integer(0)));
    }
    if (starts.empty() || starts.front() != 1 || starts.back() > words.m_wordCount)
        throw GenerationError(QStringLiteral("%1: wordStart does not fit the %2 words of %3")
                                  .arg(tablesPath)
                                  .arg(words.m_wordCount)
                                  .arg(wordsPath));

    SqliteFile db(textPath, SqliteFile::Mode::ReadOnly);
    SqliteFile::Query verses(db, "SELECT sura, ayah, text FROM verses ORDER BY rowid");
    size_t index = 0;
    while (verses.step()) {
        const int sura = int(verses.integer(0));
        const int ayah = int(verses.integer(1));
        // Checked before starts[index] is read below; the opposite case, too few verses, shows
        // only after the loop.
        if (index >= starts.size())
            throw GenerationError(QStringLiteral("%1: more verses than wordStart has").arg(textPath));
        // The number of suras held so far is also the current sura's number. With sura 1 holding
        // seven verses, only 1:8 (same) or 2:1 (next) is accepted.
        const bool next = sura == int(words.m_suras.size()) + 1 && ayah == 1;
        const bool same = !words.m_suras.empty() && sura == int(words.m_suras.size())
            && ayah == int(words.m_suras.back().size()) + 1;
        if (!next && !same)
            throw GenerationError(QStringLiteral("%1: verse %2:%3 out of order").arg(textPath).arg(sura).arg(ayah));
        if (next)
            words.m_suras.emplace_back();
        // A verse ends where the next begins: starts 1, 5 give the first verse words 1 to 4, so 4
        // words. The last verse has no successor and runs to the final word, hence the total plus
        // one.
        const int end = index + 1 < starts.size() ? starts[index + 1] : words.m_wordCount + 1;
        const int count = end - starts[index];
        words.m_suras.back().push_back(
            {sura, ayah, VerseWordSplitter::split(sura, ayah, verses.text(2).value_or(QString()), count)});
        ++index;
    }
    if (index != starts.size() || words.m_suras.size() != size_t(kSuraCount))
        throw GenerationError(QStringLiteral("%1: %2 verses in %3 suras, but wordStart has %4 verses")
                                  .arg(textPath)
                                  .arg(index)
                                  .arg(words.m_suras.size())
                                  .arg(starts.size()));
    return words;
}
