/*
 * Binds route names to the QML screens compiled into the resources, through one constant table
 * that is walked once and handed to the caller's Routes object. Nothing is loaded here: only names
 * and addresses are passed on, and no state is kept between calls.
 */
#include "ViewRoutes.h"

#include "provider/shell/Routes.h"

#include <QUrl>

void ViewRoutes::declare(Routes &routes)
{
    // Each row pairs a route name with a screen address. Names written as literals must match the
    // string used to open the screen exactly, as the compiler cannot check them; rows using a
    // Routes constant share its spelling.
    static constexpr struct {
        const char *name;
        const char *screen;
    } kScreens[] = {
        {Routes::kVerseList, "qrc:/Quran/Ui/pages/reading/SuraReadingView.qml"},
        {Routes::kPageView, "qrc:/Quran/Ui/pages/reading/PageReadingView.qml"},
        // The home areas; an area without a line here is not offered yet.
        {"area/home", "qrc:/Quran/Ui/pages/home/HomeSuraListPage.qml"},
        {"area/dailyAyah", "qrc:/Quran/Ui/pages/home/AyahOfTheDayPage.qml"},
        {"area/notifications", "qrc:/Quran/Ui/pages/notifications/NotificationPage.qml"},
        {"area/search", "qrc:/Quran/Ui/pages/search/SearchPage.qml"},
        {"area/library", "qrc:/Quran/Ui/pages/library/Library.qml"},
        {"BookmarkItemsPage", "qrc:/Quran/Ui/pages/library/BookmarkItemsPage.qml"},
        {Routes::kSettings, "qrc:/Quran/Ui/pages/settings/SettingsPage.qml"},
        {"SearchPopUpDetailPage", "qrc:/Quran/Ui/pages/search/SearchPopUpDetailPage.qml"},
        {"SurahViewTokenResultPage", "qrc:/Quran/Ui/pages/search/SurahViewTokenResultPage.qml"},
        {"CorpusDetailPage", "qrc:/Quran/Ui/pages/wordstudy/CorpusDetailPage.qml"},
        {"DictionaryPage", "qrc:/Quran/Ui/pages/wordstudy/DictionaryPage.qml"},
        {"QuranIndexPage", "qrc:/Quran/Ui/pages/wordstudy/QuranIndexPage.qml"},
        {"notificationDetails", "qrc:/Quran/Ui/pages/notifications/NotificationDetails.qml"},
        {"audioDownloadManager", "qrc:/Quran/Ui/pages/audio/AudioDownloadManagerPage.qml"},
    };
    // The table holds plain character pointers, so the strings and URLs are built here; fromLatin1
    // suits them as long as both columns stay ASCII.
    for (const auto &entry : kScreens)
        routes.declare(QString::fromLatin1(entry.name), QUrl(QString::fromLatin1(entry.screen)));
}
