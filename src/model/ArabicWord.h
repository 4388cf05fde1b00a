#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// One Arabic word of a verse text, with its position in the verse from 1.
class ArabicWord
{
    Q_GADGET
    QML_VALUE_TYPE(arabicWord)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString word MEMBER word)

public:
    ArabicWord() = default;
    ArabicWord(int id, const QString &word)
        : id(id)
        , word(word)
    { }

    [[nodiscard]] QString toString() const { return QStringLiteral("Id: [%1], Word: [%2]").arg(id).arg(word); }

    friend bool operator==(const ArabicWord &, const ArabicWord &) = default;

    int id = 0;
    QString word;
};
