#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

// One word of the morphological corpus: where it stands, its segments (text and tag,
// at most five, the ones beyond count absent) and its root, lemma and verb facts.
// Numbers that are absent are 0 (no sura, verse, word or row has that number) and
// absent texts are null, so a partial row (a root analysis reads only a few columns)
// keeps what it did not read apart from what is empty: the elided yā' of "my" is a
// segment whose text is empty but present.
class Corpus
{
    Q_GADGET
    QML_VALUE_TYPE(corpus)
    Q_PROPERTY(int surah MEMBER surah)
    Q_PROPERTY(int ayah MEMBER ayah)
    Q_PROPERTY(int word MEMBER word)
    Q_PROPERTY(int rowid MEMBER rowid)
    Q_PROPERTY(QString ar1 MEMBER ar1)
    Q_PROPERTY(QString ar2 MEMBER ar2)
    Q_PROPERTY(QString ar3 MEMBER ar3)
    Q_PROPERTY(QString ar4 MEMBER ar4)
    Q_PROPERTY(QString ar5 MEMBER ar5)
    Q_PROPERTY(QString pos1 MEMBER pos1)
    Q_PROPERTY(QString pos2 MEMBER pos2)
    Q_PROPERTY(QString pos3 MEMBER pos3)
    Q_PROPERTY(QString pos4 MEMBER pos4)
    Q_PROPERTY(QString pos5 MEMBER pos5)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString rootAr MEMBER rootAr)
    Q_PROPERTY(QString lemma MEMBER lemma)
    Q_PROPERTY(QString verbType MEMBER verbType)
    Q_PROPERTY(QString verfForm MEMBER verfForm)
    Q_PROPERTY(QString translation MEMBER translation)

public:
    static constexpr int kMaxSegments = 5;

    // Reads the store's column names ("surah", "ayah", "word", "ar1".."ar5",
    // "pos1".."pos5", "count", "root_ar", "lemma", "verb_type", "verf_form", "rowid");
    // a missing or null key leaves the field absent, other keys are ignored.
    [[nodiscard]] static Corpus fromJson(const QVariantMap &row);
    // The same nineteen keys, absent fields as null values. The gloss is not a column
    // and is not written.
    [[nodiscard]] QVariantMap toJson() const;

    // Segment n (1..5) text and tag; null outside 1..5.
    [[nodiscard]] QString ar(int segment) const;
    [[nodiscard]] QString pos(int segment) const;
    void setAr(int segment, const QString &text);
    void setPos(int segment, const QString &tag);

    friend bool operator==(const Corpus &, const Corpus &) = default;

    int surah = 0;
    int ayah = 0;
    int word = 0;
    int rowid = 0;
    QString ar1;
    QString ar2;
    QString ar3;
    QString ar4;
    QString ar5;
    QString pos1;
    QString pos2;
    QString pos3;
    QString pos4;
    QString pos5;
    int count = 0;
    QString rootAr;
    QString lemma;
    QString verbType;
    QString verfForm;
    // The word's gloss in the word-by-word language; only a lemma grouping fills it.
    QString translation;
};

// Lists of a few thousand rows (the words of a root) grow by moving their bytes.
Q_DECLARE_TYPEINFO(Corpus, Q_RELOCATABLE_TYPE);
