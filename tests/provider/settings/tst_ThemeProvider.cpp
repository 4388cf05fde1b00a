/*
 * Checks how a theme choice travels between ThemeProvider and the preference file under it. Each
 * test opens a store on a temporary Profile and builds a provider over it. Values written before
 * the provider exists test loading, while calls to its setter test storing, signalling and the
 * refusal of unknown numbers.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/settings/ThemeProvider.h"
#include "util/theme/AppColors.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {
const QString kTheme = QLatin1String(ThemeProvider::kThemeKey);

// The directory is deleted with the Profile, so each test declares it first and it outlives the
// stores opened on it.
class Profile
{
public:
    [[nodiscard]] std::unique_ptr<PreferenceStore> openStore() const
    {
        return std::make_unique<PreferenceStore>(m_dir.filePath(QStringLiteral("preferences.json")));
    }

private:
    QTemporaryDir m_dir;
};
} // namespace

TEST(ThemeProvider, NothingStoredGivesGreen)
{
    Profile profile;
    const auto store = profile.openStore();
    ThemeProvider themes(store.get());
    EXPECT_EQ(themes.appTheme(), AppTheme::green);
    EXPECT_EQ(themes.index(), 0);
    EXPECT_EQ(themes.colors()->theme(), AppTheme::green);
}

TEST(ThemeProvider, AChosenThemeIsStoredAndRestored)
{
    Profile profile;
    {
        const auto store = profile.openStore();
        ThemeProvider themes(store.get());
        QSignalSpy spy(&themes, &ThemeProvider::colorsChanged);
        themes.setAppTheme(AppTheme::darkBlue);
        EXPECT_EQ(themes.colors()->theme(), AppTheme::darkBlue);
        EXPECT_EQ(spy.count(), 1);
        // The same theme again is no change, so the count stays at 1.
        themes.setAppTheme(AppTheme::darkBlue);
        EXPECT_EQ(spy.count(), 1);
    }
    // The first provider and store are gone by now, so the 4 that stands for darkBlue has to come
    // from the file.
    const auto store = profile.openStore();
    EXPECT_EQ(store->getInt(kTheme), 4);
    ThemeProvider themes(store.get());
    EXPECT_EQ(themes.appTheme(), AppTheme::darkBlue);
    EXPECT_EQ(themes.index(), 4);
}

TEST(ThemeProvider, ANumberThatNamesNoThemeChangesNothing)
{
    Profile profile;
    const auto store = profile.openStore();
    ThemeProvider themes(store.get());
    // Set before the spy is attached, so its signal is not counted below.
    themes.setAppTheme(AppTheme::brown);
    QSignalSpy spy(&themes, &ThemeProvider::colorsChanged);

    themes.setAppTheme(5);
    themes.setAppTheme(-1);

    EXPECT_EQ(themes.appTheme(), AppTheme::brown);
    EXPECT_EQ(store->getInt(kTheme), 2);
    EXPECT_EQ(spy.count(), 0);
}

// A plain function pointer takes only lambdas without captures; kTheme is usable in them because
// it is not a local variable.
struct StoredThemeCase {
    const char *label;
    void (*store)(PreferenceStore &);
    AppTheme theme;
};

void PrintTo(const StoredThemeCase &c, std::ostream *os)
{
    *os << c.label;
}

class ThemeProviderStored : public testing::TestWithParam<StoredThemeCase>
{
};

TEST_P(ThemeProviderStored, LoadsOnlyANumberOfATheme)
{
    const StoredThemeCase &c = GetParam();
    Profile profile;
    const auto store = profile.openStore();
    c.store(*store);
    ThemeProvider themes(store.get());
    EXPECT_EQ(themes.appTheme(), c.theme);
    EXPECT_EQ(themes.colors()->theme(), c.theme);
}

// Text "3" and the real 3.5 are not taken as 3, the number of dark, but give green just as an
// empty store does.
INSTANTIATE_TEST_SUITE_P(
    Values, ThemeProviderStored,
    testing::Values(StoredThemeCase {"Dark", [](PreferenceStore &s) { s.setInt(kTheme, 3); }, AppTheme::dark},
                    StoredThemeCase {"Seven", [](PreferenceStore &s) { s.setInt(kTheme, 7); }, AppTheme::green},
                    StoredThemeCase {"MinusOne", [](PreferenceStore &s) { s.setInt(kTheme, -1); }, AppTheme::green},
                    StoredThemeCase {"Text", [](PreferenceStore &s) { s.setString(kTheme, QStringLiteral("3")); },
                                     AppTheme::green},
                    StoredThemeCase {"Real", [](PreferenceStore &s) { s.setDouble(kTheme, 3.5); }, AppTheme::green}));
