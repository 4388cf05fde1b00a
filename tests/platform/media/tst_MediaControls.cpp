/*
 * Tests the MPRIS controls from both ends over a private bus: setters called on the controls are
 * read back by a client connection, and the client's calls come out as signals that are logged as
 * words. The fixture starts the bus, joins the client, then creates the controls. Client and
 * controls share one thread, so method calls to the controls are asynchronous and the event loop
 * runs until the answer is in. Two tables drive the parameterized suites, one for incoming
 * requests and one for announced changes. Times are milliseconds in the app and microseconds on
 * the bus. Without QURAN_MPRIS a single small test is built instead.
 */
#include "platform/media/MediaControls.h"

#include "support/PrintQString.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

#ifdef QURAN_MPRIS

#include "platform/media/mpris/MprisControls.h"

#include "BusSignalRecorder.h"
#include "PrivateBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <ostream>

namespace {

const QString rootInterface = u"org.mpris.MediaPlayer2"_s;
const QString playerInterface = u"org.mpris.MediaPlayer2.Player"_s;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;

// The D-Bus type a value had on the wire: what a client that checks types sees.
QString signatureOf(const QVariant &value)
{
    // QtDBus hands over a container it has no ready type for, such as a{sv}, still marshalled in a
    // QDBusArgument, and only that object knows the signature. Simple values have already become
    // plain types by then.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    // Maps the C++ type back to its D-Bus one: qlonglong gives x, double d, QStringList as. An
    // invalid QVariant has no equivalent and comes out empty, so it matches none of the expected
    // signatures.
    return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

QVariantMap asMap(const QVariant &value)
{
    // A value that is not marshalled gives an empty map, the same as a map that really is empty.
    // Where the difference matters, check the signature first, as the state test does for
    // Metadata.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
}

// One row of a property table. The signature is kept apart from the value because QVariant
// compares numbers across types: a 32-bit 5 equals a 64-bit 5, though a client that wants x would
// reject an i.
struct Expected {
    QString name;
    QString signature;
    QVariant value;
};

// Each entry is in `values` with its D-Bus type and value.
void expectEntries(const QVariantMap &values, const QList<Expected> &expected)
{
    // Only the listed entries are checked; further ones in the map are ignored.
    for (const Expected &entry : expected) {
        SCOPED_TRACE(entry.name.toStdString());
        // A fatal failure leaves only this function: the remaining rows are skipped, but the
        // calling test carries on.
        ASSERT_TRUE(values.contains(entry.name));
        EXPECT_EQ(signatureOf(values.value(entry.name)), entry.signature);
        EXPECT_EQ(values.value(entry.name), entry.value);
    }
}

// The app's side as a list of words, so a table can say what each request should cause.
void recordRequests(MediaControls &controls, QStringList &events)
{
    // The inner lambda holds the list by reference and the word by copy, so the list must outlive
    // the controls. In the fixture it does, being declared before them.
    const auto plain = [&](auto signal, const QString &name) {
        QObject::connect(&controls, signal, [&events, name] { events.append(name); });
    };
    plain(&MediaControls::playRequested, u"play"_s);
    plain(&MediaControls::pauseRequested, u"pause"_s);
    plain(&MediaControls::playPauseRequested, u"playPause"_s);
    plain(&MediaControls::stopRequested, u"stop"_s);
    plain(&MediaControls::nextRequested, u"next"_s);
    plain(&MediaControls::previousRequested, u"previous"_s);
    plain(&MediaControls::raiseRequested, u"raise"_s);
    plain(&MediaControls::quitRequested, u"quit"_s);
    QObject::connect(&controls, &MediaControls::seekRequested,
                     [&events](qint64 ms) { events.append(u"seek "_s + QString::number(ms)); });
    QObject::connect(&controls, &MediaControls::setPositionRequested,
                     [&events](qint64 ms) { events.append(u"setPosition "_s + QString::number(ms)); });
    // QString::number writes a double with up to six significant digits and no trailing zeros, so
    // 0.4 is logged as "volume 0.4" and 1.0 as "volume 1". The request table relies on this form.
    QObject::connect(&controls, &MediaControls::volumeRequested,
                     [&events](double volume) { events.append(u"volume "_s + QString::number(volume)); });
    QObject::connect(&controls, &MediaControls::rateRequested,
                     [&events](double rate) { events.append(u"rate "_s + QString::number(rate)); });
}

// One private bus with the app's controls on one connection and a desktop client on
// another, as in a session.
class MprisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // TearDown still runs after a skip or a fatal failure in here, so it has to cope with a
        // null client, null controls and an empty list of connections.
        if (PrivateBus::daemon().isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        QString error;
        ASSERT_TRUE(bus.start(&error)) << error.toStdString();
        client = std::make_unique<QDBusConnection>(bus.connect(u"client"_s));
        ASSERT_TRUE(client->isConnected()) << client->lastError().message().toStdString();
        controls = makeControls(u"app"_s);
        ASSERT_TRUE(controls->isExported());
        // Connected last, so the list holds only what the controls emit once they are exported.
        recordRequests(*controls, requests);
    }

    void TearDown() override
    {
        // The controls go first, while the connection they were given is still open; the named
        // connections are closed only after both users are gone.
        controls.reset();
        client.reset();
        // QtDBus keeps connections by name for the whole process. Left open, "app" would be handed
        // out again to the next test, still tied to this test's dead bus.
        for (const QString &name : std::as_const(connections))
            PrivateBus::disconnect(name);
        PrivateBus::disconnect(u"client"_s);
    }

    // Each call opens a connection of its own, which makes the controls look like a separate copy
    // of the app to the bus. The name is noted for TearDown. The result is not null even when no
    // bus name was free, so callers check isExported().
    std::unique_ptr<MprisControls> makeControls(const QString &connectionName)
    {
        connections.append(connectionName);
        return std::make_unique<MprisControls>(bus.connect(connectionName), u"Quran Reader"_s, u"quran-reader"_s);
    }

    // A call as a client makes it, answered through the event loop (the controls live on
    // this thread, so a blocking call would wait on itself).
    QDBusMessage call(const QString &interface, const QString &method, const QVariantList &arguments = {})
    {
        // Addressed to the name the fixture's controls hold at this moment, so they must be alive
        // and exported. Controls made inside a test are not reached from here.
        QDBusMessage message
            = QDBusMessage::createMethodCall(controls->busName(), MprisControls::objectPath, interface, method);
        message.setArguments(arguments);
        QDBusPendingCall pending = client->asyncCall(message);
        // Silence is turned into an ordinary error message, so callers handle a timeout and a
        // refusal in the same way.
        if (!waitFor([&] { return pending.isFinished(); }))
            return QDBusMessage::createError(QDBusError::Timeout, u"no answer"_s);
        // Signals sent before the answer are queued by now; let them reach the recorder.
        QCoreApplication::processEvents();
        return pending.reply();
    }

    // Reads one property as a client does and takes the value out of the variant that Get wraps
    // around it. An error or an empty answer gives an invalid QVariant, for which toBool() is
    // false and the signature is empty.
    QVariant get(const QString &interface, const QString &property)
    {
        const QDBusMessage reply = call(propertiesInterface, u"Get"_s, {interface, property});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().constFirst().value<QDBusVariant>().variant();
    }

    // GetAll answers with a single a{sv}, unpacked here by one level. A map inside it, such as
    // Metadata, stays marshalled and needs asMap() again.
    QVariantMap getAll(const QString &interface)
    {
        const QDBusMessage reply = call(propertiesInterface, u"GetAll"_s, {interface});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return asMap(reply.arguments().constFirst());
    }

    // Takes the id from the published metadata rather than from the controls, so it is the one a
    // client would send back with SetPosition. Without metadata the path is empty.
    QDBusObjectPath trackId()
    {
        return asMap(get(playerInterface, u"Metadata"_s)).value(u"mpris:trackid"_s).value<QDBusObjectPath>();
    }

    // Declared first and so destroyed last: the daemon is killed after the client and the controls
    // are gone.
    PrivateBus bus;
    // A pointer because QDBusConnection has no default constructor, and the connection can be
    // opened only once the bus has an address.
    std::unique_ptr<QDBusConnection> client;
    // What the app heard from the desktop.
    QStringList requests;
    std::unique_ptr<MprisControls> controls;
    // Names opened by makeControls(), for TearDown to close.
    QStringList connections;
};

} // namespace

