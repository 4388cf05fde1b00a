#pragma once

#include <QString>

#include <stdexcept>

// Input that does not hold what the generator expects, or an output it cannot write. The
// text names the file and, where there is one, the verse, so a broken build says where to
// look without a debugger.
class GenerationError : public std::runtime_error
{
public:
    explicit GenerationError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};
