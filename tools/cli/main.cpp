// quran-cli: the reader's search, verses and library on the command line, for scripts,
// power users and end-to-end tests without a window.
#include "BookmarksCommand.h"
#include "CommandDispatcher.h"
#include "SearchCommand.h"
#include "SuggestCommand.h"
#include "VerseCommand.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    // The content and the search need no window system: a core application runs them,
    // so the tool works over ssh and in build scripts without a display.
    QCoreApplication app(argc, argv);
    // The same names as the app, so the platform's profile directory is the app's own.
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("QuranReader"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QURAN_APP_VERSION));
    // The core narrates what it opens; on a terminal only warnings matter. QT_LOGGING_RULES
    // still overrides this when the narration is wanted.
    QLoggingCategory::setFilterRules(QStringLiteral("quran.*.debug=false\nquran.*.info=false"));

    const CliOutput output;
    CommandDispatcher dispatcher(output);
    dispatcher.add(std::make_unique<SuggestCommand>());
    dispatcher.add(std::make_unique<SearchCommand>());
    dispatcher.add(std::make_unique<VerseCommand>());
    dispatcher.add(std::make_unique<BookmarksCommand>());
    return dispatcher.run(QCoreApplication::arguments().mid(1));
}
