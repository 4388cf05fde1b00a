/*
 * Checks two list models of the home page against real interface texts. The fixture stacks
 * preferences on a temporary profile and a Localization on those preferences, starts it in
 * English, and both models receive it before a row is read. The sura list is read by role and then
 * watched through a language switch, while the recent list is fed stored verse ids and its rows
 * are compared with the expected positions. Rows and indexes count from zero; the numbers shown to
 * the reader count from one.
 */
#include "platform/l10n/Localization.h"
#include "platform/prefs/PreferenceStore.h"
#include "provider/home/RecentReadModel.h"
#include "provider/home/SuraListModel.h"
#include "support/BuiltAssets.h"
#include "support/TempProfile.h"
#include "util/quran/QuranInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The lists read names from the interface texts.
class HomeListsTest : public ::testing::Test
{
protected:
    void SetUp() override { l10n.start(QStringLiteral("en_US")); }
    // The sura test leaves Arabic chosen, so English is put back before the members are destroyed.
    void TearDown() override { l10n.setLanguage(QStringLiteral("en")); }

    // The order of these three matters: prefs takes its path from profile and l10n is given a
    // pointer to prefs, so each is built after what it uses and destroyed before it.
    TempProfile profile;
    PreferenceStore prefs {profile.filePath(QStringLiteral("preferences.json"))};
    Localization l10n {builtAssetPath(QStringLiteral("l10n")), &prefs};
};

TEST_F(HomeListsTest, SuraListShowsEachSuraInTheInterfaceLanguage)
{
    SuraListModel model;
    model.setLocalization(&l10n);
    ASSERT_EQ(model.rowCount(), 114);
    const auto at = [&](int row, SuraListModel::Role role) { return model.data(model.index(row), role); };
    EXPECT_EQ(at(0, SuraListModel::NumberTextRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(at(0, SuraListModel::NameRole).toString(), QStringLiteral("Al-Fatihah"));
    EXPECT_EQ(at(0, SuraListModel::TransliterationRole).toString(), QStringLiteral("The Opener"));
    EXPECT_EQ(at(1, SuraListModel::NameWithNumberRole).toString(), QStringLiteral("2. Al-Baqarah"));
    EXPECT_EQ(at(1, SuraListModel::TitleRole).toString(), QStringLiteral("البقرة"));
    EXPECT_TRUE(at(0, SuraListModel::MeccanRole).toBool());
    EXPECT_FALSE(at(1, SuraListModel::MeccanRole).toBool());
    EXPECT_EQ(at(113, SuraListModel::AyahCountRole).toInt(), 6);

    // Created after the first reads, so it counts just the language switch. One signal must span
    // rows 0 to 113; a signal per row would fail the size check.
    QSignalSpy repaint(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(l10n.setLanguage(QStringLiteral("ar")));
    ASSERT_EQ(repaint.size(), 1);
    EXPECT_EQ(repaint[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(repaint[0][1].toModelIndex().row(), 113);
    // Row 10 is sura 11, so this also shows that the digits follow the language.
    EXPECT_EQ(at(10, SuraListModel::NumberTextRole).toString(), QStringLiteral("١١"));
}

struct RecentCase {
    const char *name;
    QStringList stored; // oldest first, as UserDataProvider keeps it
    QList<std::pair<int, int>> shown; // (sura index, ayah index), newest first
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const RecentCase &c, std::ostream *out)
{
    *out << c.name;
}

class RecentRead : public HomeListsTest, public ::testing::WithParamInterface<RecentCase>
{
};

TEST_P(RecentRead, ListsTheNewestFirst)
{
    RecentReadModel model;
    model.setLocalization(&l10n);
    model.setVerseIds(GetParam().stored);
    QList<std::pair<int, int>> shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        shown.append({model.data(index, RecentReadModel::SuraIndexRole).toInt(),
                      model.data(index, RecentReadModel::AyahIndexRole).toInt()});
        EXPECT_EQ(model.data(index, RecentReadModel::LabelRole).toString(),
                  l10n.tr(QStringLiteral("ar_sura_%1").arg(shown.last().first)));
    }
    // List equality covers length and order, so a rejected id that still produced a row fails
    // here.
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(model.count(), shown.size());
}

// Sura 1 has 7 verses, so id 8 is (1, 0) and id 15 is (1, 7); 6236 is the last verse, (113, 5).
// 4294967297 is 2^32 + 1 and would turn into 1, the first verse of Al-Fatihah, if it were cut to
// 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Lists, RecentRead,
    ::testing::Values(RecentCase {"empty", {}, {}},
                      RecentCase {"newest_first", {QStringLiteral("8"), QStringLiteral("15")}, {{1, 7}, {1, 0}}},
                      RecentCase {"last_verse", {QStringLiteral("6236")}, {{113, 5}}},
                      RecentCase {"junk_is_left_out", {QStringLiteral("7"), QStringLiteral("x")}, {{0, 6}}},
                      // None of these may show as one more Al-Fatihah.
                      RecentCase {"ids_outside_the_text_are_left_out",
                                  {QStringLiteral("0"), QStringLiteral("-8"), QStringLiteral("6237"),
                                   QStringLiteral("4294967297"), QStringLiteral(""), QStringLiteral("15"),
                                   QStringLiteral("2.5")},
                                  {{1, 7}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
