/*
 * Loads verse texts, word glosses and page starts from the JSON, SQLite and TypeScript files of
 * the npm packages. The loaders are independent of each other and share only the root directory.
 * They turn the source's own numbering into plain vectors whose index carries the meaning, so they
 * compare the ids, positions or framing they find with what the order demands. The first mismatch
 * throws BuildError with the source and, where known, the place, so a caller gets a complete
 * result or none.
 */
#include "NpmSources.h"

#include "BuildError.h"
#include "FileInstaller.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <sqlite3.h>

#include <memory>

// Relative to the node_modules root. The same strings name the source in error messages, which
// keeps the messages independent of where the root lies.
const QString NpmSources::kQuranJsonDir = QStringLiteral("quran-json/dist");
const QString NpmSources::kQuranPackageDb = QStringLiteral("quran/data/qurandb");
const QString NpmSources::kWordPackageData = QStringLiteral("@kmaslesa/holy-quran-word-by-word-full-data/data.json");
const QString NpmSources::kQuranMetaLists = QStringLiteral("quran-meta/src/lists/HafsLists.ts");

namespace {

// Parses a whole file. The source name, not the path, goes into the error, together with the
// offset at which parsing stopped.
QJsonDocument readJson(const QString &path, const QString &source)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(FileInstaller::read(path, source), &error);
    if (error.error != QJsonParseError::NoError)
        throw BuildError(source, QStringLiteral("offset %1").arg(error.offset), error.errorString());
    return doc;
}

QString verseLocation(int sura, int ayah)
{
    return QStringLiteral("sura %1 verse %2").arg(sura).arg(ayah);
}

} // namespace

NpmSources::NpmSources(QString nodeModules)
    : m_root(std::move(nodeModules))
{ }

QString NpmSources::path(const QString &relative) const
{
    return QDir(m_root).filePath(relative);
}

// Reads one string per verse under the given key, so the same walk serves the Arabic text and the
// translations. Suras and verses must sit in the arrays in order, with ids that agree with their
// places.
VerseTexts NpmSources::quranJson(const QString &file, const QString &key) const
{
    const QString source = kQuranJsonDir + u'/' + file;
    // A document that is not an array yields an empty one here, which the count check then
    // rejects.
    const QJsonArray suras = readJson(path(source), source).array();
    if (suras.size() != SuraList::kSuraCount)
        throw BuildError(source, {}, QStringLiteral("%1 suras instead of 114").arg(suras.size()));

    VerseTexts texts;
    texts.reserve(SuraList::kVerseCount);
    for (int s = 1; s <= SuraList::kSuraCount; ++s) {
        const QJsonObject sura = suras[s - 1].toObject();
        const int ayahCount = SuraList::list[size_t(s - 1)].ayahCount;
        const QJsonArray verses = sura.value(QStringLiteral("verses")).toArray();
        // A missing id reads as 0 and a missing verse list as empty, so both end up in this error.
        if (sura.value(QStringLiteral("id")).toInt() != s || verses.size() != ayahCount) {
            throw BuildError(source, QStringLiteral("sura %1").arg(s),
                             QStringLiteral("expected sura %1 with %2 verses, found sura %3 with %4")
                                 .arg(s)
                                 .arg(ayahCount)
                                 .arg(sura.value(QStringLiteral("id")).toInt())
                                 .arg(verses.size()));
        }
        for (int a = 1; a <= ayahCount; ++a) {
            const QJsonObject verse = verses[a - 1].toObject();
            const QString text = verse.value(key).toString().trimmed();
            if (verse.value(QStringLiteral("id")).toInt() != a)
                throw BuildError(source, verseLocation(s, a), QStringLiteral("verses out of order"));
            // An absent key, a value that is not a string and a blank text all arrive here as an
            // empty string.
            if (text.isEmpty())
                throw BuildError(source, verseLocation(s, a), QStringLiteral("no \"%1\" text").arg(key));
            texts.push_back(text);
        }
    }
    return texts;
}

