/*
 * Turns navigation calls into the signals routeRequested and backRequested, so a caller needs no
 * link to whatever shows the screens. The helpers for single screens pack their arguments into a
 * property map and go through openRoute. A pointer local to the file holds the instance that
 * create hands to QML.
 */
#include "Routes.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <algorithm>

namespace {
Routes *g_qmlInstance = nullptr;
} // namespace

Routes::Routes(QObject *parent)
    : QObject(parent)
{ }

Routes::~Routes()
{
    if (g_qmlInstance == this)
        g_qmlInstance = nullptr;
}

Routes *Routes::create(QQmlEngine *engine, QJSEngine *)
{
    if (!g_qmlInstance)
        return new Routes(engine);
    // The QML engine would otherwise take ownership of what a singleton factory returns and delete
    // it along with itself.
    QJSEngine::setObjectOwnership(g_qmlInstance, QJSEngine::CppOwnership);
    return g_qmlInstance;
}

void Routes::setQmlInstance(Routes *instance)
{
    g_qmlInstance = instance;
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
