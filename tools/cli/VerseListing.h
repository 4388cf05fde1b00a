#pragma once

#include "model/ReadingContent.h"
#include "model/Translations.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

// Verses as the command line shows them: each "sura:ayah" with its Arabic text and the
// texts of the translations in force, as lines or as JSON objects
// {"sura", "ayah", "text", "translations": [{"name", "fileName", "text"}]}.
class VerseListing
{
public:
    // entries: the catalogue entries of the translations in force, to name each text by
    // its file name as well as its title.
    VerseListing(const ReadingContent &content, const QList<Translations> &entries);

    // "2:255<TAB>Arabic", then "<TAB>title<TAB>text" per translation.
    [[nodiscard]] QStringList lines() const;
    [[nodiscard]] QJsonArray json() const;

private:
    [[nodiscard]] static const Translation *translationOf(const QList<Translation> &list, qsizetype index,
                                                          const Verse &verse);
    [[nodiscard]] QString fileNameOf(const QString &title) const;

    ReadingContent m_content;
    QList<Translations> m_entries;
};