// Reads a table in rowid order and requires that order to be the verse order, since a text's index
// is its only link to its verse.
VerseTexts NpmSources::quranPackageTable(const QString &table) const
{
    const QString source = kQuranPackageDb + QStringLiteral(" table ") + table;
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(path(kQuranPackageDb).toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the result
    // is checked; closing a null one does nothing.
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        throw BuildError(source, {}, QStringLiteral("cannot open: %1").arg(QString::fromUtf8(sqlite3_errmsg(raw))));

    // The table and its text column share the language code; it comes from our own
    // fixed list, never from input.
    const QByteArray sql
        = "SELECT chapter, verse, " + table.toLatin1() + " FROM " + table.toLatin1() + " ORDER BY rowid";
    sqlite3_stmt *rawStmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &rawStmt, nullptr) != SQLITE_OK)
        throw BuildError(source, {}, QString::fromUtf8(sqlite3_errmsg(db.get())));
    // Declared after the connection so that it is destroyed first: sqlite3_close refuses to close
    // while a statement is still open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(rawStmt, sqlite3_finalize);

    VerseTexts texts;
    texts.reserve(SuraList::kVerseCount);
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        // The next verse follows from how many are stored: after the 7 verses of sura 1, id 8
        // means row 8 must be 2:1. Past the last verse the expected reference is invalid, and a
        // surplus row is reported against "the end".
        const VerseRef expected = VerseRef::fromVerseId(int(texts.size()) + 1);
        const VerseRef found {sqlite3_column_int(stmt.get(), 0), sqlite3_column_int(stmt.get(), 1)};
        const QString location = QStringLiteral("row %1").arg(texts.size() + 1);
        if (found != expected) {
            throw BuildError(
                source, location,
                QStringLiteral("verse %1 where %2 was expected")
                    .arg(found.toString(), expected.isValid() ? expected.toString() : QStringLiteral("the end")));
        }
        // An SQL NULL comes back as a null pointer, which fromUtf8 turns into an empty string, so
        // the next check catches it.
        const QString text
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 2))).trimmed();
        if (text.isEmpty())
            throw BuildError(source, location, QStringLiteral("verse %1 has no text").arg(found.toString()));
        texts.push_back(text);
    }
    // The loop stops at anything that is not a row, a read error included; this count is what
    // exposes a table that ended early.
    if (int(texts.size()) != SuraList::kVerseCount)
        throw BuildError(source, {},
                         QStringLiteral("%1 verses instead of %2").arg(texts.size()).arg(SuraList::kVerseCount));
    return texts;
}

