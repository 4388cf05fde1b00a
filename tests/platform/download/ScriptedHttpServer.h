#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <utility>

// A raw HTTP/1.1 file server on 127.0.0.1 whose answers a test scripts per path, for the
// ways a file host goes wrong that a well-behaved server cannot show: holding requests
// until released (to count how many run at once), stalling or closing mid-body, a body
// without Content-Length, a redirect elsewhere. Every answer closes its connection.
class ScriptedHttpServer
{
public:
    struct Script {
        QByteArray body {};
        bool honourRange = true;
        bool sendLength = true;
        // Body bytes sent before the server stalls (-1: all of them).
        qint64 stallAfter = -1;
        // Close the connection after this many body bytes (-1: send all).
        qint64 closeAfter = -1;
        // Answer nothing until release().
        bool hold = false;
        // Answer 302 to this address instead.
        QByteArray redirectTo {};
    };
    struct Request {
        QString path;
        QByteArray range;
        QByteArray ifRange;
    };

    ScriptedHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                accept(socket);
        });
    }

    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    [[nodiscard]] QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    void serve(const QString &path, const Script &script) { m_scripts.insert(path, script); }

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    // Requests being answered (or held) right now, and the most there ever were at once.
    [[nodiscard]] qsizetype open() const { return m_open.size(); }
    [[nodiscard]] qsizetype mostOpen() const { return m_mostOpen; }
    [[nodiscard]] qsizetype held() const { return m_held.size(); }

    // Answers every held request.
    void release()
    {
        const QList<std::pair<QTcpSocket *, Request>> held = std::exchange(m_held, {});
        for (const auto &[socket, request] : held)
            answer(socket, request, false);
    }

private:
    void accept(QTcpSocket *socket)
    {
        // Shared by the two handlers, gone with the socket's connections.
        auto buffer = std::make_shared<QByteArray>("");
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            if (buffer->isNull())
                return; // the request was read already
            *buffer += socket->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            const Request request = parse(*buffer);
            *buffer = QByteArray();
            m_requests.append(request);
            m_open.insert(socket);
            m_mostOpen = std::max(m_mostOpen, m_open.size());
            answer(socket, request, true);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, buffer] {
            m_open.remove(socket);
            m_held.removeIf([socket](const auto &entry) { return entry.first == socket; });
            socket->deleteLater();
        });
    }

    static Request parse(const QByteArray &head)
    {
        Request request;
        const QList<QByteArray> lines = head.left(head.indexOf("\r\n\r\n")).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.path = QString::fromLatin1(first.value(1));
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "range")
                request.range = value;
            else if (name == "if-range")
                request.ifRange = value;
        }
        return request;
    }

    void answer(QTcpSocket *socket, const Request &request, bool firstTime)
    {
        const auto found = m_scripts.constFind(request.path);
        if (found == m_scripts.constEnd()) {
            finish(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        const Script &script = *found;
        if (script.hold && firstTime) {
            m_held.append({socket, request});
            return;
        }
        if (!script.redirectTo.isEmpty()) {
            finish(socket,
                   "HTTP/1.1 302 Found\r\nLocation: " + script.redirectTo
                       + "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved");
            return;
        }
        const qint64 size = script.body.size();
        qint64 from = 0;
        if (script.honourRange && request.range.startsWith("bytes="))
            from = request.range.mid(6, request.range.indexOf('-') - 6).toLongLong();
        QByteArray head;
        if (from > 0 && from < size) {
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + QByteArray::number(from) + '-'
                + QByteArray::number(size - 1) + '/' + QByteArray::number(size) + "\r\n";
        } else {
            from = 0;
            head = "HTTP/1.1 200 OK\r\n";
        }
        head += "ETag: \"v1\"\r\nConnection: close\r\n";
        if (script.sendLength)
            head += "Content-Length: " + QByteArray::number(size - from) + "\r\n";
        head += "\r\n";
        const QByteArray body = script.body.mid(from);
        if (script.stallAfter >= 0) {
            socket->write(head + body.left(script.stallAfter));
            return; // the connection stays open, silent
        }
        if (script.closeAfter >= 0) {
            finish(socket, head + body.left(script.closeAfter));
            return;
        }
        finish(socket, head + body);
    }

    static void finish(QTcpSocket *socket, const QByteArray &bytes)
    {
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    QHash<QString, Script> m_scripts;
    QList<Request> m_requests;
    QSet<QTcpSocket *> m_open;
    qsizetype m_mostOpen = 0;
    QList<std::pair<QTcpSocket *, Request>> m_held;
    // Last, so it goes first: the sockets it deletes still report to the members above.
    QTcpServer m_server;
};
