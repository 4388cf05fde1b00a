#pragma once

#include "model/SuraList.h"

#include <QString>

#include <compare>

// A verse address as the sources write it. Kept apart from the app's SuraAyah because
// the builder needs only ordering, validity and the verse id, and must not depend on
// the page tables it is about to produce.
struct VerseRef {
    int sura = 0;
    int ayah = 0;

    friend auto operator<=>(const VerseRef &, const VerseRef &) = default;

    [[nodiscard]] bool isValid() const
    {
        const Sura *s = SuraList::bySura(sura);
        return s && ayah >= 1 && ayah <= s->ayahCount;
    }
    [[nodiscard]] int verseId() const { return SuraList::versesBefore[sura - 1] + ayah; }
    [[nodiscard]] QString toString() const { return QStringLiteral("%1:%2").arg(sura).arg(ayah); }

    // The address of a verse id 1..6236; an id outside that range gives {0, 0}.
    [[nodiscard]] static VerseRef fromVerseId(int id)
    {
        if (id < 1 || id > SuraList::kVerseCount)
            return {};
        int sura = SuraList::kSuraCount;
        while (SuraList::versesBefore[sura - 1] >= id)
            --sura;
        return {sura, id - SuraList::versesBefore[sura - 1]};
    }
};
