#pragma once

#include <QByteArray>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

// One word of the text in the word-by-word numbering (ids 1..77429, in text order) with
// its gloss. Two words are the same word when they sit at the same place; the id and
// the gloss do not take part. A null tr means no gloss.
class Word
{
    Q_GADGET
    QML_VALUE_TYPE(word)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int sura MEMBER sura)
    Q_PROPERTY(int ayah MEMBER ayah)
    Q_PROPERTY(int word MEMBER word)
    Q_PROPERTY(QString tr MEMBER tr)

public:
    static constexpr int kWordCount = 77429;

    Word() = default;
    Word(int id, int sura, int ayah, int word, const QString &tr = {})
        : id(id)
        , sura(sura)
        , ayah(ayah)
        , word(word)
        , tr(tr)
    { }

    // The word at id, placed with a word start table (QuranTables::wordStart). Ids below
    // 1 give the first word and ids above 77429 the last one, both without gloss.
    [[nodiscard]] static Word fromId(int id, const QString &tr, const std::vector<int> &wordStart);

    // The verse id among low..high whose words contain id; 1 when the range runs empty.
    [[nodiscard]] static int binarySearch(int id, int low, int high, const std::vector<int> &wordStart);

    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] QByteArray toJson() const;
    // "sura - ayah - word - gloss".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const Word &a, const Word &b)
    {
        return a.sura == b.sura && a.ayah == b.ayah && a.word == b.word;
    }

    int id = 0;
    int sura = 0;
    int ayah = 0;
    int word = 0;
    QString tr;
};

[[nodiscard]] inline size_t qHash(const Word &key, size_t seed = 0) noexcept
{
    return qHash(key.sura, seed) ^ qHash(key.ayah, seed) ^ qHash(key.word, seed);
}
