// Serves the reader's content over HTTP: the data server's JSON answers and a file host,
// on one port; see ContentServer.
#include "ApiKey.h"
#include "ContentServer.h"
#include "DataApi.h"
#include "RootPath.h"
#include "StaticExport.h"
#include "StaticFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>

#include <cstdio>

namespace {

// Returns 2 so that main() can pass it straight on as the exit code, apart from the 1 of a failure
// at work. The message goes to stderr because stdout is kept for the address line.
int badArgument(const QString &message)
{
    std::fprintf(stderr, "quran-content-server: %s\n", qPrintable(message));
    return 2;
}

// Printed by --help as it stands, so a change to the endpoints, the relative dates or the output
// has to be repeated here.
const char *description = R"(Serves a reader's content on one port:
  - the data server: GET /api/quran/audios/ (the reciter catalogue), /api/core/announcements/
    (query: tags, offset, limit, last_modified__gt, is_featured) and /core/versions/quran-<os>/
    (os: android, ios, macos, windows, linux); each needs the header Api-Key;
  - the pictures of the announcements under /demo-media/, from the folder "media" beside the
    announcements folder;
  - every other path from the file root, by GET and HEAD with ETag and byte ranges.

Paths are relative to the server's base address: a client joins base and path with exactly
one "/", so a base with a path prefix (https://host/prefix/) keeps it for every endpoint.

Announcements are one JSON file each; "posted_on" and "last_modified" may be written relative
to the request ("now", "-45m", "-5h", "-3d"), and a "thumbnail" starting with "/" is made
absolute against the address the client used.

Prints "listening on http://ADDRESS:PORT" once it accepts connections (the only line on
stdout); one line per request on stderr, without headers.)";

} // namespace

