// Serves a directory tree over HTTP for the reader's downloads; see StaticFileServer.
#include "RootPath.h"
#include "StaticFileServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quran-content-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves the files under a directory over HTTP (GET and HEAD, with ETag and byte ranges). "
                       "Prints \"listening on http://ADDRESS:PORT\" once it accepts connections."));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Directory to serve (required)."),
                                  QStringLiteral("dir"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 picks a free one (default 0)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    parser.addOptions({root, address, port});
    parser.process(app);

    if (!parser.isSet(root)) {
        std::fputs("quran-content-server: --root is required (see --help)\n", stderr);
        return 2;
    }
    const RootPath rootPath(parser.value(root));
    if (!rootPath.isValid()) {
        std::fprintf(stderr, "quran-content-server: not a directory: %s\n", qPrintable(parser.value(root)));
        return 2;
    }
    const QHostAddress host(parser.value(address));
    if (host.isNull()) {
        std::fprintf(stderr, "quran-content-server: not an IP address: %s\n", qPrintable(parser.value(address)));
        return 2;
    }
    bool portOk = false;
    const uint requestedPort = parser.value(port).toUInt(&portOk);
    if (!portOk || requestedPort > 65535) {
        std::fprintf(stderr, "quran-content-server: not a port: %s\n", qPrintable(parser.value(port)));
        return 2;
    }

    StaticFileServer server(rootPath);
    const quint16 boundPort = server.listen(host, quint16(requestedPort));
    if (boundPort == 0) {
        std::fprintf(stderr, "quran-content-server: cannot listen on %s:%u\n", qPrintable(host.toString()),
                     requestedPort);
        return 1;
    }
    // Scripts and tests read the port from this line, so it is the only one on stdout.
    const QString url = host.protocol() == QAbstractSocket::IPv6Protocol
        ? QStringLiteral("http://[%1]:%2").arg(host.toString()).arg(boundPort)
        : QStringLiteral("http://%1:%2").arg(host.toString()).arg(boundPort);
    std::printf("listening on %s\n", qPrintable(url));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
