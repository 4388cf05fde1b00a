#pragma once

#include "provider/content/DataProvider.h"
#include "provider/settings/UserDataProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The script and font chooser. The sheet's script starts as the stored one and can be
// switched freely; only choosing a font of that script stores anything: the script,
// the font, and the switch of the Arabic text to the script.
class FontSheetState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    Q_PROPERTY(UserDataProvider *userData READ userData WRITE setUserData NOTIFY userDataChanged)
    // Where events are reported; unset, nothing is.
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY analyticsChanged)
    // The script chosen in the sheet (0 Uthmani, 1 IndoPak).
    Q_PROPERTY(int script READ script NOTIFY scriptChanged)
    Q_PROPERTY(bool indoPakAvailable READ indoPakAvailable NOTIFY dataProviderChanged)
    // One entry per offered font: {family, name, enabled, selected}.
    Q_PROPERTY(QVariantList fonts READ fonts NOTIFY fontsChanged)

public:
    explicit FontSheetState(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const { return m_dataProvider; }
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] UserDataProvider *userData() const { return m_userData; }
    void setUserData(UserDataProvider *userData);
    [[nodiscard]] AnalyticsManager *analytics() const;
    void setAnalytics(AnalyticsManager *analytics);

    [[nodiscard]] int script() const { return m_script; }
    [[nodiscard]] bool indoPakAvailable() const;
    [[nodiscard]] QVariantList fonts() const;

    // The fonts the sheet lists, by family name, in order.
    [[nodiscard]] static QStringList offeredFamilies();

    // Back to the stored script (when the sheet opens).
    Q_INVOKABLE void reset();
    // A script button; IndoPak is refused when its text is not installed.
    Q_INVOKABLE void chooseScript(int script);
    // Stores the script and the font and switches the text; false (nothing stored) for a
    // font that does not belong to the sheet's script.
    Q_INVOKABLE bool chooseFont(const QString &family);

Q_SIGNALS:
    void dataProviderChanged();
    void userDataChanged();
    void analyticsChanged();
    void scriptChanged();
    void fontsChanged();
    // A font was chosen and stored; the sheet closes.
    void applied();

private:
    QPointer<DataProvider> m_dataProvider;
    QPointer<UserDataProvider> m_userData;
    QPointer<AnalyticsManager> m_analytics;
    int m_script = 0;
};
