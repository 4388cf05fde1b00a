#pragma once

#include "DemoReciter.h"

#include <QString>

#include <vector>

// One run of the generator on suras 1, 75 and 112 of the built word data, into a
// temporary directory shared by the tests of this executable: sura 75 is on the partial
// reciter's list of missing suras, the others on both.
class GeneratedSuras
{
public:
    static constexpr int kMissingFromPartial = 75;

    [[nodiscard]] static const GeneratedSuras &instance();

    [[nodiscard]] static std::vector<int> suras() { return {1, kMissingFromPartial, 112}; }
    [[nodiscard]] static DemoReciter reciter(int id);

    [[nodiscard]] QString filehostPath(const QString &relative) const;
    [[nodiscard]] const QString &cataloguePath() const { return m_catalogue; }
    // The reciter's timing database, taken out of its archive.
    [[nodiscard]] QString timingDatabase(const DemoReciter &reciter) const;

private:
    GeneratedSuras();

    QString m_root;
    QString m_catalogue;
};
