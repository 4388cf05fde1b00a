/*
 * Stands between the settings screen and the objects that hold the settings. Two constant tables
 * give the language and theme menus, and the screen speaks to them in positions, which are turned
 * into a code or a theme here. Signals of the attached objects are passed on as this class's own,
 * so the screen's bindings refresh whoever made the change. The font sizes are the exception to
 * storing at once: they live in two members, and m_sizeTimer, the release of the slider or the
 * destructor brings them to the user data through commitSizes().
 */
#include "provider/settings/SettingsState.h"

#include "model/AppTheme.h"
#include "model/QuranScript.h"
#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/settings/ThemeProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>

namespace {
const QString kSettingsViewed = QStringLiteral("Settings Viewed");

// The position in the table is the index the screen uses, so reordering the entries reorders the
// menu. English has to stay at position 1, where languageIndex() falls back to. The code is plain
// ASCII and is the string handed to the localization and the user data.
struct Language {
    const char *code;
    const char16_t *name;
};

// The names each language is listed by, in the menu's order.
constexpr std::array<Language, 22> kLanguages {{
    {"ar", u"العربية (Arabic)"},
    {"en", u"English"},
    {"id", u"Bahasa Indonesia (Indonesian)"},
    {"ms", u"Bahasa Melayu (Malaysian)"},
    {"bn", u"Bangla (বাংলা)"},
    {"de", u"Deutsch (German)"},
    {"fr", u"Français (French)"},
    {"it", u"Italiano (Italian)"},
    {"ru", u"Русский (Russian)"},
    {"es", u"Español (Spanish)"},
    {"tr", u"Türkçe (Turkish)"},
    {"ur", u"اُردُو (Urdu)"},
    {"uz", u"(Uzbek) o‘zbekcha"},
    {"zh", u"中文 (Chinese Simplified)"},
    {"fil", u"Filipino (Tagalog)"},
    {"pt", u"Português (Portuguese)"},
    {"bs", u"bosanski (Bosnian)"},
    {"hr", u"Hrvatski (Croatian)"},
    {"sr", u"Српски (Serbian)"},
    {"fa", u"Persian (فارسی)"},
    {"th", u"Thai (ภาษาไทย)"},
    {"sq", u"Albanian (shqip)"},
}};

// Three numbers must not be mixed up: the position in the menu, the theme's own enum value, and
// the number in the label key. Green has position 0 but the key theme_names_2. It has to stay
// first, since themeIndex() falls back to 0.
struct ThemeEntry {
    AppTheme theme;
    const char *labelKey;
};

// The menu lists green first, under the label key the themes have always had.
constexpr std::array<ThemeEntry, 5> kThemes {{
    {AppTheme::green, "theme_names_2"},
    {AppTheme::blue, "theme_names_0"},
    {AppTheme::brown, "theme_names_3"},
    {AppTheme::dark, "theme_names_1"},
    {AppTheme::darkBlue, "theme_names_4"},
}};
} // namespace

SettingsState::SettingsState(QObject *parent)
    : QObject(parent)
{
    // Each start() on a running timer begins the wait again, so a drag with moves less than
    // kSizeDelayMs apart leads to one commit after the last of them.
    m_sizeTimer.setSingleShot(true);
    m_sizeTimer.setInterval(kSizeDelayMs);
    connect(&m_sizeTimer, &QTimer::timeout, this, &SettingsState::commitSizes);
}

SettingsState::~SettingsState()
{
    // A size still waiting is the reader's last choice.
    if (m_sizeTimer.isActive())
        commitSizes();
}

Localization *SettingsState::localization() const
{
    return m_localization;
}

void SettingsState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    // The former object may live on; its signals must no longer refresh this screen.
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, &SettingsState::languageChanged);
    Q_EMIT inputChanged();
    // The new object may have another language than the former one without sending a signal of its
    // own, so the bindings are told here.
    Q_EMIT languageChanged();
}

ThemeProvider *SettingsState::theme() const
{
    return m_theme;
}

void SettingsState::setTheme(ThemeProvider *theme)
{
    if (m_theme == theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (m_theme)
        connect(m_theme, &ThemeProvider::colorsChanged, this, &SettingsState::themeChanged);
    Q_EMIT inputChanged();
    Q_EMIT themeChanged();
}

UserDataProvider *SettingsState::userData() const
{
    return m_userData;
}

void SettingsState::setUserData(UserDataProvider *userData)
{
    if (m_userData == userData)
        return;
    if (m_userData)
        disconnect(m_userData, nullptr, this, nullptr);
    m_userData = userData;
    if (m_userData) {
        // The font line is made of the font and the script, so a change of either refreshes it.
        connect(m_userData, &UserDataProvider::arabicFontChanged, this, &SettingsState::fontChanged);
        connect(m_userData, &UserDataProvider::quranScriptChanged, this, &SettingsState::fontChanged);
        connect(m_userData, &UserDataProvider::customAudioDirectoryChanged, this,
                &SettingsState::audioDirectoryChanged);
    }
    // Read before the signals go out, so that slots answering them find the sizes of the new user
    // data.
    readSizes();
    Q_EMIT inputChanged();
    Q_EMIT fontChanged();
    Q_EMIT audioDirectoryChanged();
}

AnalyticsManager *SettingsState::analytics() const
{
    return m_analytics;
}

void SettingsState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputChanged();
}

void SettingsState::report(const QString &event, const QString &itemName)
{
    if (m_analytics)
        m_analytics->forEvent(event, kSettingsViewed, {{QStringLiteral("item_name"), itemName}});
}

QVariantList SettingsState::languages()
{
    QVariantList out;
    for (const Language &language : kLanguages)
        out.append(QVariantMap {{QStringLiteral("code"), QString::fromLatin1(language.code)},
                                {QStringLiteral("name"), QString::fromUtf16(language.name)}});
    return out;
}

