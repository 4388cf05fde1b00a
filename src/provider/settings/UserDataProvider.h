#pragma once

#include "model/ArabicFont.h"
#include "model/QuranScript.h"
#include "platform/system/QmlSingleton.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class PreferenceStore;
class QJSEngine;
class QQmlEngine;

// The reader's settings: loaded from the preference store at creation, held for the
// views and written straight back on every change. A stored value of another type than
// its key's reads as if the key were absent, and a number outside what the controls
// offer is brought back inside (font sizes) or dropped (verse ids), so a hand-edited or
// older file cannot leave a setting in a state no control can show.
class UserDataProvider : public QObject, public QmlSingleton<UserDataProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isArabicOn READ isArabicOn NOTIFY isArabicOnChanged)
    Q_PROPERTY(bool isTranslationOn READ isTranslationOn NOTIFY isTranslationOnChanged)
    Q_PROPERTY(bool isWBWOn READ isWBWOn NOTIFY isWBWOnChanged)
    Q_PROPERTY(bool isTajweedOn READ isTajweedOn NOTIFY isTajweedOnChanged)
    Q_PROPERTY(bool hideStatusBar READ hideStatusBar NOTIFY hideStatusBarChanged)
    Q_PROPERTY(QString currentWBWDB READ currentWBWDB NOTIFY currentWBWDBChanged)
    Q_PROPERTY(int quranScript READ quranScriptNumber NOTIFY quranScriptChanged)
    Q_PROPERTY(QString arabicFontFamily READ arabicFontFamily NOTIFY arabicFontChanged)
    Q_PROPERTY(QString arabicFontName READ arabicFontName NOTIFY arabicFontChanged)
    Q_PROPERTY(double arabicFontSize READ arabicFontSize NOTIFY arabicFontSizeChanged)
    Q_PROPERTY(double transliterationSize READ transliterationSize NOTIFY transliterationSizeChanged)
    // The range of both font size sliders.
    Q_PROPERTY(double minFontSize READ minFontSize CONSTANT)
    Q_PROPERTY(double maxFontSize READ maxFontSize CONSTANT)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QStringList lastReadSuraAyaList READ lastReadSuraAyaList NOTIFY lastReadSuraAyaListChanged)
    Q_PROPERTY(QDateTime appInstallDate READ appInstallDate NOTIFY appInstallDateChanged)
    // Empty when the audio files live in the default directory.
    Q_PROPERTY(QString customAudioDirectory READ customAudioDirectory NOTIFY customAudioDirectoryChanged)
    // Memorisation: what a hidden word shows (kHintBlank or kHintFirstLetter), and how
    // long "listen, then recite" waits for the reader, in lengths of the verse heard.
    Q_PROPERTY(int memorisationHint READ memorisationHint NOTIFY memorisationHintChanged)
    Q_PROPERTY(double reciteFactor READ reciteFactor NOTIFY reciteFactorChanged)
    // The tajweed colours: kPaletteStandard or kPaletteHighContrast.
    Q_PROPERTY(int tajweedPalette READ tajweedPalette NOTIFY tajweedPaletteChanged)

