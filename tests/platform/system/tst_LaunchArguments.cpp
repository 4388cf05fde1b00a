/*
 * Checks how LaunchArguments turns a command line into a LaunchRequest, and what it does with
 * input it cannot use. Unknown options make parse fail with an error text, while a bad value for a
 * known option is dropped and explained in a hint, so the application can still open. Two static
 * functions work on the raw list: needsNoWindow tells whether the terminal alone can answer, and
 * withoutWindowSystemOptions takes out what Qt handles itself. The first two groups of rules are
 * tables of cases run through one test body each.
 */
#include "platform/system/LaunchArguments.h"
#include "support/PrintQString.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

namespace {
// One command line, without the program name, and its full outcome. The hints are compared as a
// whole list, so their order and an unexpected extra one matter too.
struct ArgumentsCase {
    const char *name;
    QStringList arguments;
    LaunchRequest expected;
    QStringList hints;
};

void PrintTo(const ArgumentsCase &c, std::ostream *out)
{
    *out << c.name;
}

class LaunchArgumentsTest : public ::testing::TestWithParam<ArgumentsCase>
{
};

QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *argument : list)
        out << QString::fromUtf8(argument);
    return out;
}

// The ending depends on what is left to open: this one when nothing usable remains, the next when
// another option still gives a place to start.
const QString kHome = QStringLiteral("; starting at home");
const QString kIgnored = QStringLiteral("; ignoring it");
const QString kSuraHint = QStringLiteral("--sura expects a number from 1 to 114");
const QString kPageHint = QStringLiteral("--page expects a page number from 1");
} // namespace

// What the command line opens, and the hint for every value that cannot be used.
TEST_P(LaunchArgumentsTest, OpensWhatItCanAndSaysWhatItCannot)
{
    const ArgumentsCase &c = GetParam();
    LaunchArguments arguments;
    // The program name comes first, as in a real argument list. parse must succeed even in the
    // cases with unusable values, since those only produce hints.
    ASSERT_TRUE(arguments.parse(args({"quran-reader"}) + c.arguments)) << arguments.errorText().toStdString();
    // The request is printed as JSON when the comparison fails.
    EXPECT_EQ(arguments.request(), c.expected) << QJsonDocument(arguments.request().toJson()).toJson().toStdString();
    EXPECT_EQ(arguments.hints(), c.hints);
}

// The request's values are sura, ayah, page, search text and tajweed, with 0 for no sura or page
// and 1 as the ayah when none is given. Sura 1 has 7 verses, so --ayah 8 opens 1:1 with a hint. A
// sura of 0 beside page 5 opens the page, while a good sura beside a good page wins. In
// "SuraNotWhole" the ayah goes with its bad sura and gets no hint of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchArgumentsTest,
    ::testing::Values(
        ArgumentsCase {"Nothing", {}, LaunchRequest(), {}},
        ArgumentsCase {"SuraAyahSearch",
                       args({"--sura", "2", "--ayah", "255", "--search", "light"}),
                       LaunchRequest(2, 255, 0, QStringLiteral("light"), false),
                       {}},
        ArgumentsCase {
            "LastAyah", args({"--sura=114", "--ayah=6", "--tajweed"}), LaunchRequest(114, 6, 0, {}, true), {}},
        ArgumentsCase {"Page", args({"--page", "50"}), LaunchRequest(0, 1, 50, {}, false), {}},
        // The script decides the last page; the page view clamps what lies beyond it.
        ArgumentsCase {"PagePastTheLast", args({"--page", "9999"}), LaunchRequest(0, 1, 9999, {}, false), {}},
        ArgumentsCase {"SuraZero", args({"--sura", "0"}), LaunchRequest(), {kSuraHint + kHome}},
        ArgumentsCase {"SuraPastTheLast", args({"--sura", "115"}), LaunchRequest(), {kSuraHint + kHome}},
        ArgumentsCase {"SuraNotANumber", args({"--sura", "abc"}), LaunchRequest(), {kSuraHint + kHome}},
        ArgumentsCase {"SuraNotWhole", args({"--sura", "2.5", "--ayah", "3"}), LaunchRequest(), {kSuraHint + kHome}},
        ArgumentsCase {"PageNegative", args({"--page", "-3"}), LaunchRequest(), {kPageHint + kHome}},
        ArgumentsCase {"PageNegativeJoined", args({"--page=-3"}), LaunchRequest(), {kPageHint + kHome}},
        ArgumentsCase {"PageZero", args({"--page", "0"}), LaunchRequest(), {kPageHint + kHome}},
        ArgumentsCase {"PageNotANumber", args({"--page", "abc"}), LaunchRequest(), {kPageHint + kHome}},
        ArgumentsCase {"AyahPastTheSura",
                       args({"--sura", "1", "--ayah", "8"}),
                       LaunchRequest(1, 1, 0, {}, false),
                       {QStringLiteral("--ayah expects a number from 1 to 7 in sura 1; opening its first verse")}},
        ArgumentsCase {"AyahNotANumber",
                       args({"--sura", "36", "--ayah", "x"}),
                       LaunchRequest(36, 1, 0, {}, false),
                       {QStringLiteral("--ayah expects a number from 1 to 83 in sura 36; opening its first verse")}},
        ArgumentsCase {"AyahAndSearchWithoutSura",
                       args({"--ayah", "3", "--search", "light"}),
                       LaunchRequest(),
                       {QStringLiteral("--ayah only applies with --sura; ignoring it"),
                        QStringLiteral("--search only applies with --sura; ignoring it")}},
        // An unusable value beside a usable one: the usable one opens.
        ArgumentsCase {"BadSuraGoodPage",
                       args({"--sura", "0", "--page", "5"}),
                       LaunchRequest(0, 1, 5, {}, false),
                       {kSuraHint + kIgnored}},
        ArgumentsCase {"GoodSuraBadPage",
                       args({"--sura", "2", "--page", "abc"}),
                       LaunchRequest(2, 1, 0, {}, false),
                       {kPageHint + kIgnored}},
        ArgumentsCase {"SuraAndPage",
                       args({"--sura", "2", "--page", "5"}),
                       LaunchRequest(2, 1, 0, {}, false),
                       {QStringLiteral("--page does not apply with --sura; opening the sura")}}),
    [](const ::testing::TestParamInfo<ArgumentsCase> &info) { return std::string(info.param.name); });

