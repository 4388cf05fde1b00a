#include "provider/shell/Routes.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

Routes::Routes(QObject *parent)
    : QObject(parent)
{ }

Routes::~Routes() = default;

Routes *Routes::create(QQmlEngine *engine, QJSEngine *)
{
    if (!qmlInstance())
        return new Routes(engine);
    return qmlInstance();
}

void Routes::openRoute(const QVariant &screen, const QVariantMap &properties, const QString &name)
{
    Q_EMIT routeRequested(screen, properties, name);
}

void Routes::pushSettingsPage()
{
    openRoute(QString::fromLatin1(kSettingsUrl));
}

void Routes::openVerseList(int suraIndex, int ayahIndex, const QString &searchText)
{
    QVariantMap properties {{QStringLiteral("suraIndex"), suraIndex}, {QStringLiteral("ayahIndex"), ayahIndex}};
    if (!searchText.isEmpty())
        properties.insert(QStringLiteral("searchText"), searchText);
    openRoute(QString::fromLatin1(kVerseListUrl), properties);
}

void Routes::openPage(int pageIndex)
{
    openRoute(QString::fromLatin1(kPageViewUrl), {{QStringLiteral("pageIndex"), std::max(pageIndex, 0)}});
}

void Routes::back()
{
    Q_EMIT backRequested();
}
