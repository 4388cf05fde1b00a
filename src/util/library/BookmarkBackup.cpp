/*
 * Exports bookmark folders, their items and the memorised verses as JSON, and imports such a file
 * again. Reading goes from the size limit through parsing to a one-shot Reader, which fills the
 * caller's Contents folder by folder, then item by item, and finally sorts, trims and counts.
 * Faults in the structure or in a reference stop the import and leave no data, while harmless
 * oddities are repaired and reported as notes. Files are expected to be edited by hand or damaged,
 * so the reader checks each value before it uses it.
 */
#include "util/library/BookmarkBackup.h"

#include "model/SuraAyah.h"
#include "model/SuraList.h"
#include "platform/l10n/InterfaceText.h"
#include "util/quran/QuranInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

using nlohmann::json;

namespace {
QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QString number(qint64 value)
{
    return QString::number(value);
}

// The list holds views of the placeholder names, not copies, so they must be string literals or
// otherwise outlive the message.
InterfaceText::Message msg(const char *key, std::initializer_list<std::pair<QLatin1String, QString>> values = {})
{
    return {key, QList<std::pair<QLatin1String, QString>>(values)};
}

// A whole number of the file: JSON integers only (3.0 is not a verse).
std::optional<qint64> integer(const json &value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(unsignedValue);
    }
    return std::nullopt;
}

// Reads the file's records, stopping at the first problem.
class Reader
{
public:
    Reader(BookmarkBackup::Contents &out, qint64 now)
        : m_out(out)
        , m_now(now)
    { }

    void read(const json &root)
    {
        // The object test has to come first: value() throws on anything that is not an object.
        if (!root.is_object() || root.value("format", json()) != json(BookmarkBackup::kFormat))
            return fail(msg("backup_wrong_format"));
        const std::optional<qint64> version = root.contains("version") ? integer(root["version"]) : std::nullopt;
        if (!version)
            return fail(msg("backup_wrong_format"));
        // Only newer files are refused; an older version number goes through the same checks as
        // the current one.
        if (*version > BookmarkBackup::kVersion)
            return fail(msg("backup_newer_version", {{QLatin1String("version"), number(*version)}}));
        // The defaults decide what may be missing. Absent folders become null and fail the array
        // test, while absent items or memorised verses become empty arrays. An explicit null is
        // not replaced by the default, so "items": null is an error.
        const json folders = root.value("folders", json());
        const json items = root.value("items", json::array());
        const json memorised = root.value("memorised", json::array());
        if (!folders.is_array())
            return fail(badValue(QStringLiteral("folders")));
        if (!items.is_array())
            return fail(badValue(QStringLiteral("items")));
        if (!memorised.is_array())
            return fail(badValue(QStringLiteral("memorised")));
        if (folders.size() > std::size_t(BookmarkBackup::kMaxFolders))
            return fail(msg("backup_too_many_folders",
                            {{QLatin1String("count"), number(qint64(folders.size()))},
                             {QLatin1String("limit"), number(BookmarkBackup::kMaxFolders)}}));
        if (items.size() > std::size_t(BookmarkBackup::kMaxItems))
            return fail(msg("backup_too_many_items",
                            {{QLatin1String("count"), number(qint64(items.size()))},
                             {QLatin1String("limit"), number(BookmarkBackup::kMaxItems)}}));
        if (memorised.size() > std::size_t(BookmarkBackup::kMaxMemorised))
            return fail(msg("backup_too_many_memorised",
                            {{QLatin1String("count"), number(qint64(memorised.size()))},
                             {QLatin1String("limit"), number(BookmarkBackup::kMaxMemorised)}}));
        // Folders go first because items look up their folder by id. Both loops stop at the first
        // error, and the index passed on counts from 1, for use in messages. Memorised entries
        // cannot fail, so their loop needs no such test.
        for (std::size_t i = 0; i < folders.size() && ok(); ++i)
            readFolder(folders[i], int(i) + 1);
        for (std::size_t i = 0; i < items.size() && ok(); ++i)
            readItem(items[i], int(i) + 1);
        for (const json &entry : memorised)
            readMemorised(entry);
        if (ok())
            finish();
    }

private:
    [[nodiscard]] bool ok() const { return m_out.error.isEmpty(); }
    // Keeps only the first problem, so callers may go on evaluating after a failure without hiding
    // the original cause.
    void fail(const InterfaceText::Message &why)
    {
        if (ok())
            m_out.error = why;
    }

    // Where a wrong value is: the file itself, or the folder or ayah entry of an index.
    struct Where {
        const char *key;
        int index;
    };

    static InterfaceText::Message badValue(const QString &field, const Where &where)
    {
        return msg(where.key, {{QLatin1String("field"), field}, {QLatin1String("index"), number(where.index)}});
    }
    static InterfaceText::Message badValue(const QString &field)
    {
        return badValue(field, Where {"backup_bad_value_file", 0});
    }

