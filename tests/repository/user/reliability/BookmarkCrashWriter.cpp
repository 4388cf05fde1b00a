// The crash test's child: writes to a reader's library (its folders and verses, and the
// verses memorised, one at a time and in merges of several) without pause until it is killed,
// saying before each write what the write will leave and after it what is committed (see
// CrashReport.h). Its own model of the library says what each write leaves, so a kill at
// any moment can be judged against the last lines it got out.
//
//   bookmark_crash_writer PROFILE_DIR SEED CLOCK
//
// CLOCK is the first time stamp it writes; every write takes the next one, so each verse's
// time is its own and the "Last Read" list keeps a known five.
#include "CrashReport.h"
#include "platform/system/AppPaths.h"
#include "platform/system/DeploymentSettings.h"
#include "repository/user/BookmarkRepository.h"
#include "util/quran/QuranInfo.h"

#include <QCoreApplication>
#include <QMap>
#include <QRandomGenerator>
#include <QUuid>

#include <cstdio>
#include <functional>
#include <iterator>

class BookmarkCrashWriter
{
public:
    BookmarkCrashWriter(const StoreEnvironment &stores, quint32 seed, qint64 clock)
        : m_repo(stores)
        , m_random(seed)
        , m_clock(clock)
    { }

    // Returns only when a write failed or disagreed with the model.
    int run()
    {
        try {
            m_folders = m_repo.getFolders();
            for (const MemorisedVerse &verse : m_repo.memorisedVerses())
                m_memorised[verse.sura].insert(verse.ayah, verse.revealedAt);
        } catch (const std::exception &e) {
            return fail(QStringLiteral("the library could not be read: ") + QString::fromUtf8(e.what()));
        }
        say(QStringLiteral("ready"));
        for (;;) {
            if (const int status = writeOne(); status != 0)
                return status;
        }
    }

private:
    static constexpr int kMaxFolders = 8;
    static constexpr int kMaxItems = 8;
    // Few verses, so that verses come back to a folder they were removed from.
    static constexpr int kVerses = 30;
    // Short suras and a long one, so that suras fill up, are reset and fill again.
    static constexpr int kMemorisedSuras[] = {1, 103, 112, 2};

