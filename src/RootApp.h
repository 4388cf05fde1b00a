#pragma once

#include <QObject>
#include <QString>

#include <memory>

class ArbTranslator;
class AudioProvider;
class DataProvider;
class DbWorker;
class FontRegistry;
class Localization;
class ScrollProvider;
class SurahProvider;
class ThemeProvider;
class UserDataProvider;
class PreferenceStore;
class QQmlApplicationEngine;

// The root of the application: owns the preference store, the localisation and the
// state objects for the life of the process, and loads the application frame.
class RootApp : public QObject
{
    Q_OBJECT

public:
    explicit RootApp(QObject *parent = nullptr);
    ~RootApp() override;

    // Prepares language, script and state objects; returns false when the frame failed to load.
    bool start(const QString &systemLocaleName);

    [[nodiscard]] PreferenceStore *preferences() const { return m_prefs.get(); }
    [[nodiscard]] Localization *localization() const { return m_localization.get(); }
    [[nodiscard]] QQmlApplicationEngine *engine() const { return m_engine.get(); }
    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider.get(); }

private:
    void createStateObjects();

    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_localization;
    std::unique_ptr<ArbTranslator> m_translator;
    std::unique_ptr<FontRegistry> m_fonts;
    // The state objects, in the order they are made; they live until the root goes.
    std::unique_ptr<DbWorker> m_dbWorker;
    std::unique_ptr<ThemeProvider> m_themeProvider;
    std::unique_ptr<AudioProvider> m_audioProvider;
    std::unique_ptr<DataProvider> m_dataProvider;
    std::unique_ptr<UserDataProvider> m_userDataProvider;
    std::unique_ptr<SurahProvider> m_surahProvider;
    std::unique_ptr<ScrollProvider> m_scrollProvider;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};