    // A whole number field: absent gives fallback; present, it must be one.
    std::optional<qint64> field(const json &record, const char *name, qint64 fallback, const Where &where)
    {
        // Null counts as absent. An empty result therefore means that fail() has already been
        // called, and the caller only has to return.
        if (!record.contains(name) || record[name].is_null())
            return fallback;
        const std::optional<qint64> value = integer(record[name]);
        if (!value)
            fail(badValue(QLatin1String(name), where));
        return value;
    }

    void readFolder(const json &record, int index)
    {
        const Where where {"backup_bad_folder_value", index};
        if (!record.is_object())
            return fail(badValue(QStringLiteral("folder"), where));
        const json id = record.value("id", json());
        const json title = record.value("title", json());
        const json type = record.value("type", json());
        if (!id.is_string() || id.get<std::string>().empty())
            return fail(badValue(QStringLiteral("id"), where));
        if (!title.is_string())
            return fail(badValue(QStringLiteral("title"), where));
        if (!type.is_string())
            return fail(badValue(QStringLiteral("type"), where));
        BookmarkFolder folder;
        folder.id = fromStd(id.get<std::string>());
        folder.type = fromStd(type.get<std::string>());
        if (!folder.isPin() && !folder.isCollection() && !folder.isLastRead())
            return fail(badValue(QStringLiteral("type"), where));
        // Items name their folder by id, so two folders sharing one would make that reference
        // ambiguous; the file is refused instead of merged.
        if (m_folderIndex.contains(folder.id))
            return fail(msg("backup_duplicate_folder", {{QLatin1String("id"), folder.id}}));
        const QString given = fromStd(title.get<std::string>());
        // A last-read folder gets the fixed title whatever the file says, and this is not counted
        // as a repair, though its title must still be a string.
        folder.title
            = folder.isLastRead() ? QLatin1String(BookmarkFolder::kLastReadTitle) : BookmarkBackup::cleanTitle(given);
        if (folder.title != given && !folder.isLastRead())
            ++m_titlesCleaned;
        if (folder.title.isEmpty())
            return fail(msg("backup_no_title", {{QLatin1String("index"), number(index)}}));
        const auto color = field(record, "color", BookmarkFolder::kDefaultColor, where);
        const auto created = field(record, "createdAt", m_now, where);
        // A missing updatedAt takes createdAt, and only then the import time. value_or also covers
        // a createdAt that has just failed, which the test below then catches.
        const auto updated = field(record, "updatedAt", created.value_or(m_now), where);
        if (!color || !created || !updated)
            return;
        folder.color = *color;
        // A number that colorIndex() does not give back unchanged is not a usable colour, so the
        // default replaces it and the repair is counted.
        if (folder.colorIndex() != folder.color) {
            folder.color = BookmarkFolder::kDefaultColor;
            ++m_colorsCleaned;
        }
        folder.createdAt = std::max<qint64>(0, *created);
        folder.updatedAt = std::max<qint64>(0, *updated);
        // Taken before the append, the size is the position the folder is about to get. Folders
        // are neither removed nor reordered afterwards, so these positions stay valid while items
        // are read.
        m_folderIndex.insert(folder.id, m_out.folders.size());
        m_out.folders.append(folder);
    }

    void readItem(const json &record, int index)
    {
        const Where where {"backup_bad_item_value", index};
        if (!record.is_object())
            return fail(badValue(QStringLiteral("item"), where));
        const json folderId = record.value("folderId", json());
        if (!folderId.is_string())
            return fail(badValue(QStringLiteral("folderId"), where));
        // -1 marks an unknown id. Unlike a bad mode, an orphaned item rejects the whole file.
        const qsizetype folder = m_folderIndex.value(fromStd(folderId.get<std::string>()), -1);
        if (folder < 0)
            return fail(msg("backup_unknown_folder", {{QLatin1String("index"), number(index)}}));
        const json id = record.value("id", json());
        const std::optional<qint64> verse = integer(id);
        if (!verse)
            return fail(badValue(QStringLiteral("id"), where));
        if (!SuraAyah::isValidId(*verse))
            return fail(msg("backup_bad_verse", {{QLatin1String("index"), number(index)}}));
        const auto mode = field(record, "mode", BookmarkItem::notSet, where);
        const auto created = field(record, "createdAt", m_now, where);
        const auto updated = field(record, "updatedAt", created.value_or(m_now), where);
        if (!mode || !created || !updated)
            return;
        BookmarkItem item;
        item.id = int(*verse);
        item.folderId = m_out.folders.at(folder).id;
        // The range is compared in 64 bits before narrowing: 4294967296 would turn into 0 if it
        // were cast first. An out-of-range mode becomes notSet and is counted.
        item.mode
            = *mode >= BookmarkItem::notSet && *mode <= BookmarkItem::pageView ? int(*mode) : int(BookmarkItem::notSet);
        if (item.mode != *mode)
            ++m_modesCleaned;
        item.createdAt = std::max<qint64>(0, *created);
        item.updatedAt = std::max<qint64>(0, *updated);
        BookmarkFolder &target = m_out.folders[folder];
        // The entry that comes first in the file wins, even if a later one is newer. The test
        // looks at one folder only, so the same verse may stand in several.
        if (target.containsVerse(item.id)) {
            ++m_duplicates;
            return;
        }
        target.items.append(item);
    }

