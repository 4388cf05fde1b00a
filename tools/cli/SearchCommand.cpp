/*
 * Runs one full search and prints the suras and verses it found. The words become one query, the
 * session waits for the answer, and the search engine then holds the sura numbers and verse ids.
 * The ids are read into a ReadingContent, which VerseListing turns into lines or JSON. Results may
 * be read from the engine only after searchAndWait() has returned and its error has been checked.
 */
#include "SearchCommand.h"

#include "CliSession.h"
#include "VerseListing.h"
#include "model/SuraList.h"
#include "provider/content/DataProvider.h"
#include "provider/search/SearchEngine.h"

#include <QJsonArray>
#include <QJsonObject>

QString SearchCommand::checkRequest(const CliRequest &request) const
{
    // Joining before trimming also refuses words that are all blank, such as a quoted space.
    if (request.arguments.join(u' ').trimmed().isEmpty())
        return QStringLiteral("search expects the text to find, e.g. quran-cli search mercy");
    return {};
}

int SearchCommand::run(CliSession &session)
{
    if (const int status = session.openContent(); status != kOk)
        return status;
    const QString query = session.request().arguments.join(u' ');
    session.searchAndWait(query);
    const SearchEngine &search = *session.data().search();
    // A store that could not answer is a failure, never "nothing found".
    if (!search.error().isEmpty()) {
        session.output().error(QStringLiteral("quran-cli: ") + search.error());
        return kFailed;
    }
    const QList<int> suras = search.suraResults();
    const QList<int> verseIds = search.verseIds();
    ReadingContent content;
    // With no ids the read is skipped and content stays empty, so a search that found only suras
    // still prints them, with an empty verse list and a count of 0.
    if (!verseIds.isEmpty()) {
        if (const int status = session.readVerses(verseIds, &content); status != kOk)
            return status;
    }
    const VerseListing verses(content, session.selectedEntries());

    if (session.request().json) {
        QJsonArray suraList;
        for (int sura : suras) {
            // A sura without an entry is still listed by its number, with an empty title.
            const Sura *entry = SuraList::bySura(sura);
            suraList.append(QJsonObject {{QStringLiteral("sura"), sura},
                                         {QStringLiteral("title"), entry ? entry->title() : QString()}});
        }
        session.output().json(QJsonObject {{QStringLiteral("query"), query},
                                           {QStringLiteral("suras"), suraList},
                                           {QStringLiteral("verses"), verses.json()},
                                           {QStringLiteral("count"), int(content.verses.size())}});
        return kOk;
    }
    for (int sura : suras) {
        const Sura *entry = SuraList::bySura(sura);
        session.output().line(QStringLiteral("sura %1\t%2").arg(sura).arg(entry ? entry->title() : QString()));
    }
    for (const QString &line : verses.lines())
        session.output().line(line);
    // This goes to the error output, so standard results stay empty for a script. Finding nothing
    // is still kOk; the JSON form returned earlier and shows it as empty arrays.
    if (suras.isEmpty() && verseIds.isEmpty())
        session.output().error(QStringLiteral("nothing found for '%1'").arg(search.term()));
    return kOk;
}
