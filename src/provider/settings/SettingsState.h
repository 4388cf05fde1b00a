#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class Localization;
class ThemeProvider;
class UserDataProvider;

// What the settings screen shows beyond the plain switches it binds to directly: the
// interface languages and the themes with the current one of each, the font line, the
// two font sizes while their sliders move, and the custom audio folder. Every choice is
// stored at once; the sizes reach the open views a moment after the slider stops or
// when it is let go, not on every pixel of a drag.
class SettingsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_MOC_INCLUDE("provider/settings/ThemeProvider.h")
    Q_MOC_INCLUDE("provider/settings/UserDataProvider.h")
    Q_MOC_INCLUDE("util/analytics/AnalyticsManager.h")
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(ThemeProvider *theme READ theme WRITE setTheme NOTIFY inputChanged)
    Q_PROPERTY(UserDataProvider *userData READ userData WRITE setUserData NOTIFY inputChanged)
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY inputChanged)
    // {code, name} of the 22 interface languages, in menu order.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageChanged)
    // {value, label} of the themes, in menu order; value is the theme's stored number.
    Q_PROPERTY(QVariantList themes READ themes NOTIFY languageChanged)
    Q_PROPERTY(int themeIndex READ themeIndex NOTIFY themeChanged)
    // "KFGQPC Hafs, Uthmani/Madani".
    Q_PROPERTY(QString fontText READ fontText NOTIFY fontChanged)
    Q_PROPERTY(double arabicSize READ arabicSize WRITE setArabicSize NOTIFY sizesChanged)
    Q_PROPERTY(double translationSize READ translationSize WRITE setTranslationSize NOTIFY sizesChanged)
    Q_PROPERTY(QString audioDirectory READ audioDirectory NOTIFY audioDirectoryChanged)
    Q_PROPERTY(bool hasCustomAudioDirectory READ hasCustomAudioDirectory NOTIFY audioDirectoryChanged)

public:
    // How long the sizes wait after the last move of a slider.
    static constexpr int kSizeDelayMs = 150;

    explicit SettingsState(QObject *parent = nullptr);
    ~SettingsState() override;

    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] ThemeProvider *theme() const;
    void setTheme(ThemeProvider *theme);
    [[nodiscard]] UserDataProvider *userData() const;
    void setUserData(UserDataProvider *userData);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);

    [[nodiscard]] static QVariantList languages();
    [[nodiscard]] int languageIndex() const;
    // Switches the interface at once, stores the code and reports it.
    Q_INVOKABLE void chooseLanguage(int index);

    [[nodiscard]] QVariantList themes() const;
    [[nodiscard]] int themeIndex() const;
    Q_INVOKABLE void chooseTheme(int index);

    [[nodiscard]] QString fontText() const;

    [[nodiscard]] double arabicSize() const { return m_arabicSize; }
    void setArabicSize(double size);
    [[nodiscard]] double translationSize() const { return m_translationSize; }
    void setTranslationSize(double size);
    // The slider was let go: the sizes are stored now.
    Q_INVOKABLE void commitSizes();

    [[nodiscard]] QString audioDirectory() const;
    [[nodiscard]] bool hasCustomAudioDirectory() const;
    // A folder from the folder dialog: taken when it exists and files can be written in
    // it; otherwise the reason in words (and the setting stays).
    Q_INVOKABLE QString chooseAudioDirectory(const QUrl &folder);
    Q_INVOKABLE void resetAudioDirectory();

Q_SIGNALS:
    void inputChanged();
    void languageChanged();
    void themeChanged();
    void fontChanged();
    void sizesChanged();
    void audioDirectoryChanged();

private:
    void readSizes();
    void report(const QString &event, const QString &itemName);

    QPointer<Localization> m_localization;
    QPointer<ThemeProvider> m_theme;
    QPointer<UserDataProvider> m_userData;
    QPointer<AnalyticsManager> m_analytics;
    double m_arabicSize = 0;
    double m_translationSize = 0;
    QTimer m_sizeTimer;
};
