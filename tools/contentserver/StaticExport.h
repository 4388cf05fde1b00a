#pragma once

#include "DataApi.h"
#include "RootPath.h"

#include <QString>

#include <optional>

// Writes what the server answers as a plain tree of files that any web server or CDN can
// host: the file root as served, the media under /demo-media/, and the data answers as
// index.json in the directories of their paths (api/quran/audios/index.json,
// core/versions/quran-<os>/index.json, api/core/announcements/index.json). A static host
// cannot filter, so the announcements are one page of all of them, resolved at export
// time, featured ones first so that a client asking for "the featured one" with limit=1
// gets it from the same page.
class StaticExport
{
public:
    // `publicUrl` is where the tree will be hosted; thumbnails written from the root are
    // made absolute against it, and stay root-relative when it is empty.
    StaticExport(const RootPath &root, const std::optional<RootPath> &media, DataApi *data, const QString &publicUrl);

    // True when `target` is the root or lies inside it (also through links), where a copy
    // of the root would copy itself.
    [[nodiscard]] bool isInsideRoot(const QString &target) const;

    // Nothing on success, else what went wrong.
    [[nodiscard]] std::optional<QString> write(const QString &target) const;

private:
    RootPath m_root;
    std::optional<RootPath> m_media;
    DataApi *m_data;
    QString m_publicUrl;
};
