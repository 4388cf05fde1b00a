#pragma once

#include "model/QuranScript.h"

#include <QMutex>

#include <atomic>
#include <memory>
#include <span>
#include <vector>

class QuranTables;

// The page layout in force: the page count and the page tables of the chosen script,
// over one set of reference tables. The composition root makes one from the shipped
// tables and installs the stored script; the content state installs another script when
// the reader switches. Tests and tools make their own over the tables they need.
//
// An installed set is kept until this object goes, so the spans handed out stay valid
// on any thread even while the user switches script; a reader that needs several tables
// to agree takes one snapshot through installed().
class QuranData
{
public:
    struct Installed {
        QuranScript script = QuranScript::uthmani;
        int pageCount = 0; // 0 when no page tables are installed at all
        std::span<const int> suraPageStart;
        std::span<const int> pageSuraStart;
        std::span<const int> pageAyahStart;
    };

    // Installs the requested script at once (see installScript). Null tables count as
    // tables that are not installed.
    explicit QuranData(std::shared_ptr<const QuranTables> tables, QuranScript script = QuranScript::uthmani);
    ~QuranData();

    QuranData(const QuranData &) = delete;
    QuranData &operator=(const QuranData &) = delete;

    [[nodiscard]] const Installed &installed() const { return *m_current.load(std::memory_order_acquire); }
    [[nodiscard]] const QuranTables &tables() const { return *m_tables; }
    // For a store that reads the tables on another thread and may outlive this object.
    [[nodiscard]] const std::shared_ptr<const QuranTables> &sharedTables() const { return m_tables; }

    [[nodiscard]] int pageCount() const { return installed().pageCount; }
    [[nodiscard]] std::span<const int> suraPageStart() const { return installed().suraPageStart; }
    [[nodiscard]] std::span<const int> pageSuraStart() const { return installed().pageSuraStart; }
    [[nodiscard]] std::span<const int> pageAyahStart() const { return installed().pageAyahStart; }
    [[nodiscard]] QuranScript currentScript() const { return installed().script; }
    // The same for both scripts.
    [[nodiscard]] static std::span<const int> suraAyahCount();

    // Replaces the page count and all page tables together. IndoPak falls back to
    // Uthmani when its tables are not installed. Returns the script now in force.
    QuranScript installScript(QuranScript requested);

    [[nodiscard]] bool isIndoPakAvailable() const;

private:
    std::shared_ptr<const QuranTables> m_tables;
    std::atomic<const Installed *> m_current {nullptr};
    QMutex m_installMutex;
    // Every set installed so far; see the class comment for why none is freed early. A
    // process installs a handful at most (start-up plus each script switch).
    std::vector<std::unique_ptr<const Installed>> m_installs;
};
