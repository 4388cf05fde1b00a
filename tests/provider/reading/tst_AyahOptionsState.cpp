/*
 * Checks how a verse's options state builds its title from a sura and an ayah numbered from 1, and
 * when it signals a new one. The fixture starts an English localization over a temporary profile
 * and hands it to the state before the tests set a verse and read the title back.
 */
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/reading/AyahOptionsState.h"
#include "support/BuiltAssets.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class AyahOptionsStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        l10n.start(QStringLiteral("en_US"));
        state.setLocalization(&l10n);
    }
    void TearDown() override { l10n.setLanguage(QStringLiteral("en")); }

    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    // Declared after prefs, whose address it takes, and before state, which is handed a pointer to
    // it and so is destroyed first.
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
    AyahOptionsState state;
};

// The sheet names its verse; a verse the text does not have gets no name.
TEST_F(AyahOptionsStateTest, TitleNamesTheVerse)
{
    struct Case {
        int sura, ayah;
        QString title;
    };
    const Case cases[] = {{2, 255, QStringLiteral("Al-Baqarah : 255")},
                          {114, 6, QStringLiteral("An-Nas : 6")},
                          {1, 8, QString()},
                          {0, 1, QString()},
                          {115, 1, QString()}};
    for (const Case &c : cases) {
        state.setSura(c.sura);
        state.setAyah(c.ayah);
        EXPECT_EQ(state.title(), c.title) << c.sura << ":" << c.ayah;
    }
}

TEST_F(AyahOptionsStateTest, TitleFollowsTheVerseAndTheLanguage)
{
    state.setSura(2);
    QSignalSpy titleChanged(&state, &AyahOptionsState::titleChanged);
    state.setAyah(255);
    EXPECT_EQ(titleChanged.size(), 1);
    // The same ayah again changes nothing, so the count must stay at 1.
    state.setAyah(255);
    EXPECT_EQ(titleChanged.size(), 1);

    ASSERT_TRUE(l10n.setLanguage(QStringLiteral("ar")));
    EXPECT_EQ(titleChanged.size(), 2);
    EXPECT_TRUE(state.title().endsWith(QStringLiteral(" : ٢٥٥"))) << state.title().toStdString();
}

} // namespace
