#pragma once

#include "platform/system/LaunchRequest.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The app's command line: its options with their help, the profile directory and what it
// asks to open. A value the reader cannot use ("--sura 0", "--page abc") is left out and
// leaves a one-line hint, in plain English, for the caller to print:
//
//     --sura expects a number from 1 to 114; starting at home
//
// so a typo in a script does not start somewhere unexpected without a word.
class LaunchArguments
{
public:
    LaunchArguments();

    LaunchArguments(const LaunchArguments &) = delete;
    LaunchArguments &operator=(const LaunchArguments &) = delete;

    // The running app's arguments: --help and --version print and exit, as does an
    // unknown option (with its error).
    void process(const QCoreApplication &app);
    // The same over a command line of its own (starting with the program name).
    void process(const QStringList &arguments);

    // True when the command line is answered on the terminal alone: --help, --help-all,
    // --version or an option the app does not know. Such a start needs no window, so it
    // must not need a display either; the caller answers it with a QCoreApplication
    // before any QGuiApplication exists.
    [[nodiscard]] static bool needsNoWindow(const QStringList &arguments);
    // The command line without the options that a QGuiApplication and its platform
    // plugin take off it for themselves ("-platform offscreen", "-reverse", ...), as
    // the parser sees it once a QGuiApplication is made.
    [[nodiscard]] static QStringList withoutWindowSystemOptions(const QStringList &arguments);
    // arguments start with the program name; false on an unknown option (errorText()).
    bool parse(const QStringList &arguments);
    [[nodiscard]] QString errorText() const { return m_parser.errorText(); }

    // Empty when none was given.
    [[nodiscard]] QString profileDir() const { return m_profileDir; }
    [[nodiscard]] const LaunchRequest &request() const { return m_request; }
    [[nodiscard]] const QStringList &hints() const { return m_hints; }

private:
    void read();

    QCommandLineParser m_parser;
    const QCommandLineOption m_profileOption;
    const QCommandLineOption m_suraOption;
    const QCommandLineOption m_ayahOption;
    const QCommandLineOption m_searchOption;
    const QCommandLineOption m_tajweedOption;
    const QCommandLineOption m_pageOption;

    QString m_profileDir;
    LaunchRequest m_request;
    QStringList m_hints;
};
