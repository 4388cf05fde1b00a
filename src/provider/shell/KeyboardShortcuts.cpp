/*
 * Serves a fixed table of shortcuts to QML as a flat, read-only list model and answers whether a
 * given sequence is in it. The table in entries() is the single source: rowCount() and data()
 * index straight into it, lists() searches it, and displayText() turns one entry's sequences into
 * the text of the keys role. Group headings are not rows; they come from a change of group key
 * between neighbouring rows, so the table's order matters.
 */
#include "provider/shell/KeyboardShortcuts.h"

#include <QKeySequence>

KeyboardShortcuts::KeyboardShortcuts(QObject *parent)
    : QAbstractListModel(parent)
{ }

const QList<KeyboardShortcuts::Entry> &KeyboardShortcuts::entries()
{
    // Built on the first call and shared by later ones, so the platform's binding for Back is
    // looked up then, not at program start-up. Entries of one group must stay next to each other:
    // StartsGroupRole compares a row just with the one above, and a group split in two would be
    // named twice.
    static const QList<Entry> all {
        {"shortcuts_anywhere", {QStringLiteral("F1"), QStringLiteral("Ctrl+/")}, "shortcut_sheet"},
        {"shortcuts_anywhere", {QStringLiteral("Ctrl+G")}, "shortcut_go_to"},
        {"shortcuts_anywhere", {QStringLiteral("Ctrl+F")}, "shortcut_search"},
        {"shortcuts_anywhere", {QStringLiteral("Ctrl+,")}, "shortcut_settings"},
        {"shortcuts_anywhere", {QStringLiteral("Esc")}, "shortcut_escape"},
        {"shortcuts_anywhere", {QKeySequence(QKeySequence::Back).toString()}, "shortcut_back"},
        {"shortcuts_anywhere", {QStringLiteral("Tab"), QStringLiteral("Shift+Tab")}, "shortcut_tab"},
        {"shortcuts_anywhere", {QStringLiteral("Return"), QStringLiteral("Space")}, "shortcut_activate"},
        {"shortcuts_home",
         {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Down")},
         "shortcut_home_arrows"},
        {"shortcuts_home", {QStringLiteral("PgUp"), QStringLiteral("PgDown")}, "shortcut_scroll_screen"},
        {"shortcuts_home", {QStringLiteral("Ctrl+Home"), QStringLiteral("Ctrl+End")}, "shortcut_home_ends"},
        {"shortcuts_reading", {QStringLiteral("Up"), QStringLiteral("Down")}, "shortcut_reading_scroll"},
        {"shortcuts_reading", {QStringLiteral("PgUp"), QStringLiteral("PgDown")}, "shortcut_scroll_screen"},
        {"shortcuts_reading", {QStringLiteral("Left"), QStringLiteral("Right")}, "shortcut_turn_page"},
        {"shortcuts_reading", {QStringLiteral("Return")}, "shortcut_verse_options"},
        {"shortcuts_reading", {QStringLiteral("Ctrl+Shift+M")}, "shortcut_memorise"},
        {"shortcuts_reading", {QStringLiteral("Space")}, "shortcut_reveal_word"},
        {"shortcuts_reading", {QStringLiteral("Shift+Space")}, "shortcut_reveal_verse"},
        {"shortcuts_go_to", {QStringLiteral("Tab")}, "shortcut_go_to_fields"},
        {"shortcuts_go_to", {QStringLiteral("Up"), QStringLiteral("Down")}, "shortcut_go_to_wheel"},
        {"shortcuts_go_to", {QStringLiteral("Return")}, "shortcut_go_to_go"},
        {"shortcuts_recitation", {QStringLiteral("Ctrl+P")}, "shortcut_play_dialog"},
        {"shortcuts_recitation", {QStringLiteral("Space")}, "shortcut_play_pause"},
        {"shortcuts_recitation", {QStringLiteral("Ctrl+Right"), QStringLiteral("Ctrl+Left")}, "shortcut_skip_verse"},
        {"shortcuts_recitation", {QStringLiteral("Ctrl+.")}, "shortcut_stop_recitation"},
        {"shortcuts_recitation",
         {QStringLiteral("Toggle Media Play/Pause"), QStringLiteral("Media Play"), QStringLiteral("Media Pause"),
          QStringLiteral("Media Next"), QStringLiteral("Media Previous"), QStringLiteral("Media Stop")},
         "shortcut_media_keys"},
        {"shortcuts_notifications", {QStringLiteral("F5"), QStringLiteral("Ctrl+R")}, "shortcut_refresh"},
        {"shortcuts_notifications", {QStringLiteral("Delete")}, "shortcut_delete_notification"},
        {"shortcuts_reciters", {QStringLiteral("F5"), QStringLiteral("Ctrl+R")}, "shortcut_refresh_reciters"},
        {"shortcuts_search", {QStringLiteral("Up"), QStringLiteral("Down")}, "shortcut_search_suggestions"},
        {"shortcuts_search", {QStringLiteral("Return")}, "shortcut_search_choose"},
        {"shortcuts_word_study", {QStringLiteral("Ctrl+Shift+D")}, "shortcut_dictionary"},
        {"shortcuts_word_study", {QStringLiteral("Ctrl+Shift+T")}, "shortcut_topics"},
        {"shortcuts_word_study", {QStringLiteral("Left"), QStringLiteral("Right")}, "shortcut_word_pages"},
    };
    return all;
}

bool KeyboardShortcuts::lists(const QString &sequence)
{
    const QKeySequence wanted(sequence);
    // Two empty sequences compare equal, so without this an entry whose platform binding is
    // missing would match empty input.
    if (wanted.isEmpty())
        return false;
    for (const Entry &entry : entries()) {
        for (const QString &listed : entry.sequences) {
            // Whole combinations are compared: "Shift+Space" is found through its own entry, not
            // through the one for "Space".
            if (QKeySequence(listed) == wanted)
                return true;
        }
    }
    return false;
}

QString KeyboardShortcuts::displayText(const QStringList &sequences)
{
    QStringList shown;
    // {"F5", "Ctrl+R"} becomes "F5 / Ctrl+R" on Windows and Linux, and "F5 / ⌘R" on macOS.
    for (const QString &sequence : sequences)
        shown << QKeySequence(sequence).toString(QKeySequence::NativeText);
    return shown.join(QStringLiteral(" / "));
}

int KeyboardShortcuts::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : int(entries().size());
}

QVariant KeyboardShortcuts::data(const QModelIndex &index, int role) const
{
    // Rejects rows outside the table before at(), which must not be given an index out of range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = entries().at(index.row());
    switch (role) {
    case GroupKeyRole:
        return QString::fromLatin1(entry.groupKey);
    case KeysRole:
        return displayText(entry.sequences);
    case LabelKeyRole:
        return QString::fromLatin1(entry.labelKey);
    case StartsGroupRole:
        // Row 0 is settled first, so at(-1) is not reached. The text of the keys is compared,
        // since equal literals need not share an address. Row 8, the first of "shortcuts_home",
        // gives true and row 9 gives false.
        return index.row() == 0 || qstrcmp(entries().at(index.row() - 1).groupKey, entry.groupKey) != 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyboardShortcuts::roleNames() const
{
    return {
        {GroupKeyRole, "groupKey"}, {KeysRole, "keys"}, {LabelKeyRole, "labelKey"}, {StartsGroupRole, "startsGroup"}};
}
