/*
 * Turns the command line into a LaunchRequest, a profile directory and a list of hints. Both
 * process() overloads and parse() run the arguments through m_parser and then call read(), which
 * does all the interpreting of values; until one of them has run, the results hold their defaults.
 * process() lets the parser print and exit on an error, while parse() reports it by returning
 * false. needsNoWindow() is separate: it tests a throw-away instance on arguments from which the
 * window-system options have been filtered.
 */
#include "platform/system/LaunchArguments.h"

#include "model/SuraList.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {
// A whole decimal number, or -1: every option here counts from 1.
int number(const QString &text)
{
    // Text such as "abc", "5x" or a value too large for int clears ok and becomes -1. A negative
    // number such as "-3" still passes as itself, so callers check the lower bound too.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

// The options QGuiApplication and the xcb platform plugin read and remove from the
// command line, with one dash or two (and the QML debugger's "-qmljsdebugger=...");
// these take the next argument as their value.
constexpr std::array kWindowSystemOptionsWithValue {QLatin1String("platform"),
                                                    QLatin1String("platformpluginpath"),
                                                    QLatin1String("platformtheme"),
                                                    QLatin1String("plugin"),
                                                    QLatin1String("qwindowgeometry"),
                                                    QLatin1String("qwindowtitle"),
                                                    QLatin1String("qwindowicon"),
                                                    QLatin1String("geometry"),
                                                    QLatin1String("title"),
                                                    QLatin1String("icon"),
                                                    QLatin1String("session"),
                                                    QLatin1String("display"),
                                                    QLatin1String("name"),
                                                    QLatin1String("visual")};
constexpr std::array kWindowSystemFlags {QLatin1String("reverse"), QLatin1String("testability"),
                                         QLatin1String("nograb"), QLatin1String("dograb")};

// A template because std::array carries its length in its type and the two lists differ in length.
// The comparison is exact and case-sensitive.
template<typename Names> bool isOneOf(const QString &name, const Names &names)
{
    return std::any_of(names.begin(), names.end(), [&name](QLatin1String n) { return name == n; });
}
} // namespace

LaunchArguments::LaunchArguments()
    : m_profileOption(QStringList {QStringLiteral("p"), QStringLiteral("profile")},
                      QStringLiteral("Keep settings, databases and audio in <dir> instead of the platform's "
                                     "application-support directory. One app runs per profile: a second start "
                                     "hands its request to the running one and exits."),
                      QStringLiteral("dir"))
    , m_suraOption(QStringLiteral("sura"), QStringLiteral("Open the verse list of sura <n> (1-114)."),
                   QStringLiteral("n"))
    , m_ayahOption(QStringLiteral("ayah"), QStringLiteral("With --sura: scroll to verse <n> of that sura."),
                   QStringLiteral("n"))
    , m_searchOption(QStringLiteral("search"),
                     QStringLiteral("With --sura: mark <text> in every verse, as a search result does."),
                     QStringLiteral("text"))
    , m_tajweedOption(QStringLiteral("tajweed"), QStringLiteral("Start with tajweed colours on."))
    , m_pageOption(QStringLiteral("page"),
                   QStringLiteral("Open the mushaf page view at page <n> of the script in use (from 1; a page "
                                  "past the last opens the last)."),
                   QStringLiteral("n"))
{
    // The option members must be complete before addOptions() copies them into the parser; read()
    // later uses the same members to look up what was given.
    m_parser.setApplicationDescription(QStringLiteral("Quran reader"));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({m_profileOption, m_suraOption, m_ayahOption, m_searchOption, m_tajweedOption, m_pageOption});
}

void LaunchArguments::process(const QCoreApplication &app)
{
    m_parser.process(app);
    read();
}

void LaunchArguments::process(const QStringList &arguments)
{
    m_parser.process(arguments);
    read();
}

bool LaunchArguments::needsNoWindow(const QStringList &arguments)
{
    // parse() is used because process() would print and exit here. It also fails when an option
    // lacks its value, so that counts as answered on the terminal; an unusable value such as
    // "--sura abc" does not.
    LaunchArguments probe;
    if (!probe.m_parser.parse(withoutWindowSystemOptions(arguments)))
        return true;
    return probe.m_parser.isSet(QStringLiteral("help")) || probe.m_parser.isSet(QStringLiteral("help-all"))
        || probe.m_parser.isSet(QStringLiteral("version"));
}

