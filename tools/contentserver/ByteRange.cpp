/*
 * Resolves a Range header against a file size into inclusive first and last offsets. Faulty
 * syntax, another unit or a list of ranges yields the whole file, and only a well-formed range is
 * then tested against the size.
 */
#include "ByteRange.h"

#include <algorithm>
#include <optional>

namespace {

// Only plain decimal digits: toLongLong would also take signs and spaces.
std::optional<qint64> parseNumber(const QByteArray &text)
{
    // Eighteen digits always fit in a qint64, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return text.toLongLong();
}

} // namespace

ByteRange::ByteRange(Kind kind, qint64 first, qint64 last)
    : m_kind(kind)
    , m_first(first)
    , m_last(last)
{ }

ByteRange ByteRange::parse(const QByteArray &header, qint64 size)
{
    // For an empty file last is -1, which makes length() 0.
    const ByteRange whole(Kind::Whole, 0, size - 1);
    const ByteRange unsatisfiable(Kind::Unsatisfiable, 0, -1);
    const QByteArray value = header.trimmed();
    constexpr QByteArrayView unit("bytes=");
    // A header we do not understand is ignored, as if the client had not sent it.
    if (!value.startsWith(unit))
        return whole;
    const QByteArray set = value.mid(unit.size()).trimmed();
    if (set.contains(','))
        return whole;
    const qsizetype dash = set.indexOf('-');
    if (dash < 0)
        return whole;
    const QByteArray firstText = set.left(dash).trimmed();
    const QByteArray lastText = set.mid(dash + 1).trimmed();

    // Without a first number the range means the final bytes: "bytes=-500" of 1200 bytes gives 700
    // to 1199. A suffix longer than the file starts at 0.
    if (firstText.isEmpty()) {
        const std::optional<qint64> suffix = parseNumber(lastText);
        if (!suffix)
            return whole;
        if (*suffix == 0 || size == 0)
            return unsatisfiable;
        return ByteRange(Kind::Partial, std::max<qint64>(0, size - *suffix), size - 1);
    }
    const std::optional<qint64> first = parseNumber(firstText);
    if (!first)
        return whole;
    qint64 last = size - 1;
    if (!lastText.isEmpty()) {
        const std::optional<qint64> given = parseNumber(lastText);
        if (!given || *given < *first)
            return whole;
        // An end beyond the file is cut back: "bytes=1000-5000" of 1200 bytes gives 1000 to 1199.
        last = std::min(*given, size - 1);
    }
    if (*first >= size)
        return unsatisfiable;
    return ByteRange(Kind::Partial, *first, last);
}
