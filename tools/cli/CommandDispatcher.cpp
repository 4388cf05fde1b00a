/*
 * Turns the words of the command line into a CliRequest and a command name, checks both, and then
 * lets the command work. run() drives it: parse() sorts the words with isOption() and takeValue(),
 * find() looks the name up among the commands added before, and the chosen command checks the
 * request itself. parse() and checkRequest() report by returning a hint, where an empty string
 * means all is well, and usageError() turns a hint into the message and the exit status. The
 * CliSession is made last, after the line has passed these checks.
 */
#include "CommandDispatcher.h"

#include "CliSession.h"

#include <QCoreApplication>

namespace {
// "--name=value" or "--name value"; the value is taken from arguments at *index.
bool takeValue(const QStringList &arguments, qsizetype *index, const QString &option, QString *value, QString *hint)
{
    const QString &word = arguments[*index];
    // For "--profile=/p" the option has 9 characters, so the value starts at 10, after the equals
    // sign. "--profile=" yields an empty value and still succeeds here; parse() refuses it.
    if (word.startsWith(option + u'=')) {
        *value = word.sliced(option.size() + 1);
        return true;
    }
    // The value is the next word as it stands, even one that begins with a dash. *index is left on
    // that word so the loop in parse() steps past it: with --profile /p search, i goes from 0 to 1
    // here and the loop goes on at 2.
    if (*index + 1 >= arguments.size()) {
        *hint = option + QStringLiteral(" expects a value");
        return false;
    }
    *value = arguments[++*index];
    return true;
}

// An option is "-x" or "--x"; a dash before a digit ("-3") is text to search for.
bool isOption(const QString &word)
{
    // A lone "-" is text, while "--" counts as an option so that parse() can end the options
    // there. The size is tested first because word[1] is read.
    return word.size() > 1 && word.startsWith(u'-') && (word[1] == u'-' || word[1].isLetter());
}
} // namespace

CommandDispatcher::CommandDispatcher(const CliOutput &output)
    : m_output(output)
{ }

void CommandDispatcher::add(std::unique_ptr<CliCommand> command)
{
    m_commands.push_back(std::move(command));
}

// The pointer is borrowed from m_commands, or null when no command has the name. Names must match
// exactly, case included.
CliCommand *CommandDispatcher::find(const QString &name) const
{
    for (const auto &command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

QStringList CommandDispatcher::commandNames() const
{
    QStringList out;
    for (const auto &command : m_commands)
        out.append(command->name());
    return out;
}

QString CommandDispatcher::usage() const
{
    QStringList lines {QStringLiteral("Usage: quran-cli [--profile DIR] COMMAND ..."), QString(),
                       QStringLiteral("Commands:")};
    for (const auto &command : m_commands) {
        // Both values go into one arg() call, so a "%1" inside a synopsis would be printed, not
        // filled in.
        lines.append(QStringLiteral("  %1 %2").arg(command->name(), command->synopsis()));
        lines.append(QStringLiteral("      ") + command->summary());
    }
    lines << QString() << QStringLiteral("Options:")
          << QStringLiteral(
                 "  --profile DIR       the profile to read (default: QURAN_PROFILE_DIR, else the app's own)")
          << QStringLiteral("  --translation NAME  a translation by its catalogue file name (e.g. en_sahih), instead")
          << QStringLiteral("                      of the profile's selection; repeat it for more than one")
          << QStringLiteral("  --json              JSON instead of lines") << QStringLiteral("  --help, --version")
          << QString()
          << QStringLiteral("The profile's settings are read, never written; bookmarks import writes the library.")
          << QStringLiteral("Exit status: 0 done, 1 a store or a file could not be read or written (or a backup was")
          << QStringLiteral("refused), 2 the command line cannot be used.");
    return lines.join(u'\n');
}

int CommandDispatcher::usageError(const QString &hint) const
{
    m_output.error(QStringLiteral("quran-cli: ") + hint + QStringLiteral(" (quran-cli --help lists the commands)"));
    return CliCommand::kUsage;
}

// Options may stand before, between or after the plain words; the first plain word names the
// command and the rest are its arguments, in order. Parsing stops at the first problem with the
// results filled only that far, so they count only when the returned hint is empty.
QString CommandDispatcher::parse(const QStringList &arguments, CliRequest *request, QString *command, bool *help,
                                 bool *version) const
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &word = arguments[i];
        if (optionsEnded || !isOption(word)) {
            if (command->isEmpty())
                *command = word;
            else
                request->arguments.append(word);
            continue;
        }
        QString value;
        QString hint;
        if (word == QLatin1String("--")) {
            // Every later word is plain, so "search -- --json" looks for the text "--json".
            optionsEnded = true;
        } else if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            *help = true;
        } else if (word == QLatin1String("--version") || word == QLatin1String("-v")) {
            *version = true;
        } else if (word == QLatin1String("--json")) {
            request->json = true;
        } else if (word == QLatin1String("--profile") || word.startsWith(u"--profile=")) {
            if (!takeValue(arguments, &i, QStringLiteral("--profile"), &value, &hint))
                return hint;
            if (value.isEmpty())
                return QStringLiteral("--profile expects a directory");
            // A repeated --profile replaces the earlier one, whereas each --translation adds to
            // the list.
            request->profileDir = value;
        } else if (word == QLatin1String("--translation") || word.startsWith(u"--translation=")) {
            if (!takeValue(arguments, &i, QStringLiteral("--translation"), &value, &hint))
                return hint;
            if (value.trimmed().isEmpty())
                return QStringLiteral("--translation expects a catalogue file name such as en_sahih");
            request->translations.append(value.trimmed());
        } else {
            // A word such as --profiles ends here too, because the tests above want the whole name
            // or the name followed by an equals sign.
            return QStringLiteral("unknown option %1").arg(word);
        }
    }
    return {};
}

int CommandDispatcher::run(const QStringList &arguments)
{
    CliRequest request;
    QString name;
    bool help = false;
    bool version = false;
    if (const QString hint = parse(arguments, &request, &name, &help, &version); !hint.isEmpty())
        return usageError(hint);
    // Help and version are answered before a command is asked for, so neither needs one; help wins
    // when both are given.
    if (help) {
        m_output.line(usage());
        return CliCommand::kOk;
    }
    if (version) {
        m_output.line(QStringLiteral("quran-cli ") + QCoreApplication::applicationVersion());
        return CliCommand::kOk;
    }
    if (name.isEmpty())
        return usageError(QStringLiteral("no command given; commands: ") + commandNames().join(u", "));
    CliCommand *command = find(name);
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'; commands: %2").arg(name, commandNames().join(u", ")));
    if (!request.translations.isEmpty() && !command->acceptsTranslations())
        return usageError(QStringLiteral("%1 takes no --translation").arg(name));
    // The command's run() relies on this check: VerseCommand, for one, takes the first argument
    // there without testing that it exists.
    if (const QString hint = command->checkRequest(request); !hint.isEmpty())
        return usageError(hint);
    // The session ends with this function, so a command must not keep the reference after its
    // run() returns.
    CliSession session(request, m_output);
    return command->run(session);
}
