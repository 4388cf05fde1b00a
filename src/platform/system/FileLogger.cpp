#include "platform/system/FileLogger.h"

#include "platform/system/LogCategories.h"

#include <QDateTime>
#include <QDir>
#include <QScopedValueRollback>

FileLogger::FileLogger(const QString &directory)
    : m_directory(directory)
{
    m_created = create();
}

FileLogger::~FileLogger() = default;

QString FileLogger::filePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("log.txt"));
}

bool FileLogger::create()
{
    auto file = std::make_unique<QFile>(filePath());
    // An existing file is kept here; the first line of the run replaces its content.
    if (!file->open(QIODevice::ReadWrite)) {
        qCWarning(lcFiles).noquote() << "[FileLogger] Couldn't create the log file:" << file->errorString();
        return false;
    }
    m_file = std::move(file);
    return true;
}

namespace {
// Set while this thread writes a line.
thread_local bool t_writing = false;
} // namespace

void FileLogger::println(const QString &message)
{
    // A message raised while this thread writes a line (the file cannot be made, Qt
    // reports a failed write) comes back here through the message handler, and would
    // wait for the lock this thread holds: it is left out of the file (it still reaches
    // stderr).
    if (t_writing)
        return;
    const QScopedValueRollback writing(t_writing, true);
    const QMutexLocker lock(&m_mutex);
    if (!m_created) {
        m_created = create();
        return;
    }
    if (m_counter == 0) {
        m_file->resize(0);
        m_file->seek(0);
        const QString start = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz000"));
        // The start time is written without a line break: the first numbered line follows it directly.
        m_file->write(start.toUtf8());
        m_file->flush();
        m_counter = 1;
    }
    m_file->write(QStringLiteral("%1. %2\n").arg(m_counter).arg(message).toUtf8());
    m_file->flush();
    ++m_counter;
}
