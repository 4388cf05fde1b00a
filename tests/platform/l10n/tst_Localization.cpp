/*
 * Checks how the interface language is chosen, how a text is looked up with its fallbacks, and how
 * placeholders are filled. The fixture writes three small .arb files, one complete, one partial
 * and one malformed, and keeps preferences in a separate temporary profile. Tests build a
 * Localization on that folder, call start() with a system locale and then read texts or switch
 * language. Other tests need no fixture: they call static functions with tables of cases, or read
 * the built English file.
 */
#include "platform/l10n/ArbTranslator.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class LocalizationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The "@menu_copy" entry is metadata about a key, and its value is an object rather than a
        // text.
        write(QStringLiteral("en.arb"),
              R"({"app_name": "Quran Reader", "menu_copy": "Copy", "@menu_copy": {"description": "x"}})");
        // Leaves out menu_copy on purpose, so that looking it up in Arabic has to fall back to
        // English.
        write(QStringLiteral("ar.arb"), R"({"app_name": "القرآن"})");
        write(QStringLiteral("de.arb"), R"({"app_name": "Koran", )"); // malformed
    }

    void write(const QString &name, const QByteArray &content)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir m_dir;
    QTemporaryDir m_profile;
    // Built from m_profile's path, so it must be declared after it; members are initialised in
    // order of declaration.
    PreferenceStore m_prefs {m_profile.filePath(QStringLiteral("preferences.json"))};
};
} // namespace

