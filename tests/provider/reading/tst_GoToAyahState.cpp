/*
 * Tests the state behind a dialog with three linked wheels for sura, ayah and page, whose indexes
 * count from 0. Most tests set the data provider, reset the state to a verse or the beginning,
 * give it input and compare all three indexes, since a change to one wheel may move the others.
 * Input comes as a direct choice, as text typed in a field or as mouse wheel deltas, with a table
 * of cases for each.
 */
#include "platform/prefs/PreferenceStore.h"
#include "provider/content/DataProvider.h"
#include "provider/reading/GoToAyahState.h"
#include "repository/db/DbWorker.h"
#include "support/BuiltTables.h"
#include "support/TempProfile.h"
#include "util/quran/QuranData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A choice made from a starting state and the state it leads to; indexes from 0.
struct Step {
    const char *name;
    QuranScript script;
    int startSura, startAyah; // the dialog opened at this verse, or at the beginning when -1
    int startPage; // then this page chosen, when not -1
    enum Kind { Sura, Ayah, Page } kind;
    // Index for the wheel named by kind. The cases use 114, 7 and 604 as values one past the last
    // sura, the last ayah of sura 1 and the last page; these must leave all three indexes alone.
    int choice;
    int sura, ayah, page;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the struct's raw bytes.
void PrintTo(const Step &step, std::ostream *out)
{
    *out << step.name;
}

// The content state the dialog takes its pages from, over the shipped page tables.
struct Content {
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    DbWorker worker;
    QuranData layout {builtTables()};
    // Takes the addresses of prefs, worker and layout, so it is declared last: built after them
    // and destroyed before them.
    DataProvider data {&prefs, &worker, profile.stores(), &layout};
};

class GoToAyahStep : public ::testing::TestWithParam<Step>
{
protected:
    void SetUp() override
    {
        // A different return value means the script asked for is not in use. Skipping in SetUp
        // keeps the test body from running against the wrong page layout.
        if (content.layout.installScript(GetParam().script) != GetParam().script)
            GTEST_SKIP() << "the IndoPak page tables are not installed";
        state.setDataProvider(&content.data);
    }

