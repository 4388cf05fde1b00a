// The split of a verse's text into the word database's words.
#include "GenerationError.h"
#include "VerseWordSplitter.h"

#include <gtest/gtest.h>

#include <vector>

TEST(VerseWordSplitter, CountsLettersButNotMarks)
{
    const struct {
        const char *word;
        int letters;
    } cases[] {
        {"بِسۡمِ", 3},
        {"ٱلرَّحۡمَٰنِ", 6}, // the dagger alif is a mark
        {"۞إِلَيۡهِ", 4}, // the hizb sign is not a letter
        {"عَرَبِيّٗاۚ", 5}, // nor is a pause mark
    };
    for (const auto &c : cases)
        EXPECT_EQ(VerseWordSplitter::letterCount(QString::fromUtf8(c.word)), c.letters) << c.word;
}

TEST(VerseWordSplitter, SplitsAtSpacesAndFixesTheListedCompounds)
{
    const struct {
        int sura;
        int ayah;
        const char *text;
        int wordCount;
        std::vector<int> letters;
    } cases[] {
        {1, 1, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", 4, {3, 4, 6, 6}},
        // Two tokens, one word of the word database.
        {37, 130, "سَلَٰمٌ عَلَىٰٓ إِلۡ يَاسِينَ", 3, {3, 3, 7}},
        // One token, two words.
        {36, 22, "وَمَالِيَ لَآ أَعۡبُدُ ٱلَّذِي فَطَرَنِي وَإِلَيۡهِ تُرۡجَعُونَ", 8, {3, 2, 2, 4, 4, 5, 5, 6}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VerseWordSplitter::split(c.sura, c.ayah, QString::fromUtf8(c.text), c.wordCount), c.letters)
            << c.sura << ":" << c.ayah;
    }
}

// Any other disagreement would number the words wrongly, so it stops the build; a listed
// verse that no longer disagrees does too, so the list cannot rot.
TEST(VerseWordSplitter, RefusesCountsItCannotReconcile)
{
    const struct {
        int sura;
        int ayah;
        const char *text;
        int wordCount;
    } cases[] {
        {1, 1, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", 5},
        {1, 1, "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", 3},
        {37, 130, "سَلَٰمٌ عَلَىٰٓ إِلۡيَاسِينَ", 3},
        {37, 130, "سَلَٰمٌ عَلَىٰٓ إِلۡ يَاسِينَ", 2},
        {36, 22, "وَمَا", 2}, // too short to split where the list says
    };
    for (const auto &c : cases) {
        EXPECT_THROW((void)VerseWordSplitter::split(c.sura, c.ayah, QString::fromUtf8(c.text), c.wordCount),
                     GenerationError)
            << c.sura << ":" << c.ayah << " " << c.text;
    }
}
