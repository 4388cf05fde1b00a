// quran-cli run as a script runs it: the built binary on a temporary profile, judged by
// its exit status, its output and what it leaves in the profile.
#include "platform/system/SingleInstance.h"
#include "repository/user/BookmarkRepository.h"
#include "support/BuiltAssets.h"
#include "support/PrintQString.h"
#include "support/TempProfile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

// QStrings in failure messages.
std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;

    [[nodiscard]] QJsonValue json() const
    {
        const QJsonDocument document = QJsonDocument::fromJson(out);
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
};

CliRun runCli(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QURAN_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = u"quran-cli did not finish"_s;
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The first Arabic verse a suggestion list offers, as "sura:ayah".
QString firstArabicVerse(const QJsonArray &suggestions)
{
    for (const QJsonValue &item : suggestions) {
        const QJsonObject object = item.toObject();
        if (object.contains(u"sura"_s))
            return u"%1:%2"_s.arg(object.value(u"sura"_s).toInt()).arg(object.value(u"ayah"_s).toInt());
    }
    return {};
}

// The text without its marks.
QString letters(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out;
}

bool listsVerse(const QJsonObject &result, int sura, int ayah)
{
    for (const QJsonValue &verse : result.value(u"verses"_s).toArray()) {
        if (verse[u"sura"_s].toInt() == sura && verse[u"ayah"_s].toInt() == ayah)
            return true;
    }
    return false;
}

// One profile for the process: the shipped databases are copied into it by the first run.
class QuranCliTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        profile = std::make_unique<TempProfile>();
        // A downloaded translation besides the shipped one, as the file host serves it,
        // and one the catalogue offers that is not on this machine.
        QDir(profile->path()).mkpath(u"databases"_s);
        const QString source = QStringLiteral(QURAN_FILEHOST_DIR "/v1/quran/static/translation-db/");
        const QJsonArray catalogue
            = QJsonDocument::fromJson(readAll(builtAssetPath(u"translation_listv2.json"_s))).array();
        for (const QJsonValue &entry : catalogue) {
            const QString fileName = entry[u"fileName"_s].toString();
            if (fileName == u"en_sahih"_s)
                continue;
            if (downloaded.isEmpty()
                && QFile::copy(source + QString::number(entry[u"id"_s].toInt()),
                               profile->filePath(u"databases/"_s + fileName + u".db"_s)))
                downloaded = fileName;
            else if (notDownloaded.isEmpty())
                notDownloaded = fileName;
        }
    }
    static void TearDownTestSuite() { profile.reset(); }
    void SetUp() override
    {
        if (!QFile::exists(builtAssetPath(u"quran_ar.db"_s)))
            GTEST_SKIP() << "shipped databases are not built";
    }

    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QProcessEnvironment environment()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(u"QURAN_PROFILE_DIR"_s);
        env.insert(u"QURAN_ASSETS_DIR"_s, builtAssetsDir());
        return env;
    }
    static CliRun cli(QStringList arguments, const TempProfile &in = *profile)
    {
        arguments << u"--profile"_s << in.path();
        return runCli(arguments, environment());
    }

    static inline std::unique_ptr<TempProfile> profile;
    static inline QString downloaded; // a translation installed besides en_sahih, if the build has one
    static inline QString notDownloaded; // in the catalogue, not on this machine
};

// The library commands need no content: they run in a build without the shipped databases too.
class QuranCliLibraryTest : public QuranCliTest
{
protected:
    void SetUp() override { }

    // A profile of its own in English, so that the reasons given can be read here.
    static std::unique_ptr<TempProfile> englishProfile()
    {
        auto own = std::make_unique<TempProfile>();
        QFile preferences(own->filePath(u"preferences.json"_s));
        if (preferences.open(QIODevice::WriteOnly))
            preferences.write(R"({"format": 1, "values": {"locale": "en"}})");
        return own;
    }

