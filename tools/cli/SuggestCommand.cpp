/*
 * Asks the content for the suggestions on a typed text and prints them in the order received. The
 * content must be open before the request, and the answer comes as a future that the session waits
 * for. An error in that job surfaces during the wait and becomes a message and a failure status;
 * an empty answer is a success that prints no lines, or an empty JSON array.
 */
#include "SuggestCommand.h"

#include "CliSession.h"
#include "provider/content/DataProvider.h"
#include "repository/db/DatabaseError.h"

#include <QJsonArray>
#include <QJsonObject>

QString SuggestCommand::checkRequest(const CliRequest &request) const
{
    if (request.arguments.join(u' ').trimmed().isEmpty())
        return QStringLiteral("suggest expects the text typed, e.g. quran-cli suggest mercy");
    return {};
}

int SuggestCommand::run(CliSession &session)
{
    if (const int status = session.openContent(); status != kOk)
        return status;
    // The words of the command line as one typed text, as the search bar would have it.
    const QString text = session.request().arguments.join(u' ');
    // Declared outside the try block because both output forms below use it; the block covers just
    // the call and the wait.
    QList<SearchSuggestions> suggestions;
    try {
        suggestions = session.await(session.data().getSearchSuggestions(text));
    } catch (const std::exception &e) {
        session.output().error(QStringLiteral("quran-cli: the suggestions could not be read: ")
                               + DatabaseError::reasonOf(e));
        return kFailed;
    }
    if (session.request().json) {
        QJsonArray out;
        for (const SearchSuggestions &s : suggestions) {
            QJsonObject item = QJsonObject::fromVariantMap(s.toMap());
            // A sura above 0 marks a suggestion that has a place in the text; others get neither
            // key. insert() replaces a value already stored under the same key.
            if (s.sura > 0) {
                item.insert(QStringLiteral("sura"), s.sura);
                item.insert(QStringLiteral("ayah"), s.ayah);
            }
            out.append(item);
        }
        session.output().json(out);
        return kOk;
    }
    for (const SearchSuggestions &s : suggestions) {
        // An Arabic verse says where it is, as the search bar shows it.
        const QString place = s.sura > 0 ? QStringLiteral("%1:%2\t").arg(s.sura).arg(s.ayah) : QString();
        // The place brings its own tab, so a verse has three columns (type, 2:255, text) and any
        // other suggestion two.
        session.output().line(suggestionTypeName(s.type) + u'\t' + place + s.displayText);
    }
    return kOk;
}
