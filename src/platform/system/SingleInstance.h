#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QTimer;

// One running app per profile, so only one process writes its preferences and
// databases. The first start on a profile listens on a local channel (a socket in the
// temporary folder, a named pipe on Windows) named after the profile directory and the
// user; a later start on the same profile connects, hands over what it was asked to open
// and exits once the running app has acknowledged it. Profiles in different directories
// have different channels and run side by side.
//
// The messages are one line of compact JSON each: the request, answered by "ok".
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        // No app runs on the profile: this one listens and is the profile's writer.
        Primary,
        // An app runs on the profile: forward() the request to it.
        Secondary,
    };

    // Creates the profile directory if needed, so every start names it the same way.
    explicit SingleInstance(const QString &profileDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The channel of a profile: a hash of its canonical absolute path and the user, short
    // enough for every platform's socket and pipe names.
    [[nodiscard]] static QString serverNameFor(const QString &profileDir);
    [[nodiscard]] QString serverName() const { return m_serverName; }

    // Connects to the app running on the profile, else listens as it. A channel that a
    // crashed app left behind accepts no connection, and is cleared before listening.
    Role claim();
    // Primary only: false when the channel could not be opened (the app then runs
    // without one, and a later start on the profile runs too).
    [[nodiscard]] bool isListening() const;

    // Secondary only: sends the request; delivered() or failed() follows, once. A running
    // app listens before it loads its views and answers after, so the wait covers the
    // rest of its start-up.
    void forward(const QJsonObject &request, int timeoutMs = 10000);

Q_SIGNALS:
    // Primary: a later start asked for this (already acknowledged).
    void requestReceived(const QJsonObject &request);
    // Secondary: the running app has the request.
    void delivered();
    // Secondary: the running app did not take the request; reason is plain English.
    void failed(const QString &reason);

private:
    void accept();
    void readRequest(QLocalSocket *socket);
    void readAnswer();
    void finish(bool ok, const QString &reason = {});

    QString m_serverName;
    QLocalServer *m_server = nullptr;
    QPointer<QLocalSocket> m_socket;
    QTimer *m_answerTimeout = nullptr;
    bool m_finished = false;
};
