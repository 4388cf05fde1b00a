/*
 * Pairs each verse of a ReadingContent with its text in every translation list and renders the
 * result as tabbed lines or JSON. Both forms walk the verses in order and ask translationOf() for
 * the match in each list, so they leave out the same missing texts. The object holds its own
 * content and entries, and the pointers translationOf() returns point into those lists.
 */
#include "VerseListing.h"

#include <QJsonObject>

#include <algorithm>

VerseListing::VerseListing(const ReadingContent &content, const QList<Translations> &entries)
    : m_content(content)
    , m_entries(entries)
{ }

const Translation *VerseListing::translationOf(const QList<Translation> &list, qsizetype index, const Verse &verse)
{
    // The lists are read for the same ids in the same order; a work that lacks a verse
    // shifts the rest, so the place is checked and searched for when it does not match.
    const auto matches
        = [&verse](const Translation &t) { return t.verse.sura == verse.sura && t.verse.ayah == verse.ayah; };
    // Say the verses are 2:1, 2:2, 2:3 and a list lacks 2:2. For 2:2, index 1 holds 2:3, and the
    // search finds nothing, giving null. For 2:3, index 2 is past the end, and the search finds it
    // at 1.
    if (index < list.size() && matches(list[index]))
        return &list[index];
    const auto it = std::find_if(list.cbegin(), list.cend(), matches);
    return it == list.cend() ? nullptr : &*it;
}

// The title is the sole link between a text and its catalogue entry. It must be equal to the
// entry's name; otherwise the file name is empty.
QString VerseListing::fileNameOf(const QString &title) const
{
    for (const Translations &entry : m_entries) {
        if (entry.name == title)
            return entry.fileName;
    }
    return {};
}

QStringList VerseListing::lines() const
{
    QStringList out;
    for (qsizetype i = 0; i < m_content.verses.size(); ++i) {
        const Verse &verse = m_content.verses[i];
        // The verse text is filled in last, so a percent sign in it cannot be taken for a place
        // still to fill.
        out.append(QStringLiteral("%1:%2\t%3").arg(verse.sura).arg(verse.ayah).arg(verse.text));
        for (const QList<Translation> &list : m_content.translations) {
            if (const Translation *t = translationOf(list, i, verse))
                out.append(u'\t' + t->title + u'\t' + t->verse.text);
        }
    }
    return out;
}

QJsonArray VerseListing::json() const
{
    QJsonArray out;
    for (qsizetype i = 0; i < m_content.verses.size(); ++i) {
        const Verse &verse = m_content.verses[i];
        QJsonArray translations;
        for (const QList<Translation> &list : m_content.translations) {
            const Translation *t = translationOf(list, i, verse);
            // A verse no translation has is still listed, with an empty "translations" array.
            if (!t)
                continue;
            translations.append(QJsonObject {{QStringLiteral("name"), t->title},
                                             {QStringLiteral("fileName"), fileNameOf(t->title)},
                                             {QStringLiteral("text"), t->verse.text}});
        }
        out.append(QJsonObject {{QStringLiteral("sura"), verse.sura},
                                {QStringLiteral("ayah"), verse.ayah},
                                {QStringLiteral("text"), verse.text},
                                {QStringLiteral("translations"), translations}});
    }
    return out;
}
