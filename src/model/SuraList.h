#pragma once

#include <QString>

#include <array>

enum class SuraType { meccan, medinan };

struct Sura {
    int number;
    int ayahCount;
    const char16_t *titleUtf16;
    SuraType type;

    [[nodiscard]] QString title() const { return QString::fromUtf16(titleUtf16); }
};

// The 114 suras in order, with their ayah counts, Arabic titles and revelation type.
class SuraList
{
public:
    static constexpr int kSuraCount = 114;
    static constexpr int kVerseCount = 6236;
    static constexpr int kLongestSura = 286;

    static const std::array<Sura, kSuraCount> list;

    // Entry k is the number of verses in suras 1..k (entry 0 is 0).
    static const std::array<int, kSuraCount> versesBefore;

    [[nodiscard]] static const Sura *bySura(int sura)
    {
        return sura >= 1 && sura <= kSuraCount ? &list[sura - 1] : nullptr;
    }
};
