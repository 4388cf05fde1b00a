/*
 * Checks which verse, reciter and file come next while a range is recited. Requests are built by
 * small helpers and given to a queue, which is then moved by natural steps, forced steps or direct
 * jumps. After each move the tests read the current verse, the reciter's position in the list and
 * the play counters. The flag passed with a request decides whether the recitation must stay
 * inside the range or may run on past its end.
 */
#include "audio/queue/AudioQueue.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QariItem reciter(int id)
{
    QariItem q;
    q.id = id;
    q.name = u"Reciter %1"_s.arg(id);
    q.path = u"r%1"_s.arg(id);
    q.gaplessDB = u"db%1"_s.arg(id);
    // Built from q, so the path and database name have to be filled in before this line.
    q.pathInfo = AudioPathInfo(u"/audio"_s, q);
    return q;
}

// Repeats count the extra plays: 0 plays once, 1 plays twice and -1 never stops. Reciter ids start
// at 1 while the queue's positions start at 0, so position 1 is the reciter whose path is r2.
AudioRequest request(SuraAyah start, SuraAyah end, int repeat = 0, int rangeRepeat = 0, int reciters = 1)
{
    AudioRequest r;
    r.start = start;
    r.end = end;
    for (int i = 1; i <= reciters; ++i)
        r.qariItems.append(reciter(i));
    r.repeatInfo = repeat;
    r.rangeRepeatInfo = rangeRepeat;
    return r;
}

// Steps the queue as the engine does at every verse boundary and writes down what it
// recites: "2:1/0" is 2:1 by the first reciter. Stops when the queue says the range is
// over or after `limit` steps.
QStringList walk(AudioQueue &queue, int limit)
{
    // The starting verse is written down before any step, so a walk of `limit` steps gives up to
    // limit + 1 entries.
    QStringList out {u"%1/%2"_s.arg(queue.currentVerse().toString()).arg(queue.currentQariPosition())};
    for (int i = 0; i < limit && queue.playNextAyah(false); ++i)
        out.append(u"%1/%2"_s.arg(queue.currentVerse().toString()).arg(queue.currentQariPosition()));
    return out;
}
} // namespace

// In the entries, turns change fastest, then verse repeats, then the verse, then the range. With
// two reciters and one repeat of 2:5 the order is /0, /1, /0, /1. A range starting at 2:1 lists
// that verse twice, because the first entry stands for the basmala.
TEST(AudioQueue, TheStepRule)
{
    struct Case {
        const char *name;
        AudioRequest request;
        bool enforce;
        QStringList expected;
    };
    const Case cases[] = {
        {"each verse once, then the range ends", request({2, 5}, {2, 7}), true, {u"2:5/0"_s, u"2:6/0"_s, u"2:7/0"_s}},
        {"a verse repeat plays every verse twice",
         request({2, 5}, {2, 6}, 1),
         true,
         {u"2:5/0"_s, u"2:5/0"_s, u"2:6/0"_s, u"2:6/0"_s}},
        {"the range again once", request({2, 5}, {2, 6}, 0, 1), true, {u"2:5/0"_s, u"2:6/0"_s, u"2:5/0"_s, u"2:6/0"_s}},
        {"without stop after range the recitation runs on",
         request({2, 285}, {2, 286}),
         false,
         {u"2:285/0"_s, u"2:286/0"_s, u"3:1/0"_s, u"3:2/0"_s}},
        {"two reciters take turns on every verse",
         request({2, 5}, {2, 6}, 0, 0, 2),
         true,
         {u"2:5/0"_s, u"2:5/1"_s, u"2:6/0"_s, u"2:6/1"_s}},
        {"turns come before repeats",
         request({2, 5}, {2, 5}, 1, 0, 2),
         true,
         {u"2:5/0"_s, u"2:5/1"_s, u"2:5/0"_s, u"2:5/1"_s}},
        {"the basmala before 2:1 keeps the verse once",
         request({2, 1}, {2, 2}),
         true,
         {u"2:1/0"_s, u"2:1/0"_s, u"2:2/0"_s}},
        {"after 114:6 comes 1:1", request({114, 6}, {114, 6}), false, {u"114:6/0"_s, u"1:1/0"_s, u"1:2/0"_s}},
    };
    for (const Case &c : cases) {
        AudioQueue queue(c.request, c.enforce);
        // One step fewer than the entries expected, as the start is an entry already: three verses
        // need two steps. A queue that ends too early gives a shorter list and fails.
        EXPECT_EQ(walk(queue, int(c.expected.size()) - 1), c.expected) << c.name;
    }
}