// Checks every argument before it touches the data, then either exports and exits or listens until
// the application quits. Exit codes are 0 for success, 1 for a failed export or listen, and 2 for
// a bad argument.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quran-content-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(description));
    parser.addHelpOption();
    const QCommandLineOption root(QStringLiteral("root"), QStringLiteral("Directory of the file host (required)."),
                                  QStringLiteral("dir"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 picks a free one (default 0)."),
                                  QStringLiteral("port"), QStringLiteral("0"));
    // The help text names the sources of the key but the option has no default value, so that
    // isSet() below can tell a given key from an absent one.
    const QCommandLineOption key(QStringLiteral("key"),
                                 QStringLiteral("Access key the data requests must send as Api-Key (default: the "
                                                "environment variable QURAN_CONTENT_SERVER_KEY, else the key "
                                                "published with the reader)."),
                                 QStringLiteral("key"));
    const QCommandLineOption reciters(QStringLiteral("reciters"),
                                      QStringLiteral("JSON file of the reciter catalogue, a {\"version\", \"lists\"} "
                                                     "object served as read (default: none, answered with 503)."),
                                      QStringLiteral("file"));
    const QCommandLineOption announcements(
        QStringLiteral("announcements"),
        QStringLiteral("Directory of announcement files (*.json), read again for every request (default: none, "
                       "an empty list)."),
        QStringLiteral("dir"));
    const QCommandLineOption minimumVersion(
        QStringLiteral("minimum-version"),
        QStringLiteral("Oldest build number the reader may still run, for every system (default 0)."),
        QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption exportTo(QStringLiteral("export"),
                                      QStringLiteral("Write the content as a static tree for any web server into "
                                                     "this directory and exit, without listening (default: off)."),
                                      QStringLiteral("dir"));
    const QCommandLineOption publicUrl(
        QStringLiteral("public-url"),
        QStringLiteral("With --export: address the tree will be hosted at, for thumbnails written from the root "
                       "(default: none, they stay root-relative)."),
        QStringLiteral("url"));
    const QCommandLineOption quiet(QStringLiteral("quiet"), QStringLiteral("Do not log requests (default: off)."));
    parser.addOptions({root, address, port, key, reciters, announcements, minimumVersion, exportTo, publicUrl, quiet});
    // An option we do not know is a bad argument like any other (process() would exit with 1).
    if (!parser.parse(QCoreApplication::arguments()))
        return badArgument(parser.errorText());
    // The arguments parsed cleanly above, so this second pass is there for --help, which prints
    // the text and exits.
    parser.process(app);

    // Tested after process(), so --help works without a root.
    if (!parser.isSet(root))
        return badArgument(QStringLiteral("--root is required (see --help)"));
    const RootPath rootPath(parser.value(root));
    // RootPath keeps an empty root for anything that is not an existing directory, which covers a
    // missing path and a plain file alike.
    if (!rootPath.isValid())
        return badArgument(QStringLiteral("not a directory: %1").arg(parser.value(root)));
    const QHostAddress host(parser.value(address));
    // QHostAddress reads numeric addresses only and looks up no names, so "localhost" is refused
    // here.
    if (host.isNull())
        return badArgument(QStringLiteral("not an IP address: %1").arg(parser.value(address)));
    bool portOk = false;
    const uint requestedPort = parser.value(port).toUInt(&portOk);
    // Read as a wider number so that an excess is noticed: 70000 cast to 16 bits would quietly
    // become port 4464. Negative numbers and stray text already fail in toUInt.
    if (!portOk || requestedPort > 65535)
        return badArgument(QStringLiteral("not a port: %1").arg(parser.value(port)));
    bool minimumOk = false;
    const qint64 minimum = parser.value(minimumVersion).toLongLong(&minimumOk);
    if (!minimumOk || minimum < 0)
        return badArgument(QStringLiteral("not a build number: %1").arg(parser.value(minimumVersion)));

    // The order is --key, then the environment, then the built-in key. An empty variable counts as
    // unset, but an empty --key does not fall back and is refused below.
    QByteArray accessKey = qEnvironmentVariable("QURAN_CONTENT_SERVER_KEY").toUtf8();
    if (parser.isSet(key))
        accessKey = parser.value(key).toUtf8();
    else if (accessKey.isEmpty())
        accessKey = ApiKey::defaultKey;
    // Trimmed for the test only: a key of nothing but blanks is refused, while any other keeps its
    // blanks as given.
    if (accessKey.trimmed().isEmpty())
        return badArgument(QStringLiteral("the access key is empty"));

    DataApi::Settings settings;
    settings.key = accessKey;
    settings.recitersFile = parser.value(reciters);
    settings.announcementsDirectory = parser.value(announcements);
    settings.minimumVersion = minimum;
    // Lives on the stack of main() until the end, because the export and the server are only given
    // its address.
    DataApi data(settings);

    // Said at start, so a self-hoster sees a broken setup before a reader does.
    QString problem;
    // A trial read whose result is dropped. A failure is reported but does not stop the start,
    // since the files and the other answers can still be served.
    if (!data.catalogue(&problem))
        std::fprintf(stderr, "quran-content-server: %s Catalogue requests get 503.\n", qPrintable(problem));
    std::optional<RootPath> media;
    // The media folder is found through the announcements, so without an announcements directory
    // there is none either.
    if (data.hasAnnouncementDirectory()) {
        if (!data.announcementDirectoryExists())
            std::fprintf(stderr, "quran-content-server: no announcement directory %s; announcement requests get 503.\n",
                         qPrintable(settings.announcementsDirectory));
        // For /srv/content/announcements this is /srv/content/media.
        const RootPath mediaPath(QDir(settings.announcementsDirectory).filePath(QStringLiteral("../media")));
        // A missing folder is no error; media stays empty, and then the export copies no pictures
        // and the server is given no media files.
        if (mediaPath.isValid())
            media = mediaPath;
    }

    // The address and port were checked above even though an export does not use them, so a bad
    // value fails in both modes.
    if (parser.isSet(exportTo)) {
        const StaticExport tree(rootPath, media, &data, parser.value(publicUrl));
        // write() tests this as well, but would report it as a failed export with exit code 1;
        // asking first makes it a bad argument with 2.
        if (tree.isInsideRoot(parser.value(exportTo)))
            return badArgument(QStringLiteral("cannot export into the file root or a directory inside it: %1")
                                   .arg(parser.value(exportTo)));
        if (const std::optional<QString> failed = tree.write(parser.value(exportTo))) {
            std::fprintf(stderr, "quran-content-server: export failed: %s\n", qPrintable(*failed));
            // The target may hold a part of the tree by now, since the export leaves what it had
            // already written.
            return 1;
        }
        return 0;
    }

    ContentServer server(StaticFiles(rootPath), media ? std::optional(StaticFiles(*media)) : std::nullopt, &data);
    server.setRequestLog(!parser.isSet(quiet));
    // The cast loses nothing because the port was limited to 65535 above. With 0 requested the
    // system picks the port, so the returned number is the one to use from here on.
    const quint16 boundPort = server.listen(host, quint16(requestedPort));
    // A bound port is never 0, which leaves that value free to mean failure.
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
    // Output to a pipe is buffered in blocks and exec() does not return while serving, so without
    // the flush a waiting script would not see the line.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
