/*
 * Queues each write as a task on a private one-thread pool; the task runs writeNow() and emits
 * failed() when an error text comes back.
 */
#include "platform/system/BackgroundFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

BackgroundFileWriter::BackgroundFileWriter(QObject *parent)
    : QObject(parent)
{
    // One thread keeps the writes in order: a later state of a file never lands first.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

BackgroundFileWriter::~BackgroundFileWriter()
{
    // Queued tasks capture this, so they must finish while the object can still emit.
    waitForWrites();
}

void BackgroundFileWriter::write(const QString &path, const QByteArray &bytes)
{
    m_pool.start([this, path, bytes] {
        const QString error = writeNow(path, bytes);
        if (!error.isEmpty())
            Q_EMIT failed(path, error);
    });
}

void BackgroundFileWriter::waitForWrites()
{
    m_pool.waitForDone();
}

QString BackgroundFileWriter::writeNow(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(bytes);
    // The result of write() needs no check: QSaveFile remembers a write error, and commit() then
    // fails and leaves the old file in place.
    if (!file.commit())
        return file.errorString();
    return {};
}
