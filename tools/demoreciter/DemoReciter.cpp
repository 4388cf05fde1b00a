/*
 * Builds the fixed demo catalogue from three literal records. Their values follow the member order
 * of DemoReciter, so a field moved or inserted there has to be moved here too.
 */
#include "DemoReciter.h"

#include <numeric>

std::vector<DemoReciter> DemoReciter::all()
{
    std::vector<int> everySura(114);
    std::iota(everySura.begin(), everySura.end(), 1);
    // Four single suras and the 37 from 78 to 114 make 41, all in ascending order.
    std::vector<int> someSuras {1, 36, 55, 67};
    for (int sura = 78; sura <= 114; ++sura)
        someSuras.push_back(sura);

    return {
        {1, QStringLiteral("Demo Timing Signal"), QStringLiteral("demo-timing-signal"),
         QStringLiteral("demo_timing_signal"), true, false, QStringLiteral("murattal"), 1.0, everySura, true},
        {2, QStringLiteral("Demo Timing Signal (Partial)"), QStringLiteral("demo-timing-partial"),
         QStringLiteral("demo_timing_partial"), false, false, QStringLiteral("murattal"), 1.25, someSuras, true},
        {3,
         QStringLiteral("Demo Verse by Verse"),
         QStringLiteral("demo-verse-by-verse"),
         QStringLiteral("demo_verse_by_verse"),
         false,
         true,
         QStringLiteral("murattal"),
         1.0,
         {},
         false},
    };
}