TEST(LaunchArguments, ReadsTheProfileAndRefusesUnknownOptions)
{
    LaunchArguments arguments;
    // The short form -p works like --profile, and a space inside the path is kept because each
    // list entry is already one argument.
    ASSERT_TRUE(arguments.parse(args({"quran-reader", "-p", "/tmp/profile one", "--sura", "3"})));
    EXPECT_EQ(arguments.profileDir(), QStringLiteral("/tmp/profile one"));
    EXPECT_EQ(arguments.request().sura(), 3);

    LaunchArguments unknown;
    // --surah must not pass as a spelling of --sura; the error text has to name the option that
    // was refused.
    EXPECT_FALSE(unknown.parse(args({"quran-reader", "--surah", "3"})));
    EXPECT_TRUE(unknown.errorText().contains(QStringLiteral("surah"))) << unknown.errorText().toStdString();
}

namespace {
// One command line, again without the program name, and whether it can be dealt with on the
// terminal.
struct WindowCase {
    const char *name;
    QStringList arguments;
    bool needsNoWindow;
};

void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.name;
}

class NeedsNoWindow : public ::testing::TestWithParam<WindowCase>
{
};
} // namespace

// What is answered on the terminal is told apart before any window system is touched;
// the options Qt's window system takes for itself are neither unknown nor ours.
TEST_P(NeedsNoWindow, AnswersOnTheTerminalAlone)
{
    const WindowCase &c = GetParam();
    // This is a static call on the raw list, so no parsed LaunchArguments is needed to decide.
    EXPECT_EQ(LaunchArguments::needsNoWindow(args({"quran-reader"}) + c.arguments), c.needsNoWindow);
}

// An unknown option counts as answered on the terminal, because it ends in an error message. An
// unusable value such as --sura 0 does not, because the window still opens with a hint. Help wins
// wherever it stands, also after a reading or beside window system options.
INSTANTIATE_TEST_SUITE_P(
    Cases, NeedsNoWindow,
    ::testing::Values(WindowCase {"Nothing", {}, false}, WindowCase {"Help", args({"--help"}), true},
                      WindowCase {"HelpShort", args({"-h"}), true}, WindowCase {"HelpAll", args({"--help-all"}), true},
                      WindowCase {"Version", args({"--version"}), true},
                      WindowCase {"VersionShort", args({"-v"}), true},
                      WindowCase {"HelpAfterAReading", args({"--sura", "2", "--help"}), true},
                      WindowCase {"UnknownOption", args({"--surah", "3"}), true},
                      WindowCase {"Reading", args({"--profile", "/tmp/p", "--page", "50"}), false},
                      WindowCase {"UnusableValue", args({"--sura", "0"}), false},
                      // "-reverse" read as short options would hold -v; "-platform" -p.
                      WindowCase {"WindowSystemOptions",
                                  args({"-platform", "offscreen", "-reverse", "--qwindowtitle", "Reader",
                                        "-qmljsdebugger=port:1234", "--sura", "2"}),
                                  false},
                      WindowCase {"HelpBesideWindowSystemOptions", args({"-platform", "offscreen", "--help"}), true}),
    [](const ::testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });

// An option that takes a value goes together with it: "-platform xcb" loses two entries,
// "-reverse" only one. One or two leading dashes make no difference, as "--platformtheme gtk3"
// shows. The program name and the application's own options keep their order.
TEST(LaunchArguments, LeavesTheWindowSystemOptionsToQt)
{
    EXPECT_EQ(
        LaunchArguments::withoutWindowSystemOptions(args({"quran-reader", "-platform", "xcb", "--sura", "2", "-reverse",
                                                          "-display", ":1", "--tajweed", "--platformtheme", "gtk3"})),
        args({"quran-reader", "--sura", "2", "--tajweed"}));
}