    // An entry that names no verse or cannot be read is counted and left out.
    void readMemorised(const json &record)
    {
        if (!record.is_object()) {
            ++m_memorisedDropped;
            return;
        }
        const std::optional<qint64> sura = integer(record.value("sura", json()));
        const std::optional<qint64> ayah = integer(record.value("ayah", json()));
        const json time = record.value("revealedAt", json());
        // The import time is multiplied by 1000 because revealedAt is kept in a finer unit: a now
        // of 1700000000 becomes 1700000000000. A present value that is not an integer gets no such
        // fallback, and the entry is dropped.
        const std::optional<qint64> revealedAt = time.is_null() ? std::optional<qint64>(m_now * 1000) : integer(time);
        // The order matters: the sura is known to be in range before its ayah count is asked for.
        // Sura 1 has 7 ayahs, so 1:8 is dropped.
        if (!sura || !ayah || !revealedAt || *sura < 1 || *sura > SuraList::kSuraCount || *ayah < 1
            || *ayah > QuranInfo::getAyahCount(int(*sura))) {
            ++m_memorisedDropped;
            return;
        }
        const std::pair<int, int> verse {int(*sura), int(*ayah)};
        const qint64 at = std::max<qint64>(0, *revealedAt);
        // A repeated verse keeps the latest time seen, wherever it stands in the file, so the
        // result does not depend on the order of the entries.
        const auto [known, added] = m_memorised.try_emplace(verse, at);
        if (!added) {
            known->second = std::max(known->second, at);
            ++m_memorisedDuplicates;
        }
    }

    // Runs only after a reading without errors, since it turns the counters into notes and fills
    // the memorised list.
    void finish()
    {
        int pinsCut = 0;
        for (BookmarkFolder &folder : m_out.folders) {
            // Newest first, as the library lists them.
            std::stable_sort(folder.items.begin(), folder.items.end(),
                             [](const BookmarkItem &a, const BookmarkItem &b) { return a.updatedAt > b.updatedAt; });
            // A pin holds one verse. After the sort above that is the newest: three items leave
            // one and add 2 to pinsCut. The total below is taken after this cut.
            if (folder.isPin() && folder.items.size() > 1) {
                pinsCut += int(folder.items.size()) - 1;
                folder.items.resize(1);
            }
            m_out.itemCount += int(folder.items.size());
        }
        const auto note = [this](const char *key, int count) {
            if (count > 0)
                m_out.notes.append(msg(key, {{QLatin1String("count"), number(count)}}));
        };
        note("backup_note_titles", m_titlesCleaned);
        note("backup_note_colors", m_colorsCleaned);
        note("backup_note_modes", m_modesCleaned);
        note("backup_note_duplicates", m_duplicates);
        note("backup_note_pins", pinsCut);
        note("backup_note_memorised_dropped", m_memorisedDropped);
        note("backup_note_memorised_duplicates", m_memorisedDuplicates);
        m_out.memorised.reserve(qsizetype(m_memorised.size()));
        // The map iterates by its key, which gives the sura and ayah order without a sort.
        for (const auto &[verse, revealedAt] : m_memorised)
            m_out.memorised.append(MemorisedVerse {verse.first, verse.second, revealedAt});
    }

    BookmarkBackup::Contents &m_out;
    const qint64 m_now;
    // Folder id to position in m_out.folders.
    QHash<QString, qsizetype> m_folderIndex;
    int m_titlesCleaned = 0;
    int m_colorsCleaned = 0;
    int m_modesCleaned = 0;
    int m_duplicates = 0;
    // By sura and ayah, as the store lists them.
    std::map<std::pair<int, int>, qint64> m_memorised;
    int m_memorisedDropped = 0;
    int m_memorisedDuplicates = 0;
};
} // namespace

