/*
 * Turns one request into one answer: not found, not modified, bad range, headers only, or a whole
 * or partial body. respond() settles these in that order, so a later step can count on a file that
 * exists and a range that fits it. The size and time read at the start feed the tag, the date and
 * the range alike. Nothing is kept between requests except the root.
 */
#include "StaticFiles.h"

#include "ByteRange.h"
#include "FileSlice.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>

namespace {

using StatusCode = QHttpServerResponder::StatusCode;

// Goes by the last suffix alone, in any case: "x.tar.ZIP" is a zip. An unknown or absent suffix is
// sent as plain bytes.
QByteArray contentType(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return "application/json";
    if (suffix == QLatin1String("mp3"))
        return "audio/mpeg";
    if (suffix == QLatin1String("zip"))
        return "application/zip";
    if (suffix == QLatin1String("db"))
        return "application/vnd.sqlite3";
    if (suffix == QLatin1String("svg"))
        return "image/svg+xml";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    return "application/octet-stream";
}

QByteArray httpDate(const QDateTime &time)
{
    // The C locale keeps day and month names English on every system, as HTTP requires. 'GMT' is
    // literal text, so the time has to be converted to UTC first. The epoch gives "Thu, 01 Jan
    // 1970 00:00:00 GMT".
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
}

// Size and modification time change whenever a file is replaced, which is all a client
// needs to know whether its copy is current.
QByteArray entityTag(const QFileInfo &info)
{
    // The double quotes belong to the tag and are compared with it. A file of 4096 bytes changed
    // 1000 ms after the epoch gets "1000-3e8", both numbers in hexadecimal.
    return '"' + QByteArray::number(info.size(), 16) + '-'
        + QByteArray::number(info.lastModified().toMSecsSinceEpoch(), 16) + '"';
}

// If-None-Match uses the weak comparison, so a W/ prefix on the client's tag still matches.
bool matchesAny(const QByteArray &ifNoneMatch, const QByteArray &tag)
{
    // Splitting at commas cannot cut one of our own tags, which hold only hexadecimal digits, a
    // dash and quotes.
    for (QByteArray candidate : ifNoneMatch.split(',')) {
        candidate = candidate.trimmed();
        if (candidate.startsWith("W/"))
            candidate = candidate.mid(2);
        // "*" stands for any current version, and the file is known to exist by now.
        if (candidate == "*" || candidate == tag)
            return true;
    }
    return false;
}

} // namespace

StaticFiles::StaticFiles(const RootPath &root)
    : m_root(root)
{ }

StaticFiles::Outcome StaticFiles::respond(const QHttpServerRequest &request, const QByteArray &encodedPath,
                                          QHttpServerResponder &responder) const
{
    const bool head = request.method() == QHttpServerRequest::Method::Head;
    const std::optional<QString> path = m_root.resolve(encodedPath);
    if (!path) {
        responder.write(StatusCode::NotFound);
        return {StatusCode::NotFound, 0};
    }
    const QFileInfo info(*path);
    const QByteArray tag = entityTag(info);
    const QByteArray modified = httpDate(info.lastModified());
    const QByteArray type = contentType(*path);
    const qint64 size = info.size();

    // Comes before the range, so a client whose copy is current gets 304 even when it asks for a
    // part.
    const QByteArray ifNoneMatch = request.value("If-None-Match");
    if (!ifNoneMatch.isEmpty() && matchesAny(ifNoneMatch, tag)) {
        responder.write({{"ETag", tag}, {"Last-Modified", modified}}, StatusCode::NotModified);
        return {StatusCode::NotModified, 0};
    }

    const ByteRange range = ByteRange::parse(request.value("Range"), size);
    // Content-Range then carries only the full size, from which the client can correct its
    // request. HEAD gets this answer too, since its branch comes later.
    if (range.kind() == ByteRange::Kind::Unsatisfiable) {
        responder.write({{"Content-Range", "bytes */" + QByteArray::number(size)}},
                        StatusCode::RequestRangeNotSatisfiable);
        return {StatusCode::RequestRangeNotSatisfiable, 0};
    }
    // A range of any other kind falls back to the whole file with 200.
    const bool partial = range.kind() == ByteRange::Kind::Partial;
    const StatusCode status = partial ? StatusCode::PartialContent : StatusCode::Ok;
    // For bytes 200 to 299 of a 1000-byte file the offset is 200, the length 100 and the header
    // "bytes 200-299/1000"; the last position is inclusive.
    const qint64 offset = partial ? range.first() : 0;
    const qint64 length = partial ? range.length() : size;
    const QByteArray contentRange = partial ? "bytes " + QByteArray::number(range.first()) + '-'
            + QByteArray::number(range.last()) + '/' + QByteArray::number(size)
                                            : QByteArray();

    if (head) {
        // The headers a GET would send, without its body.
        responder.writeStatusLine(status);
        responder.writeHeader("Content-Type", type);
        // The length is that of the body a GET would get, although the body written here is empty.
        responder.writeHeader("Content-Length", QByteArray::number(length));
        responder.writeHeader("ETag", tag);
        responder.writeHeader("Last-Modified", modified);
        responder.writeHeader("Accept-Ranges", "bytes");
        if (partial)
            responder.writeHeader("Content-Range", contentRange);
        responder.writeBody(QByteArray());
        return {status, 0};
    }

    // The responder takes the device, sets Content-Length from its size and streams it in
    // chunks as the socket drains, so a large file never sits in memory whole.
    auto *body = new FileSlice(*path, offset, length);
    // Opening can still fail after the path was resolved, for example when the file is unreadable
    // or was just removed. The slice has no parent and the responder does not hold it yet, so it
    // is deleted here.
    if (!body->open(QIODevice::ReadOnly)) {
        delete body;
        responder.write(StatusCode::InternalServerError);
        return {StatusCode::InternalServerError, 0};
    }
    if (partial) {
        responder.write(body,
                        {{"Content-Type", type},
                         {"ETag", tag},
                         {"Last-Modified", modified},
                         {"Accept-Ranges", "bytes"},
                         {"Content-Range", contentRange}},
                        status);
    } else {
        responder.write(
            body, {{"Content-Type", type}, {"ETag", tag}, {"Last-Modified", modified}, {"Accept-Ranges", "bytes"}},
            status);
    }
    // Counts the bytes handed over for streaming, which may not have reached the client yet.
    return {status, length};
}