public:
    static constexpr const char *kQuranScript = "QURAN_SCRIPT";
    static constexpr const char *kArabicFont = "ARABIC_FONT";
    static constexpr const char *kArabic = "ARABIC";
    static constexpr const char *kTranslation = "TRANSLATION";
    static constexpr const char *kWordByWord = "WORDBYWORD";
    static constexpr const char *kTajweed = "TAJWEED";
    static constexpr const char *kCurrentWordByWord = "CURRENT_WORDBYWORD";
    static constexpr const char *kArabicFontSize = "arabicFontSize";
    static constexpr const char *kTransliterationSize = "transliterationSize";
    static constexpr const char *kLocale = "LOCALE";
    static constexpr const char *kLastRead = "LAST_READ";
    static constexpr const char *kAppInstallDate = "APP_INSTALL_DATE";
    static constexpr const char *kCustomAudioDirectory = "CUSTOM_AUDIO_DIRECTORY";
    static constexpr const char *kStatusBar = "STATUS_BAR";
    static constexpr const char *kPageView = "PAGE_VIEW";
    static constexpr const char *kMemorisationHint = "MEMORISATION_HINT";
    static constexpr const char *kReciteFactor = "RECITE_FACTOR";
    static constexpr const char *kTajweedPalette = "TAJWEED_PALETTE";

    static constexpr int kHintBlank = 0;
    static constexpr int kHintFirstLetter = 1;
    static constexpr int kPaletteStandard = 0;
    static constexpr int kPaletteHighContrast = 1;
    // The pause of "listen, then recite" is the verse's length times this factor.
    static constexpr double kMinReciteFactor = 0.5;
    static constexpr double kMaxReciteFactor = 3.0;
    static constexpr double kDefaultReciteFactor = 1.2;

    static constexpr int kLastReadLimit = 5;
    // The sizes the font sliders offer; a stored or given size outside them is clamped.
    static constexpr double kMinFontSize = 12.0;
    static constexpr double kMaxFontSize = 50.0;
    static constexpr double kDefaultArabicFontSize = 19.0;
    static constexpr double kDefaultTransliterationSize = 12.0;

    // Loads every setting before returning; the store must outlive this object.
    // appSupportDir is shown beside the reader's own audio directory.
    UserDataProvider(PreferenceStore *prefs, const QString &appSupportDir, QObject *parent = nullptr);
    ~UserDataProvider() override;

    // Reads every key again and signals what changed.
    void loadPreferences();

    [[nodiscard]] bool isArabicOn() const { return m_isArabicOn; }
    [[nodiscard]] bool isTranslationOn() const { return m_isTranslationOn; }
    [[nodiscard]] bool isWBWOn() const { return m_isWBWOn; }
    [[nodiscard]] bool isTajweedOn() const { return m_isTajweedOn; }
    [[nodiscard]] bool hideStatusBar() const { return m_hideStatusBar; }
    [[nodiscard]] QString currentWBWDB() const { return m_currentWBWDB; }
    [[nodiscard]] QuranScript quranScript() const { return m_quranScript; }
    [[nodiscard]] int quranScriptNumber() const { return static_cast<int>(m_quranScript); }
    [[nodiscard]] ArabicFont arabicFont() const { return m_arabicFont; }
    [[nodiscard]] QString arabicFontFamily() const { return arabicFontStoredName(m_arabicFont); }
    [[nodiscard]] QString arabicFontName() const { return arabicFontDisplayName(m_arabicFont); }
    [[nodiscard]] double arabicFontSize() const { return m_arabicFontSize; }
    [[nodiscard]] double transliterationSize() const { return m_transliterationSize; }
    [[nodiscard]] double minFontSize() const { return kMinFontSize; }
    [[nodiscard]] double maxFontSize() const { return kMaxFontSize; }
    [[nodiscard]] QString locale() const { return m_locale; }
    [[nodiscard]] QStringList lastReadSuraAyaList() const { return m_lastReadSuraAyaList; }
    [[nodiscard]] QDateTime appInstallDate() const { return m_appInstallDate; }
    [[nodiscard]] QString customAudioDirectory() const { return m_customAudioDirectory; }
    [[nodiscard]] int memorisationHint() const { return m_memorisationHint; }
    [[nodiscard]] double reciteFactor() const { return m_reciteFactor; }
    [[nodiscard]] int tajweedPalette() const { return m_tajweedPalette; }

    Q_INVOKABLE void setIsArabicOn(bool value);
    Q_INVOKABLE void setIsTranslationOn(bool value);
    Q_INVOKABLE void setIsWBWOn(bool value);
    // Written, but never read back: tajweed starts off in every run.
    Q_INVOKABLE void setIsTajweedOn(bool value);
    // Only the stored code; the interface language is the localisation's to change.
    Q_INVOKABLE void setLocale(const QString &code);
    Q_INVOKABLE void setCurrentWBWDB(const QString &fileName);
    // 1 selects IndoPak, any other number Uthmani; the number is stored as given. The
    // databases and page tables are switched by the content state, not here.
    Q_INVOKABLE void setQuranScript(int number);
    // The name is stored as given, even when it names no font, and the font drawn is
    // the one getArabicFont picks for it.
    Q_INVOKABLE void setArabicFontFamily(const QString &name);
    // A size left undefined (or not a number) keeps its current value, one outside the
    // sliders' range is clamped to it; both are written.
    Q_INVOKABLE void updateFont(const QVariant &arValue = {}, const QVariant &trnValue = {});
    Q_INVOKABLE void setCustomAudioDirectory(const QString &path);
    // An unknown hint or palette is refused; a factor outside its range is clamped.
    Q_INVOKABLE void setMemorisationHint(int hint);
    Q_INVOKABLE void setReciteFactor(double factor);
    Q_INVOKABLE void setTajweedPalette(int palette);
    Q_INVOKABLE void removeCustomAudioDirectory();
    // Reads the key again (another object may have written it); empty for none.
    Q_INVOKABLE QString getCustomAudioDirectory();
    // [custom directory (read afresh) or null, application-support directory].
    Q_INVOKABLE QVariantList audioDirectoryListInfo() const;
    // Appends a verse id; the list keeps each id once, at its first place, and only the
    // five newest distinct ids. A text that names no verse (1..6236) changes nothing.
    Q_INVOKABLE void updateLastReadSuraAyaList(const QString &verseId);

    // For the font sheet and the settings row, which know fonts by family name.
    Q_INVOKABLE static QString fontDisplayName(const QString &family);
    Q_INVOKABLE static bool fontBelongsToScript(const QString &family, int script);
    Q_INVOKABLE static QStringList fontFamiliesForScript(int script);

    [[nodiscard]] static QStringList appendToLastRead(QStringList list, const QString &verseId);
    // The entries that name a verse, as plain numbers, each once; the rest is dropped.
    [[nodiscard]] static QStringList validLastRead(const QStringList &stored);

