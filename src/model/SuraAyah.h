#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

// A verse address. The page is a cache that the reference data fills
// (QuranInfo::getPage); it takes no part in
// equality or hashing. Values outside the text are representable on purpose: callers
// build addresses from user input and ask isValidSuraAyah().
class SuraAyah
{
    Q_GADGET
    QML_VALUE_TYPE(suraAyah)
    Q_PROPERTY(int sura MEMBER sura)
    Q_PROPERTY(int ayah MEMBER ayah)

public:
    SuraAyah() = default;
    SuraAyah(int sura, int ayah)
        : sura(sura)
        , ayah(ayah)
    { }

    // Ids outside 1..6236 give 1:1.
    [[nodiscard]] static SuraAyah fromId(int id);
    // Whether id names a verse (1..6236); check before fromId when 1:1 is no answer.
    [[nodiscard]] static bool isValidId(qint64 id);
    // The sura among low..high whose verses contain id, or 1 when the range runs empty.
    [[nodiscard]] static int binarySearch(int id, int low, int high);

    // A sura below 1 counts no earlier verses and an ayah below 1 counts as 1.
    Q_INVOKABLE int toId() const;
    Q_INVOKABLE QString toString() const;

    // Both wrap around the ends of the text (114:6 ↔ 1:1).
    [[nodiscard]] SuraAyah nextAyah() const;
    [[nodiscard]] SuraAyah previousAyah() const;

    [[nodiscard]] bool isBefore(const SuraAyah &other) const
    {
        return sura < other.sura || (sura == other.sura && ayah < other.ayah);
    }
    [[nodiscard]] bool isAfter(const SuraAyah &other) const { return other.isBefore(*this); }
    Q_INVOKABLE bool isValidSuraAyah() const;

    friend bool operator==(const SuraAyah &a, const SuraAyah &b) { return a.sura == b.sura && a.ayah == b.ayah; }

    int sura = 0;
    int ayah = 0;
    mutable int page = 0;
};

[[nodiscard]] inline size_t qHash(const SuraAyah &key, size_t seed = 0) noexcept
{
    return qHash(key.sura, seed) ^ qHash(key.ayah, seed);
}

QDebug operator<<(QDebug debug, const SuraAyah &suraAyah);
