#pragma once

#include "RootPath.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

class QFileInfo;

// Serves the files under one root directory by GET and HEAD, with validators and byte
// ranges so clients can resume downloads and skip unchanged files. Directories are
// never listed.
class StaticFileServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit StaticFileServer(const RootPath &root, QObject *parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    QHttpServerResponder::StatusCode respond(const QHttpServerRequest &request, QHttpServerResponder &responder) const;

    RootPath m_root;
};
