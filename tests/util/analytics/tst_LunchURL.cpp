/*
 * Exercises the opening of links with campaign tags: how an address is rewritten for a system,
 * what a launch reports, and which announcement links may be opened at all. OpenerSpy stands in
 * for the desktop, recording each URL and answering with a preset result, so no browser starts.
 * The launch functions return an empty optional on success and a message on failure. Expected
 * launch addresses are computed with withCampaign for the running system, while the table of cases
 * pins the literal results for named systems.
 */
#include "platform/system/Constants.h"
#include "platform/system/UrlOpener.h"
#include "support/PrintQString.h"
#include "util/analytics/LunchURL.h"

#include <gtest/gtest.h>

namespace {
struct CampaignCase {
    const char *label;
    QString os;
    QString address;
    QString expected;
};

// Names the row in failure messages and test lists.
[[maybe_unused]] void PrintTo(const CampaignCase &c, std::ostream *out)
{
    *out << c.label;
}

class LunchURLCampaign : public ::testing::TestWithParam<CampaignCase>
{
};

// Records what would have been opened; answers with the given result.
class OpenerSpy
{
public:
    // The callback captures this, so a spy must stay where it was built: a copy would go on
    // recording into the original object.
    explicit OpenerSpy(bool result)
        : opener(
            [this, result](const QUrl &url) {
                opened.append(url);
                return result;
            },
            nullptr)
    { }
    // Declared before opener, and so constructed before the callback that appends to it and
    // destroyed after it.
    QList<QUrl> opened;
    UrlOpener opener;
};
} // namespace

TEST_P(LunchURLCampaign, TagsTheAddressForTheSystem)
{
    const CampaignCase &c = GetParam();
    EXPECT_EQ(LunchURL::withCampaign(c.address, c.os), c.expected);
}

// An existing utm key keeps its position and only its value changes: utm_source=mail before id=7
// becomes utm_source=quran-linux before id=7. Missing keys are appended after the present ones but
// ahead of the #fragment. Encoded delimiters such as %26 must stay encoded, since decoding them
// would split the value of q into further parameters.
INSTANTIATE_TEST_SUITE_P(
    Cases, LunchURLCampaign,
    ::testing::Values(
        CampaignCase {"ReplacesSourceKeepsOthers", QStringLiteral("linux"),
                      QStringLiteral("https://maker.example/p?utm_source=mail&id=7&utm_medium=push"),
                      QStringLiteral("https://maker.example/p?utm_source=quran-linux&id=7&utm_medium=announcement")},
        CampaignCase {"AddsBothKeys", QStringLiteral("windows"), QStringLiteral("https://maker.example/p#top"),
                      QStringLiteral("https://maker.example/p?utm_source=quran-windows&utm_medium=announcement#top")},
        CampaignCase {
            "KeepsEncodedDelimiters", QStringLiteral("ios"),
            QStringLiteral("https://maker.example/?q=a%26b%3Dc%25&x=1+2"),
            QStringLiteral("https://maker.example/?q=a%26b%3Dc%25&x=1+2&utm_source=quran-ios&utm_medium=announcement")},
        CampaignCase {"UnknownSystemUnchanged", QStringLiteral("haiku"), QStringLiteral("https://maker.example/?a=1"),
                      QStringLiteral("https://maker.example/?a=1")}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(LunchURL, LaunchOpensTheTaggedAddress)
{
    OpenerSpy spy(true);
    // An empty optional means the opener accepted the address.
    EXPECT_EQ(LunchURL::launchURL(spy.opener, QStringLiteral("https://maker.example/news?id=3")), std::nullopt);
    ASSERT_EQ(spy.opened.size(), 1);
    EXPECT_EQ(spy.opened.first().toString(),
              LunchURL::withCampaign(QStringLiteral("https://maker.example/news?id=3"),
                                     QString::fromLatin1(Constants::osName())));
    // withCampaign returns the address unchanged for a system it does not know, and the comparison
    // above would then still pass; this line proves that a tag was added.
    EXPECT_TRUE(spy.opened.first().query().contains(QStringLiteral("utm_medium=announcement")));
}

TEST(LunchURL, FailureGivesTheMessage)
{
    OpenerSpy refusing(false);
    EXPECT_EQ(LunchURL::urlLaunch(refusing.opener, QStringLiteral("https://maker.example/")),
              QStringLiteral("Could not launch https://maker.example/"));
    EXPECT_EQ(LunchURL::urlLaunch(refusing.opener, QStringLiteral("no address")),
              QStringLiteral("Could not launch no address"));
    // Two launches but one recorded URL: "no address" fails before the opener is called, yet gives
    // the same kind of message as a refusal.
    EXPECT_EQ(refusing.opened.size(), 1) << "an address that cannot be opened is not tried";
}

TEST(LunchURL, AnnouncementLinksOpenOnlyWebPagesAndMail)
{
    using namespace Qt::StringLiterals;
    struct Case {
        QString address;
        bool opens;
    };
    // Surrounding spaces and an upper-case scheme are tolerated. Other schemes, relative paths, an
    // https address without a host and an empty address are turned down.
    const Case cases[] = {
        {u"https://maker.example/news?x=1"_s, true},
        {u"  http://maker.example/  "_s, true},
        {u"mailto:team@maker.example"_s, true},
        {u"HTTPS://maker.example/"_s, true},
        {u"file:///etc/passwd"_s, false},
        {u"javascript:alert(1)"_s, false},
        {u"quran-reader://sura/2"_s, false},
        {u"/relative/path"_s, false},
        {u"https://"_s, false},
        {QString(), false},
    };
    for (const Case &c : cases) {
        // The spy would accept anything, so a reported failure can only come from the link check.
        // A fresh one per row keeps the count at 0 or 1.
        OpenerSpy spy(true);
        const std::optional<QString> failure = LunchURL::launchAnnouncementLink(spy.opener, c.address);
        EXPECT_EQ(LunchURL::isAnnouncementLink(c.address), c.opens) << c.address.toStdString();
        EXPECT_EQ(!failure.has_value(), c.opens) << c.address.toStdString();
        // A rejected link must not reach the opener, not merely be reported as failed.
        EXPECT_EQ(spy.opened.size(), c.opens ? 1 : 0) << c.address.toStdString();
    }

    OpenerSpy spy(true);
    LunchURL::launchAnnouncementLink(spy.opener, u"https://maker.example/news?x=1"_s);
    LunchURL::launchAnnouncementLink(spy.opener, u"mailto:team@maker.example?subject=Hi"_s);
    // Guards the two at() calls below, which require both entries to exist.
    ASSERT_EQ(spy.opened.size(), 2);
    EXPECT_EQ(spy.opened.at(0).toString(),
              LunchURL::withCampaign(u"https://maker.example/news?x=1"_s, QString::fromLatin1(Constants::osName())))
        << "a web page is tagged for the system that sent the reader";
    EXPECT_EQ(spy.opened.at(1).toString(), u"mailto:team@maker.example?subject=Hi"_s) << "mail is opened untouched";
}
