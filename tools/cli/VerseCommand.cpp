/*
 * Prints one verse, named as SURA:AYAH, with its translations. parseReference() checks the form
 * and then the ranges against the sura list, which needs no open store. It runs twice:
 * checkRequest() uses it for the hint alone, and run() uses it again for the verse, whose id is
 * then read through the session.
 */
#include "VerseCommand.h"

#include "CliSession.h"
#include "VerseListing.h"
#include "model/SuraList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

std::optional<SuraAyah> VerseCommand::parseReference(const QString &text, QString *hint)
{
    // At most four digits per number keeps toInt() far from overflow; "12345:1" fails on its form.
    // Leading zeros pass, so "002:0255" is 2:255.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,4}):(\\d{1,4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        *hint = QStringLiteral("verse expects SURA:AYAH, e.g. 2:255, not '%1'").arg(text);
        return std::nullopt;
    }
    const int sura = match.captured(1).toInt();
    const int ayah = match.captured(2).toInt();
    const Sura *entry = SuraList::bySura(sura);
    if (!entry) {
        *hint = QStringLiteral("verse: sura %1 does not exist; suras are 1 to %2").arg(sura).arg(SuraList::kSuraCount);
        return std::nullopt;
    }
    // The pattern lets 0 through, so the lower bound is tested here as well. 2:300 has the right
    // form but is refused, since sura 2 ends at 286.
    if (ayah < 1 || ayah > entry->ayahCount) {
        *hint = QStringLiteral("verse: sura %1 has verses 1 to %2, not %3").arg(sura).arg(entry->ayahCount).arg(ayah);
        return std::nullopt;
    }
    return SuraAyah(sura, ayah);
}

QString VerseCommand::checkRequest(const CliRequest &request) const
{
    // Exactly one word is required, so "2:255 2:256" as two words is refused, and first() has an
    // element to take.
    if (request.arguments.size() != 1)
        return QStringLiteral("verse expects one SURA:AYAH, e.g. quran-cli verse 2:255");
    QString hint;
    (void)parseReference(request.arguments.first(), &hint);
    return hint;
}

int VerseCommand::run(CliSession &session)
{
    QString hint;
    const std::optional<SuraAyah> verse = parseReference(session.request().arguments.first(), &hint);
    if (!verse) {
        session.output().error(hint);
        return kUsage;
    }
    if (const int status = session.openContent(); status != kOk)
        return status;
    ReadingContent content;
    if (const int status = session.readVerses({verse->toId()}, &content); status != kOk)
        return status;
    // A successful read can still bring no verse. Stopping here also keeps first() below from
    // being called on an empty array.
    if (content.verses.isEmpty()) {
        session.output().error(QStringLiteral("quran-cli: verse %1 is not in the Arabic text").arg(verse->toString()));
        return kFailed;
    }
    const VerseListing listing(content, session.selectedEntries());
    // The listing's JSON is an array with an object per verse; the single object is printed
    // without the array around it.
    if (session.request().json)
        session.output().json(listing.json().first());
    else
        for (const QString &line : listing.lines())
            session.output().line(line);
    return kOk;
}
