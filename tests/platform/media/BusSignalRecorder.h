/*
 * Subscribes to two signals on one object path and appends each message to a public list, so a
 * test can check their order, members and arguments once the event loop has run.
 */
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>

// The signals a desktop client sees from the player's object, in the order they came.
class BusSignalRecorder : public QObject
{
    Q_OBJECT

public:
    BusSignalRecorder(QDBusConnection connection, const QString &path)
    {
        const bool propertiesChanged
            = connection.connect(QString(), path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"), this, SLOT(record(QDBusMessage)));
        const bool seeked = connection.connect(QString(), path, QStringLiteral("org.mpris.MediaPlayer2.Player"),
                                               QStringLiteral("Seeked"), this, SLOT(record(QDBusMessage)));
        // Both subscriptions must succeed: a failed one would look just like a signal that was
        // never sent.
        m_listening = propertiesChanged && seeked;
    }

    [[nodiscard]] bool isListening() const { return m_listening; }
    QList<QDBusMessage> received;

private Q_SLOTS:
    void record(const QDBusMessage &message) { received.append(message); }

private:
    bool m_listening = false;
};
