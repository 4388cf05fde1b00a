/*
 * Checks how a cursor, made of a verse and a number of shown words, uncovers a page of hidden
 * verses. The fixture loads four short verses into a model and hands it to the state; start() or
 * hideFrom() places the cursor, the reveal calls move it on, and shown() reads the result back
 * verse by verse. While the mode is on, verses before the cursor give -1, the cursor's own verse
 * its number of shown words and those after it 0. A signal spy tells verses revealed word by word
 * from those shown by a peek or by listening.
 */
#include "provider/memorisation/MemorisationState.h"
#include "provider/reading/SuraVersesModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// Sura 2:1-4 as the cards split them: one word, then three, two and two.
QList<Verse> suraTwoOpening()
{
    return {Verse(2, 1, QStringLiteral("الٓمٓ")), Verse(2, 2, QStringLiteral("ذَٰلِكَ ٱلۡكِتَٰبُ لَا")),
            Verse(2, 3, QStringLiteral("ٱلَّذِينَ يُؤۡمِنُونَ")), Verse(2, 4, QStringLiteral("وَٱلَّذِينَ يُؤۡمِنُونَ"))};
}

class MemorisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        verses.setContent(suraTwoOpening(), {}, {});
        state.setVerses(&verses);
    }

    // What each verse of 2:1-4 shows, -1 for all of it.
    QList<int> shown() const
    {
        QList<int> out;
        for (int ayah = 1; ayah <= 4; ++ayah)
            out.append(state.revealedIn(2, ayah, state.revision()));
        return out;
    }

    // Declared before the state, which is handed its address, so that the model is destroyed after
    // it.
    SuraVersesModel verses;
    MemorisationState state;
};
} // namespace

TEST_F(MemorisationTest, WordsComeBackOneByOneAndAVerseRevealedSoCountsAsRecited)
{
    EXPECT_EQ(shown(), (QList<int> {-1, -1, -1, -1})) << "nothing is hidden while the mode is off";
    QSignalSpy recited(&state, &MemorisationState::verseRecited);
    state.start(2, 2);
    EXPECT_EQ(shown(), (QList<int> {-1, 0, 0, 0})) << "the verses before the one started at stay shown";

    ASSERT_TRUE(state.revealNext());
    ASSERT_TRUE(state.revealNext());
    EXPECT_EQ(shown(), (QList<int> {-1, 2, 0, 0}));
    EXPECT_TRUE(recited.isEmpty());
    // Verse 2:2 has three words, so the third reveal gives -1 and not 3, and the cursor moves on
    // to 2:3 with no words shown.
    ASSERT_TRUE(state.revealNext());
    EXPECT_EQ(shown(), (QList<int> {-1, -1, 0, 0})) << "the last word shows the verse and moves on";
    ASSERT_EQ(recited.size(), 1);
    EXPECT_EQ(recited.at(0), (QList<QVariant> {2, 2}));
    EXPECT_EQ(state.cursorAyah(), 3);
}

TEST_F(MemorisationTest, APeekShowsTheRestOfTheVerseWithoutCountingIt)
{
    QSignalSpy recited(&state, &MemorisationState::verseRecited);
    state.start(2, 2);
    state.revealNext();
    // One of the three words was already revealed by hand, yet showing the rest in one go keeps
    // the whole verse from counting.
    ASSERT_TRUE(state.revealVerse());
    EXPECT_EQ(shown(), (QList<int> {-1, -1, 0, 0}));
    EXPECT_TRUE(recited.isEmpty());
    // The next verse starts afresh: revealed word by word, it counts.
    state.revealNext();
    state.revealNext();
    ASSERT_EQ(recited.size(), 1);
    EXPECT_EQ(recited.at(0), (QList<QVariant> {2, 3}));
}

TEST_F(MemorisationTest, ATapRevealsInTheVerseTappedAndLeavesShownVersesAlone)
{
    QSignalSpy recited(&state, &MemorisationState::verseRecited);
    state.start(2, 1);
    EXPECT_TRUE(state.revealAt(2, 1)) << "a one-word verse is done with one tap";
    EXPECT_EQ(recited.size(), 1);
    EXPECT_FALSE(state.revealAt(2, 1)) << "a verse that shows lets the tap open the word";

    // The cursor jumps from 2:2 to 2:4 and shows the first of its two words. Verse 2:3 now lies
    // behind the cursor, so a tap on it is declined.
    EXPECT_TRUE(state.revealAt(2, 4));
    EXPECT_EQ(shown(), (QList<int> {-1, -1, -1, 1})) << "the verses passed over show";
    EXPECT_FALSE(state.revealAt(2, 3));
    EXPECT_FALSE(state.revealAt(3, 1)) << "a verse not on show";
    EXPECT_FALSE(state.revealAt(0, 0));
}

