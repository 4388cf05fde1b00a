#pragma once

#include "DemoReciter.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The reciter catalogue quran-content-server serves at /api/quran/audios/ (its
// --reciters file): {"version": "1", "lists": [...]}. QJsonObject would sort the keys, so
// the objects are written by hand in the order readers of the catalogue expect.
class ReciterCatalogue
{
public:
    static constexpr auto kLastModified = "2026-01-01T00:00:00Z";

    [[nodiscard]] static QStringList keys();
    [[nodiscard]] static QByteArray json(const std::vector<DemoReciter> &reciters);
};
