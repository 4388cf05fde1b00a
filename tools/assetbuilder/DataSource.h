#pragma once

#include <QJsonObject>
#include <QStringView>

#include <span>

// A source the assets are built from, with its licence and what it feeds; the same
// facts as DATA-LICENSES, carried into content_manifest.json and the about text.
struct DataSource {
    enum class Origin { Npm, ContentPack };

    QStringView key;
    Origin origin;
    QStringView name;
    QStringView version;
    QStringView licence;
    QStringView feeds;
    QStringView credit; // one phrase of the about text

    static std::span<const DataSource> all();
    [[nodiscard]] QJsonObject toJson() const;
};
