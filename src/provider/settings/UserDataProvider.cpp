/*
 * Keeps the reader's settings in memory in step with the preference store. Construction runs
 * loadPreferences, which fills the fields from the stored values, or from defaults where a key is
 * missing, and signals those that changed. The setters go the other way: they bring both field and
 * store up to date and signal last, so a slot finds the new value in either place. Font sizes and
 * verse ids pass through the same helpers on loading and on setting, so one set of limits holds
 * whichever way a value arrives.
 */
#include "provider/settings/UserDataProvider.h"

#include "model/SuraAyah.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/FileUtil.h"
#include "platform/system/LogCategories.h"
#include "util/arabic/TajweedPalette.h"

#include <QJSEngine>

#include <algorithm>
#include <cmath>

namespace {

QString key(const char *name)
{
    return QLatin1String(name);
}

// Stores the new value and tells whether it differs, so a setter can write first and
// signal after.
template<typename T> bool replace(T &field, const T &value)
{
    // Equality is exact, also for doubles: 19.0 over 19.0 is no change, 19.5 is one.
    if (field == value)
        return false;
    field = value;
    return true;
}

// Inside the sliders' range; nothing for a value that is no size at all.
std::optional<double> fontSize(double size)
{
    // std::clamp would hand a NaN straight back, since every comparison with it is false, and
    // would turn infinity into 50. Both count as no size here.
    if (!std::isfinite(size))
        return std::nullopt;
    // 60 becomes 50 and 8 becomes 12.
    return std::clamp(size, UserDataProvider::kMinFontSize, UserDataProvider::kMaxFontSize);
}

std::optional<double> sizeFrom(const QVariant &value)
{
    // An argument left out of updateFont arrives here as an invalid variant, so a call with one
    // size leaves the other alone.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // A text such as "20" converts too. Without the flag, one such as "abc" would read as 0 and be
    // clamped to 12.
    bool ok = false;
    const double size = value.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return fontSize(size);
}

// A missing key gives the fallback silently. A stored 60 gives 50 and a stored NaN the fallback,
// both with a warning. The store itself is not corrected here; that happens when updateFont next
// writes.
double storedFontSize(const PreferenceStore &prefs, const char *name, double fallback)
{
    const auto stored = prefs.getDouble(QLatin1String(name));
    const auto size = stored ? fontSize(*stored) : std::nullopt;
    if (stored && size != stored)
        qCWarning(lcPrefs) << "Stored" << name << *stored << "is outside the sizes offered; using"
                           << size.value_or(fallback);
    return size.value_or(fallback);
}

// The verse id a text names, or nothing.
std::optional<int> verseIdFrom(const QString &text)
{
    // Surrounding blanks are allowed, and a text too long for 64 bits fails the conversion. The
    // narrowing to int comes last, when the id is known to be in range.
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || !SuraAyah::isValidId(id))
        return std::nullopt;
    return static_cast<int>(id);
}

// In UTC with milliseconds, so the logged text does not depend on the machine's time zone.
QString toUtcText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs).trimmed().replace(QLatin1Char(' '), QLatin1Char('T'));
}
} // namespace

