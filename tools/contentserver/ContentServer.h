#pragma once

#include "DataApi.h"
#include "StaticFiles.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

#include <optional>

// One port for everything a reader downloads: the data server's JSON answers under /api/
// and /core/ (see DataApi), the pictures of the announcements under /demo-media/ when
// there are any, and every other path from the file root (see StaticFiles).
class ContentServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    // Where announcement pictures are served from, below the server's root address.
    static constexpr const char *mediaPrefix = "/demo-media";

    ContentServer(const StaticFiles &files, std::optional<StaticFiles> media, DataApi *data, QObject *parent = nullptr);

    // One line per request on stderr: method, path and query, status, body bytes, time.
    // Headers are never logged: they carry the access key.
    void setRequestLog(bool on) { m_requestLog = on; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    StaticFiles::Outcome respond(const QHttpServerRequest &request, QTcpSocket *socket,
                                 QHttpServerResponder &responder);

    StaticFiles m_files;
    std::optional<StaticFiles> m_media;
    DataApi *m_data;
    bool m_requestLog = true;
};
