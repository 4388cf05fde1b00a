#pragma once

#include "platform/system/QmlSingleton.h"

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <initializer_list>
#include <utility>

class PreferenceStore;
class QQmlEngine;
class QJSEngine;

// The interface language: flat key → text files "<code>.arb" in the l10n folder,
// with English, then the key itself, as fallbacks. The English texts are also built
// into the program (kBuiltInEnglish), for an l10n folder that is missing or damaged. The chosen language is saved
// under "locale" and restored at the next start.
class Localization : public QObject, public QmlSingleton<Localization>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(L10n)
    QML_SINGLETON
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)

public:
    static constexpr const char *kLocaleKey = "locale";
    static constexpr const char *kBuiltInEnglish = ":/l10n/en.arb";

    Localization(const QString &l10nDir, PreferenceStore *prefs, QObject *parent = nullptr);

    // The 22 interface languages, in display order.
    [[nodiscard]] static const QStringList &supportedLanguages();
    [[nodiscard]] static bool isRightToLeft(const QString &code);
    // Saved language, else the system's language when supported, else "en".
    [[nodiscard]] static QString chooseStartLanguage(const std::optional<QString> &saved,
                                                     const QString &systemLocaleName);

    // Picks the start language (from the store and the given system locale name) and loads it.
    void start(const QString &systemLocaleName);

    [[nodiscard]] QString language() const { return m_language; }
    [[nodiscard]] bool rightToLeft() const { return isRightToLeft(m_language); }

    Q_INVOKABLE QString tr(const QString &key) const;
    // n in the language's digits, without grouping.
    [[nodiscard]] QString formatNumber(qint64 n) const { return m_numberLocale.toString(n); }
    // The same for the views (QML has no 64-bit integers).
    Q_INVOKABLE QString formatInt(int n) const { return formatNumber(n); }
    // Null when neither the language nor English has the key.
    [[nodiscard]] QString lookup(const QString &key) const;
    // text with every "{name}" replaced by the value given for name, in one pass (a value
    // that itself reads "{page}" stays as it is). A placeholder without a value is kept,
    // so a missing argument shows up instead of vanishing.
    [[nodiscard]] static QString fill(const QString &text,
                                      std::initializer_list<std::pair<QLatin1String, QString>> values);
    [[nodiscard]] static QString fill(const QString &text, const QList<std::pair<QLatin1String, QString>> &values);
    // Loads and saves a supported language; an unsupported code changes nothing.
    Q_INVOKABLE bool setLanguage(const QString &code);

Q_SIGNALS:
    void languageChanged();

private:
    [[nodiscard]] QHash<QString, QString> loadFile(const QString &code) const;
    [[nodiscard]] static QHash<QString, QString> readArb(const QString &path);
    void apply(const QString &code);

    QString m_dir;
    PreferenceStore *m_prefs;
    QString m_language;
    QLocale m_numberLocale {QLocale::English};
    QHash<QString, QString> m_current;
    QHash<QString, QString> m_english;
};
