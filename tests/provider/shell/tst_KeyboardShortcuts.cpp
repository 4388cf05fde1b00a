/*
 * Checks the shortcut sheet from two sides. The static lookup takes a key sequence as text and is
 * run over a table of spellings, with unlisted and empty input expected to be refused. The model's
 * rows are then walked, and the group and label keys they return are looked up in the English JSON
 * resource.
 */
#include "provider/shell/KeyboardShortcuts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>

#include <gtest/gtest.h>

// The sheet answers for sequences however a view spells them.
TEST(KeyboardShortcuts, ListsASequenceHoweverItIsSpelled)
{
    const struct {
        const char *sequence;
        bool listed;
    } cases[] = {
        {"Ctrl+G", true}, {"ctrl+g", true},  {"F1", true}, {"Ctrl+/", true},  {"Escape", true},
        {"PgDown", true}, {"Ctrl+H", false}, {"", false},  {"Alt+F4", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeyboardShortcuts::lists(QString::fromLatin1(c.sequence)), c.listed) << c.sequence;
    // The text of Back depends on the platform, so it is taken from Qt instead of being written
    // out.
    EXPECT_TRUE(KeyboardShortcuts::lists(QKeySequence(QKeySequence::Back).toString()));
}

// Every group and label of the sheet has its English text, so none shows as a raw key.
TEST(KeyboardShortcuts, EveryTextOfTheSheetIsInTheBuiltInEnglish)
{
    QFile file(QStringLiteral(":/l10n/en.arb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
    // Unparsable JSON also ends here, since it yields an empty object.
    ASSERT_FALSE(texts.isEmpty());

    KeyboardShortcuts model;
    ASSERT_GT(model.rowCount(), 0);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        for (const int role : {KeyboardShortcuts::GroupKeyRole, KeyboardShortcuts::LabelKeyRole}) {
            const QString key = model.data(index, role).toString();
            EXPECT_TRUE(texts.contains(key)) << qPrintable(key);
        }
        EXPECT_FALSE(model.data(index, KeyboardShortcuts::KeysRole).toString().isEmpty()) << row;
    }
}
