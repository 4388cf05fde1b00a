#pragma once

#include "VerseRef.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

// Where each mushaf page of one script begins, and on which page each sura begins.
struct PageTable {
    int pageCount = 0;
    // First verse of page k + 1. The Naskh table has one entry more than it has
    // pages: a closing 114:6 that lets a walk over the entries reach the end.
    std::vector<VerseRef> pageStart;
    std::vector<int> suraPageStart; // 114 entries

    [[nodiscard]] QJsonObject toJson() const;
};

// What a script's table must satisfy; the fixed rows are printed-mushaf facts.
struct PageTableRules {
    struct Row {
        int page;
        VerseRef first;
    };
    struct SuraStart {
        int sura;
        int page;
    };

    QString script;
    int pageCount;
    int entryCount;
    // Pages searched when deriving sura start pages (Naskh page 1 is a cover page).
    int firstContentPage;
    std::span<const Row> fixedRows;
    std::span<const SuraStart> fixedSuraStarts;

    static const PageTableRules &madani();
    static const PageTableRules &naskh();
};

// Describes where page `page` came from in the source, for error messages.
using PageLocator = std::function<QString(int page)>;

// Builds the table from the first verse of each entry and derives the sura start
// pages: a sura starts on the last content page whose first verse is at or before its
// first verse. Fails with a BuildError naming `source` on any inconsistency.
[[nodiscard]] PageTable buildPageTable(std::vector<VerseRef> pageStart, const PageTableRules &rules,
                                       const QString &source, const PageLocator &where);
