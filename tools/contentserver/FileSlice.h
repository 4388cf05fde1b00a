#pragma once

#include <QFile>
#include <QIODevice>

// A read-only window [offset, offset + length) of a file, so a byte range can be streamed
// by the HTTP server in chunks like a whole file.
class FileSlice : public QIODevice
{
    Q_OBJECT

public:
    FileSlice(const QString &fileName, qint64 offset, qint64 length, QObject *parent = nullptr);

    bool open(OpenMode mode) override;
    void close() override;
    [[nodiscard]] bool isSequential() const override { return false; }
    [[nodiscard]] qint64 size() const override { return m_length; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QFile m_file;
    qint64 m_offset;
    qint64 m_length;
};
