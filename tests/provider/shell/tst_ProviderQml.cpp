#include "platform/prefs/PreferenceStore.h"
#include "provider/settings/ThemeProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "util/theme/AppColors.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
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
    UserDataProvider user(&store);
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
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();

    EXPECT_EQ(view->property("primary").value<QColor>().rgba(), 0xFF529054u);
    EXPECT_EQ(view->property("font").toString(), QStringLiteral("HAFS"));

    themes.setAppTheme(AppTheme::dark);
    user.setIsArabicOn(false);
    EXPECT_EQ(view->property("theme").toInt(), 3);
    EXPECT_EQ(view->property("primary").value<QColor>().rgba(), 0xFF0F0F0Fu);
    EXPECT_EQ(view->property("page").value<QColor>().rgba(), 0xFF0F0F0Fu);
    EXPECT_FALSE(view->property("arabic").toBool());

    QMetaObject::invokeMethod(view.get(), "pickTheme", Q_ARG(QVariant, 1));
    QMetaObject::invokeMethod(view.get(), "readVerse", Q_ARG(QVariant, QStringLiteral("8")));
    EXPECT_EQ(themes.appTheme(), AppTheme::blue);
    EXPECT_EQ(view->property("lastRead").toStringList(), QStringList {QStringLiteral("8")});

    view.reset();
    ThemeProvider::setQmlInstance(nullptr);
    UserDataProvider::setQmlInstance(nullptr);
}