    static void say(const QString &line)
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        std::fflush(stdout);
    }
    static int fail(const QString &why)
    {
        std::fprintf(stderr, "bookmark_crash_writer: %s\n", qPrintable(why));
        return 3;
    }

    // One write: the state it leaves is said, the write runs, and its commit is said.
    int commit(const QString &state, const std::function<bool()> &write)
    {
        say(QStringLiteral("next\t") + state);
        bool written = false;
        try {
            written = write();
        } catch (const std::exception &e) {
            return fail(QStringLiteral("a write threw: ") + QString::fromUtf8(e.what()));
        }
        if (!written)
            return fail(QStringLiteral("a write returned false: ") + state);
        say(QStringLiteral("done\t") + state);
        return 0;
    }

    [[nodiscard]] int pick(int count) { return int(m_random.bounded(count)); }
    [[nodiscard]] qint64 tick() { return m_clock++; }

    // The indexes of the folders that pass.
    [[nodiscard]] QList<qsizetype> where(const std::function<bool(const BookmarkFolder &)> &pass) const
    {
        QList<qsizetype> out;
        for (qsizetype i = 0; i < m_folders.size(); ++i) {
            if (pass(m_folders.at(i)))
                out.append(i);
        }
        return out;
    }
    [[nodiscard]] BookmarkItem newItem(const BookmarkFolder &folder, int verse, qint64 time)
    {
        BookmarkItem item;
        item.id = verse;
        item.folderId = folder.id;
        item.mode = pick(3);
        item.createdAt = time;
        item.updatedAt = time;
        return item;
    }
    static void put(BookmarkFolder &folder, const BookmarkItem &item)
    {
        folder.items.removeIf([&item](const BookmarkItem &other) { return other.id == item.id; });
        folder.items.append(item);
    }
    [[nodiscard]] QString newTitle()
    {
        static const QString words[] = {QStringLiteral("Study"), QStringLiteral("حفظ"), QStringLiteral("Tafsir notes"),
                                        QStringLiteral("Du'a · دعاء")};
        return QStringLiteral("%1 %2").arg(words[pick(4)]).arg(pick(1000));
    }

    int writeOne()
    {
        const auto others = where([](const BookmarkFolder &f) { return !f.isLastRead(); });
        const auto collections = where([](const BookmarkFolder &f) { return f.isCollection(); });
        const auto pins = where([](const BookmarkFolder &f) { return f.isPin(); });
        const auto withItems = where([](const BookmarkFolder &f) { return !f.items.isEmpty(); });
        const int roll = pick(125);
        if (others.size() < 2 || (roll < 10 && others.size() < kMaxFolders))
            return addFolder();
        if (roll >= 100)
            return writeMemorised(roll - 100);
        if (roll < 40 && !collections.isEmpty())
            return addItem(m_folders[collections.at(pick(int(collections.size())))]);
        if (roll < 52 && !withItems.isEmpty())
            return removeItem(m_folders[withItems.at(pick(int(withItems.size())))]);
        if (roll < 64 && !pins.isEmpty())
            return replacePin(m_folders[pins.at(pick(int(pins.size())))]);
        if (roll < 84)
            return readVerse();
        if (roll < 94)
            return rename(m_folders[others.at(pick(int(others.size())))]);
        if (others.size() > 2)
            return deleteFolder(others.at(pick(int(others.size()))));
        return readVerse();
    }

    int addFolder()
    {
        BookmarkFolder folder;
        folder.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        folder.title = newTitle();
        folder.type = QLatin1String(pick(3) == 0 ? BookmarkFolder::kPin : BookmarkFolder::kCollection);
        folder.color = 1 + pick(BookmarkFolder::kColorCount);
        folder.createdAt = folder.updatedAt = tick();
        m_folders.append(folder);
        return commit(CrashReport::folderState(folder), [this, folder] { return m_repo.addBookmarkFolder(folder); });
    }

    int addItem(BookmarkFolder &folder)
    {
        if (folder.items.size() >= kMaxItems)
            return removeItem(folder);
        // A verse already there is written again, with its new time and view.
        const BookmarkItem item = newItem(folder, 1 + pick(kVerses), tick());
        put(folder, item);
        return commit(CrashReport::folderState(folder), [this, item] { return m_repo.addBookmarkItem(item, false); });
    }

    int removeItem(BookmarkFolder &folder)
    {
        BookmarkItem item = folder.items.takeAt(pick(int(folder.items.size())));
        item.updatedAt = item.isDeleted = tick();
        return commit(CrashReport::folderState(folder), [this, item] { return m_repo.addBookmarkItem(item, false); });
    }

    int replacePin(BookmarkFolder &pin)
    {
        const BookmarkItem item = newItem(pin, 1 + pick(kVerses), tick());
        // A pin that holds no verse gets its first one; there is nothing to replace.
        const bool replace = !pin.items.isEmpty();
        pin.items = {item};
        return commit(CrashReport::folderState(pin),
                      [this, item, replace] { return m_repo.addBookmarkItem(item, replace); });
    }

    int readVerse()
    {
        const auto lists = where([](const BookmarkFolder &f) { return f.isLastRead(); });
        if (lists.isEmpty())
            return fail(QStringLiteral("the library has no \"Last Read\" list"));
        BookmarkFolder &list = m_folders[lists.first()];
        int verse = 0;
        do
            verse = 1 + pick(kVerses);
        while (list.containsVerse(verse));
        const BookmarkItem item = newItem(list, verse, tick());
        put(list, item);
        // The newest kLastReadSize stay: the times are distinct, so these are the last ones.
        std::sort(list.items.begin(), list.items.end(),
                  [](const BookmarkItem &a, const BookmarkItem &b) { return a.updatedAt > b.updatedAt; });
        if (list.items.size() > BookmarkRepository::kLastReadSize)
            list.items.resize(BookmarkRepository::kLastReadSize);
        return commit(CrashReport::folderState(list), [this, item] { return m_repo.insertLastReadItem(item); });
    }

    int rename(BookmarkFolder &folder)
    {
        folder.title = newTitle();
        folder.updatedAt = tick();
        BookmarkFolder row = folder;
        row.items.clear();
        return commit(CrashReport::folderState(folder), [this, row] { return m_repo.updateBookmarkFolder(row); });
    }

    int deleteFolder(qsizetype index)
    {
        BookmarkFolder folder = m_folders.takeAt(index);
        folder.items.clear();
        return commit(CrashReport::deletedState(folder.id),
                      [this, folder] { return m_repo.deleteBookmarkFolder(folder); });
    }

    // roll 0..24: record a verse, merge a few, or reset a sura.
    int writeMemorised(int roll)
    {
        const int sura = kMemorisedSuras[pick(int(std::size(kMemorisedSuras)))];
        const int ayahs = QuranInfo::getAyahCount(sura);
        QMap<int, qint64> &verses = m_memorised[sura];
        if (roll < 16) {
            const MemorisedVerse verse {sura, 1 + pick(ayahs), tick()};
            verses.insert(verse.ayah, verse.revealedAt);
            return commit(memorisedState(sura), [this, verse] { return m_repo.recordMemorised(verse); });
        }
        if (roll < 21) {
            // A backup's list: some verses new, some known with an older time (which keeps
            // the stored one), one listed twice.
            QList<MemorisedVerse> list;
            int added = 0;
            for (int i = 0, n = 2 + pick(5); i < n; ++i) {
                const int ayah = 1 + pick(ayahs);
                const qint64 time = pick(2) == 0 ? tick() : 1 + pick(1000);
                list.append({sura, ayah, time});
                const auto known = verses.constFind(ayah);
                if (known == verses.constEnd())
                    ++added;
                if (known == verses.constEnd() || *known < time)
                    verses.insert(ayah, time);
            }
            list.append(list.front());
            return commit(memorisedState(sura), [this, list, added] { return m_repo.mergeMemorised(list) == added; });
        }
        const int count = int(verses.size());
        verses.clear();
        return commit(memorisedState(sura), [this, sura, count] { return m_repo.resetMemorised(sura) == count; });
    }

    [[nodiscard]] QString memorisedState(int sura) const
    {
        QList<MemorisedVerse> verses;
        const QMap<int, qint64> ayahs = m_memorised.value(sura);
        for (auto it = ayahs.cbegin(); it != ayahs.cend(); ++it)
            verses.append({sura, it.key(), it.value()});
        return CrashReport::memorisedState(sura, verses);
    }

    BookmarkRepository m_repo;
    QRandomGenerator m_random;
    qint64 m_clock;
    QList<BookmarkFolder> m_folders;
    // Sura -> ayah -> revealedAt, as the store should hold them.
    QMap<int, QMap<int, qint64>> m_memorised;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool seedOk = false;
    bool clockOk = false;
    const quint32 seed = arguments.value(2).toUInt(&seedOk);
    const qint64 clock = arguments.value(3).toLongLong(&clockOk);
    if (arguments.size() != 4 || !seedOk || !clockOk) {
        std::fprintf(stderr, "usage: bookmark_crash_writer PROFILE_DIR SEED CLOCK\n");
        return 2;
    }
    const AppPaths paths(arguments.at(1), QString());
    const StoreEnvironment stores {
        .databasesDir = paths.dirDatabases(),
        .filesDir = paths.dirFiles(),
        .assetsDir = QString(),
        .databaseKey = DeploymentSettings::defaults().databaseKey,
        .fileLog = nullptr,
    };
    return BookmarkCrashWriter(stores, seed, clock).run();
}
