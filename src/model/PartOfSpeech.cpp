#include "model/PartOfSpeech.h"

#include <array>

namespace {
struct Entry {
    const char16_t *tag;
    QRgb rgba;
};

// ADJ (1), COND (9) and IMPN (19) sit where the alphabetical order of the corpus's tags
// puts them; the table once had blanks there, so every conditional particle read
// "Adjective". NV, ATT, DIST and ADDR come from a later tag set and do not occur in the
// shipped corpus; they keep their places so the label keys stay put.
constexpr std::array<Entry, PartOfSpeech::kCount> kEntries {{
    {u"ACC", 0xFF902AB6},  {u"ADJ", 0xFFC02681},  {u"AMD", 0xFF7B01A8},  {u"ANS", 0xFF7B01A8},  {u"AVR", 0xFF7B01A8},
    {u"CAUS", 0xFF7B01A8}, {u"CERT", 0xFF7B01A8}, {u"CIRC", 0xFFB80113}, {u"COM", 0xFFB80113},  {u"COND", 0xFFB80113},
    {u"CONJ", 0xFFB80113}, {u"DEM", 0xFF3E9FBF},  {u"DET", 0xFF575757},  {u"EMPH", 0xFF7B01A8}, {u"EQ", 0xFF7B01A8},
    {u"EXH", 0xFF7B01A8},  {u"EXL", 0xFF7B01A8},  {u"EXP", 0xFF7B01A8},  {u"FUT", 0xFF7B01A8},  {u"IMPN", 0xFF7B01A8},
    {u"IMPV", 0xFF7B01A8}, {u"INC", 0xFF7F08AA},  {u"INL", 0xFF1070E3},  {u"INT", 0xFF1C8897},  {u"INTG", 0xFF7566FD},
    {u"LOC", 0xFF217DEF},  {u"N", 0xFF9C7E25},    {u"NEG", 0xFFB40F40},  {u"P", 0xFF2323AD},    {u"PN", 0xFFBE9A2E},
    {u"PREV", 0xFF1070E3}, {u"PRO", 0xFFB40F40},  {u"PRON", 0xFF85705C}, {u"PRP", 0xFF1C8897},  {u"REL", 0xFF187481},
    {u"REM", 0xFFB80113},  {u"RES", 0xFF7B01A8},  {u"RET", 0xFF7B01A8},  {u"RSLT", 0xFF2323AD}, {u"SUB", 0xFF187481},
    {u"SUP", 0xFF7B01A8},  {u"SUR", 0xFF7B01A8},  {u"T", 0xFF1070E3},    {u"V", 0xFF2FBD32},    {u"VOC", 0xFF14691D},
    {u"NV", 0xFF14691D},   {u"ATT", 0xFF14691D},  {u"DIST", 0xFF14691D}, {u"ADDR", 0xFF14691D},
}};
} // namespace

PartOfSpeech PartOfSpeech::of(QStringView tag)
{
    const QStringView trimmed = tag.trimmed();
    if (!trimmed.isEmpty()) {
        for (int i = 0; i < kCount; ++i) {
            if (trimmed == QStringView(kEntries[size_t(i)].tag))
                return at(i);
        }
    }
    return PartOfSpeech(-1, trimmed.toString(), kUnknownColor);
}

PartOfSpeech PartOfSpeech::at(int index)
{
    if (index < 0 || index >= kCount)
        return PartOfSpeech(-1, QString(), kUnknownColor);
    const Entry &entry = kEntries[size_t(index)];
    return PartOfSpeech(index, QString::fromUtf16(entry.tag), entry.rgba);
}

QString PartOfSpeech::labelKey() const
{
    return isKnown() ? QStringLiteral("parts_of_speech_%1").arg(m_index) : QString();
}
