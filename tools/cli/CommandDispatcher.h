#pragma once

#include "CliCommand.h"
#include "CliOutput.h"
#include "CliRequest.h"

#include <QStringList>

#include <memory>
#include <vector>

// The command line of quran-cli: the options every command shares (--profile, --json,
// --translation, --help, --version), then the command chosen by its name and its own
// words. Usage problems are answered with a one-line hint and status 2 before any store
// is opened.
class CommandDispatcher
{
public:
    explicit CommandDispatcher(const CliOutput &output);

    // Commands are offered, and listed by --help, in the order they are added.
    void add(std::unique_ptr<CliCommand> command);
    // arguments without the program name; returns the exit status.
    [[nodiscard]] int run(const QStringList &arguments);

private:
    // Fills request and the command's name; a hint when the line cannot be used.
    [[nodiscard]] QString parse(const QStringList &arguments, CliRequest *request, QString *command, bool *help,
                                bool *version) const;
    [[nodiscard]] CliCommand *find(const QString &name) const;
    [[nodiscard]] QString usage() const;
    [[nodiscard]] QStringList commandNames() const;
    int usageError(const QString &hint) const;

    CliOutput m_output;
    std::vector<std::unique_ptr<CliCommand>> m_commands;
};
