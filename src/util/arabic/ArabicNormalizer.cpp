#include "util/arabic/ArabicNormalizer.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr char16_t kAlefHamzaAbove = 0x0623;
constexpr char16_t kWawHamza = 0x0624;
constexpr char16_t kYehHamza = 0x0626;
constexpr char16_t kAlef = 0x0627;
constexpr char16_t kTatweel = 0x0640;
constexpr char16_t kWaw = 0x0648;
constexpr char16_t kAlefMaksura = 0x0649;
constexpr char16_t kYeh = 0x064A;
constexpr char16_t kFatha = 0x064E;
constexpr char16_t kDamma = 0x064F;
constexpr char16_t kKasra = 0x0650;
constexpr char16_t kHamzaAbove = 0x0654;
constexpr char16_t kSuperscriptAlef = 0x0670;
constexpr char16_t kAlefWasla = 0x0671;
constexpr char16_t kSmallHighYeh = 0x06E7;

bool isMark(char16_t c)
{
    return (c >= 0x064B && c <= 0x065F) || (c >= 0x06D6 && c <= 0x06ED);
}

bool isInvisibleSpace(char16_t c)
{
    return c == 0x2009 || c == 0x200A || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0x00A0;
}

bool isProclitic(char16_t c)
{
    return c == u'ب' || c == u'ف' || c == u'ل' || c == u'ك' || c == u'و';
}

// Strength of a vowel for choosing a hamza seat: kasra beats damma beats fatha.
int vowelStrength(char16_t c)
{
    switch (c) {
    case kKasra:
    case 0x064D: // kasratan
        return 3;
    case kDamma:
    case 0x064C: // dammatan
        return 2;
    case kFatha:
    case 0x064B: // fathatan
        return 1;
    default:
        return 0;
    }
}

// The end of the run of marks that follows position `at`.
qsizetype marksEnd(QStringView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && isMark(text[end].unicode()))
        ++end;
    return end;
}

bool clusterHas(QStringView text, qsizetype at, qsizetype end, char16_t mark)
{
    for (qsizetype j = at + 1; j < end; ++j) {
        if (text[j].unicode() == mark)
            return true;
    }
    return false;
}

// The seat of a hamza written on the kashida at `tatweel`, whose marks end at `end`.
char16_t hamzaSeat(QStringView text, qsizetype tatweel, qsizetype end)
{
    int own = 0;
    for (qsizetype j = tatweel + 1; j < end; ++j)
        own = qMax(own, vowelStrength(text[j].unicode()));
    int before = 0;
    qsizetype base = tatweel - 1;
    while (base >= 0 && isMark(text[base].unicode()))
        before = qMax(before, vowelStrength(text[base--].unicode()));
    const bool afterProclitic
        = base >= 0 && isProclitic(text[base].unicode()) && (base == 0 || isSpace(text[base - 1].unicode()));
    if (afterProclitic && own == 1)
        return kAlefHamzaAbove;
    switch (qMax(own, before)) {
    case 2:
        return kWawHamza;
    case 1:
        return kAlefHamzaAbove;
    default:
        return kYehHamza;
    }
}

bool endsWord(QStringView text, qsizetype from)
{
    while (from < text.size() && isMark(text[from].unicode()))
        ++from;
    return from >= text.size() || isSpace(text[from].unicode());
}

