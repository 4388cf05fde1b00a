#pragma once

#include "model/QuranScript.h"

#include <memory>
#include <span>

class QuranTables;

// The page layout in force for the whole process: the page count and the page tables
// of the chosen script, plus the ayah counts (the same for both scripts). Start-up and
// the script switch install a set; every page computation reads it.
//
// An installed set is never freed, so the spans handed out stay valid on any thread
// even while the user switches script; a reader that needs several tables to agree
// takes one snapshot through installed().
class QuranData
{
public:
    struct Installed {
        QuranScript script = QuranScript::uthmani;
        int pageCount = 0; // 0 when no page tables are installed at all
        std::span<const int> suraPageStart;
        std::span<const int> pageSuraStart;
        std::span<const int> pageAyahStart;
        std::shared_ptr<const QuranTables> tables; // owns the storage behind the spans
    };

    // The current set; the Uthmani set of the shared tables when nothing was installed yet.
    [[nodiscard]] static const Installed &installed();

    [[nodiscard]] static int pageCount() { return installed().pageCount; }
    [[nodiscard]] static std::span<const int> suraAyahCount();
    [[nodiscard]] static std::span<const int> suraPageStart() { return installed().suraPageStart; }
    [[nodiscard]] static std::span<const int> pageSuraStart() { return installed().pageSuraStart; }
    [[nodiscard]] static std::span<const int> pageAyahStart() { return installed().pageAyahStart; }
    [[nodiscard]] static QuranScript currentScript() { return installed().script; }

    // Replaces the page count and all page tables together from QuranTables::shared().
    // IndoPak falls back to Uthmani when its tables are not installed. Returns the
    // script that is now in force.
    static QuranScript installScript(QuranScript requested);

    [[nodiscard]] static bool isIndoPakAvailable();
};
