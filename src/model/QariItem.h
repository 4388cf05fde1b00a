#pragma once

#include "model/AudioPathInfo.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One reciter of the catalogue the data server publishes. Every field may be missing in
// the JSON (the key is the field's name); `hasName` and `hasVerseByVerse` say whether the
// two the catalogue cannot do without were there.
class QariItem
{
public:
    // The reciter from a catalogue entry.
    [[nodiscard]] static QariItem fromJson(const QJsonObject &object);
    // The eleven keys, in the catalogue's order; absent texts are written as null.
    [[nodiscard]] QJsonObject toJson() const;

    // Whether a name from the catalogue can be a folder or file name of ours: one plain
    // path segment, never "..", a separator, a drive or a control character.
    [[nodiscard]] static bool isSafeSegment(const QString &name);
    // Both names this reciter's files live under are safe segments.
    [[nodiscard]] bool hasSafePaths() const { return isSafeSegment(path) && isSafeSegment(gaplessDB); }

    // Short labels: the style in capitals, "Mujawwad", "Murattal" and "Muallim" when the
    // name contains them, "WBW" for a word-by-word reciter.
    [[nodiscard]] QStringList tags() const;
    // The file host's address of the sura files, with "%03d" where the three-digit sura
    // number goes: <host>/v1/quran/audio-url/<path>/%03d.mp3.
    [[nodiscard]] QString qariUrlFormat(const QString &fileHostBase) const;
    // The address of one sura's file.
    [[nodiscard]] QString suraUrl(const QString &fileHostBase, int sura) const;
    // The timing database's archive: <host>/files/v1/database/gapless/<gaplessDB>.zip.
    [[nodiscard]] QString dbUrl(const QString &fileHostBase) const;
    // "Id: <id> | Name: <name> | DBPath: <path>", for the log.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const QariItem &, const QariItem &) = default;

    int id = 0;
    QString name;
    QString lastModified;
    QString path;
    QString language;
    QString url;
    bool isWordByWord = false;
    bool isVerseByVerse = false;
    QString style;
    QString speed;
    QString gaplessDB;
    bool hasName = false;
    bool hasVerseByVerse = false;
    // Given when a request with this reciter is played; never written to the catalogue.
    std::optional<AudioPathInfo> pathInfo;
};
