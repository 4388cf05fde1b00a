#pragma once

#include "util/theme/AppColors.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The decisions of the verse card that depend on the recitation and the settings,
// kept out of the views so they are tested here: which background a card takes, which
// word is lit, whether glosses show, and the sizes derived from the reader's text size.
// Stateless: the engine may make as many as it likes.
class VerseCardRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Light enough that the word's own text still reads 4.5:1 over it in every theme.
    static constexpr double kWordHighlightOpacity = 0.35;
    static constexpr double kGlossBorderOpacity = 0.45;
    // A hidden word's cell: seen as a place in the line, faint enough that a first
    // letter drawn over it reads as plainly as the text around it.
    static constexpr double kHiddenFillOpacity = 0.10;

    // The verse being recited takes cellOnHighlight; the rest alternate ayahOdd and
    // ayahEven by their ayah number.
    [[nodiscard]] static QColor backgroundFor(const AppColors &colors, int sura, int ayah, int recitedSura,
                                              int recitedAyah);
    // The 1-based position of the word being recited when it lies in this verse, else 0.
    [[nodiscard]] static int recitedWordIn(int sura, int ayah, int wordSura, int wordAyah, int wordNumber);

    Q_INVOKABLE QColor background(AppColors *colors, int sura, int ayah, int recitedSura, int recitedAyah) const;
    Q_INVOKABLE bool isRecited(int sura, int ayah, int recitedSura, int recitedAyah) const;
    Q_INVOKABLE int recitedWord(int sura, int ayah, int wordSura, int wordAyah, int wordNumber) const
    {
        return recitedWordIn(sura, ayah, wordSura, wordAyah, wordNumber);
    }
    // Glosses need both the setting and word rows for the verse; without rows (a missing
    // word database) the cells show neither gloss nor border.
    Q_INVOKABLE bool showGloss(bool wordByWordOn, bool hasWordRows) const { return wordByWordOn && hasWordRows; }
    Q_INVOKABLE QColor wordHighlight(AppColors *colors) const;
    Q_INVOKABLE QColor glossBorder() const;
    // The fill of hidden words and translations in memorisation.
    Q_INVOKABLE QColor hiddenFill(AppColors *colors) const;
    // Translation titles are drawn smaller than the text: 10/14 of the reader's size.
    Q_INVOKABLE double titleSize(double transliterationSize) const { return 10.0 * transliterationSize / 14.0; }
    // Tafsir bodies are set a little larger than the titles for long reading.
    Q_INVOKABLE double tafsirSize(double transliterationSize) const { return titleSize(transliterationSize) * 1.4; }
};
