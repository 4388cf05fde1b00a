/*
 * Decides which entries the side drawer offers and carries out the one chosen. The view sets the
 * routes, analytics and link opener, shows what entries() lists and hands the chosen key to
 * activate(), which passes it to the matching method. Such a method reports the event, then opens
 * a screen through the routes or a link through the opener. A collaborator that is not set only
 * drops its own step. Apart from this, open() reports the first showing and fetches the version
 * text.
 */
#include "provider/shell/AppDrawerState.h"

#include "platform/system/Deployment.h"
#include "platform/system/PackageInfo.h"
#include "platform/system/UrlOpener.h"
#include "provider/shell/Routes.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/analytics/MakerLinks.h"

#include <algorithm>

namespace {
// Sent as the page along with events such as a topic or donation choice; open() sends the same
// words as an event of its own.
const QString kDrawerViewed = QStringLiteral("Drawer Viewed");

// Built anew at each call, so the drawer holds no copy of the links.
MakerLinks links(const QObject *context)
{
    return MakerLinks::fromSettings(Deployment::settingsFor(context));
}
} // namespace

AppDrawerState::AppDrawerState(QObject *parent)
    : QObject(parent)
{ }

AppDrawerState::~AppDrawerState() = default;

Routes *AppDrawerState::routes() const
{
    return m_routes;
}

void AppDrawerState::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    // Not owned. The QPointer turns null when the object is destroyed, so each use tests it first;
    // the same goes for the other two inputs.
    m_routes = routes;
    // This signal also stands for hasFeedback, hasHelp and entries, so setting an input makes
    // bindings to those evaluate again.
    Q_EMIT inputChanged();
}

AnalyticsManager *AppDrawerState::analytics() const
{
    return m_analytics;
}

void AppDrawerState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputChanged();
}

UrlOpener *AppDrawerState::urlOpener() const
{
    return m_opener;
}

void AppDrawerState::setUrlOpener(UrlOpener *opener)
{
    if (m_opener == opener)
        return;
    m_opener = opener;
    Q_EMIT inputChanged();
}

// Settled when the program is built, so the property can be CONSTANT.
bool AppDrawerState::showsDonation()
{
#if defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

bool AppDrawerState::showsShare()
{
    // Phones and tablets only: the desktop has no share sheet.
    return false;
}

bool AppDrawerState::hasFeedback() const
{
    // An empty QUrl is not valid, so a link without an address hides its entry.
    return links(this).feedback().isValid();
}

bool AppDrawerState::hasHelp() const
{
    return links(this).drawerSupport().isValid();
}

double AppDrawerState::drawerWidth(double windowWidth)
{
    // A window 400 wide gets 300; from about 587 on the limit of 440 applies.
    return std::min(windowWidth * 0.75, 440.0);
}

QVariantList AppDrawerState::entries() const
{
    struct Entry {
        const char *key;
        const char *glyph;
        const char *title;
        bool shown;
    };
    // The table's order is the order shown. A key added here also needs a branch in activate(),
    // unless the view handles it as it does "jump".
    const Entry all[] = {
        {"jump", "format_list_numbered", "menu_jump", true},
        {"feedback", "feedback", "Give Feedback", hasFeedback()},
        {"topics", "topic", "menu_quran_index", true},
        {"dictionary", "menu_book", "menu_quran_dictionary", true},
        {"settings", "settings", "menu_settings", true},
        {"donation", "redeem", "contribute_title", showsDonation()},
        {"share", "share", "menu_share_app", showsShare()},
        {"help", "help_outline", "menu_help_and_support", hasHelp()},
    };
    QVariantList out;
    for (const Entry &entry : all) {
        // Only shown entries become QStrings, read as Latin-1, so the table's texts must keep to
        // that character set.
        if (entry.shown)
            out.append(QVariantMap {{QStringLiteral("key"), QString::fromLatin1(entry.key)},
                                    {QStringLiteral("glyph"), QString::fromLatin1(entry.glyph)},
                                    {QStringLiteral("title"), QString::fromLatin1(entry.title)}});
    }
    return out;
}

void AppDrawerState::activate(const QString &key)
{
    // A key without a branch, "jump" among them, does nothing.
    if (key == QLatin1String("feedback"))
        openFeedback();
    else if (key == QLatin1String("topics"))
        openTopics();
    else if (key == QLatin1String("dictionary"))
        openDictionary();
    else if (key == QLatin1String("settings"))
        openSettings();
    else if (key == QLatin1String("donation"))
        openDonation();
    else if (key == QLatin1String("help"))
        openHelp();
}

void AppDrawerState::report(const QString &event, const QString &page, const QVariantMap &parameters)
{
    if (m_analytics)
        m_analytics->forEvent(event, page, parameters);
}

void AppDrawerState::openLink(const QUrl &url)
{
    // Callers that report do so beforehand, so the event is sent even when no link opens.
    if (m_opener && url.isValid())
        m_opener->open(url);
}

void AppDrawerState::open()
{
    // The flag is set even without analytics, so analytics must be attached before the first
    // opening for this event to be sent.
    if (!m_reported) {
        m_reported = true;
        report(QStringLiteral("Drawer Viewed"), QString());
    }
    // Tried again at each opening until a version is found; 1.2.0 then gives "v 1.2.0". The signal
    // shown announces this text, not each opening.
    if (m_version.isEmpty()) {
        const QString version = PackageInfo::current().version;
        if (!version.isEmpty()) {
            m_version = QStringLiteral("v ") + version;
            Q_EMIT shown();
        }
    }
}

void AppDrawerState::openAppPage()
{
    openLink(links(this).drawerAppPage());
}

// Called by the view when it opens the go-to dialog, since activate() does not handle that entry.
void AppDrawerState::reportJump()
{
    report(QStringLiteral("Jump Ayah Viewed"), QString());
}

void AppDrawerState::jumpChosen(int suraIndex, int ayahIndex)
{
    // Reported counting from 1, while the routes get the indices from 0: (1, 254) is reported as
    // surah 2, ayah 255.
    report(QStringLiteral("Surah Viewed"), kDrawerViewed,
           {{QStringLiteral("surah"), QString::number(suraIndex + 1)},
            {QStringLiteral("ayah"), QString::number(ayahIndex + 1)}});
    if (m_routes)
        m_routes->openVerseList(suraIndex, ayahIndex);
}

void AppDrawerState::openFeedback()
{
    report(QStringLiteral("Feedback Viewed"), kDrawerViewed);
    openLink(links(this).feedback());
}

void AppDrawerState::openTopics()
{
    report(QStringLiteral("Explore Topics Viewed"), kDrawerViewed);
    if (m_routes)
        m_routes->openNamed(QStringLiteral("QuranIndexPage"));
}

void AppDrawerState::openDictionary()
{
    report(QStringLiteral("Dictionary Viewed"), kDrawerViewed);
    if (m_routes)
        m_routes->openNamed(QStringLiteral("DictionaryPage"));
}

void AppDrawerState::openSettings()
{
    report(QStringLiteral("Settings Viewed"), QString());
    if (m_routes)
        m_routes->pushSettingsPage();
}

void AppDrawerState::openDonation()
{
    report(QStringLiteral("Sadaqah Clicked"), kDrawerViewed);
    openLink(links(this).drawerDonate());
}

void AppDrawerState::openHelp()
{
    report(QStringLiteral("Help Clicked"), QString());
    // The same link that hasHelp() tests, so the entry shows only when there is an address to
    // open.
    openLink(links(this).drawerSupport());
}