    // A reader's library: a collection with a verse removed again, an empty one, a pin whose
    // verse was replaced, and two verses read.
    static void makeLibrary(const TempProfile &in)
    {
        BookmarkRepository repo(in.stores());
        const qint64 t = 1700000000;
        const auto folder = [t](const char *id, const QString &title, const char *type, int color) {
            BookmarkFolder out;
            out.id = QLatin1String(id);
            out.title = title;
            out.type = QLatin1String(type);
            out.color = color;
            out.createdAt = t;
            out.updatedAt = t + 1;
            return out;
        };
        const auto item = [](int sura, int ayah, const char *folderId, int mode, qint64 time) {
            BookmarkItem out = BookmarkItem::fromSuraAyah(sura, ayah, time);
            out.folderId = QLatin1String(folderId);
            out.mode = mode;
            return out;
        };
        ASSERT_TRUE(repo.addBookmarkFolder(folder("study", u"Study دراسة"_s, BookmarkFolder::kCollection, 3)));
        ASSERT_TRUE(repo.addBookmarkFolder(folder("later", u"Later"_s, BookmarkFolder::kCollection, 5)));
        ASSERT_TRUE(repo.addBookmarkFolder(folder("hifz", u"Hifz"_s, BookmarkFolder::kPin, 2)));
        ASSERT_TRUE(repo.addBookmarkItem(item(2, 255, "study", BookmarkItem::verseList, t + 10), false));
        ASSERT_TRUE(repo.addBookmarkItem(item(36, 1, "study", BookmarkItem::pageView, t + 11), false));
        BookmarkItem removed = item(112, 1, "study", BookmarkItem::notSet, t + 12);
        ASSERT_TRUE(repo.addBookmarkItem(removed, false));
        removed.isDeleted = t + 13;
        ASSERT_TRUE(repo.addBookmarkItem(removed, false));
        ASSERT_TRUE(repo.addBookmarkItem(item(18, 10, "hifz", BookmarkItem::pageView, t + 14), false));
        ASSERT_TRUE(repo.addBookmarkItem(item(18, 20, "hifz", BookmarkItem::pageView, t + 15), true));
        ASSERT_TRUE(repo.insertLastReadItem(item(1, 1, "", BookmarkItem::verseList, t + 16)));
        ASSERT_TRUE(repo.insertLastReadItem(item(67, 2, "", BookmarkItem::pageView, t + 17)));
    }

    // The live folders and verses as the reader sees them; the "Last Read" list of each
    // profile is its own, so only its verses are compared.
    static QStringList library(const TempProfile &in)
    {
        QStringList out;
        BookmarkRepository repo(in.stores());
        for (const BookmarkFolder &folder : repo.getFolders()) {
            QString line = u"%1 %2"_s.arg(folder.type, folder.title);
            if (!folder.isLastRead())
                line += u" color %1 times %2 %3"_s.arg(folder.color).arg(folder.createdAt).arg(folder.updatedAt);
            for (const BookmarkItem &item : folder.items)
                line += u" | %1 mode %2 times %3 %4"_s.arg(item.id)
                            .arg(item.modeOrNotSet())
                            .arg(item.createdAt)
                            .arg(item.updatedAt);
            out.append(line);
        }
        return out;
    }
};

} // namespace

TEST_F(QuranCliTest, SuggestionsForTypedText)
{
    const struct {
        QStringList arguments;
        QString firstVerse;
    } cases[] = {
        {{u"suggest"_s, u"قل هو الله احد"_s, u"--json"_s}, u"112:1"_s},
        // Typed without hamza on the alef.
        {{u"suggest"_s, u"اياك نعبد"_s, u"--json"_s}, u"1:5"_s},
        // Words given unquoted are one typed text.
        {{u"suggest"_s, u"--json"_s, u"قل"_s, u"هو"_s, u"الله"_s, u"احد"_s}, u"112:1"_s},
    };
    for (const auto &c : cases) {
        const CliRun run = cli(c.arguments);
        ASSERT_EQ(run.exitCode, 0) << c.arguments.join(u' ') << run.err;
        EXPECT_EQ(firstArabicVerse(run.json().toArray()), c.firstVerse) << c.arguments.join(u' ');
    }

    // Lines: the type, a tab, the text shown; the full search is offered first.
    const CliRun lines = cli({u"suggest"_s, u"mercy"_s});
    ASSERT_EQ(lines.exitCode, 0) << lines.err;
    const QStringList rows = QString::fromUtf8(lines.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(rows.size(), 1);
    EXPECT_TRUE(rows.first().startsWith(u"ALL\t"_s)) << rows.first();
    EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(), [](const QString &row) {
        return row.startsWith(u"Translation\t"_s) && row.contains(u"merc"_s, Qt::CaseInsensitive);
    })) << "the translations' snippets";
}

