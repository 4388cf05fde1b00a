#pragma once

#include "DemoReciter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Makes the demo reciters from the built word data: per reciter the MP3s of its suras in
// the file host tree (v1/quran/audio-url/<path>/NNN.mp3), its zipped timing database
// (files/v1/database/gapless/<gaplessDB>.zip) and the catalogue the content server
// serves. The MP3s are encoded on a few worker threads; everything else is quick.
class DemoReciterGenerator
{
public:
    struct Options {
        QString assetsDir; // where quran.db, words_en.db and quran_tables.json are
        QString filehostDir; // root of the file host tree
        QString catalogueFile;
        std::vector<int> suras; // empty: all 114; else only these (the tests' small runs)
        int workers = 2;
    };

    explicit DemoReciterGenerator(Options options);

    // Throws GenerationError on bad input or a file it cannot write.
    void run();

    // What was written and how long it took, for the build log.
    [[nodiscard]] QString summary() const;

    // Every file a run writes, so a caller can tell that an earlier run left them all.
    [[nodiscard]] QStringList outputFiles() const;

    [[nodiscard]] static QString audioFile(const DemoReciter &reciter, int sura);
    [[nodiscard]] static QString timingArchive(const DemoReciter &reciter);

private:
    Options m_options;
    int m_files = 0;
    std::int64_t m_bytes = 0;
    std::int64_t m_audioMs = 0;
    std::int64_t m_elapsedMs = 0;
};
