#pragma once

#include "platform/system/DeploymentSettings.h"
#include "support/HttpTestServer.h"
#include "util/analytics/AnalyticsManager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <memory>

// A local analytics endpoint for tests of code that reports events: it accepts every
// event, and hands out the settings (or a manager) that send there.
class AnalyticsTestServer
{
public:
    // Starts listening and accepting events; false on failure.
    bool start()
    {
        if (!server.start())
            return false;
        server.route(QStringLiteral("/api/event"), [](const HttpTestServer::Request &) {
            return HttpTestServer::Reply {202, "text/plain", "ok"};
        });
        return true;
    }

    [[nodiscard]] DeploymentSettings settings() const
    {
        DeploymentSettings settings = DeploymentSettings::defaults();
        settings.analyticsUrl = server.baseUrl();
        settings.analyticsSite = QStringLiteral("quran.test");
        return settings;
    }

    [[nodiscard]] std::unique_ptr<AnalyticsManager> makeManager() const
    {
        return std::make_unique<AnalyticsManager>(settings());
    }

    // The bodies of the events received so far, in the order they came.
    [[nodiscard]] QList<QJsonObject> events() const
    {
        QList<QJsonObject> out;
        for (const HttpTestServer::Request &request : server.requests())
            out.append(QJsonDocument::fromJson(request.body).object());
        return out;
    }

    bool waitForEvents(int n, int timeoutMs = 5000) { return server.waitForRequests(n, timeoutMs); }

    HttpTestServer server;
};
