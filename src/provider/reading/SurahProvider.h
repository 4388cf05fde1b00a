#pragma once

#include "platform/system/QmlSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// A scroll request between reading views: sura index and ayah index, both from 0.
struct SurahScrollInfo {
    int suraIndex = 0;
    int ayahIndex = 0;

    [[nodiscard]] QString toString() const { return QStringLiteral("Sura %1 Ayah %2").arg(suraIndex).arg(ayahIndex); }
};

// Carries scroll requests between the reading views: the sura pager writes the sura
// target and the verse lists follow it; the page view does the same with the page
// target. Every request notifies, also one equal to the last.
class SurahProvider : public QObject, public QmlSingleton<SurahProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SurahProvider(QObject *parent);
    ~SurahProvider() override;

    [[nodiscard]] SurahScrollInfo suraScrollTarget() const { return m_sura; }
    [[nodiscard]] SurahScrollInfo pageScrollTarget() const { return m_page; }

    Q_INVOKABLE void setSuraScrollTarget(int suraIndex, int ayahIndex);
    Q_INVOKABLE void setPageScrollTarget(int suraIndex, int ayahIndex);

Q_SIGNALS:
    void suraScrollTargetChanged(int suraIndex, int ayahIndex);
    void pageScrollTargetChanged(int suraIndex, int ayahIndex);

private:
    SurahScrollInfo m_sura;
    SurahScrollInfo m_page;
};