// What a reader types is never query syntax: it finds words or nothing, never a store error.
TEST_F(QuranCliTest, HostileQueriesAreSearchedAsWords)
{
    for (const QString &query : {u"\"mercy"_s, u"(mercy"_s, u"mercy AND ("_s, u"*"_s}) {
        for (const QString &command : {u"suggest"_s, u"search"_s}) {
            const CliRun run = cli({command, query, u"--json"_s});
            EXPECT_EQ(run.exitCode, 0) << command << " " << query << ": " << run.err;
            EXPECT_TRUE(run.err.isEmpty()) << command << " " << query << ": " << run.err;
            EXPECT_FALSE(run.json().isNull())
                << command << " " << query << ": " << QString::fromUtf8(run.out.left(200));
        }
    }
    const QJsonObject mercy = cli({u"search"_s, u"(mercy"_s, u"--json"_s}).json().toObject();
    EXPECT_GT(mercy.value(u"count"_s).toInt(), 50) << "searches the word mercy";
    EXPECT_EQ(mercy.value(u"count"_s).toInt(), mercy.value(u"verses"_s).toArray().size());
}

TEST_F(QuranCliTest, SearchListsSurasAndVersesWithTranslations)
{
    const CliRun hud = cli({u"search"_s, u"Hud"_s, u"--json"_s});
    ASSERT_EQ(hud.exitCode, 0) << hud.err;
    const QJsonObject result = hud.json().toObject();
    EXPECT_EQ(result.value(u"query"_s).toString(), u"Hud"_s);
    const QJsonArray suras = result.value(u"suras"_s).toArray();
    ASSERT_EQ(suras.size(), 1);
    EXPECT_EQ(suras[0][u"sura"_s].toInt(), 11);
    EXPECT_FALSE(suras[0][u"title"_s].toString().isEmpty());
    ASSERT_TRUE(listsVerse(result, 11, 50));
    for (const QJsonValue &verse : result.value(u"verses"_s).toArray()) {
        EXPECT_FALSE(verse[u"text"_s].toString().isEmpty());
        ASSERT_EQ(verse[u"translations"_s].toArray().size(), 1) << "the profile's selection: en_sahih";
        EXPECT_FALSE(verse[u"translations"_s][0][u"text"_s].toString().isEmpty());
    }

    // A number matches the text only, never every verse of that sura.
    const CliRun twelve = cli({u"search"_s, u"12"_s, u"--json"_s});
    ASSERT_EQ(twelve.exitCode, 0) << twelve.err;
    EXPECT_FALSE(listsVerse(twelve.json().toObject(), 12, 1));
}

TEST_F(QuranCliTest, TranslationsAreChosenByFileName)
{
    const CliRun unknown = cli({u"search"_s, u"mercy"_s, u"--translation"_s, u"nope"_s});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.out.isEmpty()) << "no result printed as if nothing was found";
    EXPECT_TRUE(unknown.err.contains(u"nope"_s)) << unknown.err;
    EXPECT_TRUE(unknown.err.contains(u"en_sahih"_s)) << "names the installed ones: " << unknown.err;
    if (!downloaded.isEmpty()) {
        EXPECT_TRUE(unknown.err.contains(downloaded)) << unknown.err;
        const CliRun withTwo = cli(
            {u"verse"_s, u"2:255"_s, u"--translation"_s, downloaded, u"--translation"_s, u"en_sahih"_s, u"--json"_s});
        ASSERT_EQ(withTwo.exitCode, 0) << withTwo.err;
        const QJsonArray translations = withTwo.json()[u"translations"_s].toArray();
        ASSERT_EQ(translations.size(), 2);
        EXPECT_EQ(translations[0][u"fileName"_s].toString(), downloaded) << "in the order given";
        EXPECT_EQ(translations[1][u"fileName"_s].toString(), u"en_sahih"_s);
    }

    // Known to the catalogue but not on this machine is refused the same way.
    if (!notDownloaded.isEmpty()) {
        const CliRun missing = cli({u"verse"_s, u"2:255"_s, u"--translation"_s, notDownloaded});
        EXPECT_NE(missing.exitCode, 0);
        EXPECT_TRUE(missing.out.isEmpty());
        const QString listed = missing.err.mid(missing.err.lastIndexOf(u"installed: "_s));
        EXPECT_TRUE(listed.contains(u"en_sahih"_s)) << missing.err;
        EXPECT_FALSE(listed.contains(notDownloaded)) << "not listed as installed: " << missing.err;
    }

    const CliRun verse = cli({u"verse"_s, u"2:255"_s, u"--json"_s});
    ASSERT_EQ(verse.exitCode, 0) << verse.err;
    const QJsonObject object = verse.json().toObject();
    EXPECT_EQ(object.value(u"sura"_s).toInt(), 2);
    EXPECT_EQ(object.value(u"ayah"_s).toInt(), 255);
    // The Uthmani text: its first word is the name of God, whatever order its marks are in.
    EXPECT_TRUE(letters(object.value(u"text"_s).toString()).startsWith(u"\u0671\u0644\u0644\u0647 "_s))
        << object.value(u"text"_s).toString();
    const QJsonArray translations = object.value(u"translations"_s).toArray();
    ASSERT_EQ(translations.size(), 1);
    EXPECT_EQ(translations[0][u"fileName"_s].toString(), u"en_sahih"_s);
    EXPECT_TRUE(translations[0][u"text"_s].toString().contains(u"Ever-Living"_s))
        << translations[0][u"text"_s].toString();
}

