/*
 * Checks what a reciter record derives from its plain fields: display tags, web addresses, and the
 * folder and file names its audio gets on disk. A record is filled by hand and its results are
 * compared as whole strings, so a changed separator or digit width fails at once. The last test
 * takes the catalogue from JSON text to records and back to text, then reads that text again.
 */
#include "model/QariData.h"
#include "support/PrintQString.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Sets just the three fields the tag cases vary; the rest keep their defaults.
QariItem named(const QString &name, const QString &style = {}, bool wordByWord = false)
{
    QariItem q;
    q.name = name;
    q.style = style;
    q.isWordByWord = wordByWord;
    return q;
}
} // namespace

TEST(QariItem, Tags)
{
    struct Case {
        QariItem item;
        QStringList tags;
    };
    // The tags come in a fixed order, not in the order of the name: "Muallim Murattal Mujawwad"
    // gives Mujawwad, Murattal, Muallim. A style is upper-cased and goes first, and WBW follows
    // the words found in the name.
    const Case cases[] = {
        {named(u"Reciter Murattal"_s, QString(), true), {u"Murattal"_s, u"WBW"_s}},
        {named(u"Reciter Mujawwad"_s, u"hafs"_s), {u"HAFS"_s, u"Mujawwad"_s}},
        {named(u"Muallim Murattal Mujawwad"_s), {u"Mujawwad"_s, u"Murattal"_s, u"Muallim"_s}},
        {named(u"reciter murattal"_s), {}}, // the words are matched as written
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.item.tags(), c.tags) << c.item.name.toStdString();
}

TEST(QariItem, AddressesAndPathsOnTheHostAndOnDisk)
{
    QariItem q;
    q.path = u"demo-timing-signal"_s;
    q.gaplessDB = u"demo_timing_signal"_s;
    // A base with a trailing slash must give the same addresses as one without, with no doubled
    // slash.
    for (const QString &base : {u"http://127.0.0.1:8080"_s, u"http://127.0.0.1:8080/"_s}) {
        // The %03d stays in the result as a placeholder, whereas suraUrl fills it in: sura 2
        // becomes 002.
        EXPECT_EQ(q.qariUrlFormat(base), u"http://127.0.0.1:8080/v1/quran/audio-url/demo-timing-signal/%03d.mp3"_s);
        EXPECT_EQ(q.suraUrl(base, 2), u"http://127.0.0.1:8080/v1/quran/audio-url/demo-timing-signal/002.mp3"_s);
        EXPECT_EQ(q.dbUrl(base), u"http://127.0.0.1:8080/files/v1/database/gapless/demo_timing_signal.zip"_s);
    }
    const AudioPathInfo paths(u"/data/audio"_s, q);
    EXPECT_EQ(paths.directory, u"/data/audio/demo-timing-signal"_s);
    EXPECT_EQ(paths.suraFile(7), u"/data/audio/demo-timing-signal/007.mp3"_s);
    EXPECT_EQ(paths.suraFile(114), u"/data/audio/demo-timing-signal/114.mp3"_s);
    EXPECT_EQ(paths.timingDatabasePath, u"/data/audio/demo-timing-signal/demo_timing_signal.db"_s);
}

TEST(QariItem, OnlyPlainNamesAreSafeOnDisk)
{
    const struct {
        QString name;
        bool safe;
    } cases[] = {
        {u"demo-timing-signal"_s, true},
        {u"Abdul_Basit 64kbps"_s, true},
        {QString(), false},
        {u".."_s, false},
        {u"."_s, false},
        {u"a/b"_s, false},
        {u"a\\b"_s, false},
        {u"C:x"_s, false},
        {u"x."_s, false},
        {u"tab\there"_s, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QariItem::isSafeSegment(c.name), c.safe) << c.name.toStdString();
}

TEST(QariData, ReadsValidatesAndWritesTheCatalogueInItsOrder)
{
    const QByteArray text = R"({"version":"3","lists":[{"id":7,"name":"A","path":"a","isVerseByVerse":false,
        "isWordByWord":true,"gaplessDB":"a_db","extra":1}]})";
    // The unknown key "extra" is dropped on reading, and the missing lastModified is later written
    // as null.
    const std::optional<QariData> data = QariData::fromJson(QJsonDocument::fromJson(text).object());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->version, u"3"_s);
    ASSERT_EQ(data->lists.size(), 1);
    EXPECT_EQ(data->lists.first().id, 7);
    EXPECT_TRUE(data->lists.first().isWordByWord);

    const QByteArray written = data->toJsonText();
    EXPECT_TRUE(written.startsWith(R"({"version":"3","lists":[{"id":7,"name":"A","lastModified":null,"path":"a",)"))
        << written.toStdString();
    EXPECT_TRUE(written.endsWith(R"("style":null,"speed":null,"gaplessDB":"a_db"}]})")) << written.toStdString();
    EXPECT_EQ(QariData::fromJson(QJsonDocument::fromJson(written).object()), data) << "what is written reads back";

    // One bad entry rejects the whole catalogue, as does a "lists" that is missing or not an
    // array.
    for (const char *bad : {R"({"version":"1"})", R"({"lists":{}})", R"({"lists":[{"name":"A"}]})",
                            R"({"lists":[{"isVerseByVerse":false}]})", R"({"lists":[3]})"})
        EXPECT_FALSE(QariData::fromJson(QJsonDocument::fromJson(bad).object())) << bad;
}
