#include "platform/system/SingleInstance.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {
// What one start hands over, as the second side sees it arrive.
struct Delivery {
    std::optional<QJsonObject> received;
    bool delivered = false;
    QString failure;
};

// b forwards request to a and the event loop runs until one side reports.
Delivery forward(SingleInstance &a, SingleInstance &b, const QJsonObject &request)
{
    Delivery delivery;
    QObject::connect(&a, &SingleInstance::requestReceived,
                     [&delivery](const QJsonObject &r) { delivery.received = r; });
    QObject::connect(&b, &SingleInstance::delivered, [&delivery] { delivery.delivered = true; });
    QObject::connect(&b, &SingleInstance::failed, [&delivery](const QString &reason) { delivery.failure = reason; });
    b.forward(request);
    waitFor([&delivery] { return (delivery.received && delivery.delivered) || !delivery.failure.isEmpty(); });
    QObject::disconnect(&a, nullptr, nullptr, nullptr);
    return delivery;
}
} // namespace

// The second start on a profile finds the first, even under another spelling of the
// path, and every later start's request reaches it.
TEST(SingleInstance, LaterStartsOnAProfileHandTheirRequestToTheFirst)
{
    TempProfile profile;
    SingleInstance first(profile.path());
    ASSERT_EQ(first.claim(), SingleInstance::Role::Primary);
    EXPECT_TRUE(first.isListening());

    SingleInstance second(profile.path());
    ASSERT_EQ(second.claim(), SingleInstance::Role::Secondary);
    const QJsonObject request {{QStringLiteral("sura"), 2}, {QStringLiteral("ayah"), 255}};
    const Delivery delivery = forward(first, second, request);
    EXPECT_TRUE(delivery.delivered) << delivery.failure.toStdString();
    EXPECT_EQ(delivery.received, request);

    QDir(profile.path()).mkdir(QStringLiteral("sub"));
    SingleInstance third(profile.path() + QStringLiteral("/sub/.."));
    EXPECT_EQ(third.serverName(), first.serverName());
    ASSERT_EQ(third.claim(), SingleInstance::Role::Secondary);
    const QJsonObject page {{QStringLiteral("page"), 50}};
    EXPECT_EQ(forward(first, third, page).received, page);
}

TEST(SingleInstance, DifferentProfilesRunSideBySide)
{
    TempProfile one;
    TempProfile two;
    SingleInstance a(one.path());
    SingleInstance b(two.path());
    EXPECT_NE(a.serverName(), b.serverName());
    EXPECT_EQ(a.claim(), SingleInstance::Role::Primary);
    EXPECT_EQ(b.claim(), SingleInstance::Role::Primary);
    EXPECT_TRUE(a.isListening());
    EXPECT_TRUE(b.isListening());
}

// A crashed app leaves its socket file behind: nothing answers on it, and it would keep
// the next start from listening.
TEST(SingleInstance, ChannelLeftByACrashedAppIsTakenOver)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a named pipe goes away with its process";
#else
    TempProfile profile;
    const QString name = SingleInstance::serverNameFor(profile.path());
    // What is left is a socket file nobody listens on; a plain file under that name is
    // refused and blocks listening in the same way.
    QFile leftOver(QDir(QDir::tempPath()).filePath(name));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    {
        QLocalServer blocked;
        ASSERT_FALSE(blocked.listen(name)) << "the left-over file blocks a plain listen";
    }

    SingleInstance next(profile.path());
    ASSERT_EQ(next.claim(), SingleInstance::Role::Primary);
    EXPECT_TRUE(next.isListening());
    SingleInstance later(profile.path());
    ASSERT_EQ(later.claim(), SingleInstance::Role::Secondary);
    EXPECT_TRUE(forward(next, later, {}).delivered);
#endif
}

// A running app that does not take the request (it closes the channel, or says nothing)
// is reported as a failure, not taken for an acknowledgement.
TEST(SingleInstance, ForwardFailsWithoutAnAcknowledgement)
{
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closes" : "silent");
        TempProfile profile;
        const QString name = SingleInstance::serverNameFor(profile.path());
        QLocalServer other;
        ASSERT_TRUE(other.listen(name));
        QObject::connect(&other, &QLocalServer::newConnection, [&other, closes] {
            QLocalSocket *socket = other.nextPendingConnection();
            if (closes)
                QObject::connect(socket, &QLocalSocket::readyRead, socket, &QLocalSocket::disconnectFromServer);
        });

        SingleInstance second(profile.path());
        ASSERT_EQ(second.claim(), SingleInstance::Role::Secondary);
        QSignalSpy failed(&second, &SingleInstance::failed);
        QSignalSpy delivered(&second, &SingleInstance::delivered);
        second.forward({{QStringLiteral("sura"), 1}}, 300);
        EXPECT_TRUE(waitFor([&failed] { return failed.count() > 0; }));
        EXPECT_EQ(delivered.count(), 0);
        EXPECT_EQ(failed.count(), 1);
    }
}
