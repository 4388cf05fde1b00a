#include "RootApp.h"
#include "platform/system/AppPaths.h"
#include "platform/system/FileLogMessageHandler.h"
#include "platform/system/FileLogger.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/StartupReport.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)

int main(int argc, char *argv[])
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("QuranReader"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QURAN_APP_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quran reader"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption profile(QStringList {QStringLiteral("p"), QStringLiteral("profile")},
                                     QStringLiteral("Keep settings, databases and audio in <dir> instead of the "
                                                    "platform's application-support directory."),
                                     QStringLiteral("dir"));
    parser.addOption(profile);
    const QCommandLineOption sura(QStringLiteral("sura"), QStringLiteral("Open the verse list of sura <n> (1-114)."),
                                  QStringLiteral("n"));
    const QCommandLineOption ayah(
        QStringLiteral("ayah"), QStringLiteral("With --sura: scroll to verse <n> of that sura."), QStringLiteral("n"));
    const QCommandLineOption search(QStringLiteral("search"),
                                    QStringLiteral("With --sura: mark <text> in every verse, as a search result does."),
                                    QStringLiteral("text"));
    const QCommandLineOption tajweed(QStringLiteral("tajweed"), QStringLiteral("Start with tajweed colours on."));
    const QCommandLineOption page(QStringLiteral("page"),
                                  QStringLiteral("Open the mushaf page view at page <n> of the script in use."),
                                  QStringLiteral("n"));
    parser.addOptions({sura, ayah, search, tajweed, page});
    parser.process(app);
    LaunchOptions launch(parser.value(sura).toInt(), parser.value(ayah).toInt(), parser.value(search),
                         parser.isSet(tajweed));
    launch.setPage(parser.value(page).toInt());
    LaunchOptions::setQmlInstance(&launch);

    // The log of this run lives beside the executable, whichever profile it uses.
    FileLogger fileLog(AppPaths::executableDir());
    fileLog.println(QStringLiteral("Starting ") + QGuiApplication::applicationVersion());
    // From here on, warnings and errors of every thread are in the log as well; it goes
    // after the root, whose database thread logs too.
    const FileLogMessageHandler copyWarnings(fileLog);

    RootApp root;
    if (!root.start(QLocale::system().name(), parser.value(profile), &fileLog))
        return 1;
    StartupReport::installIfRequested(root.engine());
    return QGuiApplication::exec();
}
