/*
 * Runs small QML documents against the C++ objects behind Quran.Core. The first test registers two
 * providers, creates a view bound to them, then sends changes both ways: C++ setters must show up
 * in the view's properties, and calls made through the view must reach the C++ objects. The second
 * creates the same element in separate engines, with and without registered deployment settings,
 * and compares the link it offers.
 */
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/Deployment.h"
#include "provider/settings/ThemeProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "provider/shell/HomeNavigation.h"
#include "util/theme/AppColors.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

#include "provider/shell/CoreQmlPlugins.h"

// Views reach both state objects as singletons of Quran.Core and bind to their properties.
TEST(ProviderQml, ViewsBindToTheInstancesTheAppMade)
{
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(QStringLiteral("preferences.json")));
    ThemeProvider themes(&store);
    UserDataProvider user(&store, dir.path());
    ThemeProvider::setQmlInstance(&themes);
    UserDataProvider::setQmlInstance(&user);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Quran.Core
        QtObject {
            property color primary: ThemeProvider.colors.appPrimary
            property color page: ThemeProvider.colors.pageBackground
            property int theme: ThemeProvider.index
            property bool arabic: UserDataProvider.isArabicOn
            property string font: UserDataProvider.arabicFontFamily
            property var lastRead: UserDataProvider.lastReadSuraAyaList
            function pickTheme(index) { ThemeProvider.setAppTheme(index) }
            function readVerse(id) { UserDataProvider.updateLastReadSuraAyaList(id) }
        })",
                      QUrl());
    // create() returns null when the QML fails to compile, and the component then holds the
    // reason. The root object has no parent, so the pointer owns it.
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();

    EXPECT_EQ(view->property("primary").value<QColor>().rgba(), 0xFF4A824Cu);
    EXPECT_EQ(view->property("font").toString(), QStringLiteral("HAFS"));

    // The view already exists here, so the new values can reach it only through change
    // notifications that re-run its bindings.
    themes.setAppTheme(AppTheme::dark);
    user.setIsArabicOn(false);
    EXPECT_EQ(view->property("theme").toInt(), 3);
    EXPECT_EQ(view->property("primary").value<QColor>().rgba(), 0xFF0F0F0Fu);
    EXPECT_EQ(view->property("page").value<QColor>().rgba(), 0xFF0F0F0Fu);
    EXPECT_FALSE(view->property("arabic").toBool());

    // QML functions with untyped parameters are exposed as taking QVariant; an argument passed as
    // int or QString would not match and the call would not happen.
    QMetaObject::invokeMethod(view.get(), "pickTheme", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(view.get(), "readVerse", Q_ARG(QVariant, QStringLiteral("8")));
    EXPECT_EQ(themes.appTheme(), AppTheme::blue);
    EXPECT_EQ(view->property("lastRead").toStringList(), QStringList {QStringLiteral("8")});

    // The view goes first, while the objects it binds to are still registered. The registrations
    // are static and would otherwise outlast the local providers.
    view.reset();
    ThemeProvider::setQmlInstance(nullptr);
    UserDataProvider::setQmlInstance(nullptr);
}

// The home navigation a view makes takes its rail links from the deployment settings the
// root handed to QML; an engine without them shows none.
TEST(ProviderQml, HomeNavigationOfAViewLinksToTheSiteOfTheRootsSettings)
{
    // A fresh engine for each call keeps QML state of the first call out of the second.
    const auto railLink = [] {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import Quran.Core\nHomeNavigation {}", QUrl());
        std::unique_ptr<QObject> navigation(component.create());
        EXPECT_TRUE(navigation) << component.errorString().toStdString();
        // A failed creation also gives an invalid URL, but the expectation above has then already
        // failed, so it can't pass for a missing link.
        return navigation ? navigation->property("appLogoLink").toUrl() : QUrl();
    };

    DeploymentSettings settings = DeploymentSettings::defaults();
    settings.makerSiteUrl = QStringLiteral("https://maker.example");
    {
        // The deployment dies at the closing brace. Nothing unregisters it by hand, so the last
        // check also requires that QML no longer reaches it after its destruction.
        Deployment deployment(settings);
        Deployment::setQmlInstance(&deployment);
        EXPECT_EQ(railLink().host(), QStringLiteral("maker.example"));
    }
    EXPECT_FALSE(railLink().isValid());
}