TEST_F(MprisTest, OwnsTheNameAndSaysWhoItIs)
{
    // These queries block, which is fine here: the daemon answers them from its own process and
    // does not need this thread.
    QDBusConnectionInterface *busInterface = client->interface();
    EXPECT_EQ(controls->busName(), MprisControls::serviceName);
    // Connecting again under a name already in use returns the existing connection, so
    // baseService() is the unique name of the one the controls were given. The check shows that
    // this very connection owns the service name.
    EXPECT_EQ(busInterface->serviceOwner(MprisControls::serviceName).value(), bus.connect(u"app"_s).baseService());

    const QVariantMap root = getAll(rootInterface);
    const QList<Expected> expected = {
        {u"Identity"_s, u"s"_s, u"Quran Reader"_s},
        {u"DesktopEntry"_s, u"s"_s, u"quran-reader"_s},
        {u"CanQuit"_s, u"b"_s, true},
        {u"CanRaise"_s, u"b"_s, true},
        {u"HasTrackList"_s, u"b"_s, false},
        {u"SupportedUriSchemes"_s, u"as"_s, QStringList()},
        {u"SupportedMimeTypes"_s, u"as"_s, QStringList()},
    };
    expectEntries(root, expected);
}

TEST_F(MprisTest, ASecondCopyOfTheAppTakesAnInstanceName)
{
    // The suffix is the process id. All the copies in this test run in one process and so compute
    // the same instance name, which is why the third one finds it taken as well.
    const QString instanceName
        = MprisControls::serviceName + u".instance"_s + QString::number(QCoreApplication::applicationPid());
    std::unique_ptr<MprisControls> second = makeControls(u"second"_s);
    ASSERT_TRUE(second->isExported());
    EXPECT_EQ(second->busName(), instanceName);
    EXPECT_TRUE(client->interface()->isServiceRegistered(instanceName).value());

    // With both names taken there is nothing left to take.
    std::unique_ptr<MprisControls> third = makeControls(u"third"_s);
    EXPECT_FALSE(third->isExported());
    EXPECT_TRUE(third->busName().isEmpty());

    // Closing the app gives its name back for the next start.
    controls.reset();
    EXPECT_FALSE(client->interface()->isServiceRegistered(MprisControls::serviceName).value());
    // The second copy stays under its instance name and does not move up to the main name, which
    // the line above found free.
    EXPECT_TRUE(client->interface()->isServiceRegistered(instanceName).value());
}

