#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// One language of word-by-word glosses: a database "words_<language>.db" that the file
// host serves and the databases directory keeps.
struct WBWDB {
    [[nodiscard]] static WBWDB fromJson(const QJsonObject &json);
    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] QByteArray toJson() const;
    // "WBW > English - en <", for the log.
    [[nodiscard]] QString toString() const;

    // The language code is a plain, short code (letters, digits, "-" or "_"): it becomes
    // part of a file name and an address.
    [[nodiscard]] bool hasSafeLanguage() const;
    // "words_" + language + ".db".
    [[nodiscard]] QString fileName() const { return fileNameOf(language); }
    [[nodiscard]] static QString fileNameOf(const QString &language);
    // Where the file host serves it.
    [[nodiscard]] QString url(const QString &fileHostUrl) const;

    friend bool operator==(const WBWDB &, const WBWDB &) = default;

    QString name;
    QString language;
    QString lastModified;
};
