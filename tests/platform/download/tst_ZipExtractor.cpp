/*
 * Runs a table of small zip archives through ZipExtractor::extractSingleEntry and checks the
 * result on disk as well as the returned error. Each row of kCases is written with libzip into a
 * fresh temporary folder, spoilt afterwards if the row asks for it, and extracted over an older
 * copy of the output. A row with expected content wants no error and exactly those bytes; a row
 * without it wants an error containing the row's text and the old copy unchanged. Either way the
 * folders may hold nothing extra.
 */
#include "platform/download/ZipExtractor.h"

#include "support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Entries = QList<std::pair<QByteArray, QByteArray>>; // name, content ("" name/ for a folder)

bool writeZip(const QString &path, const Entries &entries)
{
    int error = 0;
    // An archive already at the path is emptied rather than added to.
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &[name, bytes] : entries) {
        if (name.endsWith('/')) {
            // A folder entry has no data, so the content half of the pair is ignored.
            zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The buffer is read when the archive closes; entries outlives that.
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // libzip takes over the source only when the add succeeds, so after a failure it still has
        // to be freed here. A null source also lands here, which zip_source_free accepts.
        // zip_discard then drops the archive without writing it.
        if (!source || zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// A file that cannot be opened reads as empty. The contents compared in the test are not empty, so
// a missing output still fails the comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone: the test is marked failed but the caller carries
// on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Must stay above kCases, whose rows copy it during start-up in order of definition.
const QByteArray kDb = QByteArray("SQLite format 3").repeated(700); // 10500 bytes
const QByteArray kOther = QByteArray("another file").repeated(50);

struct ZipCase {
    const char *name;
    Entries entries;
    QString expectedName;
    qint64 maxBytes;
    // The file written, or nullopt when refused.
    std::optional<QByteArray> written;
    // Part of the message to look for; not read when written is set.
    const char *error;
    // Spoils the archive on disk after it was written.
    void (*spoil)(const QString &path) = nullptr;
};

// Overwrites bytes inside the compressed data of the first entry.
void damageData(const QString &path)
{
    // The first local header starts at offset 0: name length at bytes 26-27, extra length at
    // 28-29, both little-endian, and 30 fixed bytes in all. For "quran.db" with no extra field the
    // data starts at 30 + 8 + 0 = 38, so bytes 40 to 49 are changed. The directory at the end
    // stays intact, so the archive still opens and the fault shows in the data.
    QByteArray bytes = readFile(path);
    const int nameLength = quint8(bytes[26]) | quint8(bytes[27]) << 8;
    const int extraLength = quint8(bytes[28]) | quint8(bytes[29]) << 8;
    const int data = 30 + nameLength + extraLength;
    for (int i = data + 2; i < data + 12; ++i)
        bytes[i] = char(bytes[i] ^ 0x5a);
    writeFile(path, bytes);
}

void replaceWithNoise(const QString &path)
{
    // Starts with the signature of a zip entry but has no central directory, so opening it must
    // fail.
    writeFile(path, QByteArray("PK\x03\x04 this is not an archive at all").repeated(20));
}

// Rows are filled by position, so the order of ZipCase's fields matters. The two bound rows differ
// by one byte: 10500 bytes pass a limit of 10500 and are refused at 10499.
const ZipCase kCases[] = {
    {"one_entry", {{"quran.db", kDb}}, {}, 1 << 20, kDb, ""},
    {"entry_and_mac_metadata",
     {{"__MACOSX/", {}}, {"__MACOSX/._quran.db", kOther}, {"quran.db", kDb}},
     {},
     1 << 20,
     kDb,
     ""},
    {"folder_entries_are_not_files", {{"docs/", {}}, {"quran.db", kDb}}, {}, 1 << 20, kDb, ""},
    {"two_candidate_files", {{"a.db", kDb}, {"b.db", kOther}}, {}, 1 << 20, std::nullopt, "more than one file"},
    {"expected_name_among_several", {{"a.db", kDb}, {"b.db", kOther}}, u"b.db"_s, 1 << 20, kOther, ""},
    {"expected_name_missing", {{"a.db", kDb}}, u"b.db"_s, 1 << 20, std::nullopt, "does not hold b.db"},
    {"expected_name_not_plain", {{"a.db", kDb}}, u"../a.db"_s, 1 << 20, std::nullopt, "not a plain file name"},
    {"entry_climbing_out", {{"../x", kDb}}, {}, 1 << 20, std::nullopt, "not a plain file name"},
    {"entry_in_a_folder", {{"a/b", kDb}}, {}, 1 << 20, std::nullopt, "not a plain file name"},
    {"entry_with_backslash", {{"a\\b", kDb}}, {}, 1 << 20, std::nullopt, "not a plain file name"},
    {"no_file_at_all", {{"__MACOSX/._x", kOther}}, {}, 1 << 20, std::nullopt, "holds no file"},
    {"content_at_the_bound", {{"quran.db", kDb}}, {}, kDb.size(), kDb, ""},
    {"content_past_the_bound", {{"quran.db", kDb}}, {}, kDb.size() - 1, std::nullopt, "larger than 10499 bytes"},
    {"not_an_archive", {{"quran.db", kDb}}, {}, 1 << 20, std::nullopt, "cannot open the archive", replaceWithNoise},
    {"damaged_data", {{"quran.db", kDb}}, {}, 1 << 20, std::nullopt, "damaged", damageData},
};

} // namespace

class ZipExtractorTest : public ::testing::TestWithParam<ZipCase>
{
};

TEST_P(ZipExtractorTest, WritesTheOneFileOrRefusesTheArchive)
{
    const ZipCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString zip = dir.filePath(u"in.zip"_s);
    // Stops here if the archive could not be built, so that a broken setup is not taken for a
    // refusal.
    ASSERT_TRUE(writeZip(zip, c.entries));
    if (c.spoil)
        c.spoil(zip);
    // An older copy: replaced on success, untouched when the archive is refused.
    const QString out = dir.filePath(u"out/quran.db"_s);
    // QFile does not create parent folders, so the old copy needs this one first.
    QDir().mkpath(dir.filePath(u"out"_s));
    writeFile(out, "the old copy");

    // The optional holds the reason for a refusal; nullopt means success.
    const std::optional<QString> error = ZipExtractor::extractSingleEntry(zip, out, c.maxBytes, c.expectedName);
    if (c.written) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(readFile(out), *c.written);
    } else {
        // Fatal, because the next check dereferences the error.
        ASSERT_NE(error, std::nullopt);
        EXPECT_TRUE(error->contains(QLatin1String(c.error))) << error->toStdString();
        EXPECT_EQ(readFile(out), "the old copy");
    }
    // Nothing but the result: no temporary left beside it, and nothing written elsewhere.
    EXPECT_EQ(QDir(dir.filePath(u"out"_s)).entryList(QDir::Files | QDir::Hidden), QStringList {u"quran.db"_s});
    // An entry named "../x" written relative to out would land in this folder, and show up here.
    // Both lists rely on QDir's default sorting by name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList {u"in.zip"_s, u"out"_s}));
}

INSTANTIATE_TEST_SUITE_P(Archives, ZipExtractorTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });
