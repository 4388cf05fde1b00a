/*
 * Keeps the sheet's script in m_script, apart from the stored one, and builds the font list anew
 * on each read from that script and the stored font. chooseScript() and reset() move only m_script
 * and announce both the script and the fonts. chooseFont() is the step that leaves the sheet: it
 * writes to the user data, switches the database, reports two events and then emits applied(). The
 * three helpers are guarded pointers, and each may be unset.
 */
#include "provider/settings/FontSheetState.h"

#include "model/ArabicFont.h"
#include "provider/content/DataProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "util/analytics/AnalyticsManager.h"

namespace {
const QString kSettingsViewed = QStringLiteral("Settings Viewed");
const QString kItemName = QStringLiteral("item_name");

QString scriptName(QuranScript script)
{
    // A script other than IndoPak is reported as uthmani.
    return script == QuranScript::indopak ? QStringLiteral("indopak") : QStringLiteral("uthmani");
}
} // namespace

FontSheetState::FontSheetState(QObject *parent)
    : QObject(parent)
{ }

void FontSheetState::setDataProvider(DataProvider *provider)
{
    if (m_dataProvider == provider)
        return;
    m_dataProvider = provider;
    Q_EMIT dataProviderChanged();
}

void FontSheetState::setUserData(UserDataProvider *userData)
{
    if (m_userData == userData)
        return;
    // Without this the former object's font changes would still refresh the sheet.
    if (m_userData)
        disconnect(m_userData, nullptr, this, nullptr);
    m_userData = userData;
    if (userData)
        connect(userData, &UserDataProvider::arabicFontChanged, this, &FontSheetState::fontsChanged);
    Q_EMIT userDataChanged();
    reset();
    // reset() announces the fonts only when the script number differs. The new user data may hold
    // the same script but another font, so the selected mark has to be refreshed here as well.
    Q_EMIT fontsChanged();
}

AnalyticsManager *FontSheetState::analytics() const
{
    return m_analytics;
}

void FontSheetState::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT analyticsChanged();
}

bool FontSheetState::indoPakAvailable() const
{
    return m_dataProvider && m_dataProvider->indoPakAvailable();
}

QStringList FontSheetState::offeredFamilies()
{
    return {arabicFontStoredName(ArabicFont::meQuran), arabicFontStoredName(ArabicFont::amiri),
            arabicFontStoredName(ArabicFont::hafs), arabicFontStoredName(ArabicFont::noorehuda)};
}

QVariantList FontSheetState::fonts() const
{
    // Two sources meet here: "enabled" follows the script chosen in the sheet, "selected" the
    // stored font. After a switch of script an entry can therefore be selected and disabled at
    // once.
    const QuranScript script = quranScriptFromStored(m_script);
    const QString stored = m_userData ? m_userData->arabicFontFamily() : QString();
    QVariantList out;
    for (const QString &family : offeredFamilies()) {
        const ArabicFont font = getArabicFont(family);
        out.append(QVariantMap {
            {QStringLiteral("family"), family},
            {QStringLiteral("name"), arabicFontDisplayName(font)},
            {QStringLiteral("enabled"), arabicFontBelongsToScript(font, script)},
            {QStringLiteral("selected"), family == stored},
        });
    }
    return out;
}

void FontSheetState::reset()
{
    const int stored = m_userData ? m_userData->quranScriptNumber() : 0;
    if (m_script == stored)
        return;
    m_script = stored;
    Q_EMIT scriptChanged();
    Q_EMIT fontsChanged();
}

void FontSheetState::chooseScript(int script)
{
    const QuranScript chosen = quranScriptFromStored(script);
    if (chosen == QuranScript::indopak && !indoPakAvailable())
        return;
    // Taken back from the enum, so m_script gets the number of a known script and not the raw
    // argument.
    const int value = static_cast<int>(chosen);
    if (m_script == value)
        return;
    m_script = value;
    Q_EMIT scriptChanged();
    Q_EMIT fontsChanged();
}

bool FontSheetState::chooseFont(const QString &family)
{
    const QuranScript script = quranScriptFromStored(m_script);
    // Both tests come before the first write, so a refused font leaves the script, the font and
    // the database as they were.
    if (!offeredFamilies().contains(family) || !arabicFontBelongsToScript(getArabicFont(family), script))
        return false;
    const QString stored = family.isEmpty() ? arabicFontStoredName(ArabicFont::hafs) : family;
    if (m_userData) {
        m_userData->setQuranScript(m_script);
        m_userData->setArabicFontFamily(stored);
    }
    if (m_dataProvider)
        m_dataProvider->changeQuranScriptDatabase(script);
    if (m_analytics) {
        m_analytics->forEvent(QStringLiteral("Quran Script Changed"), kSettingsViewed,
                              {{kItemName, scriptName(script)}});
        m_analytics->forEvent(QStringLiteral("Arabic Font Changed"), kSettingsViewed, {{kItemName, stored}});
    }
    Q_EMIT applied();
    return true;
}
