/*
 * Checks a list of page starts against the known facts of one mushaf and derives from it the page
 * on which each sura opens. The rules objects supply the expected sizes and some fixed rows;
 * buildPageTable() validates the input first, then derives the sura pages, then compares those
 * with fixed values too. The derivation relies on the starts being in order, so the checks must
 * stay ahead of it. toJson() writes the finished table as parallel arrays.
 */
#include "PageTable.h"

#include "BuildError.h"

#include <QJsonArray>

namespace {

// Written as page, then sura and verse: page 3 starts at 2:6. They cover both ends of the table,
// where a shift by one page would show.
constexpr PageTableRules::Row kMadaniRows[] = {
    {1, {1, 1}},      {2, {2, 1}},     {3, {2, 6}},     {4, {2, 17}},    {5, {2, 25}},
    {600, {100, 10}}, {601, {103, 1}}, {602, {106, 1}}, {603, {109, 1}}, {604, {112, 1}},
};
// Here the sura comes first and the page second, the reverse of the rows above.
constexpr PageTableRules::SuraStart kMadaniSuraStarts[] = {{1, 1}, {114, 604}};

constexpr PageTableRules::Row kNaskhRows[] = {
    {1, {1, 1}},     {2, {1, 1}},     {3, {2, 1}},     {4, {2, 5}},     {5, {2, 16}},
    {608, {103, 1}}, {609, {106, 1}}, {610, {109, 3}}, {611, {113, 1}}, {612, {114, 6}},
};
constexpr PageTableRules::SuraStart kNaskhSuraStarts[] = {{1, 2}, {114, 611}};

} // namespace

const PageTableRules &PageTableRules::madani()
{
    static const PageTableRules rules {QStringLiteral("madani"), 604, 604, 1, kMadaniRows, kMadaniSuraStarts};
    return rules;
}

// Pages 1 and 2 both start at 1:1 and sura 1 is fixed to page 2, so the search for sura pages
// begins at page 2. The table has 612 entries but the search ends at page 611.
const PageTableRules &PageTableRules::naskh()
{
    static const PageTableRules rules {QStringLiteral("naskh"), 611, 612, 2, kNaskhRows, kNaskhSuraStarts};
    return rules;
}

PageTable buildPageTable(std::vector<VerseRef> pageStart, const PageTableRules &rules, const QString &source,
                         const PageLocator &where)
{
    if (int(pageStart.size()) != rules.entryCount) {
        throw BuildError(source, {},
                         QStringLiteral("%1 page entries, the %2 mushaf needs %3")
                             .arg(pageStart.size())
                             .arg(rules.script)
                             .arg(rules.entryCount));
    }
    for (int page = 1; page <= int(pageStart.size()); ++page) {
        const VerseRef &first = pageStart[size_t(page - 1)];
        if (!first.isValid())
            throw BuildError(source, where(page), QStringLiteral("%1 is not a verse").arg(first.toString()));
        // Equal starts are allowed, since two pages may begin in the same verse.
        if (page > 1 && first < pageStart[size_t(page - 2)]) {
            throw BuildError(source, where(page),
                             QStringLiteral("page %1 starts at %2, before page %3 (%4)")
                                 .arg(page)
                                 .arg(first.toString())
                                 .arg(page - 1)
                                 .arg(pageStart[size_t(page - 2)].toString()));
        }
    }
    for (const PageTableRules::Row &row : rules.fixedRows) {
        // The size check above makes this index valid for the fixed rows.
        const VerseRef &first = pageStart[size_t(row.page - 1)];
        if (first != row.first) {
            throw BuildError(source, where(row.page),
                             QStringLiteral("page %1 must start at %2, not %3")
                                 .arg(row.page)
                                 .arg(row.first.toString(), first.toString()));
        }
    }

    PageTable table;
    table.pageCount = rules.pageCount;
    // The parameter is empty from here on; later reads go through the table.
    table.pageStart = std::move(pageStart);
    table.suraPageStart.reserve(SuraList::kSuraCount);
    int page = rules.firstContentPage;
    for (int sura = 1; sura <= SuraList::kSuraCount; ++sura) {
        const VerseRef opening {sura, 1};
        // Index page is the start of the following page, so the search moves on while that page
        // starts at or before the sura's first verse. Madani page 601 starts at 103:1 and page 602
        // at 106:1, so suras 103, 104 and 105 get page 601. The page is carried from sura to sura,
        // which works because both run in the same order.
        while (page < rules.pageCount && !(opening < table.pageStart[size_t(page)]))
            ++page;
        table.suraPageStart.push_back(page);
    }
    for (const PageTableRules::SuraStart &start : rules.fixedSuraStarts) {
        const int derived = table.suraPageStart[size_t(start.sura - 1)];
        if (derived != start.page) {
            throw BuildError(source, {},
                             QStringLiteral("sura %1 must start on page %2 of the %3 mushaf, the table gives %4")
                                 .arg(start.sura)
                                 .arg(start.page)
                                 .arg(rules.script)
                                 .arg(derived));
        }
    }
    return table;
}

// Entry i of pageSuraStart and of pageAyahStart together describe page i + 1: for Madani page 3,
// index 2 holds 2 and 6. The values themselves count from 1.
QJsonObject PageTable::toJson() const
{
    QJsonArray suraStarts;
    QJsonArray ayahStarts;
    for (const VerseRef &first : pageStart) {
        suraStarts.append(first.sura);
        ayahStarts.append(first.ayah);
    }
    QJsonArray suraPages;
    for (int page : suraPageStart)
        suraPages.append(page);
    return QJsonObject {
        {QStringLiteral("pageCount"), pageCount},
        {QStringLiteral("pageSuraStart"), suraStarts},
        {QStringLiteral("pageAyahStart"), ayahStarts},
        {QStringLiteral("suraPageStart"), suraPages},
    };
}
