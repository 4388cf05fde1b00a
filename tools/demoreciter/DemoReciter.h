#pragma once

#include <QString>

#include <vector>

// One reciter of the demo catalogue and what the generator makes for it.
struct DemoReciter {
    int id = 0;
    QString name;
    QString path; // folder of its MP3s under v1/quran/audio-url/
    QString gaplessDb; // name of its timing database (<name>.zip holding <name>.db)
    bool wordByWord = false;
    bool verseByVerse = false;
    QString style;
    double slowdown = 1.0; // tempo factor on the timeline's durations
    std::vector<int> suras; // suras with an MP3; the timing database covers all of them
    bool generated = true; // false: a catalogue entry only

    // The three demo reciters: the full word-by-word one (the default), a slower one with
    // only some suras, and a verse-by-verse entry without files that the app leaves out.
    [[nodiscard]] static std::vector<DemoReciter> all();
};
