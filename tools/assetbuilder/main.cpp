// Builds the reader's content files; see AssetBuilder and docs/content.md.
#include "AssetBuilder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

// Parses the directories, runs one build and reports on it. Returns 0 on success, 1 when the build
// throws and 2 when a required option is absent, so a calling script can tell wrong usage from a
// failed build.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("assetbuilder"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the shipped content databases, catalogues and file host tree."));
    parser.addHelpOption();
    const QCommandLineOption npm(
        QStringLiteral("npm"), QStringLiteral("node_modules directory with the data packages."), QStringLiteral("dir"));
    const QCommandLineOption pack(QStringLiteral("pack"),
                                  QStringLiteral("Content pack directory; empty to build without it."),
                                  QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Assets directory to write."),
                                 QStringLiteral("dir"));
    const QCommandLineOption filehost(QStringLiteral("filehost"), QStringLiteral("File host directory to write."),
                                      QStringLiteral("dir"));
    parser.addOptions({npm, pack, out, filehost});
    // Handles --help and unknown options itself and exits the process, so the code below sees only
    // options that parsed.
    parser.process(app);
    // --pack is not checked: when it is left out its value is an empty string, which means a build
    // without the pack.
    if (!parser.isSet(npm) || !parser.isSet(out) || !parser.isSet(filehost)) {
        std::fputs("assetbuilder: --npm, --out and --filehost are required (see --help)\n", stderr);
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    // The directories are passed by position: npm, pack, out, filehost. All four are strings, so a
    // swapped pair would still compile.
    AssetBuilder builder({parser.value(npm), parser.value(pack), parser.value(out), parser.value(filehost)});
    try {
        builder.run();
    } catch (const std::exception &error) {
        // BuildError's text names the source file and row that failed the checks.
        std::fprintf(stderr, "assetbuilder: error: %s\n", error.what());
        return 1;
    }
    std::fputs(builder.summary().toLocal8Bit().constData(), stdout);
    std::printf("assetbuilder: done in %.1f s\n", double(timer.elapsed()) / 1000.0);
    return 0;
}