// The result can be empty, which the reader treats as an error for a folder title. The length
// limit counts UTF-16 code units, not visible characters.
QString BookmarkBackup::cleanTitle(const QString &title)
{
    QString clean;
    clean.reserve(title.size());
    for (const QChar c : title) {
        // Line breaks and tabs become spaces; other control and format-breaking characters go.
        if (c == u'\n' || c == u'\r' || c == u'\t')
            clean += u' ';
        else if (c.category() != QChar::Other_Control)
            clean += c;
    }
    // Trims the ends and collapses inner runs of whitespace, including those just made from line
    // breaks: "a", newline, tab, "b" becomes "a b".
    clean = clean.simplified();
    if (clean.size() > kMaxTitleLength) {
        qsizetype cut = kMaxTitleLength;
        // A high surrogate in the last kept place would lose its partner and leave half a
        // character, so it goes as well. Trimming afterwards removes a space the cut may have
        // exposed.
        if (clean.at(cut - 1).isHighSurrogate())
            --cut;
        clean = clean.left(cut).trimmed();
    }
    return clean;
}

QByteArray BookmarkBackup::write(const QList<BookmarkFolder> &folders, qint64 exportedAt,
                                 const QList<MemorisedVerse> &memorised)
{
    // Explicit arrays, because a default json value is null: with nothing to export it would be
    // written as null, which the reader refuses.
    json folderList = json::array();
    json itemList = json::array();
    for (const BookmarkFolder &folder : folders) {
        // Skipping a deleted folder skips its items too, so no exported item can point to a folder
        // that is not in the file.
        if (folder.isDeleted != 0)
            continue;
        folderList.push_back({{"id", toStd(folder.id)},
                              {"title", toStd(folder.title)},
                              {"type", toStd(folder.type)},
                              {"color", folder.colorIndex()},
                              {"createdAt", folder.createdAt},
                              {"updatedAt", folder.updatedAt}});
        for (const BookmarkItem &item : folder.items) {
            if (!item.isLive())
                continue;
            // The "verse" text is there for people; the reader ignores it and goes by "id".
            itemList.push_back({{"id", item.id},
                                {"verse", toStd(SuraAyah::fromId(item.id).toString())},
                                {"folderId", toStd(folder.id)},
                                {"mode", item.modeOrNotSet()},
                                {"createdAt", item.createdAt},
                                {"updatedAt", item.updatedAt}});
        }
    }
    json memorisedList = json::array();
    for (const MemorisedVerse &verse : memorised)
        memorisedList.push_back({{"sura", verse.sura}, {"ayah", verse.ayah}, {"revealedAt", verse.revealedAt}});
    const json root = {{"format", kFormat},     {"version", kVersion}, {"exportedAt", exportedAt},
                       {"folders", folderList}, {"items", itemList},   {"memorised", memorisedList}};
    // Indents with one tab per level. The library keeps object keys sorted, so the file lists them
    // alphabetically and not in the order given here.
    return QByteArray::fromStdString(root.dump(1, '\t') + "\n");
}

// Returns an empty string on success and the error text otherwise.
QString BookmarkBackup::writeFile(const QString &path, const QList<BookmarkFolder> &folders, qint64 exportedAt,
                                  const QList<MemorisedVerse> &memorised)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so any early
    // return leaves an existing backup as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray text = write(folders, exportedAt, memorised);
    if (file.write(text) != text.size())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

QStringList BookmarkBackup::Contents::noteTexts() const
{
    QStringList texts;
    for (const InterfaceText::Message &note : notes)
        texts.append(note.text());
    return texts;
}

BookmarkBackup::Contents BookmarkBackup::read(const QByteArray &text, qint64 now)
{
    Contents out;
    if (text.size() > kMaxFileBytes) {
        // Shifting by 20 turns bytes into whole mebibytes for the message: 5242880 gives 5.
        out.error = msg("backup_too_large", {{QLatin1String("size"), number(kMaxFileBytes >> 20)}});
        return out;
    }
    // The last argument turns exceptions off; a syntax error yields a discarded value, tested
    // next.
    const json root = json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (root.is_discarded()) {
        out.error = msg("backup_not_json");
        return out;
    }
    Reader(out, now).read(root);
    // All or nothing: folders read before the error are dropped, so a caller never sees half a
    // backup.
    if (!out.ok()) {
        out.folders.clear();
        out.itemCount = 0;
        out.memorised.clear();
        out.notes.clear();
    }
    return out;
}

// An oversized file is refused by its size before it is opened. The later read takes one byte more
// than the limit, so a file that has grown since is still reported as too large and not cut off
// and parsed as broken JSON. A missing file falls through to the failed open, which supplies the
// reason.
BookmarkBackup::Contents BookmarkBackup::readFile(const QString &path, qint64 now)
{
    Contents out;
    const QFileInfo info(path);
    if (info.exists() && info.size() > kMaxFileBytes) {
        out.error = msg("backup_too_large", {{QLatin1String("size"), number(kMaxFileBytes >> 20)}});
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = msg("backup_not_readable", {{QLatin1String("reason"), file.errorString()}});
        return out;
    }
    // Read no further than the limit, whatever the file grew to meanwhile.
    return read(file.read(kMaxFileBytes + 1), now);
}