// A command line that cannot be used: status 2 and one line saying why, before any store opens.
TEST_F(QuranCliTest, UsageErrorsExitTwoWithAHint)
{
    const QStringList cases[] = {
        {u"verse"_s, u"115:1"_s},
        {u"verse"_s, u"0:1"_s},
        {u"verse"_s, u"2:287"_s},
        {u"verse"_s, u"abc"_s},
        {u"verse"_s},
        {u"suggest"_s},
        {u"search"_s, u"  "_s},
        {u"suggest"_s, u"mercy"_s, u"--translation"_s, u"en_sahih"_s},
        {u"frobnicate"_s},
        {u"search"_s, u"mercy"_s, u"--colour"_s},
        {u"search"_s, u"mercy"_s, u"--translation"_s},
        {u"bookmarks"_s},
        {u"bookmarks"_s, u"export"_s},
        {u"bookmarks"_s, u"import"_s},
        {u"bookmarks"_s, u"backup"_s, u"library.json"_s},
        {u"bookmarks"_s, u"export"_s, u"a.json"_s, u"b.json"_s},
        {u"bookmarks"_s, u"import"_s, u"a.json"_s, u"--translation"_s, u"en_sahih"_s},
        {},
    };
    for (const QStringList &arguments : cases) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ');
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(u' ');
        EXPECT_EQ(run.err.trimmed().count(u'\n'), 0) << arguments.join(u' ') << ": " << run.err;
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << arguments.join(u' ');
    }
    const CliRun help = cli({u"--help"_s});
    EXPECT_EQ(help.exitCode, 0);
    for (const QString &command : {u"suggest"_s, u"search"_s, u"verse"_s, u"bookmarks"_s})
        EXPECT_TRUE(QString::fromUtf8(help.out).contains(command)) << command;
    EXPECT_EQ(cli({u"--version"_s}).exitCode, 0);
}

// The reader's settings are read, never written, and the app may be running on the
// profile meanwhile: the tool neither waits for it nor takes its place.
TEST_F(QuranCliTest, LeavesTheProfilesPreferencesAsTheyWere)
{
    TempProfile own;
    // The reader's selection: a downloaded work first (when the build has one), then one
    // that is not on the machine. Loading it drops that name and saves the rest, which
    // must land anywhere but here.
    const QString first = downloaded.isEmpty() ? u"en_sahih"_s : downloaded;
    if (!downloaded.isEmpty()) {
        ASSERT_TRUE(QDir(own.path()).mkpath(u"databases"_s));
        ASSERT_TRUE(QFile::copy(profile->filePath(u"databases/"_s + downloaded + u".db"_s),
                                own.filePath(u"databases/"_s + downloaded + u".db"_s)));
    }
    const QByteArray preferences
        = R"({"format": 1, "values": {"locale": "en", "translations": [")" + first.toUtf8() + R"(", "not_here"]}})";
    const QString file = own.filePath(u"preferences.json"_s);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(preferences);
    }
    SingleInstance app(own.path());
    ASSERT_EQ(app.claim(), SingleInstance::Role::Primary);

    QProcessEnvironment env = environment();
    env.insert(u"QURAN_PROFILE_DIR"_s, own.path());
    const QStringList runs[] = {
        {u"suggest"_s, u"mercy"_s},
        {u"search"_s, u"mercy"_s, u"--translation"_s, u"en_sahih"_s, u"--json"_s},
        {u"verse"_s, u"1:1"_s},
        {u"search"_s, u"mercy"_s, u"--translation"_s, u"nope"_s},
        {u"bookmarks"_s, u"export"_s, own.filePath(u"library.json"_s)},
        {u"bookmarks"_s, u"import"_s, own.filePath(u"library.json"_s)},
    };
    for (const QStringList &arguments : runs) {
        const CliRun run = runCli(arguments, env);
        EXPECT_NE(run.exitCode, -1) << arguments.join(u' ') << run.err;
    }
    const CliRun verse = runCli({u"verse"_s, u"1:1"_s, u"--json"_s}, env);
    EXPECT_EQ(verse.exitCode, 0) << "runs beside the app: " << verse.err;
    const QJsonArray translations = verse.json()[u"translations"_s].toArray();
    ASSERT_EQ(translations.size(), 1) << "the profile's selection, without the missing work";
    EXPECT_EQ(translations[0][u"fileName"_s].toString(), first);
    EXPECT_EQ(readAll(file), preferences);
    EXPECT_EQ(QDir(own.path()).entryList({u"preferences.json*"_s}, QDir::Files), QStringList {u"preferences.json"_s});
}

