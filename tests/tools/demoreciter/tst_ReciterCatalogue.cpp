// The reciter catalogue as quran-content-server serves it.
#include "GeneratedSuras.h"
#include "ReciterCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

// QJsonObject forgets the order of keys, so the order is read from the text itself.
TEST(ReciterCatalogue, EveryReciterHasTheKeysInOrder)
{
    QFile file(GeneratedSuras::instance().cataloguePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Checked before anything is read, because a failed parse leaves an empty document.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // keys() comes back sorted, so this checks which keys exist, not their order in the file.
    EXPECT_EQ(document.object().keys(), (QStringList {QStringLiteral("lists"), QStringLiteral("version")}));
    EXPECT_EQ(document.object().value(QLatin1String("version")).toString(), QStringLiteral("1"));
    const QJsonArray lists = document.object().value(QLatin1String("lists")).toArray();
    ASSERT_EQ(lists.size(), 3);

    // Matches a flat object whose first key is id, with no space after the brace. Text laid out
    // otherwise matches nothing, and the object count below then fails.
    const QRegularExpression objectPattern(QStringLiteral("\\{\"id\"[^{}]*\\}"));
    // A quoted word directly followed by a colon is a key; a string value is followed by a comma
    // or brace and is passed over.
    const QRegularExpression keyPattern(QStringLiteral("\"(\\w+)\":"));
    int objects = 0;
    for (const QRegularExpressionMatch &object : objectPattern.globalMatch(QString::fromUtf8(text))) {
        QStringList keys;
        for (const QRegularExpressionMatch &key : keyPattern.globalMatch(object.captured()))
            keys.append(key.captured(1));
        EXPECT_EQ(keys, ReciterCatalogue::keys()) << object.captured().toStdString();
        ++objects;
    }
    // Without this count, a pattern that matched nothing would skip the key comparison and still
    // pass.
    EXPECT_EQ(objects, 3);
    // Spelled out here because the comparison above would accept a change made to keys() and the
    // file alike.
    EXPECT_EQ(ReciterCatalogue::keys(),
              (QStringList {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("lastModified"),
                            QStringLiteral("path"), QStringLiteral("language"), QStringLiteral("url"),
                            QStringLiteral("isWordByWord"), QStringLiteral("isVerseByVerse"), QStringLiteral("style"),
                            QStringLiteral("speed"), QStringLiteral("gaplessDB")}));

    // In the order of the file: entry i is compared with lists[i], and the size check above keeps
    // the index in range.
    const struct {
        int id;
        const char *path;
        const char *gaplessDb;
        bool wordByWord;
        bool verseByVerse;
    } expected[] {
        {1, "demo-timing-signal", "demo_timing_signal", true, false},
        {2, "demo-timing-partial", "demo_timing_partial", false, false},
        {3, "demo-verse-by-verse", "demo_verse_by_verse", false, true},
    };
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const QJsonObject reciter = lists[i].toObject();
        SCOPED_TRACE(i);
        EXPECT_EQ(reciter.value(QLatin1String("id")).toInt(), expected[i].id);
        EXPECT_EQ(reciter.value(QLatin1String("path")).toString().toStdString(), expected[i].path);
        EXPECT_EQ(reciter.value(QLatin1String("gaplessDB")).toString().toStdString(), expected[i].gaplessDb);
        EXPECT_EQ(reciter.value(QLatin1String("isWordByWord")).toBool(), expected[i].wordByWord);
        EXPECT_EQ(reciter.value(QLatin1String("isVerseByVerse")).toBool(), expected[i].verseByVerse);
        EXPECT_EQ(reciter.value(QLatin1String("language")).toString(), QStringLiteral("en"));
        // A missing key would read as an empty string through toString(), so the type is checked
        // instead; an empty value is accepted here, unlike the date and name below.
        EXPECT_TRUE(reciter.value(QLatin1String("url")).isString());
        EXPECT_TRUE(reciter.value(QLatin1String("speed")).isString());
        EXPECT_FALSE(reciter.value(QLatin1String("lastModified")).toString().isEmpty());
        EXPECT_FALSE(reciter.value(QLatin1String("name")).toString().isEmpty());
    }
}
