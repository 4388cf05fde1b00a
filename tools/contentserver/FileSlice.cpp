/*
 * Presents a stretch of a file as a read-only device of its own, whose position 0 is the slice's
 * offset in the file. The file's own position records how far reading has got.
 */
#include "FileSlice.h"

#include <algorithm>

FileSlice::FileSlice(const QString &fileName, qint64 offset, qint64 length, QObject *parent)
    : QIODevice(parent)
    , m_file(fileName)
    , m_offset(offset)
    , m_length(length)
{ }

bool FileSlice::open(OpenMode mode)
{
    if ((mode & WriteOnly) || !m_file.open(QIODevice::ReadOnly) || !m_file.seek(m_offset))
        return false;
    // Without a buffer QIODevice does not read ahead, so the file's position stays in step with
    // the device's.
    return QIODevice::open(mode | Unbuffered);
}

void FileSlice::close()
{
    m_file.close();
    QIODevice::close();
}

bool FileSlice::seek(qint64 pos)
{
    if (pos < 0 || pos > m_length || !m_file.seek(m_offset + pos))
        return false;
    return QIODevice::seek(pos);
}

qint64 FileSlice::readData(char *data, qint64 maxSize)
{
    // With offset 700, length 500 and the file at 1100, 100 bytes are left. At the end -1 tells
    // the reader that nothing more will come.
    const qint64 left = m_length - (m_file.pos() - m_offset);
    if (left <= 0)
        return -1;
    return m_file.read(data, std::min(maxSize, left));
}

qint64 FileSlice::writeData(const char *, qint64)
{
    return -1;
}
