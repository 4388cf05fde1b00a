#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

// The part-of-speech tags of the corpus segments, each with the key of its label among
// the interface texts ("parts_of_speech_" + its index) and the colour the word study
// draws it in. The table has 49 entries in a fixed order: the index is part of the label
// key, so entries are only ever added at the end.
//
// A tag the table does not know (or an empty one) gets an entry of its own instead of
// borrowing another tag's label: its label is the tag itself, shown as it came, in a
// neutral grey.
class PartOfSpeech
{
public:
    static constexpr int kCount = 49;
    static constexpr QRgb kUnknownColor = 0xFF757575;

    // The entry whose tag equals tag once trimmed; the fallback when there is none.
    [[nodiscard]] static PartOfSpeech of(QStringView tag);
    // Entry index (0..48); the fallback for any other index.
    [[nodiscard]] static PartOfSpeech at(int index);

    // -1 for the fallback.
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] bool isKnown() const { return m_index >= 0; }
    // The table's tag, or the trimmed tag that was looked up.
    [[nodiscard]] QString tag() const { return m_tag; }
    // "parts_of_speech_<index>"; empty for the fallback, which shows its tag instead.
    [[nodiscard]] QString labelKey() const;
    [[nodiscard]] QColor color() const { return QColor::fromRgba(m_rgba); }
    [[nodiscard]] QRgb rgba() const { return m_rgba; }

private:
    PartOfSpeech(int index, const QString &tag, QRgb rgba)
        : m_index(index)
        , m_tag(tag)
        , m_rgba(rgba)
    { }

    int m_index;
    QString m_tag;
    QRgb m_rgba;
};