int SettingsState::languageIndex() const
{
    const QString current = m_localization ? m_localization->language() : QStringLiteral("en");
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (current == QLatin1String(kLanguages[i].code))
            return int(i);
    }
    // A language missing from the table shows as English: "nl" matches no entry and gives 1.
    return 1;
}

void SettingsState::chooseLanguage(int index)
{
    // With 22 entries the valid positions are 0 to 21; a menu with nothing selected may send -1.
    if (index < 0 || index >= int(kLanguages.size()) || !m_localization)
        return;
    const QString code = QString::fromLatin1(kLanguages[std::size_t(index)].code);
    // A language the localization refuses is neither stored nor reported, so the stored code does
    // not part from the interface.
    if (!m_localization->setLanguage(code))
        return;
    if (m_userData)
        m_userData->setLocale(code);
    report(QStringLiteral("Language Changed"), code);
}

QVariantList SettingsState::themes() const
{
    QVariantList out;
    for (const ThemeEntry &entry : kThemes)
        out.append(QVariantMap {{QStringLiteral("value"), int(entry.theme)},
                                {QStringLiteral("label"), InterfaceText::get(entry.labelKey)}});
    return out;
}

int SettingsState::themeIndex() const
{
    const AppTheme current = m_theme ? m_theme->appTheme() : AppTheme::green;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        if (kThemes[i].theme == current)
            return int(i);
    }
    return 0;
}

void SettingsState::chooseTheme(int index)
{
    if (index < 0 || index >= int(kThemes.size()) || !m_theme)
        return;
    // The index is a menu position, not the theme's number: 3 gives dark. The enum is passed on,
    // which picks the setAppTheme() overload that takes a theme and not the one that takes a
    // number.
    const AppTheme theme = kThemes[std::size_t(index)].theme;
    m_theme->setAppTheme(theme);
    report(QStringLiteral("Theme Changed"), appThemeName(theme));
}

QString SettingsState::fontText() const
{
    if (!m_userData)
        return {};
    const QString script = m_userData->quranScriptNumber() == int(QuranScript::indopak)
        ? QStringLiteral("IndoPak/Asian (Beta)")
        : QStringLiteral("Uthmani/Madani");
    return UserDataProvider::fontDisplayName(m_userData->arabicFontFamily()) + QStringLiteral(", ") + script;
}

void SettingsState::readSizes()
{
    if (!m_userData)
        return;
    m_arabicSize = m_userData->arabicFontSize();
    m_translationSize = m_userData->transliterationSize();
    Q_EMIT sizesChanged();
}

void SettingsState::setArabicSize(double size)
{
    // Compared with a tolerance, so a slider that gets its own value back through the binding does
    // not start the timer again.
    if (qFuzzyCompare(m_arabicSize, size))
        return;
    m_arabicSize = size;
    Q_EMIT sizesChanged();
    m_sizeTimer.start();
}

void SettingsState::setTranslationSize(double size)
{
    if (qFuzzyCompare(m_translationSize, size))
        return;
    m_translationSize = size;
    Q_EMIT sizesChanged();
    m_sizeTimer.start();
}

void SettingsState::commitSizes()
{
    // The release of the slider may come while the timer still runs; stopping it spares a second
    // commit.
    m_sizeTimer.stop();
    if (!m_userData)
        return;
    // Each size is compared with the stored one and written by its own call, so a commit after
    // moving one slider leaves the other size alone, and a commit without a change writes nothing.
    if (!qFuzzyCompare(m_userData->arabicFontSize(), m_arabicSize))
        m_userData->updateFont(m_arabicSize);
    if (!qFuzzyCompare(m_userData->transliterationSize(), m_translationSize))
        m_userData->updateFont({}, m_translationSize);
}

QString SettingsState::audioDirectory() const
{
    const QString custom = m_userData ? m_userData->customAudioDirectory() : QString();
    // Native separators are for display; the stored path keeps Qt's forward slashes.
    return custom.isEmpty() ? QStringLiteral("Not Set") : QDir::toNativeSeparators(custom);
}

bool SettingsState::hasCustomAudioDirectory() const
{
    return m_userData && !m_userData->customAudioDirectory().isEmpty();
}

QString SettingsState::chooseAudioDirectory(const QUrl &folder)
{
    if (!m_userData || folder.isEmpty())
        return {};
    // A URL that is no local file is passed on as its text and has to stand the folder test below
    // like a path.
    const QString path = folder.isLocalFile() ? folder.toLocalFile() : folder.toString();
    const QFileInfo info(path);
    // Also true for a path that exists but is a file.
    if (!info.isDir())
        return InterfaceText::get("audio_dir_missing", {{QLatin1String("folder"), QDir::toNativeSeparators(path)}});
    // Being able to list a folder says nothing about writing in it: a file is written.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".quran-write-test-XXXXXX")));
    // open() creates the file under a unique name in place of the X's, so no file of the reader's
    // is touched. It is removed when probe goes out of scope, on each way out of this method.
    if (!probe.open())
        return InterfaceText::get("audio_dir_not_writable",
                                  {{QLatin1String("folder"), QDir::toNativeSeparators(path)}});
    probe.close();
    qCInfo(lcPrefs).noquote() << "Custom DIR" << true;
    // Stored as an absolute path, so it does not depend on the working directory of a later run.
    m_userData->setCustomAudioDirectory(info.absoluteFilePath());
    // Empty means there is no error to show; the early return for an empty folder or absent user
    // data gives the same answer.
    return {};
}

void SettingsState::resetAudioDirectory()
{
    if (m_userData)
        m_userData->removeCustomAudioDirectory();
}
