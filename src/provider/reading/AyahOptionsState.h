#pragma once

#include "platform/l10n/Localization.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the verse options sheet says about the verse it was opened for: a title that
// names it ("Al-Baqarah : 255") in the interface language, made again when the language
// changes. Sura and ayah count from 1; a verse outside the text has no title.
class AyahOptionsState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(int sura READ sura WRITE setSura NOTIFY verseChanged)
    Q_PROPERTY(int ayah READ ayah WRITE setAyah NOTIFY verseChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit AyahOptionsState(QObject *parent = nullptr);

    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] int sura() const { return m_sura; }
    void setSura(int sura);
    [[nodiscard]] int ayah() const { return m_ayah; }
    void setAyah(int ayah);
    [[nodiscard]] QString title() const;

Q_SIGNALS:
    void localizationChanged();
    void verseChanged();
    void titleChanged();

private:
    QPointer<Localization> m_localization;
    int m_sura = 0;
    int m_ayah = 0;
};
