#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

// Writes files off the calling thread, one at a time in the order asked, each through an
// atomic replace, so a reader never sees half a file and the UI thread never waits for
// the disk. Destroying the writer waits for the writes already asked for.
class BackgroundFileWriter : public QObject
{
    Q_OBJECT

public:
    explicit BackgroundFileWriter(QObject *parent = nullptr);
    ~BackgroundFileWriter() override;

    // Replaces the file at path with bytes, creating its directory when needed.
    void write(const QString &path, const QByteArray &bytes);
    // Blocks until every write asked for so far is done (shutdown and tests).
    void waitForWrites();

    // Replaces the file now, on the calling thread; the error text, or empty on success.
    [[nodiscard]] static QString writeNow(const QString &path, const QByteArray &bytes);

Q_SIGNALS:
    // Emitted from the writing thread; connections to objects of other threads are queued.
    void failed(const QString &path, const QString &error);

private:
    QThreadPool m_pool;
};
