/*
 * Serves a fixed table of rules as list rows, with colour and example worked out from the current
 * settings on each read. No setter adds or removes rows: it ignores an unchanged value, stores a
 * new one, tells the views which role to read again and then emits its own signal. Palette and
 * darkness affect the colour; typeface, script and font registry affect the example.
 */
#include "provider/reading/TajweedLegendModel.h"

#include "provider/reading/SuraVersesModel.h"
#include "util/arabic/TajweedPalette.h"

// The examples are common words of the text, written with \u escapes as the stored text
// has them (editors reorder combining marks typed as characters). Each shows its rule's
// colour and no other in every font of its script; the tests check it.
const QList<TajweedLegendModel::Entry> &TajweedLegendModel::entries()
{
    // The order matters beyond display: data passes the row number to the palette as the rule's
    // index, so a moved entry would take another rule's colour.
    static const QList<Entry> all {
        // إِنَّ, the first word of 2:6.
        {"tajweed_ghunnah", "tajweed_ghunnah_detail", u"\u0625\u0650\u0646\u0651\u064E",
         u"\u0627\u0650\u0646\u0651\u064E"},
        {"tajweed_idgham_ghunnah", "tajweed_idgham_ghunnah_detail", nullptr, nullptr},
        {"tajweed_idgham_no_ghunnah", "tajweed_idgham_no_ghunnah_detail", nullptr, nullptr},
        // أَنتَ, "you" (2:32).
        {"tajweed_ikhfa", "tajweed_ikhfa_detail", u"\u0623\u064E\u0646\u062A\u064E",
         u"\u0627\u064E\u0646\u0652\u062A\u064E"},
        // يَنۢبَغِي, "befits" (19:92).
        {"tajweed_iqlab", "tajweed_iqlab_detail", u"\u064A\u064E\u0646\u06E2\u0628\u064E\u063A\u0650\u064A",
         u"\u06CC\u064E\u0646\u06E2\u0652\u0628\u064E\u063A\u0650\u06CC\u0652"},
        // أَحَدٌ, the last word of 112:1, stopped on.
        {"tajweed_qalqala", "tajweed_qalqala_detail", u"\u0623\u064E\u062D\u064E\u062F\u064C",
         u"\u0627\u064E\u062D\u064E\u062F\u064C"},
    };
    return all;
}

TajweedLegendModel::TajweedLegendModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

QString TajweedLegendModel::example(const Entry &entry, ArabicFont font, QuranScript script, FontRegistry *fonts)
{
    // A script other than indopak takes the uthmani spelling.
    const char16_t *stored = script == QuranScript::indopak ? entry.indopak : entry.uthmani;
    if (!stored)
        return {};
    // Goes through the splitter of the verse cards, so the word gets the same treatment there and
    // here. value(0) gives an empty string if no word comes out, where an index access would fail.
    return SuraVersesModel::splitWords(QString::fromUtf16(stored), font, script, fonts).value(0);
}

void TajweedLegendModel::setPalette(int palette)
{
    if (m_palette == palette)
        return;
    m_palette = palette;
    rowsChanged(ColourRole);
    Q_EMIT paletteChanged();
}

void TajweedLegendModel::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    rowsChanged(ColourRole);
    Q_EMIT darkChanged();
}

void TajweedLegendModel::setArabicFont(const QString &storedName)
{
    if (m_arabicFontName == storedName)
        return;
    m_arabicFontName = storedName;
    // Both forms are kept: the getter gives back the stored name, while example needs the font
    // derived from it. They must change together, before the views are told to read again.
    m_arabicFont = getArabicFont(storedName);
    rowsChanged(ExampleRole);
    Q_EMIT arabicFontChanged();
}

void TajweedLegendModel::setQuranScript(int script)
{
    // Converted before the comparison, so a different number that stands for the script already in
    // use causes no redraw.
    const QuranScript value = quranScriptFromStored(script);
    if (m_script == value)
        return;
    m_script = value;
    rowsChanged(ExampleRole);
    Q_EMIT quranScriptChanged();
}

void TajweedLegendModel::setFonts(FontRegistry *fonts)
{
    if (m_fonts == fonts)
        return;
    m_fonts = fonts;
    rowsChanged(ExampleRole);
    Q_EMIT fontsChanged();
}

void TajweedLegendModel::rowsChanged(int role)
{
    // With no rows the last index would be index(−1), which is invalid and may not be sent in
    // dataChanged.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {role});
}

int TajweedLegendModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children, so a valid parent must report 0 rows.
    return parent.isValid() ? 0 : int(entries().size());
}

QVariant TajweedLegendModel::data(const QModelIndex &index, int role) const
{
    // Turns away indexes that are invalid, out of range or have a parent, so the at() below stays
    // within the table.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = entries().at(index.row());
    switch (role) {
    case NameKeyRole:
        return QString::fromLatin1(entry.nameKey);
    case DescriptionKeyRole:
        return QString::fromLatin1(entry.descriptionKey);
    case ExampleRole:
        return example(entry, m_arabicFont, m_script, m_fonts);
    case ColourRole:
        return TajweedPalette::colour(m_palette, m_dark, index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> TajweedLegendModel::roleNames() const
{
    return {{NameKeyRole, "nameKey"},
            {DescriptionKeyRole, "descriptionKey"},
            {ExampleRole, "example"},
            {ColourRole, "colour"}};
}
