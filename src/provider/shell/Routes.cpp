/*
 * Turns requests for a screen into signals, so callers need no access to whatever shows the pages.
 * openNamed() looks a name up in the table filled by declare() and hands the address to
 * openRoute(), which emits it; the verse list, page view and settings helpers go through it too. A
 * name has to be declared before it is opened.
 */
#include "provider/shell/Routes.h"

#include "platform/system/LogCategories.h"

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

void Routes::declare(const QString &name, const QUrl &screen)
{
    m_screens.insert(name, screen);
    Q_EMIT screensChanged();
}

void Routes::openRoute(const QVariant &screen, const QVariantMap &properties, const QString &name)
{
    Q_EMIT routeRequested(screen, properties, name);
}

bool Routes::openNamed(const QString &name, const QVariantMap &properties)
{
    const QUrl url = screen(name);
    // A name declared with an empty address counts as undeclared too.
    if (url.isEmpty()) {
        qCWarning(lcApp).noquote() << "No screen is declared for" << name;
        return false;
    }
    openRoute(url, properties, name);
    return true;
}

void Routes::pushSettingsPage()
{
    openNamed(QLatin1String(kSettings));
}

void Routes::openVerseList(int suraIndex, int ayahIndex, const QString &searchText)
{
    QVariantMap properties {{QStringLiteral("suraIndex"), suraIndex}, {QStringLiteral("ayahIndex"), ayahIndex}};
    if (!searchText.isEmpty())
        properties.insert(QStringLiteral("searchText"), searchText);
    openNamed(QLatin1String(kVerseList), properties);
}

void Routes::openPage(int pageIndex)
{
    // A negative index opens the first page.
    openNamed(QLatin1String(kPageView), {{QStringLiteral("pageIndex"), std::max(pageIndex, 0)}});
}

void Routes::back()
{
    Q_EMIT backRequested();
}
