/*
 * Puts the state kept by MediaControls on D-Bus through two adaptors, one for the player and one
 * for the application. Construction registers the object and then a service name. From then on,
 * changes are collected by name in m_changed and sent together from the event loop as one
 * PropertiesChanged signal, with values read from the player adaptor. A seek sends what is waiting
 * first, then its own signal.
 */
#include "platform/media/mpris/MprisControls.h"

#include "platform/media/mpris/MprisPlayerAdaptor.h"
#include "platform/media/mpris/MprisRootAdaptor.h"
#include "platform/system/LogCategories.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString playerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

// Turns a change into the MPRIS property names it affects. sendChanges() reads the adaptor's
// properties by these same strings, so they must match its property names exactly.
QStringList propertyNames(MediaControls::Property property)
{
    using P = MediaControls::Property;
    switch (property) {
    case P::PlaybackState:
        return {QStringLiteral("PlaybackStatus")};
    case P::Metadata:
        return {QStringLiteral("Metadata")};
    case P::Volume:
        return {QStringLiteral("Volume")};
    case P::Rate:
        return {QStringLiteral("Rate")};
    case P::RateRange:
        return {QStringLiteral("MinimumRate"), QStringLiteral("MaximumRate")};
    case P::CanGoNext:
        return {QStringLiteral("CanGoNext")};
    case P::CanGoPrevious:
        return {QStringLiteral("CanGoPrevious")};
    case P::CanSeek:
        return {QStringLiteral("CanSeek")};
    }
    return {};
}

} // namespace

MprisControls::MprisControls(const QDBusConnection &connection, const QString &identity, const QString &desktopEntry,
                             QObject *parent)
    : MediaControls(parent)
    , m_connection(connection)
    , m_identity(identity)
    , m_desktopEntry(desktopEntry)
    , m_player(new MprisPlayerAdaptor(this))
{
    // Not stored, because the parent object owns it and Qt D-Bus finds adaptors among the children
    // of the exported object. Both adaptors exist before registration, so the first client already
    // meets the full interface.
    new MprisRootAdaptor(this);
    registerOnBus();
}

MprisControls::~MprisControls()
{
    if (!isExported())
        return;
    m_connection.unregisterService(m_busName);
    m_connection.unregisterObject(objectPath);
}

// On failure this logs a warning and returns with m_busName unset; the app goes on without desktop
// controls.
void MprisControls::registerOnBus()
{
    if (!m_connection.isConnected()) {
        qCWarning(lcMedia) << "no media controls: not connected to D-Bus" << m_connection.lastError().message();
        return;
    }
    // The object comes before the name, since clients may call as soon as they see the name
    // appear.
    if (!m_connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcMedia) << "no media controls:" << objectPath << "is taken on this connection";
        return;
    }
    // A second copy of the app (another profile) keeps its own controls under a name of
    // its own, as MPRIS has it.
    const QString instanceName
        = serviceName + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid());
    // The plain name is tried first. If another process holds it, process 4242 takes the name
    // ending in ".instance4242".
    for (const QString &name : {serviceName, instanceName}) {
        if (m_connection.registerService(name)) {
            m_busName = name;
            qCInfo(lcMedia) << "media controls on D-Bus as" << name;
            return;
        }
    }
    qCWarning(lcMedia) << "no media controls: both" << serviceName << "and" << instanceName << "are taken";
    // Without a name the object is of no use to players, so its registration is undone.
    m_connection.unregisterObject(objectPath);
}

// The path changes with the track number, so a client still holding the id of an earlier track can
// be told apart from one that means the current track. The NoTrack path is the one MPRIS reserves
// for having no track.
QDBusObjectPath MprisControls::trackId() const
{
    if (!hasTrack())
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    return QDBusObjectPath(QStringLiteral("/org/quran_reader/track/%1").arg(trackNumber()));
}

void MprisControls::refuseCall(const QString &reason) const
{
    // An error reply needs a D-Bus call to answer; when the method was reached from within the
    // program there is none.
    if (calledFromDBus())
        sendErrorReply(QDBusError::NotSupported, reason);
}

void MprisControls::announce(Property property)
{
    if (!isExported())
        return;
    // A list that already has names means a send is on its way. Setting a track that makes seeking
    // possible announces Metadata and CanSeek, yet queues one call and sends one signal.
    const bool queued = !m_changed.isEmpty();
    for (const QString &name : propertyNames(property)) {
        if (!m_changed.contains(name))
            m_changed.append(name);
    }
    if (!queued)
        QMetaObject::invokeMethod(this, &MprisControls::sendChanges, Qt::QueuedConnection);
}

void MprisControls::announceSeek(qint64 ms)
{
    if (!isExported())
        return;
    // A client that reads the track on Seeked must find the new one.
    sendChanges();
    // MPRIS counts in microseconds: 1500 ms goes out as 1500000.
    Q_EMIT m_player->Seeked(ms * 1000);
}

void MprisControls::sendChanges()
{
    // Happens when announceSeek() has already sent the changes before the queued call arrives.
    if (m_changed.isEmpty())
        return;
    QVariantMap values;
    // Values are read now, not when the change was announced, so Playing followed at once by
    // Paused goes out just as Paused.
    for (const QString &name : std::as_const(m_changed))
        values.insert(name, m_player->property(name.toLatin1().constData()));
    m_changed.clear();
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The empty last list is for properties named without a value; here every changed property
    // carries its own.
    signal << playerInterface << values << QStringList();
    m_connection.send(signal);
}