TEST(LocalizationStart, ChoosesSavedThenSystemThenEnglish)
{
    struct Case {
        std::optional<QString> saved;
        QString system;
        QString expected;
    };
    // The region after the underscore is dropped, and "fil_PH" gives "fil", so a code cannot
    // simply be cut to two letters. A supported saved code beats the system's. An unsupported one,
    // "xx", is passed over for the system's "de", and with neither usable the result is "en".
    const Case cases[] = {
        {std::nullopt, QStringLiteral("ja_JP"), QStringLiteral("en")},
        {std::nullopt, QStringLiteral("fr_FR"), QStringLiteral("fr")},
        {std::nullopt, QStringLiteral("pt_BR"), QStringLiteral("pt")},
        {std::nullopt, QStringLiteral("fil_PH"), QStringLiteral("fil")},
        {std::nullopt, QStringLiteral("C"), QStringLiteral("en")},
        {QStringLiteral("ur"), QStringLiteral("fr_FR"), QStringLiteral("ur")},
        {QStringLiteral("xx"), QStringLiteral("de_DE"), QStringLiteral("de")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Localization::chooseStartLanguage(c.saved, c.system), c.expected) << c.system.toStdString();
}

TEST_F(LocalizationTest, MissingKeyFallsBackToEnglishThenToTheKey)
{
    Localization l10n(m_dir.path(), &m_prefs);
    l10n.start(QStringLiteral("ar_EG"));
    EXPECT_EQ(l10n.language(), QStringLiteral("ar"));
    EXPECT_TRUE(l10n.rightToLeft());
    EXPECT_EQ(l10n.tr(QStringLiteral("app_name")), QStringLiteral("القرآن"));
    EXPECT_EQ(l10n.tr(QStringLiteral("menu_copy")), QStringLiteral("Copy"));
    EXPECT_EQ(l10n.tr(QStringLiteral("no_such_key")), QStringLiteral("no_such_key"));
    // The metadata object must not be served as a text, so its key is treated like an unknown one.
    EXPECT_EQ(l10n.tr(QStringLiteral("@menu_copy")), QStringLiteral("@menu_copy"));
}

TEST_F(LocalizationTest, MalformedOrMissingFileStillGivesEnglish)
{
    Localization l10n(m_dir.path(), &m_prefs);
    l10n.start(QStringLiteral("de_DE"));
    // The language stays "de" although its file cannot be parsed; only the texts come from
    // English.
    EXPECT_EQ(l10n.language(), QStringLiteral("de"));
    EXPECT_EQ(l10n.tr(QStringLiteral("app_name")), QStringLiteral("Quran Reader"));
    // Whether a switch succeeds depends on the language being supported, not on its file being
    // there.
    ASSERT_TRUE(l10n.setLanguage(QStringLiteral("it"))); // no it.arb at all
    EXPECT_EQ(l10n.tr(QStringLiteral("menu_copy")), QStringLiteral("Copy"));

    // Without any texts on disk the English built into the program still speaks; only a
    // key that no text has shows as itself.
    Localization nothing(m_dir.filePath(QStringLiteral("absent")), &m_prefs);
    nothing.start(QStringLiteral("en_US"));
    EXPECT_EQ(nothing.tr(QStringLiteral("app_name")), QStringLiteral("Quran Reader"));
    // The fixture's en.arb has no such key, so this text can come only from the built-in English.
    // Suras are numbered from 0.
    EXPECT_EQ(nothing.tr(QStringLiteral("ar_sura_0")), QStringLiteral("Al-Fatihah"));
    EXPECT_EQ(nothing.tr(QStringLiteral("no_such_key")), QStringLiteral("no_such_key"));
}

TEST_F(LocalizationTest, ChosenLanguageIsSavedAndWinsOverTheSystemNextTime)
{
    {
        // This scope ends the first Localization before the second starts, as a restart of the
        // program would.
        Localization l10n(m_dir.path(), &m_prefs);
        l10n.start(QStringLiteral("en_US"));
        // A refused language must not be saved; the stored value checked below is that of the
        // accepted call.
        EXPECT_FALSE(l10n.setLanguage(QStringLiteral("ja")));
        EXPECT_TRUE(l10n.setLanguage(QStringLiteral("ar")));
        EXPECT_EQ(l10n.formatNumber(255), QStringLiteral("٢٥٥"));
    }
    // The second store reads the same file, so the change has to be on disk before it is opened.
    m_prefs.flush();
    PreferenceStore reread(m_prefs.filePath());
    EXPECT_EQ(reread.getString(QStringLiteral("locale")), QStringLiteral("ar"));
    Localization l10n(m_dir.path(), &reread);
    // The system asks for French, so getting Arabic shows that the saved choice was read.
    l10n.start(QStringLiteral("fr_FR"));
    EXPECT_EQ(l10n.language(), QStringLiteral("ar"));
}

TEST_F(LocalizationTest, TranslatorServesQsTrLookups)
{
    Localization l10n(m_dir.path(), &m_prefs);
    l10n.start(QStringLiteral("ar"));
    ArbTranslator translator(&l10n);
    // Installed for the whole application, so translate() now goes through l10n. The source text
    // serves as the key, and the "Home" context makes no difference to the texts expected here.
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(QCoreApplication::translate("Home", "app_name"), QStringLiteral("القرآن"));
    EXPECT_EQ(QCoreApplication::translate("Home", "menu_copy"), QStringLiteral("Copy"));
    EXPECT_EQ(QCoreApplication::translate("Home", "unknown_key"), QStringLiteral("unknown_key"));
    // Taken out again so that later tests do not look up texts through objects that are gone.
    QCoreApplication::removeTranslator(&translator);
}

TEST(LocalizationShipped, EnglishFileHasEveryNumberedFamily)
{
    QTemporaryDir profile;
    PreferenceStore prefs(profile.filePath(QStringLiteral("p.json")));
    Localization l10n(QStringLiteral(QURAN_BUILD_ASSETS_DIR "/l10n"), &prefs);
    l10n.start(QStringLiteral("en"));
    // Uses lookup() because tr() answers an unknown key with the key itself, which would hide a
    // gap. The families run from 0, so 114 suras end at sura_113 and the 49 parts of speech at
    // parts_of_speech_48.
    for (int i = 0; i < 114; ++i) {
        EXPECT_FALSE(l10n.lookup(QStringLiteral("ar_sura_%1").arg(i)).isNull()) << i;
        EXPECT_FALSE(l10n.lookup(QStringLiteral("sura_%1").arg(i)).isNull()) << i;
    }
    for (int i = 0; i < 49; ++i)
        EXPECT_FALSE(l10n.lookup(QStringLiteral("parts_of_speech_%1").arg(i)).isNull()) << i;
    EXPECT_EQ(l10n.tr(QStringLiteral("app_name")), QStringLiteral("Quran Reader"));
}

TEST(LocalizationFill, ReplacesNamedPlaceholdersInOnePass)
{
    struct Case {
        const char *text;
        QString expected;
    };
    // In "{title} {count}" the title's value is itself "{page}". Replacing one name after another
    // over the whole text could turn it into ٤٢; a single pass leaves "{page}" standing, and
    // "{count}", which has no value, stays as written.
    const Case cases[] = {
        {"{sura}, Page {page}", QStringLiteral("Al-Baqarah, Page ٤٢")},
        // Word order is the language's: the placeholders may come in any order.
        {"{page} :{sura}", QStringLiteral("٤٢ :Al-Baqarah")},
        {"{page}{page}", QStringLiteral("٤٢٤٢")},
        // A value is never read again for placeholders, an unknown one is left in sight.
        {"{title} {count}", QStringLiteral("{page} {count}")},
        {"no placeholders", QStringLiteral("no placeholders")},
        {"unclosed {sura", QStringLiteral("unclosed {sura")},
        {"", QString()},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The same three values go to every row, so values that a text does not use must be
        // ignored.
        EXPECT_EQ(Localization::fill(text,
                                     {{QLatin1String("sura"), QStringLiteral("Al-Baqarah")},
                                      {QLatin1String("page"), QStringLiteral("٤٢")},
                                      {QLatin1String("title"), QStringLiteral("{page}")}}),
                  c.expected)
            << c.text;
    }
}
