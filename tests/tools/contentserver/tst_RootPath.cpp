/*
 * Builds a small directory tree with links on disk and checks which request strings RootPath turns
 * into a file path. A table of requests drives one parameterised test, which gives every request a
 * fresh tree and compares the result with a path below the canonical root, or expects no value. A
 * separate test covers roots that are not existing directories.
 */
#include "RootPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// ASSERT_TRUE returns from the enclosing function, so it needs a void one and cannot stand in the
// fixture's constructor. That is why the files are written through this helper.
void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// root/sub/nested.txt and root/top.txt, a directory root/empty, a file beside the root,
// and links from the root to both.
class RootPathFixture
{
public:
    RootPathFixture()
    {
        const QDir base(m_dir.path());
        base.mkpath(QStringLiteral("root/sub"));
        base.mkpath(QStringLiteral("root/empty"));
        writeFile(base.filePath(QStringLiteral("root/sub/nested.txt")));
        writeFile(base.filePath(QStringLiteral("root/top.txt")));
        writeFile(base.filePath(QStringLiteral("outside.txt")));
        QFile::link(base.filePath(QStringLiteral("outside.txt")), base.filePath(QStringLiteral("root/escape.txt")));
        QFile::link(base.filePath(QStringLiteral("root/sub")), base.filePath(QStringLiteral("root/alias")));
        // Points at the directory that holds the root, so up/outside.txt names a file that exists
        // but whose real path lies outside the root.
        QFile::link(base.path(), base.filePath(QStringLiteral("root/up")));
        m_root = base.filePath(QStringLiteral("root"));
    }

    [[nodiscard]] QString root() const { return m_root; }

private:
    // Deletes the tree when the fixture is destroyed, so the path from root() is only usable while
    // the fixture lives.
    QTemporaryDir m_dir;
    QString m_root;
};

struct Case {
    const char *request;
    const char *file; // relative to the root's real path; nullptr: nothing
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its request
// instead of dumping the struct's bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.request;
}

class RootPathTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(RootPathTest, ResolvesOnlyFilesInsideTheRoot)
{
    const RootPathFixture fixture;
    const RootPath root(fixture.root());
    ASSERT_TRUE(root.isValid());
    const Case &c = GetParam();
    const std::optional<QString> resolved = root.resolve(QByteArray(c.request));
    // The expected path starts from canonicalRoot(), not fixture.root(), because the temporary
    // directory may itself be reached through a link. For /alias/nested.txt the result must be
    // sub/nested.txt, with the link resolved.
    if (c.file)
        EXPECT_EQ(resolved.value_or(QString()).toStdString(),
                  (root.canonicalRoot() + QLatin1Char('/') + QLatin1String(c.file)).toStdString());
    else
        EXPECT_FALSE(resolved.has_value()) << resolved->toStdString();
}

INSTANTIATE_TEST_SUITE_P(Requests, RootPathTest,
                         ::testing::Values(
                             // Files inside the root, also by an encoded name or through a link that stays inside.
                             Case {"/top.txt", "top.txt"}, Case {"/sub/nested.txt", "sub/nested.txt"},
                             Case {"/sub%2Fnested.txt", "sub/nested.txt"}, Case {"/%73ub/nested.txt", "sub/nested.txt"},
                             Case {"/alias/nested.txt", "sub/nested.txt"},
                             // Climbing out, plain or encoded.
                             Case {"/../outside.txt", nullptr}, Case {"/sub/../top.txt", nullptr},
                             Case {"/%2e%2e/outside.txt", nullptr}, Case {"/%2E%2E%2Foutside.txt", nullptr},
                             Case {"/sub/..", nullptr}, Case {"/./top.txt", nullptr},
                             // Backslashes, NUL, absolute paths and drive letters.
                             Case {"/sub\\nested.txt", nullptr}, Case {"/sub%5cnested.txt", nullptr},
                             Case {"/..%5coutside.txt", nullptr}, Case {"/top.txt%00.json", nullptr},
                             Case {"//etc/passwd", nullptr}, Case {"/%2Fetc/passwd", nullptr},
                             Case {"/C:/Windows", nullptr}, Case {"top.txt", nullptr},
                             // Links out of the root, directories, the root itself and missing files.
                             Case {"/escape.txt", nullptr}, Case {"/up/outside.txt", nullptr}, Case {"/sub", nullptr},
                             Case {"/empty/", nullptr}, Case {"/", nullptr}, Case {"/missing.txt", nullptr},
                             Case {"/sub/missing.txt", nullptr}));

TEST(RootPath, IsInvalidWithoutADirectory)
{
    const RootPathFixture fixture;
    EXPECT_FALSE(RootPath(fixture.root() + QStringLiteral("/top.txt")).isValid());
    EXPECT_FALSE(RootPath(fixture.root() + QStringLiteral("/none")).isValid());
    // The tree does contain top.txt, but below the real root; an invalid root must resolve
    // nothing.
    EXPECT_FALSE(RootPath(fixture.root() + QStringLiteral("/none")).resolve("/top.txt").has_value());
}

} // namespace