// A translation that cannot be read is a failure on stderr, never "nothing found".
TEST_F(QuranCliTest, StoreErrorIsAFailureNotAnEmptyResult)
{
    if (downloaded.isEmpty())
        GTEST_SKIP() << "no downloadable translations were built";
    TempProfile own;
    ASSERT_TRUE(QDir(own.path()).mkpath(u"databases"_s));
    QFile damaged(own.filePath(u"databases/"_s + downloaded + u".db"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    const CliRun run
        = runCli({u"search"_s, u"mercy"_s, u"--translation"_s, downloaded, u"--json"_s, u"--profile"_s, own.path()},
                 environment());
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(run.out.isEmpty()) << QString::fromUtf8(run.out.left(200));
    EXPECT_TRUE(run.err.contains(downloaded)) << run.err;
}

// A backup carries every live folder and verse to another profile, and importing it
// again adds nothing.
TEST_F(QuranCliLibraryTest, ExportedLibraryImportsWholeAndOnce)
{
    const auto source = englishProfile();
    makeLibrary(*source);
    const QStringList made = library(*source);
    ASSERT_EQ(made.size(), 4) << made.join(u'\n');
    const QString file = source->filePath(u"library.json"_s);

    const CliRun exported = cli({u"bookmarks"_s, u"export"_s, file, u"--json"_s}, *source);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.json()[u"folders"_s].toInt(), 4);
    EXPECT_EQ(exported.json()[u"ayahs"_s].toInt(), 5) << "two kept, the pin's last, two read";

    const auto target = englishProfile();
    const CliRun imported = cli({u"bookmarks"_s, u"import"_s, file, u"--json"_s}, *target);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.json()[u"foldersAdded"_s].toInt(), 3) << "the \"Last Read\" list joins the new profile's";
    EXPECT_EQ(imported.json()[u"ayahsAdded"_s].toInt(), 5);
    EXPECT_EQ(imported.json()[u"ayahsAlreadyThere"_s].toInt(), 0);
    EXPECT_EQ(library(*target), made);

    const CliRun again = cli({u"bookmarks"_s, u"import"_s, file}, *target);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out.count('\n'), 1) << again.out.constData();
    EXPECT_TRUE(again.out.trimmed().endsWith(": 0 folders added, 0 ayahs added, 5 ayahs already there"))
        << again.out.constData();
    EXPECT_EQ(library(*target), made);
    EXPECT_EQ(library(*source), made) << "an export writes nothing into the library";
}

// The memorised verses go with the library, merge like it, and a hand-made entry that
// names no verse is left out with a note.
TEST_F(QuranCliLibraryTest, MemorisedVersesTravelWithTheBackup)
{
    const auto source = englishProfile();
    makeLibrary(*source);
    QList<MemorisedVerse> memorised;
    {
        BookmarkRepository repo(source->stores());
        for (int ayah = 1; ayah <= 7; ++ayah)
            memorised.append({1, ayah, 1700000000000 + ayah});
        memorised.append({2, 255, 1700000009000});
        for (const MemorisedVerse &verse : std::as_const(memorised))
            ASSERT_TRUE(repo.recordMemorised(verse));
    }
    const QString file = source->filePath(u"library.json"_s);
    const CliRun exported = cli({u"bookmarks"_s, u"export"_s, file}, *source);
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_TRUE(exported.out.contains("4 folders, 5 ayahs and 8 memorised ayahs")) << exported.out.constData();

    const auto target = englishProfile();
    ASSERT_TRUE(BookmarkRepository(target->stores()).recordMemorised({2, 255, 5}));
    const CliRun imported = cli({u"bookmarks"_s, u"import"_s, file, u"--json"_s}, *target);
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.json()[u"memorisedAdded"_s].toInt(), 7);
    EXPECT_EQ(imported.json()[u"memorisedAlreadyThere"_s].toInt(), 1);
    EXPECT_EQ(BookmarkRepository(target->stores()).memorisedVerses(), memorised) << "2:255 takes the later time";
    EXPECT_EQ(library(*target), library(*source));

    const QString mended = target->filePath(u"mended.json"_s);
    {
        QFile out(mended);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(R"({"format": "quran-reader-library", "version": 1, "folders": [],
                     "memorised": [{"sura": 1, "ayah": 1}, {"sura": 1, "ayah": 8}, {"sura": "x"}]})");
    }
    const CliRun run = cli({u"bookmarks"_s, u"import"_s, mended}, *target);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << run.out.constData();
    EXPECT_EQ(lines[1], u"memorised: 0 ayahs added, 1 already memorised"_s);
    EXPECT_TRUE(lines[2].startsWith(u"2 memorised ayah entries"_s)) << lines[2];
    EXPECT_EQ(BookmarkRepository(target->stores()).memorisedVerses().size(), 8);
}

