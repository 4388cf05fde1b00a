/*
 * Drives the content server from outside: start() launches the binary and learns its address from
 * the first line of stdout, fetch() sends one request there and blocks until it is finished, and
 * stop() ends the process. fetch() needs a successful start(), as the base address is empty until
 * then. run() uses a process of its own and touches none of this state.
 */
#include "support/ServerProcess.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkRequest>

QJsonObject ServerProcess::Reply::json() const
{
    // A body that is not valid JSON, or is an array at the top, gives an empty object, not an
    // error.
    return QJsonDocument::fromJson(body).object();
}

ServerProcess::~ServerProcess()
{
    stop();
}

bool ServerProcess::start(const QStringList &arguments, const QList<std::pair<QString, QString>> &environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment)
        variables.insert(name, value);
    m_process.setProcessEnvironment(variables);
    m_process.setProgram(QStringLiteral(CONTENT_SERVER_BINARY));
    m_process.setArguments(arguments);
    m_process.start();
    if (!m_process.waitForStarted())
        return false;
    // One read may bring only part of the line, hence the loop; a child that exits early ends it,
    // and the prefix check judges what was printed.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead();
    m_startLine = QString::fromUtf8(m_process.readLine().trimmed());
    const QString prefix = QStringLiteral("listening on ");
    if (!m_startLine.startsWith(prefix + QStringLiteral("http://127.0.0.1:")))
        return false;
    m_base = m_startLine.mid(prefix.size());
    return true;
}

QByteArray ServerProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // Read after the process has ended, so nothing is still to come. Reading empties the buffer:
    // the destructor's call after an explicit stop() finds no more.
    return m_process.readAllStandardError();
}

ServerProcess::Reply ServerProcess::fetch(const QString &path, const Headers &headers, const QByteArray &verb)
{
    QNetworkRequest request(QUrl(m_base + path));
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    Reply reply;
    // HEAD must go through head(): a custom verb would wait for the body Content-Length announces.
    if (verb == "HEAD")
        reply.raw.reset(m_network.head(request));
    else if (verb == "GET")
        reply.raw.reset(m_network.get(request));
    else
        reply.raw.reset(m_network.sendCustomRequest(request, verb));
    QEventLoop loop;
    QObject::connect(reply.raw.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP response, as when the connection is refused, the attribute is missing and
    // the status is 0.
    reply.status = reply.raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.body = reply.raw->readAll();
    return reply;
}

int ServerProcess::run(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(CONTENT_SERVER_BINARY), arguments);
    // Also false when the binary could not be started; -1 then covers that, a timeout and a crash
    // alike, and output is left untouched on this path.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
