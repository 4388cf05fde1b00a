#pragma once

#include <QString>
#include <QVariantMap>

// A word id as the corpus store hands it over (the key "word" of a row).
class AyahWord
{
public:
    AyahWord() = default;
    explicit AyahWord(int id)
        : id(id)
    { }

    [[nodiscard]] static AyahWord fromMap(const QVariantMap &map)
    {
        return AyahWord(map.value(QStringLiteral("word")).toInt());
    }
    [[nodiscard]] QString toString() const { return QString::number(id); }

    friend bool operator==(const AyahWord &, const AyahWord &) = default;

    int id = 0;
};
