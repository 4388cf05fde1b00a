#include "platform/system/FileLogger.h"

#include "platform/system/LogCategories.h"

#include <QDateTime>
#include <QDir>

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

void FileLogger::println(const QString &message)
{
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
