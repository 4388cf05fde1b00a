#pragma once

#include <QString>

#include <stdexcept>

// A source that does not hold what the builder expects, or an output that cannot be
// written. It names the file and the row so that a broken input can be found and fixed
// by whoever updates the data, without a debugger.
class BuildError : public std::runtime_error
{
public:
    BuildError(const QString &source, const QString &location, const QString &message)
        : std::runtime_error(compose(source, location, message).toStdString())
        , m_source(source)
        , m_location(location)
        , m_message(message)
    { }

    [[nodiscard]] const QString &source() const { return m_source; }
    [[nodiscard]] const QString &location() const { return m_location; }
    [[nodiscard]] const QString &message() const { return m_message; }

    [[nodiscard]] static QString line(qsizetype number) { return QStringLiteral("line %1").arg(number); }

private:
    static QString compose(const QString &source, const QString &location, const QString &message)
    {
        QString text = source;
        if (!location.isEmpty())
            text += QStringLiteral(", ") + location;
        return text + QStringLiteral(": ") + message;
    }

    QString m_source;
    QString m_location;
    QString m_message;
};