// Flattens pages, ayahs and words into one running list. Word ids are not read from the file but
// counted, so one skipped or extra word would shift the ids after it; the checks on verse,
// position and totals guard that numbering.
WordData NpmSources::words() const
{
    const QString source = kWordPackageData;
    const QJsonArray pages = readJson(path(source), source).array();
    WordData data;
    data.words.reserve(WordData::kWordCount);
    data.wordStart.reserve(SuraList::kVerseCount);
    const QString wordType = QStringLiteral("word");

    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QJsonObject page = pages[p].toObject();
        const int pageNumber = page.value(QStringLiteral("page")).toInt();
        if (pageNumber != p + 1)
            throw BuildError(source, QStringLiteral("page entry %1").arg(p + 1),
                             QStringLiteral("page %1 out of order").arg(pageNumber));
        bool pageOpened = false;
        for (const QJsonValue &ayahValue : page.value(QStringLiteral("ayahs")).toArray()) {
            for (const QJsonValue &wordValue : ayahValue.toObject().value(QStringLiteral("words")).toArray()) {
                const QJsonObject word = wordValue.toObject();
                // Entries of other types get no id and do not count towards positions.
                if (word.value(QStringLiteral("char_type_name")).toString() != wordType)
                    continue;
                const int id = int(data.words.size()) + 1;
                const QString key = word.value(QStringLiteral("parentAyahVerseKey")).toString();
                const QString location = QStringLiteral("word %1 (%2)").arg(id).arg(key);
                const qsizetype colon = key.indexOf(u':');
                const VerseRef verse {key.left(colon).toInt(), key.mid(colon + 1).toInt()};
                // The colon needs its own test: without one, left() and mid() both return the
                // whole key, and "5" would pass as the valid verse 5:5.
                if (colon < 0 || !verse.isValid())
                    throw BuildError(source, location, QStringLiteral("\"%1\" is not a verse").arg(key));

                // Compared with the last stored word, not with the ayah entry, so a verse split
                // over two entries or pages goes on counting.
                const bool newVerse = data.words.empty() || data.words.back().verse != verse;
                if (newVerse) {
                    const int verseId = int(data.wordStart.size()) + 1;
                    // A verse may open only as the next one in order, so a skipped verse, or a
                    // return to an earlier one, fails here.
                    if (verse.verseId() != verseId) {
                        throw BuildError(source, location,
                                         QStringLiteral("verse %1 where %2 was expected")
                                             .arg(verse.toString(), VerseRef::fromVerseId(verseId).toString()));
                    }
                    // If verse 1:1 holds words 1 to 4, the first entry is 1 and the second is 5.
                    data.wordStart.push_back(id);
                }
                const int position = newVerse ? 1 : data.words.back().position + 1;
                if (word.value(QStringLiteral("position")).toInt() != position) {
                    throw BuildError(source, location,
                                     QStringLiteral("position %1 where %2 was expected")
                                         .arg(word.value(QStringLiteral("position")).toInt())
                                         .arg(position));
                }
                const QString gloss = word.value(QStringLiteral("translation"))
                                          .toObject()
                                          .value(QStringLiteral("text"))
                                          .toString()
                                          .simplified();
                if (gloss.isEmpty())
                    throw BuildError(source, location, QStringLiteral("no English gloss"));
                // Set at the first counted word of the page, which may lie in the middle of a
                // verse begun on the page before.
                if (!pageOpened) {
                    data.pageFirstVerse.push_back(verse);
                    pageOpened = true;
                }
                data.words.push_back({verse, position, gloss});
            }
        }
    }
    if (int(data.words.size()) != WordData::kWordCount || int(data.wordStart.size()) != SuraList::kVerseCount) {
        throw BuildError(source, {},
                         QStringLiteral("%1 words in %2 verses; the numbering needs %3 words in %4 verses")
                             .arg(data.words.size())
                             .arg(data.wordStart.size())
                             .arg(WordData::kWordCount)
                             .arg(SuraList::kVerseCount));
    }
    // Sura 1 has 7 verses, so index 7 is verse 2:1. Its first word must be 30, and 30 - 1 gives
    // the 29 words before it.
    const int suraOneWords = data.wordStart[size_t(SuraList::list[0].ayahCount)] - 1;
    if (suraOneWords != 29)
        throw BuildError(source, QStringLiteral("sura 1"), QStringLiteral("%1 words instead of 29").arg(suraOneWords));
    // With 77,429 words in total, a start at 77427 leaves exactly three words for the last verse.
    // Together with the sura 1 check this pins both ends of the numbering, which the totals alone
    // would not do.
    if (data.wordStart.back() != 77427)
        throw BuildError(source, QStringLiteral("verse 114:6"),
                         QStringLiteral("starts at word %1 instead of 77427").arg(data.wordStart.back()));
    return data;
}

// Takes the page list out of TypeScript source by pattern instead of running it, so it depends on
// the array being written as a literal list of numbers.
std::vector<VerseRef> NpmSources::madaniPageStarts() const
{
    const QString source = kQuranMetaLists;
    const QString text = QString::fromUtf8(FileInstaller::read(path(source), source));
    // Skips a type annotation up to the equals sign, then captures up to the first closing
    // bracket; a nested array would cut the list short.
    static const QRegularExpression listPattern(QStringLiteral("export const PageList[^=]*=\\s*\\[([^\\]]*)\\]"));
    const QRegularExpressionMatch list = listPattern.match(text);
    if (!list.hasMatch())
        throw BuildError(source, {}, QStringLiteral("no PageList array"));

    // The list holds global ayah numbers framed by a leading 0 and a closing 6237.
    std::vector<int> ids;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QRegularExpressionMatch &m : number.globalMatch(list.captured(1)))
        ids.push_back(m.captured().toInt());
    // The frame shows that the whole list was captured. The size test comes first because front()
    // and back() need an element.
    if (ids.size() < 2 || ids.front() != 0 || ids.back() != SuraList::kVerseCount + 1)
        throw BuildError(source, QStringLiteral("PageList"), QStringLiteral("the list is not framed by 0 and 6237"));

    std::vector<VerseRef> starts;
    // Leaves out both frame values, so index i is also the page number: ids[1] is the start of
    // page 1.
    for (size_t i = 1; i + 1 < ids.size(); ++i) {
        const VerseRef first = VerseRef::fromVerseId(ids[i]);
        if (!first.isValid())
            throw BuildError(source, QStringLiteral("PageList entry %1").arg(i),
                             QStringLiteral("%1 is not an ayah number").arg(ids[i]));
        starts.push_back(first);
    }
    return starts;
}
