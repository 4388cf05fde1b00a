#pragma once

#include "model/ArabicFont.h"
#include "platform/system/QmlSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

// Turns the stored names of the Arabic typefaces into families that are really installed.
// The shipped font files are registered only when a text first asks for their typeface:
// reading one script must not pay for loading the fonts of the other. A missing or broken
// file is logged and the next candidate takes over, ending at the system's general font.
//
//   HAFS                              the bundled KFGQPC HAFS font, else Amiri Quran
//   Amiri, MeQuran                    Amiri Quran (system, else the shipped copy)
//   Noorehira, Noorehuda, NooreHidayat the bundled noorehira, else PakType Naskh Basic
//   Kitab                             Amiri, the book face, for Arabic inside translations
//   sura names (suraNameFamily)       Tholoth, a thuluth face, else the Kitab chain
class FontRegistry : public QObject, public QmlSingleton<FontRegistry>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Fonts)
    QML_SINGLETON

public:
    using FamilyCheck = std::function<bool(const QString &family)>;

    // fontsDir holds the shipped font files; hasSystemFamily tells whether a family is
    // installed on the system (the font database unless a test says otherwise).
    explicit FontRegistry(const QString &fontsDir, QObject *parent = nullptr);
    FontRegistry(const QString &fontsDir, FamilyCheck hasSystemFamily, QObject *parent = nullptr);

    static FontRegistry *create(QQmlEngine *engine, QJSEngine *);

    // The family to draw font with; resolved, and its file registered, on the first call.
    [[nodiscard]] QString family(ArabicFont font);
    // For a stored name; names outside the table are read as HAFS, as the preference is.
    Q_INVOKABLE QString family(const QString &storedName);
    // The calligraphic face the sura names of the headers are set in.
    Q_INVOKABLE QString suraNameFamily();

    // The shipped Uthmani text writes the open tanween at the code points the KFGQPC font
    // draws them at: U+0657, U+065E and U+0656, which Unicode names inverted damma, fatha
    // with two dots and subscript alef. Any other face draws those marks, so for an
    // Uthmani font not drawn with the KFGQPC face the text takes Unicode's open fathatan,
    // dammatan and kasratan (U+08F0..U+08F2) instead. The IndoPak text uses the three
    // code points as Unicode means them and is returned as it is.
    [[nodiscard]] QString adaptOpenTanween(ArabicFont font, const QString &text);

    // Paths of the shipped files registered so far.
    [[nodiscard]] QStringList registeredFiles() const;

private:
    struct Candidate {
        enum Kind { Bundled, System } kind;
        QString name; // a file in the fonts folder, or a system family
    };

    [[nodiscard]] static QList<Candidate> candidates(ArabicFont font);
    [[nodiscard]] QString resolve(const QList<Candidate> &candidates, const QString &what);
    [[nodiscard]] QString registerFile(const QString &fileName);

    QString m_fontsDir;
    FamilyCheck m_hasSystemFamily;
    QHash<ArabicFont, QString> m_families;
    QHash<QString, QString> m_registered; // path → family ("" when it failed)
    QString m_kfgqpcFamily; // set once the KFGQPC file is registered
    QString m_suraNameFamily;
};