Q_SIGNALS:
    void isArabicOnChanged();
    void isTranslationOnChanged();
    void isWBWOnChanged();
    void isTajweedOnChanged();
    void hideStatusBarChanged();
    void currentWBWDBChanged();
    void quranScriptChanged();
    void arabicFontChanged();
    void arabicFontSizeChanged();
    void transliterationSizeChanged();
    void localeChanged();
    void lastReadSuraAyaListChanged();
    void appInstallDateChanged();
    void customAudioDirectoryChanged();
    void memorisationHintChanged();
    void reciteFactorChanged();
    void tajweedPaletteChanged();

private:
    void loadInstallDate();
    void applyCustomAudioDirectory(const QString &path);

    PreferenceStore *m_prefs;
    QString m_appSupportDir;
    bool m_isArabicOn = true;
    bool m_isTranslationOn = true;
    bool m_isWBWOn = true;
    bool m_isTajweedOn = false;
    bool m_hideStatusBar = true;
    QString m_currentWBWDB = QStringLiteral("words_en.db");
    QuranScript m_quranScript = QuranScript::uthmani;
    ArabicFont m_arabicFont = ArabicFont::meQuran;
    QString m_locale = QStringLiteral("en");
    QStringList m_lastReadSuraAyaList;
    QDateTime m_appInstallDate = QDateTime::currentDateTime();
    QString m_customAudioDirectory;
    double m_arabicFontSize = kDefaultArabicFontSize;
    double m_transliterationSize = kDefaultTransliterationSize;
    int m_memorisationHint = kHintFirstLetter;
    double m_reciteFactor = kDefaultReciteFactor;
    int m_tajweedPalette = kPaletteStandard;
};
