/*
 * Holds the fixed list of data sources behind the generated assets and turns single entries into
 * JSON. The list is compiled in: all() hands out a view of it, and toJson() renders one entry, so
 * nothing is read or allocated until an entry is converted. Callers share the one constant array
 * and see the rows in the order written here. A new source, or a new version of a listed one, is
 * recorded by editing a row.
 */
#include "DataSource.h"

namespace {

using O = DataSource::Origin;

// Each row fills the struct by position: key, origin, name, version, licence, feeds, credit. Apart
// from origin the fields have the same type, so two swapped strings still compile and show up only
// as wrong output. The fields are QStringView, which does not own its text; the literals live as
// long as the program, so the views stay valid.
constexpr DataSource kSources[] = {
    {u"quran-json", O::Npm, u"quran-json (npm)", u"3.1.2",
     u"CC BY-SA 4.0 (LICENSE.txt; package.json says CC-BY-4.0); translations carry their publishers' terms",
     u"quran.db, quran_ar.db, en_sahih.db, translation databases 1-11",
     u"Uthmani text (KFGQPC) and translations via quran-json by Risan Bagja Pradana (CC BY-SA 4.0), from tanzil.net "
     u"and quranenc.com"},
    {u"quran", O::Npm, u"quran (npm, SQLite file data/qurandb)", u"0.0.9",
     u"CC BY 4.0 (License.md; package.json says LGPL); the Tanzil translations are for non-commercial use unless their "
     u"publishers agree",
     u"translation databases 12-15",
     u"translations by M. H. Shakir, S. Z. H. Jawadi, S. F. Khan and S. R. Nadwi, and the Indonesian Ministry of "
     u"Religious Affairs via the quran package (tanzil.net)"},
    {u"word-by-word", O::Npm, u"@kmaslesa/holy-quran-word-by-word-full-data (npm)", u"1.0.6",
     u"ISC per package.json, MIT per README; no licence file; original gloss authors not stated",
     u"words_en.db, the word numbering (wordStart), a cross-check of the Madani pages",
     u"English word-by-word glosses via @kmaslesa/holy-quran-word-by-word-full-data"},
    {u"quran-meta", O::Npm, u"quran-meta (npm)", u"6.0.17", u"MIT", u"quran_tables.json madani",
     u"Madani page table from quran-meta (MIT)"},
    {u"corpus", O::ContentPack, u"Quranic Arabic Corpus morphology v0.4 (Text-Fabric conversion)", u"0.4",
     u"GNU GPL with terms of use (verbatim notice, attribution to corpus.quran.com); segment text Tanzil Uthmani 1.0.2 "
     u"(CC BY-ND 3.0); conversion CC BY 4.0",
     u"corpus.db", u"morphology from the Quranic Arabic Corpus (corpus.quran.com) on the Tanzil text (tanzil.net)"},
    {u"topics", O::ContentPack, u"Topic index (content pack topics/topics.tsv)", u"aef0a0d",
     u"GPL-2.0; original provenance of the data not stated", u"quranindex.db", u"topic index (GPL-2.0)"},
    {u"indopak", O::ContentPack, u"IndoPak Quran text v9.6, Madinah version, by Ayman Siddiqui and R. Siddiqua", u"9.6",
     u"no licence; terms: free, with credits, no selling, no tampering (SOURCE_README.txt)", u"quran_indo.db",
     u"IndoPak text v9.6 by Ayman Siddiqui and R. Siddiqua"},
    {u"naskh-pages", O::ContentPack, u"Naskh (IndoPak) page table (content pack pages/naskh_pages.tsv)", u"50a11d5",
     u"numbers taken from a GPL-3.0 project (see the content pack README)", u"quran_tables.json naskh",
     u"IndoPak page table (GPL-3.0 source)"},
    {u"wbw-glosses", O::ContentPack,
     u"Word-by-word glosses in Indonesian, Urdu, Bengali and Turkish (content pack wbw/)", u"1d5dd80",
     u"no licence file; the publisher states they are free for everyone without restrictions",
     u"words_id.db, words_ur.db, words_bn.db, words_tr.db",
     u"word-by-word glosses in Indonesian, Urdu, Bengali and Turkish"},
    {u"font-hafs", O::ContentPack, u"KFGQPC HAFS Uthmanic Script font", u"0.18",
     u"KFGQPC EULA: free to use, copy and distribute; no selling or modification", u"fonts/UthmanicHafs1Ver18.ttf",
     u"KFGQPC HAFS Uthmanic Script font by King Fahd Glorious Quran Printing Complex"},
    {u"font-noorehira", O::ContentPack, u"noorehira IndoPak font", u"2.000",
     u"NooreHidayat EULA: free, may be distributed with an application; no modification", u"fonts/noorehira.ttf",
     u"noorehira font by NooreHidayat"},
};

} // namespace

// The span points at the constant array and copies nothing, so callers may keep it, or the views
// inside it, for the whole run.
std::span<const DataSource> DataSource::all()
{
    return kSources;
}

// Leaves out key, origin and credit. toString() copies each view into a QString that the JSON
// object can own.
QJsonObject DataSource::toJson() const
{
    return QJsonObject {
        {QStringLiteral("name"), name.toString()},
        {QStringLiteral("version"), version.toString()},
        {QStringLiteral("licence"), licence.toString()},
        {QStringLiteral("feeds"), feeds.toString()},
    };
}
