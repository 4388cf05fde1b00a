#pragma once

#include <QString>

#include <stdexcept>

// The data server answered with something the reader cannot use (not JSON, no "results",
// a body past the size limit). A failed connection is not this: it gives an empty answer.
class ServerError : public std::runtime_error
{
public:
    explicit ServerError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    { }

    [[nodiscard]] QString message() const { return m_message; }

private:
    QString m_message;
};
