/*
 * Classifies what stands at a database path and renames a damaged file, together with its
 * journals, to a marked name beside it. The checks look at the path itself first and follow a
 * symbolic link only where its target matters. moveAside() and removeEarlierCopies() share the
 * name mark, which is how the second finds what the first left behind.
 */
#include "repository/db/DatabaseFile.h"

#include "repository/db/DatabaseError.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const QLatin1String kAsideMark(".damaged-");

fs::path nativePath(const QString &path)
{
    return QFileInfo(path).filesystemFilePath();
}

// The type of what stands at path, a symbolic link not followed.
fs::file_type typeAt(const QString &path)
{
    std::error_code error;
    // With an error code passed in, a failed lookup does not throw but shows up in the returned
    // type.
    return fs::symlink_status(nativePath(path), error).type();
}

QString describeType(fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular:
        return QStringLiteral("a file");
    case fs::file_type::directory:
        return QStringLiteral("a directory");
    case fs::file_type::fifo:
        return QStringLiteral("a named pipe");
    case fs::file_type::socket:
        return QStringLiteral("a socket");
    case fs::file_type::block:
    case fs::file_type::character:
        return QStringLiteral("a device");
    case fs::file_type::not_found:
    case fs::file_type::none:
        return QStringLiteral("nothing");
    default:
        return QStringLiteral("not a regular file");
    }
}

bool isThere(const QString &path)
{
    const fs::file_type type = typeAt(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}
} // namespace

DatabaseFile::Kind DatabaseFile::kindOf(const QString &path)
{
    if (!isThere(path))
        return Kind::missing;
    std::error_code error;
    // Unlike typeAt(), status() follows links: a link to a regular file counts as file, while a
    // dangling one passed the check above and becomes other.
    return fs::status(nativePath(path), error).type() == fs::file_type::regular ? Kind::file : Kind::other;
}

QString DatabaseFile::describe(const QString &path)
{
    const fs::file_type type = typeAt(path);
    if (type != fs::file_type::symlink)
        return describeType(type);
    std::error_code error;
    return QStringLiteral("a symbolic link to ") + describeType(fs::status(nativePath(path), error).type());
}

QString DatabaseFile::moveAside(const QString &path, const QString &why)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + kAsideMark + stamp;
    // A rename can silently replace an existing file, so a free name is sought first. For quran.db
    // the tries are quran.db.damaged-<stamp>, then the same with -2, then -3.
    for (int n = 2; isThere(aside); ++n)
        aside = path + kAsideMark + stamp + QLatin1Char('-') + QString::number(n);

    std::error_code error;
    fs::rename(nativePath(path), nativePath(aside), error);
    if (error) {
        throw DatabaseError(QStringLiteral("%1 could not be moved aside (%2): %3")
                                .arg(QFileInfo(path).fileName(), why, QString::fromStdString(error.message())));
    }
    // A journal left beside the fresh copy would be played back into it as if it were its
    // own; it goes with the file it belongs to, or away when it cannot.
    for (const char *suffix : {"-journal", "-wal", "-shm"}) {
        const QString companion = path + QLatin1String(suffix);
        if (!isThere(companion))
            continue;
        // The suffix goes after the new name, giving quran.db.damaged-<stamp>-wal, because SQLite
        // looks for a journal under the database's full name plus the suffix.
        fs::rename(nativePath(companion), nativePath(aside + QLatin1String(suffix)), error);
        if (error)
            fs::remove(nativePath(companion), error);
    }
    return aside;
}

void DatabaseFile::removeEarlierCopies(const QString &path, const QString &kept)
{
    const QFileInfo info(path);
    const QString keptName = QFileInfo(kept).fileName();
    // Hidden and System widen the listing to dot files and to entries such as dangling links and
    // pipes, which moveAside() can also have renamed.
    const QStringList earlier = info.dir().entryList({info.fileName() + kAsideMark + QLatin1Char('*')},
                                                     QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : earlier) {
        const QString file = info.dir().filePath(name);
        // Comparing by prefix spares the kept copy and also its journals, whose names begin with
        // the same text.
        if (name.startsWith(keptName) || typeAt(file) == fs::file_type::directory)
            continue;
        std::error_code error;
        // Removal is best effort: an error is ignored and the loop goes on with the next copy. A
        // symbolic link is removed itself, not its target.
        fs::remove(nativePath(file), error);
    }
}
