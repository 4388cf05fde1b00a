/*
 * Checks which font family FontRegistry gives for a stored font name, when it loads the shipped
 * font files, and how it rewrites open tanween for the font in use. Each test copies the files it
 * wants into a temporary folder and passes a function that says which families count as installed,
 * so results do not depend on the fonts of the machine. Tests that need content pack fonts are
 * skipped when the build has none. The last test reaches a registry from QML through the Fonts
 * singleton.
 */
#include "platform/system/FontRegistry.h"
#include "support/BuiltAssets.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// A statically linked QML plugin has to be imported by name, or the module Quran.Platform imported
// by the last test may not be found.
Q_IMPORT_QML_PLUGIN(Quran_PlatformPlugin)

namespace {

const QString kHafsFile = QStringLiteral("UthmanicHafs1Ver18.ttf");
const QString kNoorehiraFile = QStringLiteral("noorehira.ttf");
const QString kAmiriQuranFile = QStringLiteral("AmiriQuran.ttf");
// Family names are what the registry answers with; they are not derived from the file names above.
const QString kHafsFamily = QStringLiteral("KFGQPC HAFS Uthmanic Script");
const QString kAmiriQuran = QStringLiteral("Amiri Quran");
const QString kPakType = QStringLiteral("PakType Naskh Basic");

// The KFGQPC and noorehira files come from the content pack; a build without it has none.
bool shippedFontPresent(const QString &file)
{
    return QFile::exists(builtAssetPath(QStringLiteral("fonts/") + file));
}

// Asked for while a test runs, since the answer depends on the platform. This is the last
// fallback, reached when neither a shipped file nor an installed family fits.
QString general()
{
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

struct Mapping {
    const char *storedName;
    QString family; // empty: the system's general font
};

// One state of the machine together with the answers expected in it. Files in neither of the first
// two lists are simply absent from the folder.
struct RegistryCase {
    const char *name;
    QStringList files; // shipped files present in the fonts folder
    QStringList broken; // files present but not fonts
    QStringList installed; // families the system has
    QList<Mapping> mappings;
};

void PrintTo(const RegistryCase &c, std::ostream *out)
{
    *out << c.name;
}

class FontMapping : public ::testing::TestWithParam<RegistryCase>
{
};

TEST_P(FontMapping, FindsAnInstalledFamilyOrFallsBack)
{
    const RegistryCase &c = GetParam();
    for (const QString &file : c.files) {
        // GTEST_SKIP returns from the function it stands in, so it has to be in the test body
        // itself.
        if (!shippedFontPresent(file))
            GTEST_SKIP() << file.toStdString() << " is not built (no content pack)";
    }
    QTemporaryDir dir;
    for (const QString &file : c.files) {
        const QString shipped = builtAssetPath(QStringLiteral("fonts/") + file);
        ASSERT_TRUE(QFile::copy(shipped, dir.filePath(file)))
            << "build the assets target first: " << shipped.toStdString();
    }
    // These have the right name but unusable content, so finding the file is not enough: the
    // registry has to fall back as if it were missing.
    for (const QString &file : c.broken) {
        QFile out(dir.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not a font");
    }
    const QSet<QString> installed(c.installed.cbegin(), c.installed.cend());
    // The lambda holds installed by reference, so the set is declared first and outlives the
    // registry.
    FontRegistry fonts(dir.path(), [&](const QString &family) { return installed.contains(family); });

    for (const Mapping &m : c.mappings) {
        // In "ShippedFilesMissing", for example, Noorehira has no file in the folder, but PakType
        // Naskh Basic counts as installed and is the answer. In "NothingAtAll" the expected family
        // is empty, so the system's general font is compared instead.
        EXPECT_EQ(fonts.family(QString::fromLatin1(m.storedName)), m.family.isEmpty() ? general() : m.family)
            << m.storedName;
    }
}

// The families of the two content pack fonts are left out, so those answers can only come from the
// shipped files. Built from the constants above, it must stay below them: initialisation in one
// source file runs from top to bottom.
const QStringList kSystem = {kAmiriQuran, QStringLiteral("Amiri"), kPakType};

// Read together, the rows give the fallback order. HAFS goes from its shipped file to Amiri Quran
// and then to the general font; Noorehira tries PakType Naskh Basic before Amiri Quran.
INSTANTIATE_TEST_SUITE_P(
    Table, FontMapping,
    ::testing::Values(
        RegistryCase {"EverythingPresent",
                      {kHafsFile, kNoorehiraFile},
                      {},
                      kSystem,
                      {{"HAFS", kHafsFamily},
                       {"Amiri", kAmiriQuran},
                       {"MeQuran", kAmiriQuran},
                       {"Noorehira", QStringLiteral("noorehira")},
                       {"Noorehuda", QStringLiteral("noorehira")},
                       {"NooreHidayat", QStringLiteral("noorehira")},
                       {"Kitab", QStringLiteral("Amiri")},
                       // Read as the preference is: anything outside the table is HAFS.
                       {"hafs", kHafsFamily}}},
        RegistryCase {"ShippedFilesMissing",
                      {},
                      {},
                      kSystem,
                      {{"HAFS", kAmiriQuran}, {"Noorehira", kPakType}, {"Noorehuda", kPakType}}},
        RegistryCase {"ShippedFileBroken",
                      {},
                      {kHafsFile, kNoorehiraFile},
                      kSystem,
                      {{"HAFS", kAmiriQuran}, {"NooreHidayat", kPakType}}},
        // A system without the font packages still draws with the copy the app ships.
        RegistryCase {
            "OnlyShippedAmiriQuran",
            {kAmiriQuranFile},
            {},
            {},
            {{"Amiri", kAmiriQuran}, {"MeQuran", kAmiriQuran}, {"HAFS", kAmiriQuran}, {"Noorehira", kAmiriQuran}}},
        RegistryCase {"NothingAtAll", {}, {}, {}, {{"HAFS", {}}, {"Noorehira", {}}, {"Kitab", {}}}}),
    [](const ::testing::TestParamInfo<RegistryCase> &info) { return std::string(info.param.name); });

// Start-up asks only for the font on screen; the other script's file stays unread.
TEST(FontRegistry, RegistersShippedFilesOnlyWhenAskedFor)
{
    if (!shippedFontPresent(kHafsFile) || !shippedFontPresent(kNoorehiraFile))
        GTEST_SKIP() << "the content pack's fonts are not built";
    QTemporaryDir dir;
    for (const QString &file : {kHafsFile, kNoorehiraFile})
        ASSERT_TRUE(QFile::copy(builtAssetPath(QStringLiteral("fonts/") + file), dir.filePath(file)));
    // Every family counts as installed here, and the shipped file is still the one used.
    FontRegistry fonts(dir.path(), [](const QString &) { return true; });

    // Constructing the registry loads no font.
    EXPECT_TRUE(fonts.registeredFiles().isEmpty());
    EXPECT_EQ(fonts.family(QStringLiteral("HAFS")), kHafsFamily);
    EXPECT_EQ(fonts.registeredFiles(), QStringList {dir.filePath(kHafsFile)});
    EXPECT_EQ(fonts.family(QStringLiteral("Noorehuda")), QStringLiteral("noorehira"));
    // Both names map to the same file, so this second request must not register it again: the list
    // below has two entries, not three.
    EXPECT_EQ(fonts.family(QStringLiteral("Noorehira")), QStringLiteral("noorehira"));
    EXPECT_EQ(fonts.registeredFiles(), (QStringList {dir.filePath(kHafsFile), dir.filePath(kNoorehiraFile)}));
}

// hudan, shay'in, khayrun with the open tanween as the shipped Uthmani text writes them.
const QString kStoredOpenTanween = QString::fromUtf16(
    u"\u0647\u064F\u062F\u0657\u0649 \u0634\u064E\u064A\u06E1\u0621\u0656 \u062E\u064E\u064A\u06E1\u0631\u065E");
// Differs from the stored text in three marks only: U+0657 becomes U+08F0, U+0656 becomes U+08F2
// and U+065E becomes U+08F1. Letters and the other marks stay the same.
const QString kUnicodeOpenTanween = QString::fromUtf16(
    u"\u0647\u064F\u062F\u08F0\u0649 \u0634\u064E\u064A\u06E1\u0621\u08F2 \u062E\u064E\u064A\u06E1\u0631\u08F1");

// kfgqpcShipped says whether the HAFS file is put in the folder; adapted says whether the marks
// are expected to change.
struct AdaptCase {
    const char *name;
    bool kfgqpcShipped;
    ArabicFont font;
    bool adapted;
};

void PrintTo(const AdaptCase &c, std::ostream *out)
{
    *out << c.name;
}

class OpenTanween : public ::testing::TestWithParam<AdaptCase>
{
};

TEST_P(OpenTanween, FollowsTheFaceThatDrawsTheText)
{
    const AdaptCase &c = GetParam();
    // A case that runs without the file needs no content pack and is never skipped for it.
    if (c.kfgqpcShipped && !shippedFontPresent(kHafsFile))
        GTEST_SKIP() << "the KFGQPC font is not built (no content pack)";
    QTemporaryDir dir;
    const QString shipped = builtAssetPath(QStringLiteral("fonts/") + kHafsFile);
    if (c.kfgqpcShipped) {
        ASSERT_TRUE(QFile::copy(shipped, dir.filePath(kHafsFile)));
    }
    FontRegistry fonts(dir.path(), [](const QString &) { return true; });
    // The font that really draws the text decides, not the one chosen: HAFS with its file keeps
    // the stored marks, while HAFS without it is drawn by a fallback and gets the Unicode ones.
    EXPECT_EQ(fonts.adaptOpenTanween(c.font, kStoredOpenTanween), c.adapted ? kUnicodeOpenTanween : kStoredOpenTanween);
}

INSTANTIATE_TEST_SUITE_P(Table, OpenTanween,
                         ::testing::Values(AdaptCase {"HafsKeepsItsCodePoints", true, ArabicFont::hafs, false},
                                           AdaptCase {"AmiriTakesUnicodeMarks", true, ArabicFont::amiri, true},
                                           AdaptCase {"MeQuranTakesUnicodeMarks", true, ArabicFont::meQuran, true},
                                           AdaptCase {"HafsFallbackTakesUnicodeMarks", false, ArabicFont::hafs, true},
                                           // IndoPak writes inverted damma and standing kasra as such.
                                           AdaptCase {"IndoPakUntouched", true, ArabicFont::noorehira, false}),
                         [](const ::testing::TestParamInfo<AdaptCase> &info) { return std::string(info.param.name); });

// Views ask the registry the app made, by stored name.
TEST(FontRegistry, AnswersViewsAsTheFontsSingleton)
{
    QTemporaryDir dir;
    // Nothing installed: the answer differs from what a registry of its own would give.
    FontRegistry fonts(dir.path(), [](const QString &) { return false; });
    // The singleton is given a plain pointer to a local object, so it has to be set before the
    // engine looks it up and cleared before the object goes away.
    FontRegistry::setQmlInstance(&fonts);

    QQmlEngine engine;
    // Lets the engine find modules whose files are compiled in as resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Quran.Platform
        QtObject { property string kitab: Fonts.family("Kitab") })",
                      QUrl());
    // Creating the object evaluates the binding, which makes the call to family. The result is
    // null if the QML has errors.
    std::unique_ptr<QObject> view(component.create());
    // Cleared before the assertion, because a failing ASSERT_TRUE returns at once and would leave
    // the singleton pointing at a destroyed registry.
    FontRegistry::setQmlInstance(nullptr);
    ASSERT_TRUE(view) << component.errorString().toStdString();
    EXPECT_EQ(view->property("kitab").toString(), general());
}

} // namespace
