#pragma once

#include <QJsonValue>
#include <QString>

#include <cstdio>

// Where a command writes: its answer on stdout, problems on stderr, both UTF-8 whatever
// the locale, so a script reads Arabic the same on every system.
class CliOutput
{
public:
    explicit CliOutput(std::FILE *out = stdout, std::FILE *err = stderr)
        : m_out(out)
        , m_err(err)
    { }

    void line(const QString &text) const { write(m_out, text); }
    void error(const QString &text) const { write(m_err, text); }
    // Indented, so a reader can follow it too; a script parses it either way.
    void json(const QJsonValue &value) const;

private:
    static void write(std::FILE *stream, const QString &text);

    std::FILE *m_out;
    std::FILE *m_err;
};
