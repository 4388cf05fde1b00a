#pragma once

#include <QString>

class CliSession;
struct CliRequest;

// One subcommand of quran-cli. The dispatcher finds it by name(), lets it refuse a
// malformed request before any store opens, then runs it on a session of the profile.
// A new subcommand is one more class handed to CommandDispatcher.
class CliCommand
{
public:
    // Exit statuses shared by every command.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1; // a store could not answer
    static constexpr int kUsage = 2; // the command line cannot be used as given

    CliCommand() = default;
    virtual ~CliCommand() = default;

    CliCommand(const CliCommand &) = delete;
    CliCommand &operator=(const CliCommand &) = delete;

    // The word that chooses the command ("suggest").
    [[nodiscard]] virtual QString name() const = 0;
    // What follows the name in the usage line ("TEXT [--json]").
    [[nodiscard]] virtual QString synopsis() const = 0;
    // One line of what it does.
    [[nodiscard]] virtual QString summary() const = 0;
    [[nodiscard]] virtual bool acceptsTranslations() const { return false; }
    // A one-line hint when the request cannot be run as given; empty when it can.
    [[nodiscard]] virtual QString checkRequest(const CliRequest &request) const = 0;
    // Runs a request that passed checkRequest; returns the exit status.
    virtual int run(CliSession &session) = 0;
};
