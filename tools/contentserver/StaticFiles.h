#pragma once

#include "RootPath.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>

// Answers GET and HEAD for the files under one root directory, with validators and byte
// ranges so clients can resume downloads and skip unchanged files. Directories are never
// listed.
class StaticFiles
{
public:
    struct Outcome {
        QHttpServerResponder::StatusCode status;
        qint64 bytes; // of the body sent
    };

    explicit StaticFiles(const RootPath &root);

    // `encodedPath` is the path below the root, percent-encoded, starting with '/'.
    Outcome respond(const QHttpServerRequest &request, const QByteArray &encodedPath,
                    QHttpServerResponder &responder) const;

private:
    RootPath m_root;
};