TEST(AudioQueue, EndlessAndLongRepeats)
{
    AudioQueue endless(request({2, 5}, {2, 7}, -1), true);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(endless.playNextAyah(false));
    EXPECT_EQ(endless.currentVerse(), SuraAyah(2, 5)) << "-1 repeats the first verse without end";

    AudioQueue twenty(request({2, 5}, {2, 7}, 19), true);
    // Starts at 1 because the queue already stands on the first play; 19 repeats then make 20.
    int plays = 1;
    while (twenty.playNextAyah(false) && twenty.currentVerse() == SuraAyah(2, 5))
        ++plays;
    EXPECT_EQ(plays, 20);

    AudioQueue rangeForever(request({2, 5}, {2, 6}, 0, -1), true);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(rangeForever.playNextAyah(false));
    // Two verses take two steps per round, so 20 steps return to the start ten times. The count
    // includes the first round, which gives 11.
    EXPECT_EQ(rangeForever.playbackInfo().rangePlayedTimes, 11);
}

TEST(AudioQueue, ForcedStepsSkipTurnsAndRepeatsAndWrapAround)
{
    AudioQueue queue(request({2, 5}, {2, 9}, 3, 0, 2), true);
    // Two reciters and three repeats are still due on 2:5, yet a forced step goes straight to 2:6
    // and starts again with the first reciter and the first play.
    ASSERT_TRUE(queue.playNextAyah(true));
    EXPECT_EQ(queue.currentVerse(), SuraAyah(2, 6));
    EXPECT_EQ(queue.currentQariPosition(), 0);
    EXPECT_EQ(queue.playbackInfo().timesPlayed, 1);
    ASSERT_TRUE(queue.playPreviousAyah());
    EXPECT_EQ(queue.currentVerse(), SuraAyah(2, 5));
    EXPECT_FALSE(queue.playPreviousAyah()) << "before the start of an enforced range, with no range repeat";

    AudioQueue open(request({1, 1}, {114, 6}), false);
    ASSERT_TRUE(open.playPreviousAyah());
    EXPECT_EQ(open.currentVerse(), SuraAyah(114, 6));
}

TEST(AudioQueue, TheFileToPlay)
{
    AudioQueue queue(request({2, 285}, {2, 286}, 0, 0, 2), true);
    EXPECT_EQ(queue.url(), u"/audio/r1/002.mp3"_s);
    // A natural step only changes the reciter here; the verse stays 2:285, so the file number
    // stays the same.
    queue.playNextAyah(false);
    EXPECT_EQ(queue.url(), u"/audio/r2/002.mp3"_s) << "the second reciter's file";
    queue.playAt(3, 1, true);
    EXPECT_FALSE(queue.playAt(3, 1, true)) << "the range is over";

    AudioRequest noPaths = request({2, 1}, {2, 1});
    noPaths.qariItems.first().pathInfo.reset();
    EXPECT_EQ(AudioQueue(noPaths, true).url(), std::nullopt) << "a reciter without paths has no file";

    AudioRequest beyond = request({2, 1}, {2, 286});
    AudioQueue running(beyond, false);
    // 3:1 lies beyond the requested end, and the jump works because this queue does not enforce
    // its range.
    running.playAt(3, 1, true);
    EXPECT_EQ(running.url(), u"/audio/r1/003.mp3"_s);
    AudioQueue enforced(beyond, true);
    enforced.playAt(2, 286, true);
    EXPECT_EQ(enforced.url(), u"/audio/r1/002.mp3"_s);

    // The title names the requested range, whatever the queue has moved to since.
    EXPECT_EQ(queue.getTitle(), u"Downloading 2:285 to 2:286"_s);
    EXPECT_TRUE(AudioQueue(request({2, 1}, {2, 7}), true).playbackInfo().playBasmallah);
    // Sura 1 has the basmala as its own first verse, sura 9 has none, and 2:5 is in the middle of
    // a sura, so none of these starts asks for an extra one.
    for (const SuraAyah start : {SuraAyah(1, 1), SuraAyah(9, 1), SuraAyah(2, 5)})
        EXPECT_FALSE(AudioQueue(request(start, start), true).playbackInfo().playBasmallah)
            << start.toString().toStdString();
}
