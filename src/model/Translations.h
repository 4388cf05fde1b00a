#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One entry of the catalogue of translations and tafsirs. fileName is also the id kept in
// the selection list and, with ".db", the database file name.
class Translations
{
    Q_GADGET
    QML_VALUE_TYPE(translations)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString lastModified MEMBER lastModified)
    Q_PROPERTY(int downloadType MEMBER downloadType)
    Q_PROPERTY(QString fileName MEMBER fileName)
    Q_PROPERTY(bool isZip MEMBER isZip)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString translator MEMBER translator)
    Q_PROPERTY(qint64 fileSize MEMBER fileSize)
    Q_PROPERTY(bool isTafsir READ isTafsir)
    Q_PROPERTY(QString languageOnly READ languageOnly)
    Q_PROPERTY(QString translationOnly READ translationOnly)

public:
    static constexpr int kTafsirType = 1;

    // Values of the wrong JSON type are read leniently ("7" as 7, 1 as true): the
    // catalogue comes from a server we do not control.
    [[nodiscard]] static Translations fromJson(const QJsonObject &json);
    // The eight catalogue keys in catalogue order, compact.
    [[nodiscard]] QByteArray toJson() const;
    [[nodiscard]] QJsonObject toJsonObject() const;

    [[nodiscard]] bool isTafsir() const { return downloadType == kTafsirType; }
    // The name up to its first blank: the language word.
    [[nodiscard]] QString languageOnly() const;
    // The name after its last "-", trimmed: the work or its translator.
    [[nodiscard]] QString translationOnly() const;
    // Whether the entry can be downloaded and kept: its file name is one plain path
    // segment and its id names a file on the host.
    [[nodiscard]] bool hasSafeFile() const;
    // dir joined with fileName + ".db".
    [[nodiscard]] QString getFilePath(const QString &dir) const;
    [[nodiscard]] QString databaseName() const { return fileName + QStringLiteral(".db"); }
    // Where the file host serves this work.
    [[nodiscard]] QString fileUrl(const QString &fileHostUrl) const;

    friend bool operator==(const Translations &, const Translations &) = default;

    QString name;
    QString lastModified;
    int downloadType = 0;
    QString fileName;
    bool isZip = false;
    int id = 0;
    QString language;
    QString translator;
    // Measured on the downloaded file; 0 until then. Not part of the catalogue JSON.
    qint64 fileSize = 0;
};
