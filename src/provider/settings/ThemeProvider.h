#pragma once

#include "model/AppTheme.h"
#include "platform/system/QmlSingleton.h"
#include "util/theme/AppColors.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class PreferenceStore;
class QJSEngine;
class QQmlEngine;

// The chosen colour theme: restored from the preference "theme" at creation and stored
// again whenever the reader picks another. Views bind to `colors`, which is replaced
// as a whole on a change, so one signal redraws every themed element.
class ThemeProvider : public QObject, public QmlSingleton<ThemeProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int index READ index NOTIFY colorsChanged)
    Q_PROPERTY(AppColors *colors READ colors NOTIFY colorsChanged)

public:
    static constexpr const char *kThemeKey = "theme";

    explicit ThemeProvider(PreferenceStore *prefs, QObject *parent = nullptr);
    ~ThemeProvider() override;

    [[nodiscard]] AppTheme appTheme() const { return m_theme; }
    [[nodiscard]] int index() const { return static_cast<int>(m_theme); }
    [[nodiscard]] AppColors *colors() const;
    // The five sets in theme order.
    [[nodiscard]] const QList<AppColors *> &allColors() const { return m_sets; }

    // Reads "theme" again; a missing, foreign or out-of-range value gives green.
    void loadTheme();
    void setAppTheme(AppTheme theme);
    // For the settings drop-down; a number that names no theme changes nothing.
    Q_INVOKABLE void setAppTheme(int index);

Q_SIGNALS:
    void colorsChanged();

private:
    PreferenceStore *m_prefs;
    QList<AppColors *> m_sets;
    AppTheme m_theme = AppTheme::green;
};
