/*
 * Ties the tajweed key to the code that colours the text: sample words go through the word
 * splitter and the colouriser, and the colours that come back are turned into rule numbers. That
 * works because entry i of the key, row i of the model and rule i of a palette stand for the same
 * rule, an order these tests depend on. Two tests check the static entries, first in every font
 * and then against the text databases; the other two check a live model's rows, change signals and
 * text keys.
 */
#include "provider/reading/SuraVersesModel.h"
#include "provider/reading/TajweedLegendModel.h"
#include "repository/db/SqliteDatabase.h"
#include "support/BuiltAssets.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/arabic/TajweedPalette.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QuranScript kScripts[] = {QuranScript::uthmani, QuranScript::indopak};

// The rules whose colour appears among the pieces of the word.
QSet<qsizetype> rulesShown(const QString &word, const QList<TajweedRule> &rules)
{
    QSet<qsizetype> shown;
    for (const TajweedColorizer::Piece &piece : TajweedColorizer::colorize(word, rules)) {
        // A piece is matched to a rule by colour alone, so pieces without text or a valid colour
        // count for nothing, and two rules sharing a colour would both be reported.
        for (qsizetype i = 0; !piece.text.isEmpty() && piece.colour.isValid() && i < rules.size(); ++i) {
            if (piece.colour == rules[i].colour)
                shown.insert(i);
        }
    }
    return shown;
}

} // namespace

// Each example is one word as the cards draw it in every font of each script, and the
// colouriser gives it its rule's colour and no other, in every palette on light and dark
// pages.
TEST(TajweedLegendModel, EachExampleShowsItsRuleColourAloneInEveryFontAndPalette)
{
    FontRegistry fonts(builtAssetPath(QStringLiteral("fonts")));
    const QList<TajweedLegendModel::Entry> &entries = TajweedLegendModel::entries();
    ASSERT_EQ(entries.size(), 6);
    for (const QuranScript script : kScripts) {
        for (const ArabicFont font : arabicFontsForScript(script)) {
            for (const int palette : {TajweedPalette::kStandard, TajweedPalette::kHighContrast}) {
                for (const bool dark : {false, true}) {
                    const QList<TajweedRule> &rules = TajweedPalette::rules(palette, dark);
                    for (qsizetype i = 0; i < entries.size(); ++i) {
                        const QString word = TajweedLegendModel::example(entries[i], font, script, &fonts);
                        // Entries without a word for this font and script are passed over in
                        // silence; the next test pins which ones may lack a stored word.
                        if (word.isEmpty())
                            continue;
                        SCOPED_TRACE(testing::Message()
                                     << qPrintable(word) << " in " << qPrintable(arabicFontStoredName(font))
                                     << ", palette " << palette << (dark ? " dark" : " light"));
                        const QString stored = QString::fromUtf16(script == QuranScript::indopak ? entries[i].indopak
                                                                                                 : entries[i].uthmani);
                        EXPECT_EQ(SuraVersesModel::splitWords(stored, font, script, &fonts), QStringList {word})
                            << "one word, adapted as the cards adapt it";
                        // Comparing whole sets fails both when the rule's own colour is missing
                        // and when another rule's colour appears beside it.
                        EXPECT_EQ(rulesShown(word, rules), QSet<qsizetype> {i}) << qPrintable(rules[i].name);
                    }
                }
            }
        }
    }
}

