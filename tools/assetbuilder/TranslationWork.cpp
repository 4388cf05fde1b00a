/*
 * Holds the table of translations and turns a row into the JSON object that describes it in a
 * catalogue. all() exposes the rows in place, and catalogueEntry() joins a row's own fields with a
 * time stamp that the caller supplies.
 */
#include "TranslationWork.h"

namespace {

using S = TranslationWork::Source;

// Rows are positional, so values must stay in the order in which the struct declares its fields.
// QuranJson rows name a file and the verse key inside it; QuranPackage rows name a table, leave
// the key empty and are zipped. A null tokenizer stands for the default one. The language is no
// key: en, ur and id each occur more than once, while fileName is unique.
constexpr TranslationWork kWorks[] = {
    {1, u"en_sahih", u"en", u"English", u"Saheeh International", S::QuranJson, u"quran_en.json", u"translation",
     "unicode61", false},
    {2, u"en_transliteration", u"en", u"English", u"Transliteration", S::QuranJson, u"quran_transliteration.json",
     u"transliteration", "unicode61", false},
    {3, u"bn_muhiuddin", u"bn", u"Bengali", u"Muhiuddin Khan", S::QuranJson, u"quran_bn.json", u"translation", nullptr,
     false},
    {4, u"es_garcia", u"es", u"Spanish", u"Muhammad Isa García", S::QuranJson, u"quran_es.json", u"translation",
     "unicode61", false},
    {5, u"fr_hamidullah", u"fr", u"French", u"Muhammad Hamidullah", S::QuranJson, u"quran_fr.json", u"translation",
     "unicode61", false},
    {6, u"id_affairs", u"id", u"Indonesian", u"Indonesian Islamic Affairs Ministry", S::QuranJson, u"quran_id.json",
     u"translation", "unicode61", false},
    {7, u"ru_kuliev", u"ru", u"Russian", u"Elmir Kuliev", S::QuranJson, u"quran_ru.json", u"translation", "unicode61",
     false},
    {8, u"sv_bernstrom", u"sv", u"Swedish", u"Knut Bernström", S::QuranJson, u"quran_sv.json", u"translation",
     "unicode61", false},
    {9, u"tr_diyanet", u"tr", u"Turkish", u"Diyanet İşleri", S::QuranJson, u"quran_tr.json", u"translation",
     "unicode61", false},
    {10, u"ur_maududi", u"ur", u"Urdu", u"Abul A'la Maududi", S::QuranJson, u"quran_ur.json", u"translation", nullptr,
     false},
    {11, u"zh_makin", u"zh", u"Chinese", u"Muhammad Makin", S::QuranJson, u"quran_zh.json", u"translation", "unicode61",
     false},
    {12, u"en_shakir", u"en", u"English", u"Mohammad Habib Shakir", S::QuranPackage, u"en", {}, "unicode61", true},
    {13, u"ur_jawadi", u"ur", u"Urdu", u"Syed Zeeshan Haider Jawadi", S::QuranPackage, u"ur", {}, nullptr, true},
    {14,
     u"hi_farooq",
     u"hi",
     u"Hindi",
     u"Suhel Farooq Khan and Saifur Rahman Nadwi",
     S::QuranPackage,
     u"hi",
     {},
     nullptr,
     true},
    {15,
     u"id_indonesian",
     u"id",
     u"Indonesian",
     u"Ministry of Religious Affairs (older edition)",
     S::QuranPackage,
     u"id",
     {},
     "unicode61",
     true},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run and
// copies nothing.
std::span<const TranslationWork> TranslationWork::all()
{
    return kWorks;
}

// For row 12 this gives Name "English - Mohammad Habib Shakir", fileName "en_shakir" without
// ".db", and isZip true.
QJsonObject TranslationWork::catalogueEntry(const QString &lastModified) const
{
    return QJsonObject {
        {QStringLiteral("Name"), name()},
        {QStringLiteral("lastModified"), lastModified},
        {QStringLiteral("downloadType"), 0},
        {QStringLiteral("fileName"), fileName.toString()},
        {QStringLiteral("isZip"), zipped},
        {QStringLiteral("id"), id},
        {QStringLiteral("language"), language.toString()},
        {QStringLiteral("translator"), translator.toString()},
    };
}
