#pragma once

#include <QByteArray>
#include <QtGlobal>

// One byte range of a file as asked for by a Range header, resolved against the file's size.
class ByteRange
{
public:
    enum class Kind {
        Whole, // no header, a malformed one or several ranges: send the whole file
        Partial, // first..last inclusive
        Unsatisfiable, // no byte of the file lies in the range
    };

    [[nodiscard]] static ByteRange parse(const QByteArray &header, qint64 size);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] qint64 first() const { return m_first; }
    [[nodiscard]] qint64 last() const { return m_last; }
    [[nodiscard]] qint64 length() const { return m_last - m_first + 1; }

private:
    ByteRange(Kind kind, qint64 first, qint64 last);

    Kind m_kind;
    qint64 m_first;
    qint64 m_last;
};
