// Generates the demo reciters (a timing signal, not a voice) so recitation runs end to
// end against quran-content-server without the internet; see DemoReciterGenerator.
#include "DemoReciterGenerator.h"
#include "InputFingerprint.h"
#include "QuranWords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

// Turns the command line into generator options, then either finds the earlier output still
// current or runs the generator and records the result. The stamp file links one run to the next:
// its first line holds a fingerprint of the inputs and the rest holds the summary text. The stamp
// is written only after a run succeeds or is found unnecessary. Exit code 2 means bad arguments, 1
// a failed run or an unwritable stamp, and 0 success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demoreciter"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the demo reciters' MP3s and timing databases into the file host tree and their "
                       "catalogue for quran-content-server --reciters."));
    parser.addHelpOption();
    const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("Built assets directory to read."),
                                    QStringLiteral("dir"));
    const QCommandLineOption filehost(QStringLiteral("filehost"), QStringLiteral("File host directory to write."),
                                      QStringLiteral("dir"));
    const QCommandLineOption catalogue(QStringLiteral("catalogue"), QStringLiteral("Reciter catalogue file to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption stamp(QStringLiteral("stamp"),
                                   QStringLiteral("File to write the summary to once everything is written."),
                                   QStringLiteral("file"));
    const QCommandLineOption suras(QStringLiteral("suras"),
                                   QStringLiteral("Only these suras, comma-separated (default: all)."),
                                   QStringLiteral("list"));
    const QCommandLineOption workers(QStringLiteral("workers"), QStringLiteral("Encoding threads (default 2)."),
                                     QStringLiteral("n"), QStringLiteral("2"));
    parser.addOptions({assets, filehost, catalogue, stamp, suras, workers});
    parser.process(app);
    if (!parser.isSet(assets) || !parser.isSet(filehost) || !parser.isSet(catalogue)) {
        std::fputs("demoreciter: --assets, --filehost and --catalogue are required (see --help)\n", stderr);
        return 2;
    }

    // Filled by position, so the order must match the fields of Options. The empty braces leave
    // the sura list empty for the loop below, and it stays empty when --suras is absent.
    DemoReciterGenerator::Options options {
        parser.value(assets), parser.value(filehost), parser.value(catalogue), {}, parser.value(workers).toInt()};
    // Empty items are dropped, so "2,,36" gives 2 and 36, while "0", "115" or "x" ends the program
    // before anything is written. Order and repeats are kept as typed.
    for (const QString &item : parser.value(suras).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int sura = item.toInt(&ok);
        if (!ok || sura < 1 || sura > 114) {
            std::fprintf(stderr, "demoreciter: not a sura: %s\n", qPrintable(item));
            return 2;
        }
        options.suras.push_back(sura);
    }

    DemoReciterGenerator generator(options);
    // The tool itself counts as an input: a change to the signal must regenerate it.
    const QByteArray fingerprint
        = InputFingerprint::of(QuranWords::files(options.assetsDir) << QCoreApplication::applicationFilePath());
    const QString stampPath = parser.value(stamp);
    // The newline is part of the value because readLine() keeps it, so the two can be compared
    // directly below.
    const QByteArray fingerprintLine = "inputs " + fingerprint + '\n';
    const auto writeStamp = [&stampPath, &fingerprintLine](const QString &text) {
        QDir().mkpath(QFileInfo(stampPath).absolutePath());
        // QSaveFile replaces the target only on commit(), so a failed write leaves the previous
        // stamp intact.
        QSaveFile file(stampPath);
        return file.open(QIODevice::WriteOnly) && file.write(fingerprintLine + text.toUtf8()) >= 0 && file.commit();
    };
    // An empty fingerprint cannot show that the inputs are unchanged, so it always leads to a full
    // run.
    if (parser.isSet(stamp) && !fingerprint.isEmpty()) {
        QFile previous(stampPath);
        const QStringList outputs = generator.outputFiles();
        // The outputs are checked for existence only, not content. Reading the first line here
        // also moves the position on, so readAll() below returns just the summary.
        if (previous.open(QIODevice::ReadOnly) && previous.readLine() == fingerprintLine
            && std::all_of(outputs.begin(), outputs.end(), [](const QString &path) { return QFile::exists(path); })) {
            const QString summary = QString::fromUtf8(previous.readAll());
            // Closed before writeStamp replaces the same path, since some platforms refuse to
            // replace an open file.
            previous.close();
            // Written again so the build sees the step done.
            if (!writeStamp(summary)) {
                std::fprintf(stderr, "demoreciter: cannot write %s\n", qPrintable(stampPath));
                return 1;
            }
            std::puts("demoreciter: word data and tool unchanged, the demo reciters are up to date");
            return 0;
        }
    }
    try {
        generator.run();
    } catch (const std::exception &error) {
        // Returning here skips the stamp, so a failed run never records its fingerprint as done.
        std::fprintf(stderr, "demoreciter: error: %s\n", error.what());
        return 1;
    }
    const QString summary = QStringLiteral("demoreciter: ") + generator.summary();
    std::fputs(summary.toLocal8Bit().constData(), stdout);
    if (parser.isSet(stamp) && !writeStamp(summary)) {
        std::fprintf(stderr, "demoreciter: cannot write %s\n", qPrintable(stampPath));
        return 1;
    }
    return 0;
}