// What a desktop asks, and what the app hears of it.
struct RequestCase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    QString interface;
    QString method;
    // What goes on the wire, except for the track id: that is known only while the test runs,
    // which then puts it in front.
    QVariantList arguments;
    // The exact words in order; an empty list means the request must not reach the app.
    QStringList heard;
    // SetPosition names a track first: the one playing, or the one before it.
    enum class Track { None, Current, Previous } track = Track::None;
    // At the first or last verse the desktop's skip buttons do nothing.
    bool canSkip = true;
    // True when the client gets a D-Bus error. A request that is merely ignored, like Next at the
    // last verse, still gets a normal reply.
    bool refused = false;
};

// GoogleTest finds this through the argument's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const RequestCase &request, std::ostream *out)
{
    *out << request.name;
}

// Each row runs in a fresh fixture, with a daemon of its own, so no state passes from one request
// to the next.
class MprisRequests : public MprisTest, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(MprisRequests, ReachTheAppInMilliseconds)
{
    const RequestCase &request = GetParam();
    // Two tracks are set in turn so that there is a genuine id that has gone out of date. The
    // second track's 90'000 ms is the limit for the SetPosition rows: 90'000'000 µs is passed on,
    // 90'000'001 µs is not.
    controls->setMetadata(u"Al-Fatiha 1-7"_s, u"Reciter"_s, u"Al-Fatiha"_s, 60'000);
    const QDBusObjectPath previousTrack = trackId();
    controls->setMetadata(u"Al-Baqara 1-5"_s, u"Reciter"_s, u"Al-Baqara"_s, 90'000);
    const QDBusObjectPath currentTrack = trackId();
    ASSERT_NE(previousTrack, currentTrack) << "each track has its own id";
    // The Rate rows depend on these bounds: 2.0 is heard as 1.25 and 0.5 as 0.75.
    controls->setRateRange(0.75, 1.25);
    controls->setCanGoNext(request.canSkip);
    controls->setCanGoPrevious(request.canSkip);

    QVariantList arguments = request.arguments;
    // SetPosition takes the track id as its first argument and the position as its second.
    if (request.track == RequestCase::Track::Current)
        arguments.prepend(QVariant::fromValue(currentTrack));
    else if (request.track == RequestCase::Track::Previous)
        arguments.prepend(QVariant::fromValue(previousTrack));
    // Forgets whatever was heard during the preparation, so the comparison below sees the effect
    // of this one request.
    requests.clear();
    const QDBusMessage reply = call(request.interface, request.method, arguments);

    EXPECT_EQ(reply.type(), request.refused ? QDBusMessage::ErrorMessage : QDBusMessage::ReplyMessage)
        << reply.errorMessage().toStdString();
    EXPECT_EQ(requests, request.heard);
}

namespace {

// Builds the arguments of Properties.Set: interface, property name and value. Set takes a variant
// as its third argument, so the double is wrapped in a QDBusVariant; on its own it would be sent
// as a plain d.
QVariantList setProperty(const QString &name, double value)
{
    return {playerInterface, name, QVariant::fromValue(QDBusVariant(value))};
}

const QString setMethod = u"Set"_s;

} // namespace

// Positions and offsets are given as qlonglong, because the methods take a 64-bit x and a plain
// int would be sent as i. They come out divided by 1000: a Seek of -5'500'000 µs is heard as "seek
// -5500". Volume is held to 0 to 1, so 1.7 is heard as 1 and -0.2 as 0. A rate of 0.0 is not
// raised to the minimum of 0.75 but heard as a pause. An id from the previous track or a position
// outside the track is answered normally and not passed on.
INSTANTIATE_TEST_SUITE_P(
    Desktop, MprisRequests,
    ::testing::Values(
        RequestCase {"Play", playerInterface, u"Play"_s, {}, {u"play"_s}},
        RequestCase {"Pause", playerInterface, u"Pause"_s, {}, {u"pause"_s}},
        RequestCase {"PlayPause", playerInterface, u"PlayPause"_s, {}, {u"playPause"_s}},
        RequestCase {"Stop", playerInterface, u"Stop"_s, {}, {u"stop"_s}},
        RequestCase {"Next", playerInterface, u"Next"_s, {}, {u"next"_s}},
        RequestCase {"Previous", playerInterface, u"Previous"_s, {}, {u"previous"_s}},
        RequestCase {"NextAtTheEnd", playerInterface, u"Next"_s, {}, {}, RequestCase::Track::None, false},
        RequestCase {"PreviousAtTheStart", playerInterface, u"Previous"_s, {}, {}, RequestCase::Track::None, false},
        RequestCase {"SeekBack", playerInterface, u"Seek"_s, {qlonglong(-5'500'000)}, {u"seek -5500"_s}},
        RequestCase {"SeekOn", playerInterface, u"Seek"_s, {qlonglong(10'000'000)}, {u"seek 10000"_s}},
        RequestCase {"SetPosition",
                     playerInterface,
                     u"SetPosition"_s,
                     {qlonglong(12'345'000)},
                     {u"setPosition 12345"_s},
                     RequestCase::Track::Current},
        RequestCase {"SetPositionAtTheEnd",
                     playerInterface,
                     u"SetPosition"_s,
                     {qlonglong(90'000'000)},
                     {u"setPosition 90000"_s},
                     RequestCase::Track::Current},
        RequestCase {"SetPositionOfAnOldTrack",
                     playerInterface,
                     u"SetPosition"_s,
                     {qlonglong(12'345'000)},
                     {},
                     RequestCase::Track::Previous},
        RequestCase {"SetPositionPastTheEnd",
                     playerInterface,
                     u"SetPosition"_s,
                     {qlonglong(90'000'001)},
                     {},
                     RequestCase::Track::Current},
        RequestCase {"SetPositionBeforeTheStart",
                     playerInterface,
                     u"SetPosition"_s,
                     {qlonglong(-1)},
                     {},
                     RequestCase::Track::Current},
        RequestCase {"OpenUri",
                     playerInterface,
                     u"OpenUri"_s,
                     {u"file:///tmp/001.mp3"_s},
                     {},
                     RequestCase::Track::None,
                     true,
                     true},
        RequestCase {"Raise", rootInterface, u"Raise"_s, {}, {u"raise"_s}},
        RequestCase {"Quit", rootInterface, u"Quit"_s, {}, {u"quit"_s}},
        RequestCase {"Volume", propertiesInterface, setMethod, setProperty(u"Volume"_s, 0.4), {u"volume 0.4"_s}},
        RequestCase {"VolumeAboveFull", propertiesInterface, setMethod, setProperty(u"Volume"_s, 1.7), {u"volume 1"_s}},
        RequestCase {
            "VolumeBelowZero", propertiesInterface, setMethod, setProperty(u"Volume"_s, -0.2), {u"volume 0"_s}},
        RequestCase {"Rate", propertiesInterface, setMethod, setProperty(u"Rate"_s, 1.1), {u"rate 1.1"_s}},
        RequestCase {
            "RateAboveTheRange", propertiesInterface, setMethod, setProperty(u"Rate"_s, 2.0), {u"rate 1.25"_s}},
        RequestCase {
            "RateBelowTheRange", propertiesInterface, setMethod, setProperty(u"Rate"_s, 0.5), {u"rate 0.75"_s}},
        RequestCase {"RateZeroPauses", propertiesInterface, setMethod, setProperty(u"Rate"_s, 0.0), {u"pause"_s}}),
    [](const ::testing::TestParamInfo<RequestCase> &info) { return std::string(info.param.name); });

TEST_F(MprisTest, StateTheAppSetsReadsBackInMprisTypes)
{
    // The setters are called directly and nothing is read until all are done, so the single GetAll
    // below has to show their combined result.
    controls->setPlaybackState(MediaControls::State::Playing);
    controls->setMetadata(u"Al-Fatiha 1-7"_s, u"Reciter"_s, u"Al-Fatiha"_s, 45'250);
    controls->setPosition(12'345);
    controls->setCanGoNext(true);
    controls->setVolume(0.8);
    controls->setRateRange(0.75, 1.25);
    controls->setRate(1.25);

    const QVariantMap player = getAll(playerInterface);
    // CanGoPrevious was not set above, so its row checks the default. CanSeek is true because the
    // track has a length. The position of 12'345 ms must read 12'345'000 µs.
    const QList<Expected> expected = {
        {u"PlaybackStatus"_s, u"s"_s, u"Playing"_s},
        {u"Position"_s, u"x"_s, qlonglong(12'345'000)},
        {u"Rate"_s, u"d"_s, 1.25},
        {u"MinimumRate"_s, u"d"_s, 0.75},
        {u"MaximumRate"_s, u"d"_s, 1.25},
        {u"Volume"_s, u"d"_s, 0.8},
        {u"CanGoNext"_s, u"b"_s, true},
        {u"CanGoPrevious"_s, u"b"_s, false},
        {u"CanPlay"_s, u"b"_s, true},
        {u"CanPause"_s, u"b"_s, true},
        {u"CanSeek"_s, u"b"_s, true},
        {u"CanControl"_s, u"b"_s, true},
    };
    expectEntries(player, expected);

    // Checked before unpacking, since asMap() would turn a wrong type into an empty map and hide
    // the real cause.
    ASSERT_EQ(signatureOf(player.value(u"Metadata"_s)), u"a{sv}"_s);
    const QVariantMap metadata = asMap(player.value(u"Metadata"_s));
    // The track id is compared with what the controls report, so its wording is left open. The
    // artist is a list even for one reciter, and the length of 45'250 ms becomes 45'250'000 µs.
    const QList<Expected> fields = {
        {u"mpris:trackid"_s, u"o"_s, QVariant::fromValue(controls->trackId())},
        {u"mpris:length"_s, u"x"_s, qlonglong(45'250'000)},
        {u"xesam:title"_s, u"s"_s, u"Al-Fatiha 1-7"_s},
        {u"xesam:artist"_s, u"as"_s, QStringList {u"Reciter"_s}},
        {u"xesam:album"_s, u"s"_s, u"Al-Fatiha"_s},
    };
    expectEntries(metadata, fields);
}

TEST_F(MprisTest, TheTrackIdFollowsTheTrackNotItsLength)
{
    // A length of 0 stands for one not known yet; the track is published all the same.
    controls->setMetadata(u"Al-Fatiha 1-7"_s, u"Reciter"_s, u"Al-Fatiha"_s, 0);
    const QDBusObjectPath first = trackId();
    EXPECT_FALSE(get(playerInterface, u"CanSeek"_s).toBool()) << "no length, no seeking";
    // Only the length differs now. The id must stay, or a client that kept it would have its
    // SetPosition ignored as meant for an old track.
    controls->setMetadata(u"Al-Fatiha 1-7"_s, u"Reciter"_s, u"Al-Fatiha"_s, 45'250);
    EXPECT_EQ(trackId(), first);
    EXPECT_TRUE(get(playerInterface, u"CanSeek"_s).toBool());
    // Reciter and length both change. The step before showed that the length alone keeps the id,
    // so the new one comes from the reciter.
    controls->setMetadata(u"Al-Fatiha 1-7"_s, u"Another reciter"_s, u"Al-Fatiha"_s, 51'000);
    EXPECT_NE(trackId(), first);

    controls->clearMetadata();
    EXPECT_TRUE(asMap(get(playerInterface, u"Metadata"_s)).isEmpty());
    EXPECT_FALSE(get(playerInterface, u"CanSeek"_s).toBool());
    requests.clear();
    // The reply is not looked at: what counts is that a seek without a track does not reach the
    // app.
    call(playerInterface, u"Seek"_s, {qlonglong(1'000'000)});
    EXPECT_TRUE(requests.isEmpty()) << requests.join(u", "_s).toStdString();
}

// What the app changes in one turn of the event loop, and the PropertiesChanged a
// desktop then sees.
struct ChangeCase {
    const char *name;
    // Done and announced before the desktop listens.
    std::function<void(MediaControls &)> before;
    // Runs without going back to the event loop, so everything it sets belongs to a single
    // announcement.
    std::function<void(MediaControls &)> change;
    // Empty: no signal at all.
    QStringList announced;
};

void PrintTo(const ChangeCase &change, std::ostream *out)
{
    *out << change.name;
}

class MprisChanges : public MprisTest, public ::testing::WithParamInterface<ChangeCase>
{
};

TEST_P(MprisChanges, AreAnnouncedOnceWithTheirNewValues)
{
    const ChangeCase &change = GetParam();
    if (change.before)
        change.before(*controls);
    get(playerInterface, u"Position"_s); // lets the announcements of `before` pass
    // Uses the same client connection as get(). Messages from the controls reach one connection in
    // the order they were sent, so the answer to the later get() proves that earlier signals have
    // arrived; on another connection it would prove nothing.
    BusSignalRecorder recorder(*client, MprisControls::objectPath);
    ASSERT_TRUE(recorder.isListening());

    change.change(*controls);
    // Anything announced is on its way before the answer to a later call.
    get(playerInterface, u"Position"_s);

    if (change.announced.isEmpty()) {
        EXPECT_TRUE(recorder.received.isEmpty());
        return;
    }
    // One signal for the whole change: three setters that each sent their own would fail here even
    // if the values were right.
    ASSERT_EQ(recorder.received.size(), 1);
    const QDBusMessage signal = recorder.received.constFirst();
    EXPECT_EQ(signal.member(), u"PropertiesChanged"_s);
    // The three arguments are the interface, a map of changed values and a list of properties
    // named without a value.
    ASSERT_EQ(signal.arguments().size(), 3);
    EXPECT_EQ(signal.arguments().at(0).toString(), playerInterface);
    EXPECT_TRUE(signal.arguments().at(2).toStringList().isEmpty()) << "values are sent, not invalidated";
    const QVariantMap values = asMap(signal.arguments().at(1));
    QStringList names = values.keys();
    names.sort();
    QStringList expected = change.announced;
    // Both sides are sorted, so the table may list the names in whatever order reads best.
    expected.sort();
    EXPECT_EQ(names, expected);
    for (const QString &name : std::as_const(names)) {
        SCOPED_TRACE(name.toStdString());
        // The announced value must equal what Get returns afterwards, so a client that only
        // listens and one that asks end up with the same state.
        const QVariant now = get(playerInterface, name);
        ASSERT_EQ(signatureOf(values.value(name)), signatureOf(now));
        // Metadata is still marshalled on both sides, and QVariant cannot compare two
        // QDBusArguments by content, so the maps are unpacked first.
        if (signatureOf(now) == u"a{sv}"_s)
            EXPECT_EQ(asMap(values.value(name)), asMap(now));
        else
            EXPECT_EQ(values.value(name), now);
    }
}

// CanSeek is expected only where it flips: with the first track and when the track is cleared.
// Going from a 21'000 ms track to a 45'000 ms one leaves it true, so Metadata is announced alone.
INSTANTIATE_TEST_SUITE_P(
    App, MprisChanges,
    ::testing::Values(
        ChangeCase {"PlaybackState",
                    {},
                    [](MediaControls &c) { c.setPlaybackState(MediaControls::State::Paused); },
                    {u"PlaybackStatus"_s}},
        ChangeCase {"FirstTrack",
                    {},
                    [](MediaControls &c) { c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000); },
                    {u"Metadata"_s, u"CanSeek"_s}},
        ChangeCase {"NextTrack",
                    [](MediaControls &c) { c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000); },
                    [](MediaControls &c) { c.setMetadata(u"Al-Fatiha 1-7"_s, u"Reciter"_s, u"Al-Fatiha"_s, 45'000); },
                    {u"Metadata"_s}},
        ChangeCase {"TrackEnds",
                    [](MediaControls &c) { c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000); },
                    [](MediaControls &c) { c.clearMetadata(); },
                    {u"Metadata"_s, u"CanSeek"_s}},
        ChangeCase {"Volume", {}, [](MediaControls &c) { c.setVolume(0.3); }, {u"Volume"_s}},
        ChangeCase {"RateAndRange",
                    {},
                    [](MediaControls &c) {
                        // All three names are expected, so these values have to differ from the
                        // defaults; one that matched its default would not be announced.
                        c.setRateRange(0.75, 1.25);
                        c.setRate(0.75);
                    },
                    {u"MinimumRate"_s, u"MaximumRate"_s, u"Rate"_s}},
        ChangeCase {"SeveralAtOnce",
                    {},
                    [](MediaControls &c) {
                        // Three separate setters in one turn must share one signal.
                        c.setCanGoNext(true);
                        c.setCanGoPrevious(true);
                        c.setPlaybackState(MediaControls::State::Playing);
                    },
                    {u"CanGoNext"_s, u"CanGoPrevious"_s, u"PlaybackStatus"_s}},
        ChangeCase {"PositionIsAskedForNotAnnounced",
                    [](MediaControls &c) { c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000); },
                    [](MediaControls &c) {
                        // Forty updates, from 0 to 1'950 ms, as in normal playback. None may cause
                        // a signal; a client that wants the position asks for it.
                        for (qint64 ms = 0; ms < 2'000; ms += 50)
                            c.setPosition(ms);
                    },
                    {}},
        ChangeCase {"SameValuesAgain",
                    [](MediaControls &c) {
                        c.setPlaybackState(MediaControls::State::Playing);
                        c.setVolume(0.5);
                        c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000);
                    },
                    [](MediaControls &c) {
                        // Repeats `before` exactly, so each setter has to compare with the value
                        // it holds and stay quiet.
                        c.setPlaybackState(MediaControls::State::Playing);
                        c.setVolume(0.5);
                        c.setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000);
                    },
                    {}}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) { return std::string(info.param.name); });

TEST_F(MprisTest, AJumpIsSeekedInMicrosecondsAfterTheTrackItIsIn)
{
    controls->setMetadata(u"An-Nas 1-6"_s, u"Reciter"_s, u"An-Nas"_s, 21'000);
    controls->setPosition(1'000);
    get(playerInterface, u"Position"_s);
    // Created after the first track's announcement has passed, so the list below starts with the
    // change made in this test.
    BusSignalRecorder recorder(*client, MprisControls::objectPath);
    ASSERT_TRUE(recorder.isListening());

    // A repeat of the range: the track changes and the position jumps back in one turn.
    controls->setMetadata(u"Al-Falaq 1-5"_s, u"Reciter"_s, u"Al-Falaq"_s, 61'500);
    // 61'500 ms lies beyond the old track's 21'000 and just at the end of the new one, so the jump
    // makes sense only together with the new metadata.
    controls->notifySeeked(61'500);
    // Besides checking the position, this call runs the event loop until the signals sent before
    // its answer have been recorded.
    EXPECT_EQ(get(playerInterface, u"Position"_s), QVariant(qlonglong(61'500'000)));

    QStringList members;
    for (const QDBusMessage &signal : std::as_const(recorder.received))
        members.append(signal.member());
    // The order matters to a client: with Seeked first, it would apply the new position to the
    // track that has just ended.
    ASSERT_EQ(members, (QStringList {u"PropertiesChanged"_s, u"Seeked"_s}));
    const QDBusMessage seeked = recorder.received.constLast();
    ASSERT_EQ(seeked.arguments().size(), 1);
    // The type is checked as well, since a 32-bit or floating value could compare equal and still
    // be wrong on the wire.
    EXPECT_EQ(signatureOf(seeked.arguments().constFirst()), u"x"_s);
    EXPECT_EQ(seeked.arguments().constFirst(), QVariant(qlonglong(61'500'000)));
}

#else

TEST(MediaControls, WithoutADesktopBusTheControlsStaySilent)
{
    // Callers get an object and not null, so they can use the controls without a special case;
    // isExported() tells that no desktop sees them.
    const std::unique_ptr<MediaControls> controls = MediaControls::create(u"Quran Reader"_s, u"quran-reader"_s);
    ASSERT_NE(controls, nullptr);
    EXPECT_FALSE(controls->isExported());
}

#endif
