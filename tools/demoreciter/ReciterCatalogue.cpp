/*
 * Writes the catalogue as text, one reciter object per line, leaving only the escaping of single
 * values to Qt. json() walks keys() and a list of values side by side, so the two are tied by
 * position.
 */
#include "ReciterCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

namespace {

// For the string en the compact array is ["en"]; dropping the first and last byte leaves "en" with
// its quotes. Booleans come out bare.
QByteArray encoded(const QJsonValue &value)
{
    // A one-element array is the shortest way to QJsonDocument's escaping of a value.
    const QByteArray array = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QStringList ReciterCatalogue::keys()
{
    return {QStringLiteral("id"),           QStringLiteral("name"),           QStringLiteral("lastModified"),
            QStringLiteral("path"),         QStringLiteral("language"),       QStringLiteral("url"),
            QStringLiteral("isWordByWord"), QStringLiteral("isVerseByVerse"), QStringLiteral("style"),
            QStringLiteral("speed"),        QStringLiteral("gaplessDB")};
}

QByteArray ReciterCatalogue::json(const std::vector<DemoReciter> &reciters)
{
    const QStringList names = keys();
    QByteArray out = "{\"version\": \"1\", \"lists\": [";
    for (size_t r = 0; r < reciters.size(); ++r) {
        const DemoReciter &reciter = reciters[r];
        // The n-th value belongs to the n-th entry of keys(). A field added to or moved in one
        // list needs the same change in the other, or values land under the wrong key.
        const QList<QJsonValue> values {reciter.id,         reciter.name,         QString::fromLatin1(kLastModified),
                                        reciter.path,       QStringLiteral("en"), QString(),
                                        reciter.wordByWord, reciter.verseByVerse, reciter.style,
                                        QString(),          reciter.gaplessDb};
        // The comma goes before each object but the first, so an empty list still gives valid
        // JSON.
        out += r == 0 ? "\n  {" : ",\n  {";
        for (qsizetype k = 0; k < names.size(); ++k) {
            if (k > 0)
                out += ", ";
            out += encoded(names[k]) + ": " + encoded(values[k]);
        }
        out += '}';
    }
    out += "\n]}\n";
    return out;
}