// Signals sent during this first load reach nobody, as nothing can be connected to the object yet;
// views read the finished fields instead.
UserDataProvider::UserDataProvider(PreferenceStore *prefs, const QString &appSupportDir, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_appSupportDir(appSupportDir)
{
    // The load below uses the store at once, and release builds drop this check, so a null store
    // is never allowed.
    Q_ASSERT(m_prefs);
    // The store is an in-memory map of one small file, so loading at once costs no more
    // than deferring it would, and the first frame already shows the stored settings.
    loadPreferences();
}

UserDataProvider::~UserDataProvider() = default;

// A second call signals only what differs from the fields now held. They are replaced one after
// another, so a slot run by an early signal still sees the old values of later fields.
void UserDataProvider::loadPreferences()
{
    loadInstallDate();

    if (replace(m_locale, m_prefs->getString(key(kLocale)).value_or(QStringLiteral("en"))))
        Q_EMIT localeChanged();

    applyCustomAudioDirectory(FileUtil::customAudioDir(*m_prefs).value_or(QString()));

    // A missing number counts as 0, which is Uthmani.
    if (replace(m_quranScript, quranScriptFromStored(m_prefs->getInt(key(kQuranScript)).value_or(0))))
        Q_EMIT quranScriptChanged();

    if (replace(m_arabicFont, getArabicFont(m_prefs->getString(key(kArabicFont)).value_or(QStringLiteral("HAFS")))))
        Q_EMIT arabicFontChanged();

    // Only the list in memory is cleaned; the stored one keeps its bad entries until the next
    // verse is recorded.
    if (replace(m_lastReadSuraAyaList, validLastRead(m_prefs->getStringList(key(kLastRead)).value_or(QStringList()))))
        Q_EMIT lastReadSuraAyaListChanged();

    if (replace(m_arabicFontSize, storedFontSize(*m_prefs, kArabicFontSize, kDefaultArabicFontSize)))
        Q_EMIT arabicFontSizeChanged();
    if (replace(m_transliterationSize, storedFontSize(*m_prefs, kTransliterationSize, kDefaultTransliterationSize)))
        Q_EMIT transliterationSizeChanged();

    if (replace(m_isArabicOn, m_prefs->getBool(key(kArabic)).value_or(true)))
        Q_EMIT isArabicOnChanged();
    if (replace(m_isTranslationOn, m_prefs->getBool(key(kTranslation)).value_or(true)))
        Q_EMIT isTranslationOnChanged();
    if (replace(m_isWBWOn, m_prefs->getBool(key(kWordByWord)).value_or(true)))
        Q_EMIT isWBWOnChanged();

    // The fallback is the name already held, so a missing key changes nothing, on the first load
    // or a later one.
    if (replace(m_currentWBWDB, m_prefs->getString(key(kCurrentWordByWord)).value_or(m_currentWBWDB)))
        Q_EMIT currentWBWDBChanged();

    // Tajweed colouring is not finished, so a value stored by an earlier run must not
    // switch it on.
    if (replace(m_isTajweedOn, false))
        Q_EMIT isTajweedOnChanged();

    // Full-screen mode is the platform's affair; desktops have no system bars to hide.
    if (replace(m_hideStatusBar, m_prefs->getBool(key(kStatusBar)).value_or(true)))
        Q_EMIT hideStatusBarChanged();

    // Kept for files written by older runs; the page view needs no stored switch.
    (void)m_prefs->getBool(key(kPageView));

    // Compared as 64 bits, before any narrowing: 4294967296 cut to an int would pass for 0, the
    // blank hint. Any number but 0 gives the first letter.
    const qint64 hint = m_prefs->getInt(key(kMemorisationHint)).value_or(kHintFirstLetter);
    if (replace(m_memorisationHint, hint == kHintBlank ? kHintBlank : kHintFirstLetter))
        Q_EMIT memorisationHintChanged();
    // A missing factor gives 1.2, a stored 5.0 gives 3.0.
    const double factor = std::clamp(m_prefs->getDouble(key(kReciteFactor)).value_or(kDefaultReciteFactor),
                                     kMinReciteFactor, kMaxReciteFactor);
    if (replace(m_reciteFactor, factor))
        Q_EMIT reciteFactorChanged();
    const qint64 palette = m_prefs->getInt(key(kTajweedPalette)).value_or(kPaletteStandard);
    if (replace(m_tajweedPalette, palette == kPaletteHighContrast ? kPaletteHighContrast : kPaletteStandard))
        Q_EMIT tajweedPaletteChanged();
}

void UserDataProvider::loadInstallDate()
{
    // A value of another type is as good as none: the date is written then, once, so
    // every later run reads the same moment.
    qint64 millis = 0;
    if (const auto stored = m_prefs->getInt(key(kAppInstallDate))) {
        millis = *stored;
    } else {
        // One reading of the clock serves both store and field, so this run and later ones agree
        // to the millisecond.
        millis = QDateTime::currentMSecsSinceEpoch();
        m_prefs->setInt(key(kAppInstallDate), millis);
    }
    const QDateTime installed = QDateTime::fromMSecsSinceEpoch(millis);
    qCInfo(lcPrefs).noquote() << QStringLiteral("APP INSTALLED DATE ") + toUtcText(installed);
    if (replace(m_appInstallDate, installed))
        Q_EMIT appInstallDateChanged();
}

// Changes the field only. Its callers have just read the path from the store, so there is nothing
// to write back.
void UserDataProvider::applyCustomAudioDirectory(const QString &path)
{
    if (replace(m_customAudioDirectory, path))
        Q_EMIT customAudioDirectoryChanged();
}

void UserDataProvider::setIsArabicOn(bool value)
{
    const bool changed = replace(m_isArabicOn, value);
    // Written even when the field did not change: choosing the default by hand still puts the key
    // in the store. The setters below do the same.
    m_prefs->setBool(key(kArabic), value);
    if (changed)
        Q_EMIT isArabicOnChanged();
}

void UserDataProvider::setIsTranslationOn(bool value)
{
    const bool changed = replace(m_isTranslationOn, value);
    m_prefs->setBool(key(kTranslation), value);
    if (changed)
        Q_EMIT isTranslationOnChanged();
}

void UserDataProvider::setIsWBWOn(bool value)
{
    const bool changed = replace(m_isWBWOn, value);
    m_prefs->setBool(key(kWordByWord), value);
    if (changed)
        Q_EMIT isWBWOnChanged();
}

void UserDataProvider::setIsTajweedOn(bool value)
{
    // Holds until the next loadPreferences, which turns it off whatever the key says.
    const bool changed = replace(m_isTajweedOn, value);
    m_prefs->setBool(key(kTajweed), value);
    if (changed)
        Q_EMIT isTajweedOnChanged();
}

void UserDataProvider::setLocale(const QString &code)
{
    const bool changed = replace(m_locale, code);
    m_prefs->setString(key(kLocale), code);
    if (changed)
        Q_EMIT localeChanged();
}

void UserDataProvider::setCurrentWBWDB(const QString &fileName)
{
    const bool changed = replace(m_currentWBWDB, fileName);
    m_prefs->setString(key(kCurrentWordByWord), fileName);
    if (changed)
        Q_EMIT currentWBWDBChanged();
}

void UserDataProvider::setQuranScript(int number)
{
    // The change is judged by the resulting script, not the number: going from 0 to 2 stores 2 but
    // signals nothing, as both mean Uthmani.
    const bool changed = replace(m_quranScript, quranScriptFromStored(number));
    m_prefs->setInt(key(kQuranScript), number);
    if (changed)
        Q_EMIT quranScriptChanged();
}

void UserDataProvider::setArabicFontFamily(const QString &name)
{
    // Two names that lead to the same font count as no change, though the newer name is stored.
    const bool changed = replace(m_arabicFont, getArabicFont(name));
    m_prefs->setString(key(kArabicFont), name);
    if (changed)
        Q_EMIT arabicFontChanged();
}

void UserDataProvider::updateFont(const QVariant &arValue, const QVariant &trnValue)
{
    const auto ar = sizeFrom(arValue);
    const auto trn = sizeFrom(trnValue);
    // The && keeps an absent size from being dereferenced and leaves its field untouched.
    const bool arChanged = ar && replace(m_arabicFontSize, *ar);
    const bool trnChanged = trn && replace(m_transliterationSize, *trn);
    // Both fields are written, given or not: updateFont(60) on the defaults stores 50 and 12. The
    // signals wait for both writes, so a slot never sees one new size beside an outdated one.
    m_prefs->setDouble(key(kArabicFontSize), m_arabicFontSize);
    m_prefs->setDouble(key(kTransliterationSize), m_transliterationSize);
    if (arChanged)
        Q_EMIT arabicFontSizeChanged();
    if (trnChanged)
        Q_EMIT transliterationSizeChanged();
}

void UserDataProvider::setCustomAudioDirectory(const QString &path)
{
    qCInfo(lcPrefs).noquote() << QStringLiteral("setCustomAudioDirectory ") + path;
    const bool changed = replace(m_customAudioDirectory, path);
    m_prefs->setString(key(kCustomAudioDirectory), path);
    if (changed)
        Q_EMIT customAudioDirectoryChanged();
}

void UserDataProvider::setMemorisationHint(int hint)
{
    if (hint != kHintBlank && hint != kHintFirstLetter)
        return;
    // Written before the comparison, so an equal hint is stored too: a stored 7, loaded as 1, is
    // replaced once the reader picks 1.
    m_prefs->setInt(key(kMemorisationHint), hint);
    if (replace(m_memorisationHint, hint))
        Q_EMIT memorisationHintChanged();
}

void UserDataProvider::setReciteFactor(double factor)
{
    // Infinity is refused as well, not clamped to the upper limit.
    if (!std::isfinite(factor))
        return;
    // The clamped factor is what gets stored: 0.2 is written as 0.5.
    factor = std::clamp(factor, kMinReciteFactor, kMaxReciteFactor);
    m_prefs->setDouble(key(kReciteFactor), factor);
    if (replace(m_reciteFactor, factor))
        Q_EMIT reciteFactorChanged();
}

// The views hand the stored number to the word item as it is.
static_assert(UserDataProvider::kPaletteStandard == TajweedPalette::kStandard
              && UserDataProvider::kPaletteHighContrast == TajweedPalette::kHighContrast);

void UserDataProvider::setTajweedPalette(int palette)
{
    // Loading turns an unknown palette into the standard one; here it leaves the current choice
    // and the store as they are.
    if (palette != kPaletteStandard && palette != kPaletteHighContrast)
        return;
    m_prefs->setInt(key(kTajweedPalette), palette);
    if (replace(m_tajweedPalette, palette))
        Q_EMIT tajweedPaletteChanged();
}

void UserDataProvider::removeCustomAudioDirectory()
{
    const bool changed = replace(m_customAudioDirectory, QString());
    // The key is removed, not set to an empty text, so the store holds no custom directory at all.
    m_prefs->remove(key(kCustomAudioDirectory));
    if (changed)
        Q_EMIT customAudioDirectoryChanged();
}

QString UserDataProvider::getCustomAudioDirectory()
{
    // This getter can change the field and signal before it returns, which is why it is not const.
    applyCustomAudioDirectory(FileUtil::customAudioDir(*m_prefs).value_or(QString()));
    return m_customAudioDirectory;
}

QVariantList UserDataProvider::audioDirectoryListInfo() const
{
    // Leaves the field alone and signals nothing, even if the stored path has changed.
    const auto custom = FileUtil::customAudioDir(*m_prefs);
    // An invalid variant holds the first place when there is no custom directory, so the second
    // entry is the application-support directory in either case.
    return {custom ? QVariant(*custom) : QVariant(), m_appSupportDir};
}

QStringList UserDataProvider::appendToLastRead(QStringList list, const QString &verseId)
{
    // removeDuplicates keeps the first occurrence, so 1 2 3 4 5 with 2 added stays as it is, while
    // adding 9 gives 2 3 4 5 9. Trimming first would lose 1 to a mere repeat.
    list.append(verseId);
    list.removeDuplicates();
    // A loop, since a list loaded from the store may be over the limit by more than one.
    while (list.size() > kLastReadLimit)
        list.removeFirst();
    return list;
}

QStringList UserDataProvider::validLastRead(const QStringList &stored)
{
    QStringList out;
    for (const QString &entry : stored) {
        // Each id is written anew as a plain number, so "007" and "7" become equal before
        // duplicates are removed.
        if (const auto id = verseIdFrom(entry))
            out.append(QString::number(*id));
    }
    out.removeDuplicates();
    if (out.size() != stored.size())
        qCWarning(lcPrefs).noquote() << "Dropped" << stored.size() - out.size()
                                     << "last-read entries that name no verse or repeat one";
    return out;
}

void UserDataProvider::updateLastReadSuraAyaList(const QString &verseId)
{
    const auto id = verseIdFrom(verseId);
    if (!id) {
        qCWarning(lcPrefs) << "Not recording" << verseId << "as last read: it names no verse";
        return;
    }
    // The plain number is recorded, not the text given, or " 12 " and "12" would stand side by
    // side.
    m_lastReadSuraAyaList = appendToLastRead(m_lastReadSuraAyaList, QString::number(*id));
    m_prefs->setStringList(key(kLastRead), m_lastReadSuraAyaList);
    // Signalled even when the list stays the same: it tells the reader the write is done.
    Q_EMIT lastReadSuraAyaListChanged();
}

QString UserDataProvider::fontDisplayName(const QString &family)
{
    return arabicFontDisplayName(getArabicFont(family));
}

bool UserDataProvider::fontBelongsToScript(const QString &family, int script)
{
    return arabicFontBelongsToScript(getArabicFont(family), quranScriptFromStored(script));
}

QStringList UserDataProvider::fontFamiliesForScript(int script)
{
    QStringList families;
    // These are the names arabicFontFamily gives, so a view can compare them with the current
    // font.
    for (const ArabicFont font : arabicFontsForScript(quranScriptFromStored(script)))
        families.append(arabicFontStoredName(font));
    return families;
}