// A file is checked whole before the library is touched: a refused one exits 1 with the
// reason and leaves the library as it was; what can be mended is imported and said.
TEST_F(QuranCliLibraryTest, BackupsAreCheckedWholeBeforeAnythingIsWritten)
{
    const auto own = englishProfile();
    makeLibrary(*own);
    const QStringList before = library(*own);
    const QByteArray head = R"({"format": "quran-reader-library", "version": 1, )";
    const struct {
        const char *what;
        QString action;
        QByteArray text; // null: no file is written
        QString reason;
    } refused[] = {
        {"not JSON", u"import"_s, head + R"("folders": [)", u"not valid JSON"_s},
        {"an ayah of an unknown folder", u"import"_s,
         head + R"("folders": [{"id": "a", "title": "A", "type": "c"}], "items": [{"id": 1, "folderId": "b"}]})",
         u"belongs to a folder the file does not have"_s},
        {"a verse past 114:6", u"import"_s,
         head + R"("folders": [{"id": "a", "title": "A", "type": "c"}], "items": [{"id": 6237, "folderId": "a"}]})",
         u"names no ayah"_s},
        {"no such file", u"import"_s, {}, u"could not be read"_s},
        {"a folder that is not there", u"export"_s, {}, u"cannot write"_s},
    };
    for (const auto &c : refused) {
        const QString file = own->filePath(c.action == u"export"_s ? u"missing/library.json"_s : u"refused.json"_s);
        QFile::remove(file);
        if (!c.text.isNull()) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(c.text);
        }
        const CliRun run = cli({u"bookmarks"_s, c.action, file}, *own);
        EXPECT_EQ(run.exitCode, 1) << c.what << ": " << run.err;
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
        EXPECT_TRUE(run.err.contains(c.reason)) << c.what << ": " << run.err;
        EXPECT_EQ(library(*own), before) << c.what;
    }

    // A library that cannot be opened is a failure too, before or after the file is read.
    const QString valid = own->filePath(u"valid.json"_s);
    ASSERT_EQ(cli({u"bookmarks"_s, u"export"_s, valid}, *own).exitCode, 0);
    TempProfile blocked;
    ASSERT_TRUE(blocked.blockDatabases());
    for (const QString &action : {u"export"_s, u"import"_s}) {
        const CliRun run
            = cli({u"bookmarks"_s, action, action == u"import"_s ? valid : blocked.filePath(u"x.json"_s)}, blocked);
        EXPECT_EQ(run.exitCode, 1) << action.toStdString() << ": " << run.err;
        EXPECT_TRUE(run.err.contains(u"library"_s)) << run.err;
    }

    // A verse listed twice in a folder is imported once, and the note says so.
    const QString mended = own->filePath(u"mended.json"_s);
    {
        QFile out(mended);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(head + R"("folders": [{"id": "new", "title": "New", "type": "c"}],
                            "items": [{"id": 7, "folderId": "new"}, {"id": 7, "folderId": "new"}]})");
    }
    const CliRun run = cli({u"bookmarks"_s, u"import"_s, mended}, *own);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out.constData();
    EXPECT_TRUE(lines[0].endsWith(u": 1 folder added, 1 ayah added, 0 ayahs already there"_s)) << lines[0];
    EXPECT_TRUE(lines[1].contains(u"listed twice"_s)) << lines[1];
    EXPECT_EQ(library(*own).size(), before.size() + 1);
}
