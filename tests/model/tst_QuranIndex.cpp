// The topic index record: its store keys, and the verses of its address list.
#include "model/QuranIndex.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// Just the address list is filled in, since parsing it needs no other field.
QuranIndex subject(const char *verses)
{
    QuranIndex index;
    index.Verses = QString::fromUtf8(verses);
    return index;
}

// Flattens the parsed list to one string, so that a single comparison checks the count, the order
// and each address.
QString joined(const QList<SuraAyah> &verses)
{
    QStringList out;
    for (const SuraAyah &verse : verses)
        out.append(verse.toString());
    return out.join(u' ');
}
} // namespace

TEST(QuranIndex, JsonKeepsAbsentApartFromEmpty)
{
    QuranIndex full;
    full.rowid = 17;
    full.en = QStringLiteral("Prayer");
    full.Verses = QStringLiteral("2:3, 2:43");
    full.tags = QStringLiteral("");
    QuranIndex bare; // every field absent

    // Both rows must yield the same four keys: an absent field keeps its key and gets an invalid
    // value. QVariantMap sorts its keys, which puts the capitalised "Verses" first.
    for (const QuranIndex &row : {full, bare}) {
        const QVariantMap json = row.toJson();
        EXPECT_EQ(json.keys(),
                  (QStringList {QStringLiteral("Verses"), QStringLiteral("en"), QStringLiteral("rowid"),
                                QStringLiteral("tags")}));
        const QuranIndex back = QuranIndex::fromJson(json);
        EXPECT_EQ(back, row);
        // QString's == takes a null and an empty string as equal, so the row comparison above
        // cannot notice one turning into the other. These two checks can.
        EXPECT_EQ(back.en.isNull(), row.en.isNull());
        EXPECT_EQ(back.tags.isNull(), row.tags.isNull()) << "an empty tag list is not an absent one";
    }
    // An absent rowid leaves as an invalid variant, not as the number 0, although the field itself
    // reads 0 when nothing was given.
    EXPECT_FALSE(bare.toJson().value(QStringLiteral("rowid")).isValid());
    EXPECT_EQ(full.toJson().value(QStringLiteral("rowid")).toInt(), 17);

    // Keys the record does not have are ignored; null values are absent.
    const QuranIndex partial = QuranIndex::fromJson({{QStringLiteral("en"), QStringLiteral("Fasting")},
                                                     {QStringLiteral("tags"), QVariant()},
                                                     {QStringLiteral("verses"), QStringLiteral("2:183")}});
    EXPECT_EQ(partial.en, QStringLiteral("Fasting"));
    EXPECT_TRUE(partial.tags.isNull());
    // Keys are matched with their case, so the lower-case "verses" in the input counts as an
    // unknown key.
    EXPECT_TRUE(partial.Verses.isNull()) << "the store's key is \"Verses\"";
    EXPECT_EQ(partial.rowid, 0);
}

struct VersesCase {
    const char *verses;
    const char *expected; // the kept addresses, space-separated
};

// GoogleTest finds this by argument-dependent lookup and prints the address text in a failure
// instead of the raw bytes of the struct.
void PrintTo(const VersesCase &c, std::ostream *out)
{
    *out << '"' << c.verses << '"';
}

class QuranIndexVerses : public ::testing::TestWithParam<VersesCase>
{
};

TEST_P(QuranIndexVerses, KeepsValidAddressesInOrder)
{
    // A bad entry is skipped on its own and does not spoil its neighbours: "2, 3:18" still gives
    // 3:18.
    EXPECT_EQ(joined(subject(GetParam().verses).getSuraAyahs()), QString::fromLatin1(GetParam().expected));
}

// Entries are split at commas and trimmed outside, but spaces or signs within an address reject
// it. Range is checked for both numbers: of 1:0, 0:1, 114:6 and 115:1 only 114:6 remains. Repeats
// are kept, so the result can hold the same verse twice.
INSTANTIATE_TEST_SUITE_P(Addresses, QuranIndexVerses,
                         ::testing::Values(VersesCase {"2:255, 3:18", "2:255 3:18"},
                                           VersesCase {"3:18, 2:255", "3:18 2:255"}, // as written, not sorted
                                           VersesCase {"2:255,3:18", "2:255 3:18"},
                                           VersesCase {"  2:255 ,   3:18  ", "2:255 3:18"},
                                           VersesCase {"2:286, 2:287, 2:300", "2:286"}, // 2 has 286 verses
                                           VersesCase {"1:0, 0:1, 114:6, 115:1", "114:6"},
                                           VersesCase {"2, 3:18", "3:18"}, VersesCase {"a:b, 2:x, x:2", ""},
                                           VersesCase {"2:255:1, 2::255, :255", ""},
                                           VersesCase {"2 : 255, +2:255, -2:255, 2:+7", ""},
                                           VersesCase {"٢:٢٥٥", ""}, // Arabic-Indic digits are not the index's numbers
                                           VersesCase {"99999999999:1", ""}, VersesCase {"", ""}, VersesCase {",", ""},
                                           VersesCase {"2:255,", "2:255"}, VersesCase {"2:255, 2:255", "2:255 2:255"}));
