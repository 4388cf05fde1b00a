#include "RootApp.h"
#include "platform/system/AppPaths.h"
#include "platform/system/FileLogMessageHandler.h"
#include "platform/system/FileLogger.h"
#include "platform/system/LaunchArguments.h"
#include "platform/system/LaunchOptions.h"
#include "platform/system/SingleInstance.h"
#include "platform/system/StartupReport.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QLocale>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <optional>

#include "provider/shell/CoreQmlPlugins.h"
Q_IMPORT_QML_PLUGIN(Quran_UiPlugin)

namespace {
void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationName(QStringLiteral("QuranReader"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QURAN_APP_VERSION));
}

// The command line as given, before any application object reads it.
QStringList commandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void printLine(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// A start on a profile the reader already runs on: the running app opens the request,
// and this process leaves without touching the profile.
int handOver(SingleInstance &instance, const LaunchRequest &request)
{
    std::optional<int> status;
    QObject::connect(&instance, &SingleInstance::delivered, &instance, [&status] {
        printLine(QStringLiteral("The reader already runs on this profile; the request went to its window."));
        status = 0;
        QCoreApplication::exit(0);
    });
    QObject::connect(&instance, &SingleInstance::failed, &instance, [&status](const QString &reason) {
        printLine(QStringLiteral("The reader already runs on this profile but did not take the request (") + reason
                  + QStringLiteral(")."));
        status = 1;
        QCoreApplication::exit(1);
    });
    instance.forward(request.toJson());
    return status ? *status : QCoreApplication::exec();
}
} // namespace

int main(int argc, char *argv[])
{
    // --help, --version and a mistyped option are answered on the terminal and exit: a
    // QGuiApplication would first need a display, which a shell over ssh or a build
    // script does not have.
    if (LaunchArguments::needsNoWindow(commandLine(argc, argv))) {
        const QCoreApplication app(argc, argv);
        nameApplication();
        LaunchArguments arguments;
        arguments.process(LaunchArguments::withoutWindowSystemOptions(QCoreApplication::arguments()));
        return 0; // not reached: process() exits
    }

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication app(argc, argv);
    nameApplication();

    LaunchArguments arguments;
    arguments.process(app);
    for (const QString &hint : arguments.hints())
        printLine(hint);

    // One process writes a profile: before anything opens it, a start on a profile that
    // already runs hands its request over and leaves.
    SingleInstance instance(AppPaths::resolve(arguments.profileDir()).appSupportDir());
    if (instance.claim() == SingleInstance::Role::Secondary)
        return handOver(instance, arguments.request());

    LaunchOptions launch(arguments.request(), nullptr);
    LaunchOptions::setQmlInstance(&launch);

    // The log of this run lives beside the executable, whichever profile it uses.
    FileLogger fileLog(AppPaths::executableDir());
    fileLog.println(QStringLiteral("Starting ") + QGuiApplication::applicationVersion());
    // From here on, warnings and errors of every thread are in the log as well; it goes
    // after the root, whose database thread logs too.
    const FileLogMessageHandler copyWarnings(fileLog);

    RootApp root;
    if (!root.start(QLocale::system().name(), arguments.profileDir(), &fileLog))
        return 1;
    QObject::connect(&instance, &SingleInstance::requestReceived, &root, [&root, &launch](const QJsonObject &request) {
        root.raiseWindow();
        launch.open(LaunchRequest::fromJson(request));
    });
    StartupReport::installIfRequested(root.engine());
    return QGuiApplication::exec();
}
