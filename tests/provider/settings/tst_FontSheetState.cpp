/*
 * Exercises the font sheet together with the preferences, the page layout and a test analytics
 * server. A change takes two steps: chooseScript() only switches which fonts can be picked, and
 * chooseFont() then commits script and font together to the preferences, the text provider and the
 * analytics events. One test stays at the first step and checks that nothing was stored; the other
 * goes through and checks the places the choice reaches.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/settings/FontSheetState.h"
#include "provider/settings/UserDataProvider.h"
#include "repository/db/DbWorker.h"
#include "support/AnalyticsTestServer.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/quran/QuranData.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class FontSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Checked before anything is started. Skipping in SetUp also skips the test body, so no
        // test runs with an unwired sheet; a failed server start below stops it in the same way.
        if (!layout.isIndoPakAvailable())
            GTEST_SKIP() << "the IndoPak text is not installed";
        ASSERT_TRUE(server.start());
        analytics = server.makeManager();
        sheet.setAnalytics(analytics.get());
        sheet.setDataProvider(&data);
        sheet.setUserData(&user);
    }

    [[nodiscard]] QStringList enabledFonts() const
    {
        QStringList out;
        for (const QVariant &row : sheet.fonts()) {
            if (row.toMap().value(QStringLiteral("enabled")).toBool())
                out.append(row.toMap().value(QStringLiteral("family")).toString());
        }
        return out;
    }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    QuranData layout {builtTables()};
    DataProvider data {&prefs, &worker, profile.stores(), &layout};
    UserDataProvider user {&prefs, profile.path()};
    AnalyticsTestServer server;
    std::unique_ptr<AnalyticsManager> analytics;
    // Declared last, so it is destroyed first, while the providers and the analytics manager it
    // was given by pointer still exist.
    FontSheetState sheet;
};

TEST_F(FontSheetTest, OffersOnlyTheFontsOfTheChosenScript)
{
    EXPECT_EQ(sheet.script(), 0);
    EXPECT_EQ(enabledFonts(),
              (QStringList {QStringLiteral("MeQuran"), QStringLiteral("Amiri"), QStringLiteral("HAFS")}));

    sheet.chooseScript(1);
    EXPECT_EQ(enabledFonts(), QStringList {QStringLiteral("Noorehuda")});
    // The script button alone stores nothing, and a font of the other script is refused.
    EXPECT_FALSE(sheet.chooseFont(QStringLiteral("HAFS")));
    EXPECT_EQ(user.quranScript(), QuranScript::uthmani);
    // Looks for the key itself, because the script read above is uthmani with no key present and
    // so could not reveal an unwanted write of 0.
    EXPECT_FALSE(prefs.contains(QStringLiteral("QURAN_SCRIPT")));
    EXPECT_EQ(data.quranScript(), QuranScript::uthmani);

    sheet.reset();
    EXPECT_EQ(sheet.script(), 0);
}

TEST_F(FontSheetTest, ChoosingAFontStoresScriptAndFontAndSwitchesTheText)
{
    QSignalSpy applied(&sheet, &FontSheetState::applied);
    QSignalSpy dataChanged(&data, &DataProvider::dataChanged);
    sheet.chooseScript(1);
    ASSERT_TRUE(sheet.chooseFont(QStringLiteral("Noorehuda")));

    EXPECT_EQ(applied.size(), 1);
    EXPECT_EQ(user.quranScript(), QuranScript::indopak);
    EXPECT_EQ(prefs.getInt(QStringLiteral("QURAN_SCRIPT")), 1);
    EXPECT_EQ(prefs.getString(QStringLiteral("ARABIC_FONT")), QStringLiteral("Noorehuda"));
    EXPECT_EQ(data.quranScript(), QuranScript::indopak);
    // The layout was handed to data by pointer, so the switch shows in the fixture's own object.
    EXPECT_EQ(layout.pageCount(), 611);
    // Script and font both change, yet listeners hear of it once.
    EXPECT_EQ(dataChanged.size(), 1);
    const auto selected = [&] {
        QStringList out;
        for (const QVariant &row : sheet.fonts()) {
            if (row.toMap().value(QStringLiteral("selected")).toBool())
                out.append(row.toMap().value(QStringLiteral("family")).toString());
        }
        return out;
    };
    EXPECT_EQ(selected(), QStringList {QStringLiteral("Noorehuda")});

    // Both events must have reached the server before the loop below reads them, or the list would
    // be short.
    ASSERT_TRUE(server.waitForEvents(2));
    QStringList events;
    for (const QJsonObject &body : server.events()) {
        events.append(body.value(QStringLiteral("url")).toString() + QLatin1Char(' ')
                      + body.value(QStringLiteral("referrer")).toString() + QLatin1Char(' ')
                      + body.value(QStringLiteral("props")).toString());
    }
    // Sorting removes any dependence on arrival order; the expected list is therefore
    // alphabetical, Arabic Font before Quran Script.
    events.sort();
    EXPECT_EQ(events,
              (QStringList {
                  QStringLiteral(R"(app://localhost/Arabic Font Changed app://localhost/Settings Viewed )"
                                 R"({"item_name":"Noorehuda"})"),
                  QStringLiteral(R"(app://localhost/Quran Script Changed app://localhost/Settings Viewed )"
                                 R"({"item_name":"indopak"})"),
              }));
}

} // namespace