// First pass: letters and spaces only, superscript alef kept for the word rules.
QString stripMarks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
        if (c == kTatweel || c == kSuperscriptAlef) {
            // Marks may come in either order; look at the whole cluster on the carrier.
            const qsizetype end = marksEnd(text, i);
            if (clusterHas(text, i, end, kHamzaAbove)) {
                out += QChar(c == kTatweel ? hamzaSeat(text, i, end) : kAlefHamzaAbove);
                i = end - 1;
            } else if (c == kTatweel && clusterHas(text, i, end, kSmallHighYeh)) {
                out += QChar(kYeh);
                i = end - 1;
            } else if (c == kSuperscriptAlef) {
                out += QChar(c);
            }
        } else if (c == kAlefMaksura && next == kSuperscriptAlef) {
            out += QChar(endsWord(text, i + 2) ? kAlefMaksura : kAlef);
            ++i;
        } else if (c == kWaw && next == kSuperscriptAlef) {
            out += QChar(kAlef);
            ++i;
        } else if (c == kAlefWasla) {
            out += QChar(kAlef);
        } else if (isSpace(c)) {
            out += u' ';
        } else if (!isMark(c) && !isInvisibleSpace(c)) {
            out += QChar(c);
        }
    }
    return out;
}

struct SilentAlefRule {
    QRegularExpression pattern;
    QString replacement;
};

// Words whose superscript alef modern spelling does not write. The optional leading
// group takes the interrogative أ, و/ف and a one-letter preposition.
const std::array<SilentAlefRule, 6> &silentAlefRules()
{
    static const std::array<SilentAlefRule, 6> rules = {{
        {QRegularExpression(QStringLiteral("^(أ?[وف]?[بلك]?)هٰ(ذ|ؤلاء|كذا)")), QStringLiteral("\\1ه\\2")},
        {QRegularExpression(QStringLiteral("^(أ?[وف]?[بلك]?)ذٰلك")), QStringLiteral("\\1ذلك")},
        {QRegularExpression(QStringLiteral("^(أ?[وف]?)لٰكن")), QStringLiteral("\\1لكن")},
        {QRegularExpression(QStringLiteral("^(أ?[وف]?[بلك]?)أولٰئك")), QStringLiteral("\\1أولئك")},
        {QRegularExpression(QStringLiteral("إلٰه")), QStringLiteral("إله")},
        {QRegularExpression(QStringLiteral("رحمٰن")), QStringLiteral("رحمن")},
    }};
    return rules;
}

QString spellWord(QString word)
{
    for (const SilentAlefRule &rule : silentAlefRules())
        word.replace(rule.pattern, rule.replacement);
    word.replace(QChar(kSuperscriptAlef), QChar(kAlef));
    // A hamza carried by the alef that follows it is written as madda.
    word.replace(QStringLiteral("ءا"), QStringLiteral("آ"));
    word.replace(QStringLiteral("أا"), QStringLiteral("آ"));
    // ٱلرِّبَوٰاْ keeps its silent alef after the waw's own: write the alef once.
    word.replace(QStringLiteral("اا"), QStringLiteral("ا"));
    return word;
}

} // namespace

QString ArabicNormalizer::normalize(QStringView text)
{
    const QString letters = stripMarks(text);
    const QString vocative = QStringLiteral("ي\u0670");
    QString out;
    out.reserve(letters.size());
    for (QStringView word : QStringView(letters).split(u' ', Qt::SkipEmptyParts)) {
        if (!out.isEmpty())
            out += u' ';
        if (word.startsWith(vocative) && word.size() > 2) {
            out += QStringLiteral("يا ");
            word = word.mid(2);
        }
        out += spellWord(word.toString());
    }
    return out;
}

QString ArabicNormalizer::fold(QStringView text)
{
    QString out = normalize(text);
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x0622: // آ
        case 0x0623: // أ
        case 0x0625: // إ
            c = QChar(kAlef);
            break;
        case kWawHamza:
            c = QChar(kWaw);
            break;
        case kYehHamza:
        case kAlefMaksura:
        case 0x06CC: // Persian yeh
            c = QChar(kYeh);
            break;
        case 0x0629: // ta marbuta
        case 0x06BE: // heh doachashmee
        case 0x06C1: // Urdu heh goal
        case 0x06D5: // ae
            c = QChar(u'ه');
            break;
        case 0x06A9: // keheh
            c = QChar(u'ك');
            break;
        default:
            break;
        }
    }
    return out;
}
