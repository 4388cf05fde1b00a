/*
 * Picks card backgrounds and overlay colours from the theme and the recited position, keeping no
 * state between calls. Methods that take a theme pointer give an invalid colour when it is null.
 */
#include "util/reading/VerseCardRules.h"

#include "util/theme/AppColors.h"

QColor VerseCardRules::backgroundFor(const AppColors &colors, int sura, int ayah, int recitedSura, int recitedAyah)
{
    // Without the sura > 0 test, a card at 0:0 would match a recited position of 0:0 and be lit.
    if (sura > 0 && sura == recitedSura && ayah == recitedAyah)
        return colors.cellOnHighlight();
    return ayah % 2 != 0 ? colors.ayahOdd() : colors.ayahEven();
}

int VerseCardRules::recitedWordIn(int sura, int ayah, int wordSura, int wordAyah, int wordNumber)
{
    return sura > 0 && sura == wordSura && ayah == wordAyah && wordNumber > 0 ? wordNumber : 0;
}

QColor VerseCardRules::background(AppColors *colors, int sura, int ayah, int recitedSura, int recitedAyah) const
{
    if (!colors)
        return {};
    return backgroundFor(*colors, sura, ayah, recitedSura, recitedAyah);
}

bool VerseCardRules::isRecited(int sura, int ayah, int recitedSura, int recitedAyah) const
{
    return sura > 0 && sura == recitedSura && ayah == recitedAyah;
}

QColor VerseCardRules::wordHighlight(AppColors *colors) const
{
    if (!colors)
        return {};
    QColor colour = colors->set2();
    // This replaces the theme colour's own alpha instead of scaling it, and changes the local copy
    // alone.
    colour.setAlphaF(float(kWordHighlightOpacity));
    return colour;
}

QColor VerseCardRules::hiddenFill(AppColors *colors) const
{
    if (!colors)
        return {};
    QColor colour = colors->generalText();
    colour.setAlphaF(float(kHiddenFillOpacity));
    return colour;
}

QColor VerseCardRules::glossBorder() const
{
    QColor colour(Qt::black);
    colour.setAlphaF(float(kGlossBorderOpacity));
    return colour;
}