TEST_F(MemorisationTest, AfterTheLastVerseNothingIsLeftToRevealButTheNextPageIsHidden)
{
    state.start(2, 4);
    state.revealVerse();
    EXPECT_TRUE(state.finished());
    EXPECT_FALSE(state.revealNext());
    EXPECT_FALSE(state.revealVerse());
    EXPECT_EQ(shown(), (QList<int> {-1, -1, -1, -1}));
    // Verse 2:5 is not in the model, but it comes after the cursor and so must read as hidden, not
    // as shown.
    EXPECT_EQ(state.revealedIn(2, 5, state.revision()), 0) << "a page built beside this one";
}

TEST_F(MemorisationTest, ThePageTurnedToTakesTheCursorToItsFirstVerseOnceItIsRead)
{
    state.start(2, 3);
    SuraVersesModel next;
    state.setVerses(&next);
    EXPECT_EQ(state.cursorAyah(), 3) << "nothing to follow before the page is read";
    QSignalSpy moved(&state, &MemorisationState::cursorMoved);
    // The empty model left the cursor at 2:3; filling it makes the state follow to 3:1, with a
    // single signal for the whole move.
    next.setContent({Verse(3, 1, QStringLiteral("الٓمٓ")), Verse(3, 2, QStringLiteral("ٱللَّهُ لَآ"))}, {}, {});
    EXPECT_EQ(state.cursorSura(), 3);
    EXPECT_EQ(state.cursorAyah(), 1);
    EXPECT_EQ(state.cursorWords(), 0);
    EXPECT_EQ(moved.size(), 1);

    // Back to a page that holds the cursor: it stays.
    state.revealNext();
    // Verse 3:1 has one word, so the reveal above took the cursor to 3:2. The new page holds that
    // verse, and the cursor must not fall back to the page's first.
    SuraVersesModel again;
    again.setContent({Verse(3, 1, QStringLiteral("الٓمٓ")), Verse(3, 2, QStringLiteral("ٱللَّهُ لَآ"))}, {}, {});
    state.setVerses(&again);
    EXPECT_EQ(state.cursorAyah(), 2);
}

TEST_F(MemorisationTest, ListeningShowsTheVerseHeardWithoutCountingIt)
{
    QSignalSpy recited(&state, &MemorisationState::verseRecited);
    // start() turns the mode on by itself; here it is switched on separately before hideFrom()
    // places the cursor.
    state.setActive(true);
    state.hideFrom(2, 3);
    EXPECT_EQ(shown(), (QList<int> {-1, -1, 0, 0}));
    state.showVerse(2, 3);
    EXPECT_EQ(shown(), (QList<int> {-1, -1, -1, 0}));
    state.showVerse(2, 2);
    EXPECT_EQ(state.cursorAyah(), 4) << "showing a verse behind the cursor changes nothing";
    EXPECT_TRUE(recited.isEmpty());

    // A verse that is not on show has no words to reveal one by one.
    state.hideFrom(5, 1);
    EXPECT_FALSE(state.revealNext());
    EXPECT_TRUE(recited.isEmpty());
}

TEST_F(MemorisationTest, TurnedOffEverythingShowsAndTurnedOnAgainTheCursorIsWhereItWas)
{
    state.start(2, 2);
    state.revealNext();
    state.setActive(false);
    EXPECT_EQ(shown(), (QList<int> {-1, -1, -1, -1}));
    EXPECT_FALSE(state.revealNext());
    state.setActive(true);
    // The one word of 2:2 revealed before the mode went off is still counted, so neither the verse
    // nor its progress was lost.
    EXPECT_EQ(shown(), (QList<int> {-1, 1, 0, 0}));
    state.start(9, 9);
    EXPECT_EQ(shown(), (QList<int> {0, 0, 0, 0})) << "a verse not on show starts at the first verse";
}