    Content content;
    GoToAyahState state;
};

constexpr auto U = QuranScript::uthmani;
constexpr auto I = QuranScript::indopak;

TEST_P(GoToAyahStep, MovesTheOtherChoices)
{
    const Step &step = GetParam();
    state.reset(step.startSura, step.startAyah);
    // The page is chosen after the reset, which would overwrite it, and it moves sura and ayah
    // too: startPage 49 puts the state on sura index 2 before the tested choice.
    if (step.startPage >= 0)
        state.choosePage(step.startPage);
    switch (step.kind) {
    case Step::Sura:
        // The ayah goes to 0, and the page stays if it lies between the sura's first page and the
        // page where the next sura starts: index 49 is kept for sura index 1, while from index 0
        // the page moves to 1.
        state.chooseSura(step.choice);
        break;
    case Step::Ayah:
        // The page moves only if the verse is on another one: from 2:1, index 5 (2:6) brings page
        // index 2, while index 4 (2:5) leaves it at 1.
        state.chooseAyah(step.choice);
        break;
    case Step::Page:
        // Sura and ayah go to the page's first verse, so page index 2 gives 1 and 5, which is 2:6.
        state.choosePage(step.choice);
        break;
    }
    EXPECT_EQ(state.suraIndex(), step.sura);
    EXPECT_EQ(state.ayahIndex(), step.ayah);
    EXPECT_EQ(state.pageIndex(), step.page);
}

// Madani: sura 2 runs over pages 2..49 and sura 3 starts on page 50; 2:5 is on page 2,
// 2:6 on page 3; suras 110 and 111 start on page 603, sura 112 on page 604. Naskh: pages
// 1 and 2 both start at 1:1, sura 2 starts on page 3.
INSTANTIATE_TEST_SUITE_P(
    Rules, GoToAyahStep,
    ::testing::Values(Step {"sura_moves_page_before_its_range", U, -1, -1, -1, Step::Sura, 1, 1, 0, 1},
                      Step {"sura_keeps_first_page_of_next_sura", U, -1, -1, 49, Step::Sura, 1, 1, 0, 49},
                      Step {"sura_keeps_a_shared_page", U, -1, -1, 602, Step::Sura, 110, 110, 0, 602},
                      Step {"sura_moves_page_after_its_range", U, 2, 0, -1, Step::Sura, 0, 0, 0, 0},
                      Step {"last_sura_ranges_to_last_page", U, -1, -1, -1, Step::Sura, 113, 113, 0, 603},
                      Step {"sura_resets_ayah", U, 1, 254, -1, Step::Sura, 2, 2, 0, 49},
                      Step {"ayah_moves_page_to_its_verse", U, 1, 0, -1, Step::Ayah, 5, 1, 5, 2},
                      Step {"ayah_on_the_same_page_keeps_it", U, 1, 0, -1, Step::Ayah, 4, 1, 4, 1},
                      Step {"page_moves_sura_and_ayah", U, -1, -1, -1, Step::Page, 2, 1, 5, 2},
                      Step {"page_of_a_later_sura", U, -1, -1, -1, Step::Page, 603, 111, 0, 603},
                      Step {"out_of_range_sura_ignored", U, 1, 3, -1, Step::Sura, 114, 1, 3, 1},
                      Step {"out_of_range_ayah_ignored", U, -1, -1, -1, Step::Ayah, 7, 0, 0, 0},
                      Step {"out_of_range_page_ignored", U, -1, -1, -1, Step::Page, 604, 0, 0, 0},
                      Step {"naskh_cover_page_is_the_first_verse", I, 1, 0, -1, Step::Page, 0, 0, 0, 0},
                      Step {"naskh_sura_1_starts_on_page_2", I, 2, 0, -1, Step::Sura, 0, 0, 0, 1},
                      Step {"naskh_first_verses_are_on_page_2", I, -1, -1, -1, Step::Ayah, 3, 0, 3, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// A number typed into a field, the field's text afterwards and where the wheels end up.
struct Entry {
    const char *name;
    enum Field { Sura, Ayah, Page } field;
    const char16_t *typed;
    // What the enter call must return for the field to hold. It counts from 1, while the expected
    // indexes below count from 0.
    const char16_t *shown;
    int sura, ayah, page;
};

void PrintTo(const Entry &entry, std::ostream *out)
{
    *out << entry.name;
}

class GoToAyahEntry : public ::testing::TestWithParam<Entry>
{
protected:
    void SetUp() override { state.setDataProvider(&content.data); }

    Content content;
    GoToAyahState state;
};

// The text is first stripped to its digits, and Arabic-Indic digits keep their own form. With no
// digit left nothing moves; a number in range selects that entry; zero or a number too large sets
// the field to 1 and its wheel to index 0. Traced: "1a2" becomes 12, so sura index 11, ayah index
// 0 and page index 234.
TEST_P(GoToAyahEntry, KeepsDigitsAndResetsOutOfRange)
{
    const Entry &entry = GetParam();
    state.reset(2, 4); // 3:5, page 50
    const QString typed = QString::fromUtf16(entry.typed);
    QString shown;
    switch (entry.field) {
    case Entry::Sura:
        shown = state.enterSura(typed);
        break;
    case Entry::Ayah:
        // The range is that of the sura currently chosen: sura 3 has 200 verses, so 200 is
        // accepted and 201 becomes 1.
        shown = state.enterAyah(typed);
        break;
    case Entry::Page:
        // The huge entry, twenty nines, does not fit a 64-bit integer and must end like 605: text
        // 1 and page index 0, not a wrapped number.
        shown = state.enterPage(typed);
        break;
    }
    EXPECT_EQ(shown, QString::fromUtf16(entry.shown));
    EXPECT_EQ(state.suraIndex(), entry.sura);
    EXPECT_EQ(state.ayahIndex(), entry.ayah);
    EXPECT_EQ(state.pageIndex(), entry.page);
}

INSTANTIATE_TEST_SUITE_P(Fields, GoToAyahEntry,
                         ::testing::Values(Entry {"sura_in_range", Entry::Sura, u"2", u"2", 1, 0, 49},
                                           Entry {"sura_too_large", Entry::Sura, u"120", u"1", 0, 0, 0},
                                           Entry {"sura_zero", Entry::Sura, u"0", u"1", 0, 0, 0},
                                           Entry {"letters_change_nothing", Entry::Sura, u"ab", u"", 2, 4, 49},
                                           Entry {"letters_are_dropped", Entry::Sura, u"1a2", u"12", 11, 0, 234},
                                           Entry {"arabic_indic_digits", Entry::Sura, u"\u0662", u"\u0662", 1, 0, 49},
                                           Entry {"ayah_in_range", Entry::Ayah, u"200", u"200", 2, 199, 75},
                                           Entry {"ayah_beyond_the_sura", Entry::Ayah, u"201", u"1", 2, 0, 49},
                                           Entry {"page_in_range", Entry::Page, u"3", u"3", 1, 5, 2},
                                           Entry {"page_beyond_the_mushaf", Entry::Page, u"605", u"1", 0, 0, 0},
                                           Entry {"huge_number", Entry::Page, u"99999999999999999999", u"1", 0, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// The mouse wheel turned over one of the wheels: the deltas in the order they came, from
// a dialog opened at a verse (or at the beginning when -1), and where the choices end up.
struct Turn {
    const char *name;
    int startSura, startAyah;
    enum Wheel { Sura, Ayah, Page } wheel;
    // 120 is one notch, and a negative delta turns down to a later entry. Smaller deltas are
    // gathered across calls.
    QList<int> deltas;
    int sura, ayah, page;
};

void PrintTo(const Turn &turn, std::ostream *out)
{
    *out << turn.name;
}

class GoToAyahTurn : public ::testing::TestWithParam<Turn>
{
protected:
    void SetUp() override { state.setDataProvider(&content.data); }

    Content content;
    GoToAyahState state;
};

// The state keeps the part of a notch not yet used: three deltas of -100 make -300, which moves
// two entries and leaves -60. A change of direction drops the rest, so -100, 40, -100 does not
// reach a notch. Suras stop at either end, ayahs and pages wrap round, and the other wheels follow
// as they do for a direct choice.
TEST_P(GoToAyahTurn, MovesOneEntryPerNotch)
{
    const Turn &turn = GetParam();
    state.reset(turn.startSura, turn.startAyah);
    for (const int delta : turn.deltas) {
        switch (turn.wheel) {
        case Turn::Sura:
            state.turnSura(delta);
            break;
        case Turn::Ayah:
            state.turnAyah(delta);
            break;
        case Turn::Page:
            state.turnPage(delta);
            break;
        }
    }
    EXPECT_EQ(state.suraIndex(), turn.sura);
    EXPECT_EQ(state.ayahIndex(), turn.ayah);
    EXPECT_EQ(state.pageIndex(), turn.page);
}

// Madani: 2:1..2:5 are on page 2; page 50 ends sura 2 and starts sura 3, so it stays when
// sura 2 is chosen from 3:5; the last page, 604, starts at 112:1.
INSTANTIATE_TEST_SUITE_P(
    Notches, GoToAyahTurn,
    ::testing::Values(Turn {"sura_down_is_the_next_sura", -1, -1, Turn::Sura, {-120}, 1, 0, 1},
                      Turn {"sura_up_is_the_one_before", 2, 4, Turn::Sura, {120}, 1, 0, 49},
                      Turn {"sura_stops_at_the_first", -1, -1, Turn::Sura, {120}, 0, 0, 0},
                      Turn {"sura_stops_at_the_last", 113, 0, Turn::Sura, {-120}, 113, 0, 603},
                      Turn {"ayah_down_is_the_next_ayah", 1, 0, Turn::Ayah, {-120}, 1, 1, 1},
                      Turn {"ayah_up_wraps_to_the_last", 0, 0, Turn::Ayah, {120}, 0, 6, 0},
                      Turn {"ayah_down_wraps_to_the_first", 0, 6, Turn::Ayah, {-120}, 0, 0, 0},
                      Turn {"page_down_is_the_next_page", -1, -1, Turn::Page, {-120}, 1, 0, 1},
                      Turn {"page_up_wraps_to_the_last", -1, -1, Turn::Page, {120}, 111, 0, 603},
                      Turn {"a_fast_spin_moves_a_notch_each", 1, 0, Turn::Ayah, {-360}, 1, 3, 1},
                      Turn {"touchpad_deltas_add_up_to_a_notch", 1, 0, Turn::Ayah, {-40, -40, -40}, 1, 1, 1},
                      Turn {"less_than_a_notch_moves_nothing", 1, 0, Turn::Ayah, {-40, -40}, 1, 0, 1},
                      Turn {"the_rest_carries_over", 1, 0, Turn::Ayah, {-100, -100, -100}, 1, 2, 1},
                      Turn {"turning_back_drops_the_rest", 1, 0, Turn::Ayah, {-100, 40, -100}, 1, 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GoToAyahState, OpeningAgainDropsAHalfTurnedNotch)
{
    Content content;
    GoToAyahState state;
    state.setDataProvider(&content.data);
    state.reset(1, 0);
    state.turnAyah(-100);
    // If the -100 were kept over this reset, the next turn would bring the sum to -200 and move
    // one verse.
    state.reset(1, 0);
    state.turnAyah(-100);
    EXPECT_EQ(state.ayahIndex(), 0);
}

TEST(GoToAyahState, StartsAtTheGivenVerseOrAtTheBeginning)
{
    Content content;
    GoToAyahState state;
    state.setDataProvider(&content.data);
    QSignalSpy resets(&state, &GoToAyahState::resetDone);

    state.reset(1, 254); // Ayat al-Kursi, page 42
    EXPECT_TRUE(state.hasCurrentVerse());
    EXPECT_EQ(state.suraIndex(), 1);
    EXPECT_EQ(state.ayahIndex(), 254);
    EXPECT_EQ(state.pageIndex(), 41);
    EXPECT_EQ(state.ayahCount(), 286);

    state.reset();
    EXPECT_FALSE(state.hasCurrentVerse());
    EXPECT_EQ(state.suraIndex(), 0);
    EXPECT_EQ(state.ayahIndex(), 0);
    EXPECT_EQ(state.pageIndex(), 0);
    EXPECT_EQ(state.ayahCount(), 7);
    EXPECT_EQ(state.pageCount(), 604);
    EXPECT_EQ(resets.size(), 2);

    // Without a content state there are no pages to choose, but sura and ayah still work.
    state.setDataProvider(nullptr);
    state.reset(1, 254);
    EXPECT_EQ(state.pageCount(), 0);
    EXPECT_EQ(state.pageIndex(), 0);
    state.chooseSura(2);
    EXPECT_EQ(state.suraIndex(), 2);
    // With a page count of 0 every index is out of range, so the choice must leave the sura alone.
    state.choosePage(3);
    EXPECT_EQ(state.suraIndex(), 2);
}

TEST(GoToAyahState, SignalsOnlyWhatChangedAfterEverythingIsSet)
{
    Content content;
    GoToAyahState state;
    state.setDataProvider(&content.data);
    // Done before the connections, so signals from the reset are not recorded.
    state.reset();
    // Every signal handler must see the final state, whatever order they run in.
    QList<std::tuple<int, int, int>> seen;
    const auto record = [&] { seen.append({state.suraIndex(), state.ayahIndex(), state.pageIndex()}); };
    QObject::connect(&state, &GoToAyahState::suraIndexChanged, record);
    QObject::connect(&state, &GoToAyahState::ayahIndexChanged, record);
    QObject::connect(&state, &GoToAyahState::pageIndexChanged, record);

    // All three indexes change here, so three signals are expected, with each handler reading 1,
    // 5, 2. Emitting between assignments would show a mixed state, such as the new sura with the
    // old page.
    state.choosePage(2); // 2:6
    const QList<std::tuple<int, int, int>> expected(3, {1, 5, 2});
    EXPECT_EQ(seen, expected);

    seen.clear();
    state.chooseAyah(6); // 2:7, same page: only the ayah signals
    EXPECT_EQ(seen, (QList<std::tuple<int, int, int>> {{1, 6, 2}}));
}

} // namespace
