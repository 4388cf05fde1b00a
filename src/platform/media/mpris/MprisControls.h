#pragma once

#include "platform/media/MediaControls.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QString>
#include <QStringList>

class MprisPlayerAdaptor;

// The media controls as an MPRIS 2 player on a D-Bus connection (the session bus in the
// app, a private bus in the tests): the object /org/mpris/MediaPlayer2 with the root and
// player interfaces, under the bus name org.mpris.MediaPlayer2.quran_reader, or
// org.mpris.MediaPlayer2.quran_reader.instance<pid> while another copy of the app holds
// that one. Changes the app makes in one turn of the event loop are announced as one
// PropertiesChanged; the position never is (clients ask for it), only its jumps, as
// Seeked.
class MprisControls : public MediaControls, protected QDBusContext
{
    Q_OBJECT

public:
    static inline const QString objectPath = QStringLiteral("/org/mpris/MediaPlayer2");
    static inline const QString serviceName = QStringLiteral("org.mpris.MediaPlayer2.quran_reader");

    // Registers on the connection at once; isExported() tells whether that worked.
    MprisControls(const QDBusConnection &connection, const QString &identity, const QString &desktopEntry,
                  QObject *parent = nullptr);
    ~MprisControls() override;

    [[nodiscard]] bool isExported() const override { return !m_busName.isEmpty(); }
    // Empty when not exported.
    [[nodiscard]] QString busName() const { return m_busName; }
    [[nodiscard]] QString identity() const { return m_identity; }
    [[nodiscard]] QString desktopEntry() const { return m_desktopEntry; }
    // The MPRIS name of the current track; MPRIS's NoTrack when there is none.
    [[nodiscard]] QDBusObjectPath trackId() const;

    // For the adaptors: answers the D-Bus call being handled with an error.
    void refuseCall(const QString &reason) const;

protected:
    void announce(Property property) override;
    void announceSeek(qint64 ms) override;

private:
    void registerOnBus();
    void sendChanges();

    QDBusConnection m_connection;
    QString m_identity;
    QString m_desktopEntry;
    QString m_busName;
    MprisPlayerAdaptor *m_player;
    // Player properties changed since the last PropertiesChanged, in the order they came.
    QStringList m_changed;
};
