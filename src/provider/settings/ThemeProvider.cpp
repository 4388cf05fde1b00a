/*
 * Builds one colour set per theme at the start and switches between them by changing m_theme. The
 * constructor takes the theme from the preferences, and setAppTheme() writes it back.
 * colorsChanged() goes out when the theme differs from the one before.
 */
#include "provider/settings/ThemeProvider.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"
#include "util/theme/AppColors.h"

#include <QJSEngine>

ThemeProvider::ThemeProvider(PreferenceStore *prefs, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
{
    // Children of this object, so QML never owns them and they outlive every binding to them.
    for (int i = 0; i < kAppThemeCount; ++i)
        m_sets.append(new AppColors(static_cast<AppTheme>(i), this));
    loadTheme();
}

ThemeProvider::~ThemeProvider() = default;

AppColors *ThemeProvider::colors() const
{
    return m_sets.at(index());
}

void ThemeProvider::loadTheme()
{
    // A missing store or key counts as 0.
    const qint64 stored = m_prefs ? m_prefs->getInt(QLatin1String(kThemeKey)).value_or(0) : 0;
    const auto theme = appThemeFromIndex(stored);
    if (!theme)
        qCWarning(lcPrefs) << "Stored theme" << stored << "names no theme; using green";
    const AppTheme chosen = theme.value_or(AppTheme::green);
    if (chosen == m_theme)
        return;
    m_theme = chosen;
    Q_EMIT colorsChanged();
}

void ThemeProvider::setAppTheme(AppTheme theme)
{
    const bool changed = theme != m_theme;
    m_theme = theme;
    // Written even when the theme is unchanged: after loadTheme() fell back to green, choosing
    // green replaces the unusable stored number.
    if (m_prefs)
        m_prefs->setInt(QLatin1String(kThemeKey), static_cast<int>(theme));
    if (changed)
        Q_EMIT colorsChanged();
}

void ThemeProvider::setAppTheme(int index)
{
    if (const auto theme = appThemeFromIndex(index)) {
        setAppTheme(*theme);
        return;
    }
    qCWarning(lcPrefs) << "setAppTheme: no theme with number" << index;
}
