#pragma once

#include <vector>

// The words of one verse as the timing signal needs them: how many letters each has, in
// the word database's order (word n of the verse is letters[n - 1]).
struct VerseWords {
    int sura = 0;
    int ayah = 0;
    std::vector<int> letters;
};
