/*
 * Checks the small text, list and date helpers and the text that is shared when a verse is copied.
 * The tables of cases run pure functions on fixed input. The last test follows the whole path:
 * copyText puts the text on the clipboard and reports the copy through AnalyticsManager to a test
 * server, whose received event is then read back.
 */
#include "model/Translation.h"
#include "model/Verse.h"
#include "platform/system/Clipboard.h"
#include "support/AnalyticsTestServer.h"
#include "support/PrintQString.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/text/TimeUtil.h"
#include "util/text/Util.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
struct TextCase {
    // Becomes the test name as it stands, so it may hold only letters, digits and underscores.
    const char *label;
    QString input;
    QString prefix;
    QString withoutBrackets;
};

// Names the row in failure messages and test lists.
[[maybe_unused]] void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.label;
}

class UtilText : public ::testing::TestWithParam<TextCase>
{
};
} // namespace

TEST_P(UtilText, PrefixAndBrackets)
{
    const TextCase &c = GetParam();
    // The prefix is the first 15 UTF-16 code units, or the whole text if it is shorter. Arabic
    // marks count as units of their own, so the Arabic row is cut in the middle of its second
    // word.
    EXPECT_EQ(Util::prefix(c.input), c.prefix);
    // Only the bracket characters go and what they enclose stays: [a](b){c} becomes abc.
    EXPECT_EQ(Util::removeBrackets(c.input), c.withoutBrackets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UtilText,
    ::testing::Values(TextCase {"Brackets", QStringLiteral("[a](b){c}"), QStringLiteral("[a](b){c}"),
                                QStringLiteral("abc")},
                      TextCase {"Fifteen", QStringLiteral("123456789012345"), QStringLiteral("123456789012345"),
                                QStringLiteral("123456789012345")},
                      TextCase {"Sixteen", QStringLiteral("1234567890123456"), QStringLiteral("123456789012345"),
                                QStringLiteral("1234567890123456")},
                      TextCase {"ArabicCountsCodeUnits", QStringLiteral("(ٱلْحَمْدُ) لِلَّهِ رَبِّ"), QStringLiteral("(ٱلْحَمْدُ) لِل"),
                                QStringLiteral("ٱلْحَمْدُ لِلَّهِ رَبِّ")},
                      TextCase {"Empty", QString(), QString(), QString()}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Util, ListHelpers)
{
    const QList<int> list {5, 6};
    EXPECT_EQ(Util::safeIndex(list, 1), 6);
    // For two entries the valid indexes are 0 and 1; 2 and -1 both give an empty optional instead
    // of reading outside the list.
    EXPECT_EQ(Util::safeIndex(list, 2), std::nullopt);
    EXPECT_EQ(Util::safeIndex(list, -1), std::nullopt);
    // Gives the position, not the value: 6 is the first entry above 5 and stands at index 1.
    EXPECT_EQ(Util::firstIndex(list, [](int v) { return v > 5; }), 1);
    EXPECT_EQ(Util::firstIndex(list, [](int v) { return v > 6; }), std::nullopt);
    // The callback gets the index first: 0 * 10 + 5 is 5 and 1 * 10 + 6 is 16. The result list
    // takes the callback's return type, not that of the input.
    EXPECT_EQ(Util::mapIndexed(list, [](qsizetype i, int v) { return i * 10 + v; }), (QList<qsizetype> {5, 16}));
}

TEST(Util, ToStringMap)
{
    // Numbers and booleans both become text, 7 as its digits and true as the word.
    const QMap<QString, QString> expected {{QStringLiteral("id"), QStringLiteral("7")},
                                           {QStringLiteral("zip"), QStringLiteral("true")}};
    EXPECT_EQ(Util::toStringMap({{QStringLiteral("id"), 7}, {QStringLiteral("zip"), true}}), expected);
}

TEST(Util, DateTexts)
{
    const QDateTime utc(QDate(2023, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
    // Drops the 6 milliseconds, while the next text keeps them padded to three digits.
    EXPECT_EQ(Util::announcementDate(utc), QStringLiteral("2023-01-02 03:04:05"));
    EXPECT_EQ(Util::toUTCString(utc), QStringLiteral("2023-01-02T03:04:05.006Z"));
    // A local time is written with its own clock reading and no Z, without conversion, so the
    // expected text is the same in any time zone.
    EXPECT_EQ(Util::toUTCString(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::LocalTime)),
              QStringLiteral("2023-01-02T03:04:05.000"));
}

TEST(TimeUtil, CurrentTimeIsWholeSecondsSince1970)
{
    // Taken before the call and compared with a second reading after it, so the test holds even if
    // a new second begins in between.
    const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
    const qint64 now = TimeUtil::currentTimeInSecond();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentMSecsSinceEpoch() / 1000);
}

namespace {
struct CopyCase {
    const char *label;
    int sura, ayah;
    QString arabic;
    // Pairs of the translation's name and its text, in the order they should appear.
    QList<QPair<QString, QString>> translations;
    QString appPageUrl;
    QString expected;
};

[[maybe_unused]] void PrintTo(const CopyCase &c, std::ostream *out)
{
    *out << c.label;
}

class CopyText : public ::testing::TestWithParam<CopyCase>
{
};

// The two texts differ only in one capital letter, so a text put under the wrong name still shows.
const QList<QPair<QString, QString>> kTwoTranslations {
    {QStringLiteral("Sahih International"), QStringLiteral("In the name")},
    {QStringLiteral("Yusuf Ali"), QStringLiteral("In the Name")}};
} // namespace

// Header, Arabic text, translations in their order and the footer; without an app page
// address the footer keeps only its tag, rather than inviting to an address that is not there.
TEST_P(CopyText, BuildsTheSharedText)
{
    const CopyCase &c = GetParam();
    EXPECT_EQ(Util::buildCopyText(c.sura, c.ayah, c.arabic, c.translations, c.appPageUrl), c.expected);
}

// The line breaks are part of the contract. One blank line follows the header and one precedes the
// footer, but each translation has two blank lines before its name and one between name and text.
// An address of two blanks gives the same footer as an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyText,
    ::testing::Values(
        CopyCase {"WithoutTranslations",
                  1,
                  1,
                  QStringLiteral("بِسْمِ ٱللَّهِ"),
                  {},
                  QStringLiteral("https://maker.example/q"),
                  QStringLiteral("Al-Quran 1:1\n\nبِسْمِ ٱللَّهِ\n\nGet Quran App: https://maker.example/q\n#OrvaneApps")},
        CopyCase {"WithTranslationsInOrder", 2, 255, QStringLiteral("ٱللَّهُ"), kTwoTranslations,
                  QStringLiteral("https://m.example"),
                  QStringLiteral("Al-Quran 2:255\n\nٱللَّهُ"
                                 "\n\n\nSahih International\n\nIn the name"
                                 "\n\n\nYusuf Ali\n\nIn the Name"
                                 "\n\nGet Quran App: https://m.example\n#OrvaneApps")},
        CopyCase {"NoAppPageWithoutTranslations",
                  1,
                  1,
                  QStringLiteral("بِسْمِ ٱللَّهِ"),
                  {},
                  QString(),
                  QStringLiteral("Al-Quran 1:1\n\nبِسْمِ ٱللَّهِ\n\n#OrvaneApps")},
        CopyCase {"NoAppPageWithTranslations", 2, 255, QStringLiteral("ٱللَّهُ"), kTwoTranslations, QString(),
                  QStringLiteral("Al-Quran 2:255\n\nٱللَّهُ"
                                 "\n\n\nSahih International\n\nIn the name"
                                 "\n\n\nYusuf Ali\n\nIn the Name"
                                 "\n\n#OrvaneApps")},
        // An address of blanks (a config value left as " ") is no address either.
        CopyCase {"BlankAppPage",
                  114,
                  6,
                  QStringLiteral("مِنَ"),
                  {},
                  QStringLiteral("  "),
                  QStringLiteral("Al-Quran 114:6\n\nمِنَ\n\n#OrvaneApps")}),
    [](const ::testing::TestParamInfo<CopyCase> &info) { return std::string(info.param.label); });

TEST(Util, CopyTextFillsTheClipboardAndReports)
{
    AnalyticsTestServer server;
    ASSERT_TRUE(server.start());
    AnalyticsManager manager(server.settings());
    // Set up before the copy, so that the signal cannot be missed however early it comes.
    QSignalSpy finished(&manager, &AnalyticsManager::eventFinished);

    const Verse arabic(2, 255, QStringLiteral("ٱللَّهُ"));
    const bool copied
        = Util::copyText(arabic, {Translation(QStringLiteral("Sahih"), Verse(2, 255, QStringLiteral("Allah")), false)},
                         QStringLiteral("https://maker.example/apps/quran"), &manager);
    // Runs the event loop until the event finishes or 15 seconds pass. The result is kept and
    // asserted later, so the clipboard is checked even when no report gets through.
    const bool reported = finished.wait(15000);

    ASSERT_TRUE(copied);
    // Compares with buildCopyText, since the cases above already fix the layout; this only shows
    // that the verse, translation and address are passed on rightly.
    EXPECT_EQ(Clipboard::text(),
              Util::buildCopyText(2, 255, QStringLiteral("ٱللَّهُ"), {{QStringLiteral("Sahih"), QStringLiteral("Allah")}},
                                  QStringLiteral("https://maker.example/apps/quran")));
    ASSERT_TRUE(reported);
    // Fatal, because first() must not be called on an empty list.
    ASSERT_EQ(server.events().size(), 1);
    const QJsonObject body = server.events().first();
    EXPECT_EQ(body.value(QStringLiteral("url")).toString(), QStringLiteral("app://localhost/Ayah Copied"));
    EXPECT_EQ(body.value(QStringLiteral("referrer")).toString(),
              QStringLiteral("app://localhost/3 Dot Options Viewed"));
    // The props travel as a string that itself holds JSON, so they are compared as text. The keys
    // are in alphabetical order, ayah before sura, and the numbers are sent as strings.
    EXPECT_EQ(body.value(QStringLiteral("props")).toString(), QStringLiteral(R"({"ayah":"255","sura":"2"})"));
}