// A rule is left without an example only when no word of the text, in any font, shows
// its colour on its own: the two idgham rules, which need the space between two words.
TEST(TajweedLegendModel, ARuleWithoutAnExampleColoursNoSingleWordOfTheText)
{
    const struct {
        QuranScript script;
        const char *database;
    } texts[] = {{QuranScript::uthmani, "quran.db"}, {QuranScript::indopak, "quran_indo.db"}};
    const QList<TajweedLegendModel::Entry> &entries = TajweedLegendModel::entries();
    const QList<TajweedRule> &rules = TajweedPalette::rules(TajweedPalette::kStandard, false);
    QList<qsizetype> without;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].uthmani || !entries[i].indopak)
            without.append(i);
    }
    ASSERT_EQ(without, (QList<qsizetype> {1, 2})) << "idgham with and without ghunnah";
    for (const auto &text : texts) {
        const QString path = builtAssetPath(QString::fromLatin1(text.database));
        // Skipping leaves the whole test, so if only the second database is absent, the first has
        // already been checked but the test still reports as skipped.
        if (!QFile::exists(path))
            GTEST_SKIP() << "the text databases are not built";
        const auto db = SqliteDatabase::open(path, {});
        SqliteStatement verses = db->prepare(QStringLiteral("SELECT text FROM verses"));
        // A set, since words repeat across verses and fonts, and colouring each distinct spelling
        // once is enough.
        QSet<QString> words;
        while (verses.step()) {
            for (const ArabicFont font : arabicFontsForScript(text.script)) {
                for (const QString &word : SuraVersesModel::splitWords(verses.columnText(0), font, text.script))
                    words.insert(word);
            }
        }
        // Without a floor on the count, an empty or badly read text would let the loop below pass
        // with nothing checked.
        ASSERT_GT(words.size(), 10000) << text.database;
        for (const QString &word : std::as_const(words)) {
            const QSet<qsizetype> shown = rulesShown(word, rules);
            for (const qsizetype rule : std::as_const(without))
                EXPECT_FALSE(shown.contains(rule)) << qPrintable(word) << " shows " << qPrintable(rules[rule].name);
        }
    }
}

// The rows follow the palette and darkness (colours) and the font and script (examples)
// they are given, and say so, so the sheet redraws in place.
TEST(TajweedLegendModel, RowsFollowThePaletteTheDarknessAndTheText)
{
    TajweedLegendModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_EQ(model.rowCount(), 6);
    const auto colourAt
        = [&model](int row) { return model.data(model.index(row), TajweedLegendModel::ColourRole).value<QColor>(); };
    const auto exampleAt
        = [&model](int row) { return model.data(model.index(row), TajweedLegendModel::ExampleRole).toString(); };
    EXPECT_EQ(colourAt(0), TajweedPalette::colour(TajweedPalette::kStandard, false, 0));

    model.setPalette(TajweedPalette::kHighContrast);
    model.setDark(true);
    // One signal per setter: each call moves a value away from its starting one, which the check
    // above showed to be the standard light palette.
    EXPECT_EQ(changed.count(), 2);
    // Argument 2 of dataChanged is the list of roles; naming just the colour role means a view
    // need not read the examples again.
    EXPECT_EQ(changed.last().at(2).value<QList<int>>(), QList<int> {TajweedLegendModel::ColourRole});
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(colourAt(row), TajweedPalette::colour(TajweedPalette::kHighContrast, true, row)) << row;

    model.setQuranScript(int(QuranScript::indopak));
    model.setArabicFont(arabicFontStoredName(ArabicFont::noorehira));
    // The count runs on from 2: one more for the script and one for the font. Only the last
    // signal's roles are checked.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(changed.last().at(2).value<QList<int>>(), QList<int> {TajweedLegendModel::ExampleRole});
    EXPECT_EQ(
        exampleAt(5),
        TajweedLegendModel::example(TajweedLegendModel::entries()[5], ArabicFont::noorehira, QuranScript::indopak));
    // Shows that the word really changed with the text, since the check above would also pass if
    // both texts gave the same word for this row.
    EXPECT_NE(exampleAt(5),
              TajweedLegendModel::example(TajweedLegendModel::entries()[5], ArabicFont::hafs, QuranScript::uthmani));
    EXPECT_TRUE(exampleAt(1).isEmpty());

    model.setPalette(TajweedPalette::kHighContrast);
    EXPECT_EQ(changed.count(), 4) << "an unchanged value says nothing";
}

// Every name and description has its English text, so none shows as a raw key.
TEST(TajweedLegendModel, EveryTextOfTheKeyIsInTheBuiltInEnglish)
{
    QFile file(QStringLiteral(":/l10n/en.arb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // If the file does not parse, fromJson gives a null document and object() is empty, so the key
    // lookups below fail rather than pass unnoticed.
    const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
    TajweedLegendModel model;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (const int role : {TajweedLegendModel::NameKeyRole, TajweedLegendModel::DescriptionKeyRole}) {
            const QString key = model.data(model.index(row), role).toString();
            EXPECT_TRUE(texts.contains(key)) << qPrintable(key);
        }
    }
}
