#pragma once

#include "provider/shell/Routes.h"
#include "support/ContentFixture.h"

#include <QSignalSpy>

#include <memory>

// The content state of the build, and routes that record what they are asked to open.
class WordStudyFixture : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        routes = std::make_unique<Routes>(nullptr);
        for (const char *name : {"SurahViewTokenResultPage", "CorpusDetailPage", "verseList"})
            routes->declare(QString::fromLatin1(name),
                            QUrl(QStringLiteral("qrc:/test/%1.qml").arg(QLatin1String(name))));
        opened = std::make_unique<QSignalSpy>(routes.get(), &Routes::routeRequested);
    }

    // The name and the properties of the last screen opened.
    [[nodiscard]] std::pair<QString, QVariantMap> lastOpened() const
    {
        if (opened->isEmpty())
            return {};
        const QList<QVariant> last = opened->last();
        return {last.at(2).toString(), last.at(1).toMap()};
    }

    std::unique_ptr<Routes> routes;
    std::unique_ptr<QSignalSpy> opened;
};
