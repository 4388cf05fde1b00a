#include "RootApp.h"
#include "platform/system/AppPaths.h"
#include "platform/system/FileLogger.h"
#include "platform/system/LaunchArguments.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/StartupReport.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)

namespace {
void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}
} // namespace

int main(int argc, char *argv[])
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Orvane"));
    QGuiApplication::setApplicationName(QStringLiteral("QuranReader"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QURAN_APP_VERSION));

    LaunchArguments arguments;
    arguments.process(app);
    for (const QString &hint : arguments.hints())
        printLine(hint);

    LaunchOptions launch(arguments.request(), nullptr);
    LaunchOptions::setQmlInstance(&launch);

    // The log of this run lives beside the executable, whichever profile it uses.
    FileLogger fileLog(AppPaths::executableDir());
    fileLog.println(QStringLiteral("Starting ") + QGuiApplication::applicationVersion());

    RootApp root;
    if (!root.start(QLocale::system().name(), arguments.profileDir(), &fileLog))
        return 1;
    StartupReport::installIfRequested(root.engine());
    return QGuiApplication::exec();
}
