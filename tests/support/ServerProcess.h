#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// The built quran-content-server in a child process on 127.0.0.1, and a client to ask it.
class ServerProcess
{
public:
    struct Reply {
        int status = 0;
        QByteArray body;
        std::unique_ptr<QNetworkReply> raw;

        [[nodiscard]] QByteArray header(const char *name) const { return raw->rawHeader(name); }
        [[nodiscard]] QJsonObject json() const;
    };
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    ServerProcess() = default;
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;
    ~ServerProcess();

    // Starts the server and reads the port from its one stdout line; false if it did not
    // come up. `environment` adds to the test's own.
    [[nodiscard]] bool start(const QStringList &arguments, const QList<std::pair<QString, QString>> &environment = {});
    // Stops the server and gives everything it wrote to stderr.
    QByteArray stop();

    [[nodiscard]] QString base() const { return m_base; }
    [[nodiscard]] QString startLine() const { return m_startLine; }

    Reply fetch(const QString &path, const Headers &headers = {}, const QByteArray &verb = "GET");

    // Runs the server to its end (for options that make it exit), with its exit code, and
    // its stdout and stderr together in `output`.
    [[nodiscard]] static int run(const QStringList &arguments, QByteArray *output);

private:
    QProcess m_process;
    QString m_base;
    QString m_startLine;
    QNetworkAccessManager m_network;
};
