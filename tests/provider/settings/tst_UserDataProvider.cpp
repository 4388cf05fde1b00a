/*
 * Checks that UserDataProvider loads, limits, stores and signals the user's settings. A Profile
 * stands for one installation and an AppRun for one start of the app on it, so a restart is played
 * by ending one AppRun and building another on the same Profile. The tests compare three views of
 * a setting: the getter, the value under its key in the store, and the number of change signals.
 * The parameterised suites put unusual values in the file before the provider is built, or pass
 * them to a setter, and state what must be read back.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/settings/UserDataProvider.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <limits>
#include <memory>

namespace {
// Turns the provider's key constants into the QString that the store calls take, so the tests use
// the same keys as the provider.
QString k(const char *key)
{
    return QLatin1String(key);
}

// Keeps the order and any repeats of the arguments, since the last-read tests depend on both.
QStringList ids(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *id : list)
        out.append(QLatin1String(id));
    return out;
}

// One preference file; each openStore() is what a new run of the app would see.
class Profile
{
public:
    [[nodiscard]] std::unique_ptr<PreferenceStore> openStore() const
    {
        return std::make_unique<PreferenceStore>(m_dir.filePath(QStringLiteral("preferences.json")));
    }
    // Handed to the provider as its own directory; it comes back as the second entry of
    // audioDirectoryListInfo().
    [[nodiscard]] QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The member order matters. The provider is built on a raw pointer to the store, so the store must
// be declared first: members are built in that order and destroyed in reverse, which keeps the
// store alive for the provider's whole life.
struct AppRun {
    explicit AppRun(const Profile &profile)
        : store(profile.openStore())
        , user(std::make_unique<UserDataProvider>(store.get(), profile.path()))
    { }
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<UserDataProvider> user;
};
} // namespace

TEST(UserDataProvider, AFreshInstallationStartsWithTheDefaults)
{
    Profile profile;
    AppRun run(profile);
    const UserDataProvider &user = *run.user;

    EXPECT_TRUE(user.isArabicOn());
    EXPECT_TRUE(user.isTranslationOn());
    EXPECT_TRUE(user.isWBWOn());
    EXPECT_FALSE(user.isTajweedOn());
    EXPECT_TRUE(user.hideStatusBar());
    EXPECT_EQ(user.quranScript(), QuranScript::uthmani);
    EXPECT_EQ(user.arabicFont(), ArabicFont::hafs);
    EXPECT_EQ(user.arabicFontFamily(), QStringLiteral("HAFS"));
    EXPECT_EQ(user.arabicFontSize(), 19.0);
    EXPECT_EQ(user.transliterationSize(), 12.0);
    EXPECT_EQ(user.locale(), QStringLiteral("en"));
    EXPECT_EQ(user.currentWBWDB(), QStringLiteral("words_en.db"));
    EXPECT_TRUE(user.lastReadSuraAyaList().isEmpty());
    EXPECT_TRUE(user.customAudioDirectory().isEmpty());
}

TEST(UserDataProvider, EverySettingSurvivesARestart)
{
    // The Profile sits outside the inner block because it owns the file. The block ends the first
    // run, provider before store, and the second run then has nothing but the file to load from.
    Profile profile;
    {
        AppRun run(profile);
        UserDataProvider &user = *run.user;
        user.setIsArabicOn(false);
        user.setIsTranslationOn(false);
        user.setIsWBWOn(false);
        user.setLocale(QStringLiteral("fr"));
        user.setCurrentWBWDB(QStringLiteral("words_id.db"));
        user.setQuranScript(1);
        // The family is set by name, and the second run must map the stored name back to
        // ArabicFont::noorehuda.
        user.setArabicFontFamily(QStringLiteral("Noorehuda"));
        user.updateFont(24.5, 16);
        user.setCustomAudioDirectory(QStringLiteral("/music/quran"));
        // Entries are added at the end, so the list reads 8, 293 with the oldest first.
        user.updateLastReadSuraAyaList(QStringLiteral("8"));
        user.updateLastReadSuraAyaList(QStringLiteral("293"));
        user.setMemorisationHint(UserDataProvider::kHintBlank);
        user.setReciteFactor(2.5);
        user.setTajweedPalette(UserDataProvider::kPaletteHighContrast);
    }
    AppRun run(profile);
    const UserDataProvider &user = *run.user;
    EXPECT_FALSE(user.isArabicOn());
    EXPECT_FALSE(user.isTranslationOn());
    EXPECT_FALSE(user.isWBWOn());
    EXPECT_EQ(user.locale(), QStringLiteral("fr"));
    EXPECT_EQ(user.currentWBWDB(), QStringLiteral("words_id.db"));
    EXPECT_EQ(user.quranScript(), QuranScript::indopak);
    EXPECT_EQ(user.arabicFont(), ArabicFont::noorehuda);
    EXPECT_EQ(user.arabicFontSize(), 24.5);
    EXPECT_EQ(user.transliterationSize(), 16.0);
    EXPECT_EQ(user.customAudioDirectory(), QStringLiteral("/music/quran"));
    EXPECT_EQ(user.lastReadSuraAyaList(), ids({"8", "293"}));
    EXPECT_EQ(user.memorisationHint(), UserDataProvider::kHintBlank);
    EXPECT_EQ(user.reciteFactor(), 2.5);
    EXPECT_EQ(user.tajweedPalette(), UserDataProvider::kPaletteHighContrast);

    // Other runs and other objects read the keys directly, so the types matter too.
    const PreferenceStore &store = *run.store;
    EXPECT_EQ(store.getBool(k(UserDataProvider::kArabic)), false);
    EXPECT_EQ(store.getInt(k(UserDataProvider::kQuranScript)), 1);
    EXPECT_EQ(store.getString(k(UserDataProvider::kArabicFont)), QStringLiteral("Noorehuda"));
    EXPECT_EQ(store.getDouble(k(UserDataProvider::kArabicFontSize)), 24.5);
    EXPECT_EQ(store.getStringList(k(UserDataProvider::kLastRead)), ids({"8", "293"}));
}

// This switch is the exception to the restart rule: the stored true stays in the file, yet a new
// provider starts with it off. Code that reads the key directly therefore sees another value than
// isTajweedOn().
TEST(UserDataProvider, TajweedIsOffAfterARestartAlthoughStoredOn)
{
    Profile profile;
    {
        AppRun run(profile);
        run.user->setIsTajweedOn(true);
        EXPECT_TRUE(run.user->isTajweedOn());
    }
    AppRun run(profile);
    EXPECT_EQ(run.store->getBool(k(UserDataProvider::kTajweed)), true);
    EXPECT_FALSE(run.user->isTajweedOn());
}

// Member pointers let one test body serve all four switches. The setter, getter and signal of a
// case must belong to the same setting as its key, because the test compares them with one
// another.
struct SwitchCase {
    const char *key;
    void (UserDataProvider::*set)(bool);
    bool (UserDataProvider::*get)() const;
    void (UserDataProvider::*changed)();
};

void PrintTo(const SwitchCase &c, std::ostream *os)
{
    *os << c.key;
}

class UserDataSwitch : public testing::TestWithParam<SwitchCase>
{
};

TEST_P(UserDataSwitch, WritesAndSignalsOnlyARealChange)
{
    const SwitchCase &c = GetParam();
    Profile profile;
    AppRun run(profile);
    UserDataProvider &user = *run.user;
    QSignalSpy spy(&user, c.changed);
    // Flipping the current value, not setting a fixed one, makes the first call a real change for
    // each switch: tajweed starts off and the other three start on.
    const bool flipped = !(user.*c.get)();

    (user.*c.set)(flipped);
    (user.*c.set)(flipped);

    EXPECT_EQ((user.*c.get)(), flipped);
    EXPECT_EQ(run.store->getBool(k(c.key)), flipped);
    // The setter ran twice with the same value, and only the first call may signal.
    EXPECT_EQ(spy.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, UserDataSwitch,
    testing::Values(SwitchCase {UserDataProvider::kArabic, &UserDataProvider::setIsArabicOn,
                                &UserDataProvider::isArabicOn, &UserDataProvider::isArabicOnChanged},
                    SwitchCase {UserDataProvider::kTranslation, &UserDataProvider::setIsTranslationOn,
                                &UserDataProvider::isTranslationOn, &UserDataProvider::isTranslationOnChanged},
                    SwitchCase {UserDataProvider::kWordByWord, &UserDataProvider::setIsWBWOn,
                                &UserDataProvider::isWBWOn, &UserDataProvider::isWBWOnChanged},
                    SwitchCase {UserDataProvider::kTajweed, &UserDataProvider::setIsTajweedOn,
                                &UserDataProvider::isTajweedOn, &UserDataProvider::isTajweedOnChanged}));

struct FontCase {
    const char *name;
    ArabicFont font;
};

// The quotes make the trailing space of "HAFS " visible in the test output.
void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << "\"" << c.name << "\"";
}

class UserDataFont : public testing::TestWithParam<FontCase>
{
};

// The stored text and the font drawn are separate results. For "Times New Roman" the store keeps
// that name while arabicFont() gives hafs, and the second run must reach the same font from the
// stored name.
TEST_P(UserDataFont, StoresTheNameAsGivenAndDrawsTheFontItNames)
{
    const FontCase &c = GetParam();
    Profile profile;
    {
        AppRun run(profile);
        run.user->setArabicFontFamily(QLatin1String(c.name));
        EXPECT_EQ(run.user->arabicFont(), c.font);
        EXPECT_EQ(run.store->getString(k(UserDataProvider::kArabicFont)), QLatin1String(c.name));
    }
    AppRun run(profile);
    EXPECT_EQ(run.user->arabicFont(), c.font);
}

// Names are matched with regard to case: "Amiri" gives amiri, but "amiri" is unknown and falls
// back to hafs.
INSTANTIATE_TEST_SUITE_P(Names, UserDataFont,
                         testing::Values(FontCase {"Amiri", ArabicFont::amiri},
                                         FontCase {"NooreHidayat", ArabicFont::noorehidayat},
                                         FontCase {"amiri", ArabicFont::hafs}, FontCase {"HAFS ", ArabicFont::hafs},
                                         FontCase {"Times New Roman", ArabicFont::hafs}));

// The added text is applied to the list in before. Cases that leave out the last member expect one
// signal, so only refused texts have to give 0.
struct LastReadCase {
    QStringList before;
    const char *added;
    QStringList after;
    // Nothing is recorded, nor signalled, for a text that names no verse.
    int signalled = 1;
};

void PrintTo(const LastReadCase &c, std::ostream *os)
{
    *os << c.before.join(QLatin1Char(',')).toStdString() << " + " << c.added;
}

class UserDataLastRead : public testing::TestWithParam<LastReadCase>
{
};

TEST_P(UserDataLastRead, KeepsFiveDistinctEntriesInFirstReadOrder)
{
    const LastReadCase &c = GetParam();
    Profile profile;
    // The temporary store is destroyed at the end of this statement, before the run opens its own
    // store on the same file. The list is thus loaded by the provider as if left by an earlier
    // run.
    profile.openStore()->setStringList(k(UserDataProvider::kLastRead), c.before);
    AppRun run(profile);
    QSignalSpy spy(run.user.get(), &UserDataProvider::lastReadSuraAyaListChanged);

    run.user->updateLastReadSuraAyaList(QLatin1String(c.added));

    // The list in memory and the list in the store must agree after each call, also when the text
    // was refused.
    EXPECT_EQ(run.user->lastReadSuraAyaList(), c.after);
    EXPECT_EQ(run.store->getStringList(k(UserDataProvider::kLastRead)), c.after);
    EXPECT_EQ(spy.count(), c.signalled);
}

// With five entries, adding 6 drops the oldest, 1. Adding 3 again does not move it to the end, but
// still signals once. The text " 015" is recorded as 15, so spaces and leading zeros are not kept.
// 0, -7 and 6237 are refused as outside the verse numbers, and "x" and the empty text as no
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Lists, UserDataLastRead,
    testing::Values(LastReadCase {{}, "1", ids({"1"})}, LastReadCase {ids({"8", "15"}), "8", ids({"8", "15"})},
                    LastReadCase {ids({"8", "15"}), "16", ids({"8", "15", "16"})},
                    LastReadCase {ids({"1", "2", "3", "4", "5"}), "6", ids({"2", "3", "4", "5", "6"})},
                    LastReadCase {ids({"1", "2", "3", "4", "5"}), "3", ids({"1", "2", "3", "4", "5"})},
                    // A longer list left by another version is cut back too.
                    LastReadCase {ids({"1", "2", "3", "4", "5", "6", "7"}), "8", ids({"4", "5", "6", "7", "8"})},
                    LastReadCase {ids({"8"}), " 015", ids({"8", "15"})}, LastReadCase {ids({"8"}), "0", ids({"8"}), 0},
                    LastReadCase {ids({"8"}), "-7", ids({"8"}), 0}, LastReadCase {ids({"8"}), "6237", ids({"8"}), 0},
                    LastReadCase {ids({"8"}), "x", ids({"8"}), 0}, LastReadCase {ids({"8"}), "", ids({"8"}), 0}));

TEST(UserDataProvider, UpdateFontWithOnlyTheTranslationSizeKeepsTheArabicSizeAndWritesBoth)
{
    Profile profile;
    AppRun run(profile);
    QSignalSpy arabic(run.user.get(), &UserDataProvider::arabicFontSizeChanged);
    QSignalSpy translation(run.user.get(), &UserDataProvider::transliterationSizeChanged);

    // The empty first argument means that no Arabic size is given. It must not be read as 0, which
    // would end up as the smallest size instead of leaving 19.
    run.user->updateFont({}, 16);

    EXPECT_EQ(run.user->arabicFontSize(), 19.0);
    EXPECT_EQ(run.user->transliterationSize(), 16.0);
    // The unchanged size is written as well, so after this call the store holds both sizes,
    // although only the changed one signals.
    EXPECT_EQ(run.store->getDouble(k(UserDataProvider::kArabicFontSize)), 19.0);
    EXPECT_EQ(run.store->getDouble(k(UserDataProvider::kTransliterationSize)), 16.0);
    EXPECT_EQ(arabic.count(), 0);
    EXPECT_EQ(translation.count(), 1);
}

// The first start picks the time itself, so the test can only bracket it between two clock
// readings. The second start must then find exactly the same milliseconds, which shows that the
// date was loaded and not taken again.
TEST(UserDataProvider, TheInstallDateIsWrittenAtTheFirstStartOnly)
{
    Profile profile;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    qint64 first = 0;
    {
        AppRun run(profile);
        const auto stored = run.store->getInt(k(UserDataProvider::kAppInstallDate));
        // An ASSERT is needed here, because the next line dereferences the optional and must not
        // run when it is empty.
        ASSERT_TRUE(stored.has_value());
        first = *stored;
        EXPECT_GE(first, before);
        EXPECT_LE(first, QDateTime::currentMSecsSinceEpoch());
        // Converting back to milliseconds compares the moment itself, whatever time zone the
        // QDateTime uses.
        EXPECT_EQ(run.user->appInstallDate().toMSecsSinceEpoch(), first);
    }
    AppRun run(profile);
    EXPECT_EQ(run.store->getInt(k(UserDataProvider::kAppInstallDate)), first);
    EXPECT_EQ(run.user->appInstallDate().toMSecsSinceEpoch(), first);
}

struct ScriptCase {
    int number;
    QuranScript script;
};

void PrintTo(const ScriptCase &c, std::ostream *os)
{
    *os << c.number;
}

class UserDataScript : public testing::TestWithParam<ScriptCase>
{
};

// An unknown number is not corrected in the store: after setQuranScript(2) the key holds 2, while
// quranScript() gives uthmani. The second run checks that loading 2 makes the same choice as
// setting it.
TEST_P(UserDataScript, OnlyOneSelectsIndoPakAndTheNumberIsStoredAsGiven)
{
    const ScriptCase &c = GetParam();
    Profile profile;
    {
        AppRun run(profile);
        run.user->setQuranScript(c.number);
        EXPECT_EQ(run.user->quranScript(), c.script);
        EXPECT_EQ(run.store->getInt(k(UserDataProvider::kQuranScript)), c.number);
    }
    AppRun run(profile);
    EXPECT_EQ(run.user->quranScript(), c.script);
}

INSTANTIATE_TEST_SUITE_P(Numbers, UserDataScript,
                         testing::Values(ScriptCase {1, QuranScript::indopak}, ScriptCase {0, QuranScript::uthmani},
                                         ScriptCase {2, QuranScript::uthmani}, ScriptCase {-1, QuranScript::uthmani}));

// A case carries its own check, since each one looks at a different setting. The check holds the
// expectations itself, and a failure in it counts against the case being run. The suite for values
// out of range uses this type too.
struct WrongTypeCase {
    const char *label;
    std::function<void(PreferenceStore &)> store;
    std::function<void(const UserDataProvider &)> check;
};

void PrintTo(const WrongTypeCase &c, std::ostream *os)
{
    *os << c.label;
}

class UserDataWrongType : public testing::TestWithParam<WrongTypeCase>
{
};

TEST_P(UserDataWrongType, AValueOfAnotherTypeReadsAsTheDefault)
{
    const WrongTypeCase &c = GetParam();
    Profile profile;
    // Written through a store that is gone before the run starts, because the test is about what
    // the provider makes of a file it finds.
    c.store(*profile.openStore());
    AppRun run(profile);
    c.check(*run.user);
}

// The values are chosen so that a silent conversion would show. Text "1" or a real 1.5 cut to 1
// would select indopak, and the text "false" taken as a switch would turn Arabic off. Each must
// give the default instead: uthmani, and Arabic on.
INSTANTIATE_TEST_SUITE_P(
    Values, UserDataWrongType,
    testing::Values(
        WrongTypeCase {"ScriptAsText",
                       [](PreferenceStore &s) { s.setString(k(UserDataProvider::kQuranScript), QStringLiteral("1")); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.quranScript(), QuranScript::uthmani); }},
        WrongTypeCase {"ScriptAsReal", [](PreferenceStore &s) { s.setDouble(k(UserDataProvider::kQuranScript), 1.5); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.quranScript(), QuranScript::uthmani); }},
        WrongTypeCase {
            "FontSizeAsText",
            [](PreferenceStore &s) { s.setString(k(UserDataProvider::kArabicFontSize), QStringLiteral("large")); },
            [](const UserDataProvider &u) { EXPECT_EQ(u.arabicFontSize(), 19.0); }},
        WrongTypeCase {"SwitchAsText",
                       [](PreferenceStore &s) { s.setString(k(UserDataProvider::kArabic), QStringLiteral("false")); },
                       [](const UserDataProvider &u) { EXPECT_TRUE(u.isArabicOn()); }},
        WrongTypeCase {"FontAsNumber", [](PreferenceStore &s) { s.setInt(k(UserDataProvider::kArabicFont), 1); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.arabicFont(), ArabicFont::hafs); }},
        WrongTypeCase {"LastReadAsText",
                       [](PreferenceStore &s) { s.setString(k(UserDataProvider::kLastRead), QStringLiteral("8")); },
                       [](const UserDataProvider &u) { EXPECT_TRUE(u.lastReadSuraAyaList().isEmpty()); }},
        WrongTypeCase {"LocaleAsBoolean", [](PreferenceStore &s) { s.setBool(k(UserDataProvider::kLocale), true); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.locale(), QStringLiteral("en")); }},
        WrongTypeCase {
            "InstallDateAsText",
            [](PreferenceStore &s) { s.setString(k(UserDataProvider::kAppInstallDate), QStringLiteral("yesterday")); },
            [](const UserDataProvider &u) {
                // With no readable date the provider falls back to the current time. The 60
                // seconds leave room for a slow test run.
                EXPECT_LE(u.appInstallDate().secsTo(QDateTime::currentDateTime()), 60);
            }}));

// Differs from the suite above in what is wrong with the value: here the type is usable, but the
// number or the list entries lie outside the allowed range.
class UserDataOutOfRange : public testing::TestWithParam<WrongTypeCase>
{
};

TEST_P(UserDataOutOfRange, AValueOutsideWhatTheControlsOfferReadsInsideIt)
{
    const WrongTypeCase &c = GetParam();
    Profile profile;
    c.store(*profile.openStore());
    AppRun run(profile);
    c.check(*run.user);
}

// Sizes are moved to the nearest end of 12 to 50 and not reset to a default: 400 reads as 50 and
// -3.5 as 12. The integer 0 also gives 12, where the default would be 19, so a whole number is
// accepted as a size. A recite factor of 40 is likewise cut to 3.
INSTANTIATE_TEST_SUITE_P(
    Values, UserDataOutOfRange,
    testing::Values(
        WrongTypeCase {"ArabicSizeTooLarge",
                       [](PreferenceStore &s) { s.setDouble(k(UserDataProvider::kArabicFontSize), 400); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.arabicFontSize(), 50.0); }},
        WrongTypeCase {"ArabicSizeZero", [](PreferenceStore &s) { s.setInt(k(UserDataProvider::kArabicFontSize), 0); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.arabicFontSize(), 12.0); }},
        WrongTypeCase {"TranslationSizeNegative",
                       [](PreferenceStore &s) { s.setDouble(k(UserDataProvider::kTransliterationSize), -3.5); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.transliterationSize(), 12.0); }},
        WrongTypeCase {"TranslationSizeTooLarge",
                       [](PreferenceStore &s) { s.setDouble(k(UserDataProvider::kTransliterationSize), 51); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.transliterationSize(), 50.0); }},
        WrongTypeCase {"SizesAtTheEndsAreKept",
                       [](PreferenceStore &s) {
                           // Both ends belong to the range, so 50 and 12 must come back unchanged.
                           s.setDouble(k(UserDataProvider::kArabicFontSize), 50);
                           s.setDouble(k(UserDataProvider::kTransliterationSize), 12);
                       },
                       [](const UserDataProvider &u) {
                           EXPECT_EQ(u.arabicFontSize(), 50.0);
                           EXPECT_EQ(u.transliterationSize(), 12.0);
                       }},
        WrongTypeCase {"ScriptBeyondThirtyTwoBits",
                       [](PreferenceStore &s) { s.setInt(k(UserDataProvider::kQuranScript), (1LL << 32) + 1); },
                       [](const UserDataProvider &u) {
                           // The stored number is 2 to the power 32, plus 1. Cut to 32 bits it
                           // would be 1 and select indopak, so the range has to be checked before
                           // the value is narrowed to an int.
                           EXPECT_EQ(u.quranScript(), QuranScript::uthmani);
                           EXPECT_EQ(u.quranScriptNumber(), 0);
                       }},
        WrongTypeCase {"LastReadIdsThatNameNoVerse",
                       [](PreferenceStore &s) {
                           // 4294967304 is 2 to the power 32, plus 8, and would turn into 8 if
                           // narrowed too early. " 15 " is kept as 15, while "08" is 8 once more
                           // and is dropped as a repeat. 6236 is the last number accepted and 6237
                           // the first one refused, which leaves 8, 15 and 6236.
                           s.setStringList(
                               k(UserDataProvider::kLastRead),
                               ids({"8", "0", "-3", "6237", "4294967304", "x", "", "2.5", " 15 ", "08", "6236"}));
                       },
                       [](const UserDataProvider &u) {
                           EXPECT_EQ(u.lastReadSuraAyaList(), ids({"8", "15", "6236"}));
                       }},
        WrongTypeCase {"LastReadWithNothingValid",
                       [](PreferenceStore &s) {
                           // When no entry survives, the result is an empty list, the same as for
                           // a fresh installation.
                           s.setStringList(k(UserDataProvider::kLastRead), ids({"0", "0"}));
                       },
                       [](const UserDataProvider &u) { EXPECT_TRUE(u.lastReadSuraAyaList().isEmpty()); }},
        WrongTypeCase {"UnknownHintAndPalette",
                       [](PreferenceStore &s) {
                           // Cut to 32 bits this number would be 0, so it also tests that the
                           // check comes before narrowing.
                           s.setInt(k(UserDataProvider::kMemorisationHint), (1LL << 32));
                           s.setInt(k(UserDataProvider::kTajweedPalette), 7);
                       },
                       [](const UserDataProvider &u) {
                           EXPECT_EQ(u.memorisationHint(), UserDataProvider::kHintFirstLetter);
                           EXPECT_EQ(u.tajweedPalette(), UserDataProvider::kPaletteStandard);
                       }},
        WrongTypeCase {"ReciteFactorOutsideItsRange",
                       [](PreferenceStore &s) { s.setDouble(k(UserDataProvider::kReciteFactor), 40); },
                       [](const UserDataProvider &u) { EXPECT_EQ(u.reciteFactor(), 3.0); }}));

// Two kinds of refusal meet here. A choice from a fixed set, such as hint 5 or palette -1, is
// ignored and leaves the old value. A recite factor that is a number but too small, such as 0.1,
// is raised to the minimum instead.
TEST(UserDataProvider, MemorisationAndPaletteRefuseWhatNoControlOffers)
{
    Profile profile;
    AppRun run(profile);
    UserDataProvider &user = *run.user;
    user.setMemorisationHint(5);
    user.setTajweedPalette(-1);
    // NaN compares false with every number, so limiting it to a range by comparison gives no
    // dependable result. It has to be turned away first, which leaves the default factor in place.
    user.setReciteFactor(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(user.memorisationHint(), UserDataProvider::kHintFirstLetter);
    EXPECT_EQ(user.tajweedPalette(), UserDataProvider::kPaletteStandard);
    EXPECT_EQ(user.reciteFactor(), UserDataProvider::kDefaultReciteFactor);
    // A refused hint must not create the key; the store still has no value for it.
    EXPECT_FALSE(run.store->getInt(k(UserDataProvider::kMemorisationHint)).has_value());
    user.setReciteFactor(0.1);
    EXPECT_EQ(user.reciteFactor(), UserDataProvider::kMinReciteFactor);
}

TEST(UserDataProvider, UpdateFontKeepsTheSizesInsideTheSlidersRange)
{
    Profile profile;
    AppRun run(profile);
    QSignalSpy arabic(run.user.get(), &UserDataProvider::arabicFontSizeChanged);

    // 80 is above the range and 2 below it, so this one call tests both ends. The limited values,
    // 50 and 12, are what reaches the store, not the ones passed in.
    run.user->updateFont(80, 2);
    EXPECT_EQ(run.user->arabicFontSize(), run.user->maxFontSize());
    EXPECT_EQ(run.user->transliterationSize(), run.user->minFontSize());
    EXPECT_EQ(run.store->getDouble(k(UserDataProvider::kArabicFontSize)), 50.0);
    EXPECT_EQ(run.store->getDouble(k(UserDataProvider::kTransliterationSize)), 12.0);
    EXPECT_EQ(arabic.count(), 1);

    // Not a size at all: nothing changes.
    run.user->updateFont(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
    // Infinity is refused like NaN. Were it limited like any large number, the second size would
    // now be 50 and not 12.
    EXPECT_EQ(run.user->arabicFontSize(), 50.0);
    EXPECT_EQ(run.user->transliterationSize(), 12.0);
    EXPECT_EQ(arabic.count(), 1);
}

// The signal count runs through the whole test, so the steps depend on their order: setting,
// reading a changed key and removing add one signal each.
TEST(UserDataProvider, CustomAudioDirectoryIsSetReadAgainAndRemoved)
{
    Profile profile;
    AppRun run(profile);
    UserDataProvider &user = *run.user;
    QSignalSpy spy(&user, &UserDataProvider::customAudioDirectoryChanged);

    // The first entry is an invalid QVariant while no custom directory is set, and the provider's
    // own directory stays second. The extra parentheses keep the macro from splitting the braced
    // list at its comma.
    EXPECT_EQ(user.audioDirectoryListInfo(), (QVariantList {QVariant(), profile.path()}));

    user.setCustomAudioDirectory(QStringLiteral("/media/recitations"));
    EXPECT_EQ(run.store->getString(k(UserDataProvider::kCustomAudioDirectory)), QStringLiteral("/media/recitations"));
    EXPECT_EQ(user.audioDirectoryListInfo(), (QVariantList {QStringLiteral("/media/recitations"), profile.path()}));
    EXPECT_EQ(spy.count(), 1);

    // The download code writes the key directly; reading it again brings the state up to date.
    run.store->setString(k(UserDataProvider::kCustomAudioDirectory), QStringLiteral("/other"));
    // This getter reads the store again, takes over the new value and signals the change. It has
    // to be called before customAudioDirectory(), which is expected to show the updated state.
    EXPECT_EQ(user.getCustomAudioDirectory(), QStringLiteral("/other"));
    EXPECT_EQ(user.customAudioDirectory(), QStringLiteral("/other"));
    EXPECT_EQ(spy.count(), 2);

    user.removeCustomAudioDirectory();
    // Removing deletes the key itself instead of storing an empty text under it.
    EXPECT_FALSE(run.store->contains(k(UserDataProvider::kCustomAudioDirectory)));
    EXPECT_TRUE(user.customAudioDirectory().isEmpty());
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(user.audioDirectoryListInfo().first(), QVariant());
}

namespace {
// A Qt message handler is a plain function without captures, so the messages it collects have to
// be kept in a global.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}
} // namespace

TEST(UserDataProvider, LogsTheInstallDateAndANewAudioDirectory)
{
    Profile profile;
    // A known date is stored first, so the run logs a text that can be compared exactly. The last
    // three digits, 123, are milliseconds and return as .123 in the message, which is in UTC.
    profile.openStore()->setInt(k(UserDataProvider::kAppInstallDate), 1735689600123LL);
    g_messages.clear();
    // Installed before the run is built, because the install date is logged while the provider
    // starts.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    {
        AppRun run(profile);
        run.user->setCustomAudioDirectory(QStringLiteral("/media/recitations"));
    }
    // The handler is global to the process, so the previous one is put back before anything is
    // checked, and later tests do not write into g_messages.
    qInstallMessageHandler(previous);

    EXPECT_TRUE(g_messages.contains(QStringLiteral("APP INSTALLED DATE 2025-01-01T00:00:00.123Z")))
        << g_messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(g_messages.contains(QStringLiteral("setCustomAudioDirectory /media/recitations")));
}