QStringList LaunchArguments::withoutWindowSystemOptions(const QStringList &arguments)
{
    QStringList kept;
    kept.reserve(arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The program name stays whatever it looks like, and so does anything without a leading
        // dash, which includes the values of the app's own options.
        if (i == 0 || !argument.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // Skipping the value matters: "app -platform offscreen --sura 2" must become "app --sura
        // 2", without a stray "offscreen". If the option comes last, the extra step just ends the
        // loop.
        if (isOneOf(name, kWindowSystemOptionsWithValue))
            ++i; // and its value
        else if (!isOneOf(name, kWindowSystemFlags) && !name.startsWith(QLatin1String("qmljsdebugger=")))
            kept << argument;
    }
    return kept;
}

bool LaunchArguments::parse(const QStringList &arguments)
{
    // On failure read() is skipped, so the profile directory, request and hints keep what an
    // earlier call left.
    if (!m_parser.parse(arguments))
        return false;
    read();
    return true;
}

void LaunchArguments::read()
{
    m_profileDir = m_parser.value(m_profileOption);
    // Cleared so that parsing again does not repeat the hints of the previous command line.
    m_hints.clear();

    // First what can be opened, then the hints: an unusable value's hint says whether
    // the app starts at home or opens what the other options ask for.
    const bool suraGiven = m_parser.isSet(m_suraOption);
    // A null sura alone is ambiguous: together with suraGiven it means an unusable value, without
    // it that the option is absent.
    const Sura *sura = suraGiven ? SuraList::bySura(number(m_parser.value(m_suraOption))) : nullptr;
    const bool pageGiven = m_parser.isSet(m_pageOption);
    // An absent option gives 0 and a non-number -1; neither is usable, and pageGiven tells them
    // apart for the hint.
    const int page = pageGiven ? number(m_parser.value(m_pageOption)) : 0;
    const bool pageUsable = page >= 1;
    const bool opensSomething = sura || pageUsable;
    // With "--sura 0 --page 5" the hint ends in "ignoring it" and page 5 opens; with "--sura 0"
    // alone it ends in "starting at home".
    const QString unused = opensSomething ? QStringLiteral("ignoring it") : QStringLiteral("starting at home");

    if (suraGiven && !sura)
        m_hints << QStringLiteral("--sura expects a number from 1 to 114; ") + unused;

    int ayah = 1;
    if (m_parser.isSet(m_ayahOption)) {
        if (!suraGiven) {
            // When --sura was given but unusable, neither branch runs: its own hint already covers
            // the case.
            m_hints << QStringLiteral("--ayah only applies with --sura; ignoring it");
        } else if (sura) {
            ayah = number(m_parser.value(m_ayahOption));
            // For example, "--sura 2 --ayah 300" exceeds that sura's 286 verses, so the hint is
            // added and verse 1 is opened.
            if (ayah < 1 || ayah > sura->ayahCount) {
                ayah = 1;
                m_hints << QStringLiteral("--ayah expects a number from 1 to %1 in sura %2; opening its first verse")
                               .arg(sura->ayahCount)
                               .arg(sura->number);
            }
        }
    }
    if (m_parser.isSet(m_searchOption) && !suraGiven)
        m_hints << QStringLiteral("--search only applies with --sura; ignoring it");

    if (pageGiven && !pageUsable)
        m_hints << QStringLiteral("--page expects a page number from 1; ") + unused;
    else if (pageUsable && sura)
        m_hints << QStringLiteral("--page does not apply with --sura; opening the sura");

    // A sura wins over a page, whose value is then passed as 0; otherwise max() turns the -1 of a
    // non-number into 0, meaning no page. The search text is passed even without a sura, since the
    // LaunchRequest constructor drops it then.
    m_request = LaunchRequest(sura ? sura->number : 0, ayah, sura ? 0 : std::max(page, 0),
                              m_parser.value(m_searchOption), m_parser.isSet(m_tajweedOption));
}
